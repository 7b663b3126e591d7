#include "levels/LevelTool.h"
#include "support/LevelBytes.h"
#include "support/TempWorkDir.h"

#include <gtest/gtest.h>

#include <SFML/Graphics/Image.hpp>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct ToolRun {
    int status;
    std::string out;
    std::string err;
};

ToolRun runTool(const std::vector<std::string>& args)
{
    std::ostringstream out;
    std::ostringstream err;
    const int status = runLevelTool(args, out, err);
    return {status, out.str(), err.str()};
}

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class LevelTool : public ::testing::Test {
protected:
    std::string writeLevel(const std::string& name, const std::string& bytes)
    {
        const std::string path = "level/" + name + ".txt";
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    static LevelBytes cleanLevel() { return LevelBytes().set(5, 5, "00b").set(10, 5, "00o"); }

    TempWorkDir workDir;
};

} // namespace

TEST_F(LevelTool, CleanFilesExitZeroAndPrintNothing)
{
    std::ofstream("level/l_summary.txt", std::ios::binary) << "a\nb\n";
    const ToolRun run =
        runTool({"check", writeLevel("a", cleanLevel()), "level/l_summary.txt", writeLevel("b", cleanLevel())});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
}

TEST_F(LevelTool, ProblemLinesNameFileAndCellAndExitOne)
{
    const std::string clean = writeLevel("clean", cleanLevel());
    const std::string broken = writeLevel("broken", cleanLevel().set(3, 4, "02s").trailer('0', "00000"));
    const ToolRun run = runTool({"check", clean, broken});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "level/broken.txt: spawn rate \"0\" is not 1 to 9\n"
                       "level/broken.txt: cell (3, 4): closed gate of group 2 has no pressure plate of its group\n");
}

TEST_F(LevelTool, PresetsMayLackAGoalButLevelsMayNot)
{
    const LevelBytes noGoal = LevelBytes().set(5, 5, "00b");
    EXPECT_EQ(runTool({"check", writeLevel("preset_3", noGoal)}).status, 0);
    const ToolRun level = runTool({"check", writeLevel("3", noGoal)});
    EXPECT_EQ(level.status, 1);
    EXPECT_EQ(level.out, "level/3.txt: no Goal (\"o\")\n");
}

TEST_F(LevelTool, FilesThatCannotBeReadExitTwoWithTheReason)
{
    struct Case {
        std::string file;
        std::string reason;
    };
    fs::create_directory("level/folder.txt");
    const Case cases[] = {
        {"level/missing.txt", "level/missing.txt: cannot be read: no such file\n"},
        {"level/folder.txt", "level/folder.txt: cannot be read: is a folder, not a level file\n"},
    };
    for (const Case& c : cases) {
        const ToolRun run = runTool({"check", c.file});
        EXPECT_EQ(run.status, 2) << c.file;
        EXPECT_EQ(run.err, c.reason);
        EXPECT_EQ(run.out, "");
    }
}

TEST_F(LevelTool, AnUnreadableFileDoesNotStopTheOthers)
{
    const ToolRun run = runTool({"check", "level/missing.txt", writeLevel("broken", cleanLevel().set(1, 1, "00Q"))});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "level/broken.txt: cell (1, 1): \"Q\" is not a content letter\n");
}

TEST_F(LevelTool, BadUsageExitsTwoWithTheUsage)
{
    struct Case {
        std::vector<std::string> args;
        std::string complaint;
    };
    const Case cases[] = {
        {{}, "no command given"},
        {{"inspect", "level/1.txt"}, "unknown command \"inspect\""},
        {{"check"}, "check needs at least one FILE"},
    };
    for (const Case& c : cases) {
        const ToolRun run = runTool(c.args);
        EXPECT_EQ(run.status, 2) << c.complaint;
        EXPECT_TRUE(contains(run.err, c.complaint)) << run.err;
        EXPECT_TRUE(contains(run.err, "usage: quelmarsh-levels check FILE...")) << run.err;
        EXPECT_EQ(run.out, "");
    }
}

TEST_F(LevelTool, RenderWritesTheFieldAtDesignSizeOrShrunk)
{
    const std::string level = writeLevel("1", cleanLevel());
    struct Case {
        std::vector<std::string> args;
        sf::Vector2u size;
    };
    const Case cases[] = {
        {{"render", level, "one.png"}, {1920, 1080}},
        {{"render", level, "--scale", "0.25", "quarter.png"}, {480, 270}},
        {{"render", "--scale", "0.1", level, "tenth.png"}, {192, 108}},
    };
    for (const Case& c : cases) {
        const ToolRun run = runTool(c.args);
        ASSERT_EQ(run.status, 0) << run.err;
        sf::Image picture;
        ASSERT_TRUE(picture.loadFromFile(c.args.back()));
        EXPECT_EQ(picture.getSize(), c.size);
    }
    // Nothing but what the test wrote is in level/.
    std::vector<std::string> levelFiles;
    for (const fs::directory_entry& entry : fs::directory_iterator("level"))
        levelFiles.push_back(entry.path().filename().string());
    EXPECT_EQ(levelFiles, std::vector<std::string>{"1.txt"});
}

