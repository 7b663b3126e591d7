/*
 * Turns the tool's argument words into one command call and its exit status. The first word picks
 * help, the version or an entry of the command table; the rest is sorted by that entry's own
 * options and operand limits into an Invocation. Complaints found on the way end in badUsage
 * before any command runs. The short runLevelTool only adds the atlas places and hands over to the
 * long one.
 */
#include "LevelTool.h"

#include "Commands.h"
#include "ToolHelp.h"

#include "base/Version.h"

#include <ostream>

namespace fs = std::filesystem;

namespace {

// The pointer leads into the list toolCommands() gives, so that list must outlive this call.
const ToolCommand* commandNamed(const std::string& name)
{
    for (const ToolCommand& command : toolCommands())
        if (name == command.name)
            return &command;
    return nullptr;
}

const ToolOption* optionNamed(const ToolCommand& command, const std::string& name)
{
    for (const ToolOption& option : command.options)
        if (name == option.name)
            return &option;
    return nullptr;
}

// The command's operands and options, which may stand before, between or
// after them; nothing, with the complaint, when they do not fit the command.
std::optional<Invocation> readInvocation(const ToolCommand& command, const std::vector<std::string>& words,
                                         std::string& complaint)
{
    Invocation invocation;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const ToolOption* option = optionNamed(command, words[i]);
        if (!option) {
            invocation.operands.push_back(words[i]);
            continue;
        }
        // An option as the last word has no value left to read.
        if (i + 1 == words.size()) {
            complaint = std::string(option->name) + " needs " + option->needs;
            return std::nullopt;
        }
        // The step to the next word consumes the value, so it is never itself matched as an option
        // or counted as an operand.
        if (std::optional<std::string> wrong = option->read(words[++i], invocation)) {
            complaint = std::move(*wrong);
            return std::nullopt;
        }
    }
    // Commands rely on this count: renderLevel takes operands[0] and operands[1] without looking.
    const std::size_t count = invocation.operands.size();
    if (count < command.fewestOperands || count > command.mostOperands) {
        complaint = std::string(command.name) + " needs " + command.operandsNeeded;
        return std::nullopt;
    }
    return invocation;
}

} // namespace

std::vector<fs::path> atlasPlaces(const fs::path& tool)
{
    std::vector<fs::path> places{atlasFile};
    // An empty path means the tool's own place is unknown, so that entry is left out and the other
    // two remain.
    if (!tool.empty())
        places.push_back((tool.parent_path() / QUELMARSH_TOOL_TO_DATA / atlasFile).lexically_normal());
    places.push_back(fs::path(QUELMARSH_SOURCE_DIR) / atlasFile);
    return places;
}

int runLevelTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    // With an error code a failed read gives an empty path instead of throwing.
    std::error_code error;
    return runLevelTool(args, out, err, atlasPlaces(fs::read_symlink("/proc/self/exe", error)));
}

int runLevelTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                 const std::vector<fs::path>& places)
{
    if (args.empty())
        return badUsage(err, "no command given");
    const std::string& name = args[0];
    // Only the first word is compared; a later --help goes to the command's own options and
    // operands.
    if (name == "--help" || name == "-h" || name == "help") {
        out << toolUsage() << '\n' << toolHelp();
        return exitClean;
    }
    if (name == "--version") {
        out << "quelmarsh-levels " << gameVersion() << '\n';
        return exitClean;
    }
    const ToolCommand* command = commandNamed(name);
    if (!command)
        return badUsage(err, "unknown command \"" + name + "\"");
    std::string complaint;
    const std::optional<Invocation> invocation =
        readInvocation(*command, std::vector<std::string>(args.begin() + 1, args.end()), complaint);
    if (!invocation)
        return badUsage(err, complaint);
    return command->run(*invocation, CommandContext{out, err, places});
}
