/*
 * Holds the level tool's descriptions of its commands to one table: the tests walk toolCommands()
 * and build, from an entry's name, operands and options, the exact text that the README, the
 * manual page, the usage and the help must contain. Two more tests hand the same entries to
 * runLevelTool() with an option's value missing or the number of operands wrong, and expect status
 * 2 with the entry's own words on what is needed. A command added to the table is thus covered
 * without a new test.
 */
#include "levels/LevelTool.h"
#include "levels/ToolCommand.h"
#include "levels/ToolHelp.h"
#include "support/TempWorkDir.h"
#include "support/TextFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

// The level tool's table of commands is the one source of what its usage,
// help and manual page say; the README, written by hand, must name the same
// commands and options.

namespace {

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The lines of the README's section with this heading, up to the next one.
std::vector<std::string> readmeSection(const std::string& heading)
{
    std::vector<std::string> section;
    bool inside = false;
    for (const std::string& line : linesOf(fileBytes(sourceDir() / "README.md"))) {
        // A heading both closes one section and may open the next, because the flag is set anew at
        // each line that starts with "## ". A "### " heading does not match and stays part of the
        // section. An absent heading gives an empty list.
        if (line.rfind("## ", 0) == 0)
            inside = line == "## " + heading;
        else if (inside)
            section.push_back(line);
    }
    return section;
}

} // namespace

TEST(LevelToolCommands, TheReadmeShowsEveryCommandWithAllItsOptions)
{
    const std::vector<std::string> section = readmeSection("Level tool");
    ASSERT_FALSE(section.empty());
    for (const ToolCommand& command : toolCommands()) {
        // The space after the name keeps a command from matching a longer one that begins with the
        // same letters.
        const std::string start = std::string("    build/quelmarsh-levels ") + command.name + " ";
        const auto shown = std::find_if(section.begin(), section.end(),
                                        [&](const std::string& line) { return line.rfind(start, 0) == 0; });
        // The test must stop here when no line matches, since the loop below dereferences the
        // iterator.
        ASSERT_NE(shown, section.end()) << command.name;
        for (const ToolOption& option : command.options)
            EXPECT_TRUE(contains(*shown, std::string("[") + option.name + " ")) << *shown;
    }
}

TEST(LevelToolCommands, TheManualPageListsEveryCommandWithItsOptionsInPlaceOfItsMarks)
{
    const std::string pageTemplate = fileBytes(sourceDir() / "packaging/quelmarsh-levels.6.in");
    // The marks are looked for in the template first. Otherwise the checks that they are gone from
    // the filled page would also pass for a template that had none.
    for (const char* mark : {".\\\" synopsis\n", ".\\\" commands\n"})
        EXPECT_TRUE(contains(pageTemplate, mark)) << mark;
    const std::string page = fillManualPage(pageTemplate);
    EXPECT_FALSE(contains(page, ".\\\" synopsis"));
    EXPECT_FALSE(contains(page, ".\\\" commands"));
    for (const ToolCommand& command : toolCommands()) {
        EXPECT_TRUE(contains(page, std::string("\\fBquelmarsh\\-levels ") + command.name + "\\fR")) << command.name;
        EXPECT_TRUE(contains(page, std::string(".TP\n\\fB") + command.name + "\\fR")) << command.name;
        for (const ToolOption& option : command.options) {
            std::string name = option.name;
            // A literal minus is written \- in roff, and just the two leading dashes are replaced:
            // "--max-states" becomes "\-\-max-states", its inner dash unchanged.
            name.replace(0, 2, "\\-\\-");
            EXPECT_TRUE(contains(page, "[\\fB" + name + "\\fR\\ \\fI" + option.value + "\\fR]")) << option.name;
        }
    }
    // The command's description keeps its words; the manual page only refills them.
    EXPECT_TRUE(contains(page, "dead_ends among the positions not ended (reachable minus won and lost)"));
    EXPECT_TRUE(contains(page, ".RS\n.TP\n.B shortest\n"));
}

TEST(LevelToolCommands, TheUsageAndTheHelpShowEveryCommandWithAllItsOptions)
{
    const std::string usage = toolUsage();
    const std::string help = toolHelp();
    for (const ToolCommand& command : toolCommands()) {
        std::string line = std::string(command.name) + " " + command.operands;
        for (const ToolOption& option : command.options)
            line += std::string(" [") + option.name + " " + option.value + "]";
        // The newline closes the match, so an option shown after the table's last one fails too.
        EXPECT_TRUE(contains(usage, "quelmarsh-levels " + line + "\n")) << line;
        EXPECT_TRUE(contains(help, "\n" + line + "\n    ")) << line;
    }
    // Descriptions fill lines of at most 78 columns; a term's text starts in
    // its column.
    const std::vector<std::string> lines = linesOf(help);
    for (const std::string& line : lines) {
        // Command lines start at the margin and are not measured, as they stay unbroken however
        // many options they list.
        if (line.rfind("    ", 0) == 0) {
            EXPECT_LE(line.size(), 78u) << line;
        }
    }
    EXPECT_TRUE(contains(help, "\n      dead_end_share   dead_ends among"));
}

TEST(LevelToolCommands, EveryOptionWithoutItsValueIsRefusedWithWhatItNeeds)
{
    const TempWorkDir workDir;
    for (const ToolCommand& command : toolCommands()) {
        for (const ToolOption& option : command.options) {
            std::ostringstream out;
            std::ostringstream err;
            // The option comes last, so nothing follows that could be taken for its value.
            EXPECT_EQ(runLevelTool({command.name, "level/1.txt", option.name}, out, err), 2) << option.name;
            EXPECT_TRUE(contains(err.str(), std::string(option.name) + " needs " + option.needs + "\n")) << err.str();
            EXPECT_EQ(out.str(), "");
        }
    }
}

TEST(LevelToolCommands, AWrongNumberOfOperandsIsRefusedWithWhatTheCommandNeeds)
{
    const TempWorkDir workDir;
    for (const ToolCommand& command : toolCommands()) {
        // The list includes the command's name: one allowed operand gives 3 entries, thus two
        // operands, and otherwise 4 entries give three operands.
        std::vector<std::string> tooMany(command.mostOperands == 1 ? 3 : 4, "level/1.txt");
        tooMany[0] = command.name;
        for (const std::vector<std::string>& args : {std::vector<std::string>{command.name}, tooMany}) {
            // A command that takes many operands accepts the long list, which is then skipped; the
            // subtraction cannot wrap, since both lists hold at least the name.
            if (args.size() - 1 >= command.fewestOperands && args.size() - 1 <= command.mostOperands)
                continue;
            std::ostringstream out;
            std::ostringstream err;
            EXPECT_EQ(runLevelTool(args, out, err), 2) << command.name;
            EXPECT_TRUE(contains(err.str(), std::string(command.name) + " needs " + command.operandsNeeded + "\n"))
                << err.str();
            EXPECT_TRUE(contains(err.str(), "usage: quelmarsh-levels ")) << err.str();
        }
    }
}