TEST_F(LevelTool, RenderRefusesWhatItCannotDo)
{
    const std::string level = writeLevel("1", cleanLevel());
    struct Case {
        std::vector<std::string> args;
        std::string complaint;
    };
    const Case cases[] = {
        {{"render", level}, "render needs a level FILE and an OUT.png"},
        {{"render", level, "a.png", "b.png"}, "render needs a level FILE and an OUT.png"},
        {{"render", level, "a.png", "--scale"}, "--scale needs a number"},
        {{"render", level, "a.png", "--scale", "2"}, "--scale takes a number greater than 0 and at most 1, not \"2\""},
        {{"render", level, "a.png", "--scale", "0"}, "not \"0\""},
        {{"render", level, "a.png", "--scale", "0.5x"}, "not \"0.5x\""},
        {{"render", "level/missing.txt", "a.png"}, "level/missing.txt: cannot be read: no such file"},
        {{"render", level, "no/such/folder/a.png"}, "no/such/folder/a.png: cannot be written"},
    };
    for (const Case& c : cases) {
        const ToolRun run = runTool(c.args);
        EXPECT_EQ(run.status, 2) << c.complaint;
        EXPECT_TRUE(contains(run.err, c.complaint)) << run.err;
    }
    EXPECT_FALSE(fs::exists("a.png"));
}

TEST_F(LevelTool, RenderNeedsTheAtlas)
{
    fs::remove("assets");  // the link to the generated pictures
    const ToolRun run = runTool({"render", writeLevel("1", cleanLevel()), "one.png"});
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(contains(run.err, "assets/textures.png: cannot be read: no such file")) << run.err;
    EXPECT_FALSE(fs::exists("one.png"));
}

TEST_F(LevelTool, HelpDescribesEveryCommand)
{
    const ToolRun run = runTool({"--help"});
    EXPECT_EQ(run.status, 0);
    for (const char* part : {"check FILE...", "render FILE OUT.png [--scale S]", "play FILE SEQUENCE",
                             "solve FILE [--max-states N]", "preset_", "Exit status"})
        EXPECT_TRUE(contains(run.out, part)) << part;
    EXPECT_EQ(run.err, "");
}

namespace {

// Row 5: the player, a step of ground, the goal.
LevelBytes twoStepsToTheGoal() { return LevelBytes("00c", '9').set(5, 5, "00b").set(7, 5, "00o"); }

} // namespace

TEST_F(LevelTool, PlayTellsHowTheSequenceEndsAndExitsZeroOnlyWhenWon)
{
    const std::string goal = writeLevel("goal", twoStepsToTheGoal());
    // An enemy two cells to the right steps onto the player who walks toward it.
    const std::string enemy = writeLevel("enemy", LevelBytes("00c", '9').set(5, 5, "00b").set(7, 5, "00O"));
    struct Case {
        std::string level;
        std::string sequence;
        int status;
        std::string out;
    };
    const Case cases[] = {
        {goal, "dd", 0, "won after 2 actions\n"},
        {goal, "d", 1, "unfinished after 1 action\n"},
        {goal, "", 1, "unfinished after 0 actions\n"},
        {goal, "aDddd", 0, "won after 5 actions\n"},  // a right press on ground without a trap does nothing
        {goal, "ddaa", 0, "won after 2 actions\n2 more not played: the level had ended\n"},
        {enemy, "d", 1, "lost after 1 action\n"},
    };
    for (const Case& c : cases) {
        const ToolRun run = runTool({"play", c.level, c.sequence});
        EXPECT_EQ(run.status, c.status) << c.level << " " << c.sequence;
        EXPECT_EQ(run.out, c.out) << c.level << " " << c.sequence;
        EXPECT_EQ(run.err, "");
    }
}

TEST_F(LevelTool, PlayRefusesForeignLettersAndMissingFiles)
{
    const std::string goal = writeLevel("goal", twoStepsToTheGoal());
    struct Case {
        std::vector<std::string> args;
        std::string complaint;
    };
    const Case cases[] = {
        {{"play", goal, "ddq"}, "letter 3 of the sequence, \"q\", is none of w e a d y x W E A D Y X"},
        {{"play", goal, "d d"}, "letter 2 of the sequence, \" \", is none of"},
        {{"play", goal, "S"}, "letter 1 of the sequence, \"S\""},
        {{"play", goal}, "play needs a level FILE and a SEQUENCE"},
        {{"play", goal, "dd", "dd"}, "play needs a level FILE and a SEQUENCE"},
        {{"play", "level/missing.txt", "dd"}, "level/missing.txt: cannot be read: no such file"},
    };
    for (const Case& c : cases) {
        const ToolRun run = runTool(c.args);
        EXPECT_EQ(run.status, 2) << c.complaint;
        EXPECT_TRUE(contains(run.err, c.complaint)) << run.err;
        EXPECT_EQ(run.out, "");
    }
}
