/*
 * Runs the level tool inside the test process and compares its exit status, its output and its
 * complaints with fixed texts. The fixture gives a test its own working folder, into which small
 * levels are written cell by cell before the tool is pointed at them by relative path. Across the
 * commands run here, 0 means done or won, 1 means the answer is negative or incomplete, and 2
 * means the request was refused or failed. Sequences found by solve are replayed with play, so the
 * search and the game's rules are held to each other.
 */
#include "base/Version.h"
#include "levels/LevelTool.h"
#include "support/CrowdedLevel.h"
#include "support/FileSizeLimit.h"
#include "support/HostileFiles.h"
#include "support/LevelBytes.h"
#include "support/TempWorkDir.h"
#include "support/TextFiles.h"

#include <gtest/gtest.h>

#include <SFML/Graphics/Image.hpp>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// What one run left behind. The two streams stay apart because many tests require that a refusal
// prints nothing to the output, or that a result prints nothing to the errors.
struct ToolRun {
    int status;
    std::string out;
    std::string err;
};

// The arguments begin with the command, without a program name before it. The tool looks for the
// atlas in its default places; tests that need other places call runLevelTool() themselves.
ToolRun runTool(const std::vector<std::string>& args)
{
    std::ostringstream out;
    std::ostringstream err;
    const int status = runLevelTool(args, out, err);
    return {status, out.str(), err.str()};
}

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// GoogleTest builds a new fixture object for each test, so workDir and the files in it are not
// shared between tests. The relative paths used throughout, such as "level/1.txt" and "one.png",
// rely on that folder being in place before the test body starts.
class LevelTool : public ::testing::Test {
protected:
    // The name matters as much as the bytes, since check judges a "preset_" file by other rules.
    // The unnamed stream is closed at the end of its statement, so the file is complete when the
    // path is returned. A second call with the same name replaces the first file.
    std::string writeLevel(const std::string& name, const std::string& bytes)
    {
        const std::string path = "level/" + name + ".txt";
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    // A player and a goal, about which check has nothing to say, so a test can add a single fault
    // and expect just that complaint. Cells are given as column, then row: set(3, 4, ...) is
    // reported as cell (3, 4).
    static LevelBytes cleanLevel() { return LevelBytes().set(5, 5, "00b").set(10, 5, "00o"); }

    TempWorkDir workDir;
};

} // namespace

TEST_F(LevelTool, CleanFilesExitZeroAndPrintNothing)
{
    // These two lines are no level, yet check must pass over them without a complaint when the
    // file stands between two levels.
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
    // Two faults in one file: a closed gate of group 2 without a plate, and a spawn rate of 0,
    // just below the range 1 to 9. The expected text also fixes their order, the spawn rate before
    // the cell, and that the clean file adds no line.
    const std::string broken = writeLevel("broken", cleanLevel().set(3, 4, "02s").trailer('0', "00000"));
    const ToolRun run = runTool({"check", clean, broken});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "level/broken.txt: spawn rate \"0\" is not 1 to 9\n"
                       "level/broken.txt: cell (3, 4): closed gate of group 2 has no pressure plate of its group\n");
}

TEST_F(LevelTool, WarningsArePrintedButLeaveTheExitStatus)
{
    // Both plates stand in row 4, group 1 at column 3 and group 2 at column 8. The later one draws
    // the warning, which names the position of the earlier one.
    const std::string plates = writeLevel("plates", cleanLevel().set(3, 4, "01n").set(8, 4, "02n"));
    const std::string warning =
        "level/plates.txt: cell (8, 4): warning: pressure plate of group 2 stands after the plate of group 1 at "
        "(3, 4) in its row: while that plate is not pressed, this one is not looked at, and the gates of group 2 "
        "follow the group's other plates alone\n";
    const ToolRun clean = runTool({"check", plates});
    EXPECT_EQ(clean.status, 0);
    EXPECT_EQ(clean.out, warning);
    const std::string broken = writeLevel("broken", cleanLevel().set(1, 1, "00Q"));
    // A warning in the first file must not hide the error in the second: the status is still 1.
    EXPECT_EQ(runTool({"check", plates, broken}).status, 1);
}

TEST_F(LevelTool, PresetsMayLackAGoalButLevelsMayNot)
{
    // The same bytes are checked under two names, so the file name alone makes the difference
    // between status 0 and status 1.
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
    // A folder can carry a level's name, and it must be told apart from a file that does not
    // exist.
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
    // The missing file alone would give 2 and the broken one 1. The higher status wins, and the
    // broken file after the missing one is still checked and reported.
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
    // An empty argument list is a valid call and gets a complaint of its own. The usage is
    // expected along with the complaint in each case.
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
    // The full field is 1920 by 1080 pixels; a scale of 0.25 gives 480 by 270 and 0.1 gives 192 by
    // 108. The option may stand before, or between, the operands, but the output path has to be
    // last in these lists because the check below reads it with back().
    const Case cases[] = {
        {{"render", level, "one.png"}, {1920, 1080}},
        {{"render", level, "--scale", "0.25", "quarter.png"}, {480, 270}},
        {{"render", "--scale", "0.1", level, "tenth.png"}, {192, 108}},
    };
    for (const Case& c : cases) {
        const ToolRun run = runTool(c.args);
        // Without a picture the size check would mean nothing, so a failed run ends the test here.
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
    // The scales probe the edges of the range: 2 lies above the greatest value, 1, and 0 itself is
    // excluded. "0.5x" begins with a good number, so it shows that the whole argument must be one,
    // not just its start.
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
    // Most of the refused runs named a.png as their output, and none of them may have left it
    // behind, not even empty.
    EXPECT_FALSE(fs::exists("a.png"));
}

TEST_F(LevelTool, RenderRefusesAnOutputThatIsNoPlainFile)
{
    const std::string level = writeLevel("1", cleanLevel());
    // A named pipe stands where the picture should go. The count of zero bytes below shows that
    // the tool turned it down before writing, rather than failing halfway through.
    const FifoReader pipe("pipe.png");
    const ToolRun toPipe = runTool({"render", level, "pipe.png"});
    EXPECT_EQ(toPipe.status, 2);
    EXPECT_TRUE(contains(toPipe.err, "pipe.png: ")) << toPipe.err;
    EXPECT_EQ(pipe.bytesRead(), 0u);
    // On Linux /dev/full accepts being opened but fails writes as a full disk would. The text
    // after the path is left open here, as it is for the pipe.
    const ToolRun toDevice = runTool({"render", level, "/dev/full"});
    EXPECT_EQ(toDevice.status, 2);
    EXPECT_TRUE(contains(toDevice.err, "/dev/full: ")) << toDevice.err;
}

TEST_F(LevelTool, RenderOnAFullDiskExitsTwoAndKeepsTheOldPicture)
{
    const std::string level = writeLevel("1", cleanLevel());
    std::ofstream("one.png", std::ios::binary) << "the old picture";
    ToolRun run;
    {
        // The limit holds just inside these braces. It has to be lifted before the checks, so that
        // it cannot disturb what the test itself reads or writes. At 8192 bytes the new picture
        // does not fit.
        const FileSizeLimit fullDisk(8192);
        run = runTool({"render", level, "one.png"});
    }
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(contains(run.err, "one.png: ")) << run.err;
    // The old bytes must survive whole, so a failed write may not have begun by emptying the file
    // under its final name.
    EXPECT_EQ(fileBytes("one.png"), "the old picture");
    std::vector<std::string> files;
    for (const fs::directory_entry& entry : fs::directory_iterator("."))
        files.push_back(entry.path().filename().string());
    // A directory is listed in no particular order, so the names are sorted before they are
    // compared. The exact list also shows that no half-written file was left beside the old
    // picture.
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"assets", "level", "one.png", "sounds"}));
}

TEST_F(LevelTool, RenderNamesEveryPlaceItLookedForTheAtlas)
{
    // Removing a symbolic link leaves what it points to alone, so the generated pictures
    // themselves are not touched.
    fs::remove("assets");  // the link to the generated pictures
    // The last part of the path becomes a folder too, so the second place exists under the right
    // name but is no picture. With the first place missing and the third holding plain text, the
    // three places fail in three different ways.
    fs::create_directories("share/assets/textures.png");
    fs::create_directories("build");
    std::ofstream("build/textures.png", std::ios::binary) << "not a picture";
    const std::vector<fs::path> places{"assets/textures.png", "share/assets/textures.png", "build/textures.png"};
    std::ostringstream out;
    std::ostringstream err;
    // The fourth argument replaces the default places. The message lists them in the order given,
    // each with its own reason.
    const int status = runLevelTool({"render", writeLevel("1", cleanLevel()), "one.png"}, out, err, places);
    EXPECT_EQ(status, 2);
    EXPECT_EQ(err.str(), "quelmarsh-levels: no atlas assets/textures.png found; looked at\n"
                         "  assets/textures.png: no such file\n"
                         "  share/assets/textures.png: is a folder, not a picture\n"
                         "  build/textures.png: not a picture\n");
    EXPECT_FALSE(fs::exists("one.png"));
}

TEST_F(LevelTool, RenderTakesTheAtlasFromTheFirstPlaceThatHasOne)
{
    fs::remove("assets");
    fs::create_directories("installed/assets");
    fs::copy_file(sourceDir() / "assets/textures.png", "installed/assets/textures.png");
    // The first place is gone since the link was removed and the last does not exist, so success
    // shows that a missing place is passed over and that a later one does no harm once a picture
    // has been found.
    const std::vector<fs::path> places{"assets/textures.png", "installed/assets/textures.png", "nowhere.png"};
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(runLevelTool({"render", writeLevel("1", cleanLevel()), "one.png"}, out, err, places), 0) << err.str();
    EXPECT_TRUE(fs::exists("one.png"));
}

TEST(LevelToolAtlas, TheWorkingFolderComesFirstThenTheInstalledDataThenTheSourceTree)
{
    // The installed place is derived from the tool's own path: from /opt/games/bin the search goes
    // to /opt/games/share/quelmarsh. The order counts, because the first place that has an atlas
    // is used.
    const std::vector<fs::path> places = atlasPlaces("/opt/games/bin/quelmarsh-levels");
    const std::vector<fs::path> expected{"assets/textures.png", "/opt/games/share/quelmarsh/assets/textures.png",
                                         sourceDir() / "assets/textures.png"};
    EXPECT_EQ(places, expected);
    // Without its own place the tool still has the others.
    EXPECT_EQ(atlasPlaces("").size(), 2u);
}

TEST_F(LevelTool, VersionIsTheGamesVersion)
{
    // The expected number comes from gameVersion(), so a new version needs no change here.
    const ToolRun run = runTool({"--version"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, std::string("quelmarsh-levels ") + gameVersion() + "\n");
    EXPECT_EQ(run.err, "");
}

TEST_F(LevelTool, HelpDescribesEveryCommand)
{
    const ToolRun run = runTool({"--help"});
    EXPECT_EQ(run.status, 0);
    for (const char* part : {"check FILE...", "render FILE OUT.png [--scale S]", "play FILE SEQUENCE",
                             "solve FILE [--max-states N] [--max-memory MB]", "analyse FILE [--max-states N]",
                             "deepen FILE OUT [--rounds N] [--seed S] [--max-states N]",
                             "preset_", "Exit status"})
        EXPECT_TRUE(contains(run.out, part)) << part;
    EXPECT_EQ(run.err, "");
    // Every key analyse prints is explained.
    for (const char* key : {"shortest", "reachable", "won, lost", "dead_ends", "dead_end_share", "decision_points",
                            "straight_share", "complete"})
        EXPECT_TRUE(contains(run.out, std::string("      ") + key + " ")) << key;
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
    // The status is 0 for a win alone; a loss and an unfinished level both give 1. In "aDddd" the
    // player steps left to (4, 5), the idle press still counts as an action, and three steps lead
    // to (7, 5): five in all. In "ddaa" the level ends after the second letter, so the other two
    // are reported as not played.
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
    // Letters are counted from 1, and a space counts as one, so "d d" fails at letter 2. The
    // capital S is refused although other letters are valid in both cases. A sequence split into
    // two arguments is one operand too many, not a longer sequence.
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

namespace {

// A corridor of rock: the player, one cell, the goal. In play: the start and
// the cell next to the goal, which wins.
LevelBytes corridorToTheGoal() { return LevelBytes("00e", '9').set(5, 5, "00b").set(6, 5, "00c").set(7, 5, "00o"); }

// Three cells walled in by rock, the goal beyond: three dead ends.
LevelBytes walledIn() { return LevelBytes("00e", '9').set(5, 5, "00b").set(6, 5, "00c").set(7, 5, "00c").set(9, 5, "00o"); }

// Rock everywhere but a few cells. Row 5 holds an armed trap, the player and
// a way up-right to the goal at (8, 4); an enemy at (5, 3) can leave its
// niche only through (6, 4), next to every cell of the way. Whichever way
// the player walks, the enemy steps onto the player by the second turn,
// unless the trap was taken and laid into (6, 4) first: two actions without a
// turn, then two steps and the step toward the goal.
LevelBytes trapBeforeTheEnemy()
{
    // The winning sequence "aEded" goes through these cells: a takes the trap at (4, 5), E lays it
    // up-right into (6, 4), d steps to (6, 5), e to (7, 4) and d onto the goal at (8, 4). Opening
    // another cell beside the way or the niche could give a shorter win or another route to the
    // enemy, and the expected lengths would no longer hold.
    return LevelBytes("00e", '9')
        .set(4, 5, "00m")
        .set(5, 5, "00b")
        .set(6, 5, "00c")
        .set(7, 4, "00c")
        .set(8, 4, "00o")
        .set(6, 4, "00c")
        .set(5, 3, "00O");
}

// Rock everywhere but a raised way from the player at (5, 5) to (7, 5), then
// flat ground at (8, 5) and the goal at (9, 5). An enemy in a flat pen above
// cannot climb to the player and so steps at random while the player stays
// high; if it stands next to (8, 5) when the player steps down, it catches
// the player. Waiting on the raised way costs a step away and one back.
LevelBytes enemyPenWithSeed(const std::string& seed)
{
    // The first digit of a cell is its height, so "10c" is raised ground and "00c" flat. The seed
    // is passed as five digits of text, such as "00002", and is the sole difference between two
    // levels built here.
    return LevelBytes("00e", '9', seed)
        .set(5, 5, "10b")
        .set(6, 5, "10c")
        .set(7, 5, "10c")
        .set(8, 5, "00c")
        .set(9, 5, "00o")
        .set(8, 3, "00c")
        .set(9, 3, "00O")
        .set(8, 4, "00c")
        .set(9, 4, "00c")
        .set(10, 4, "00c");
}

} // namespace

TEST_F(LevelTool, SolvePrintsAShortestSequenceAloneThenItsLengthAndTheStatesExplored)
{
    struct Case {
        std::string name;
        LevelBytes level;
        std::string sequence;
    };
    const Case cases[] = {
        {"first", LevelBytes("00c", '9').set(5, 5, "00b").set(6, 5, "00o"), "d"},
        {"two", twoStepsToTheGoal(), "dd"},
        {"trap", trapBeforeTheEnemy(), "aEded"},
    };
    // The steps are the same for each level: solve it, compare the sequence, then feed the first
    // output line back to play. The replay is a second witness that the sequence wins, in the
    // number of actions that solve claimed.
    for (const Case& c : cases) {
        const std::string level = writeLevel(c.name, c.level);
        const ToolRun run = runTool({"solve", level});
        EXPECT_EQ(run.status, 0) << c.name;
        const std::vector<std::string> lines = linesOf(run.out);
        // Both lines are indexed below, so any other number of lines has to end the test.
        ASSERT_EQ(lines.size(), 2u) << run.out;
        EXPECT_EQ(lines[0], c.sequence);
        // For "dd" this is "2 actions, " and for "d" it is "1 action, ". The number of states
        // after it is not compared, so the search may change how many it visits.
        const std::string length = std::to_string(c.sequence.size()) + (c.sequence.size() == 1 ? " action, " : " actions, ");
        EXPECT_EQ(lines[1].rfind(length, 0), 0u) << lines[1];
        EXPECT_TRUE(contains(lines[1], " explored")) << lines[1];
        // Dropping the last two characters removes the comma and the space: "2 actions, " becomes
        // "2 actions", as play words it.
        EXPECT_EQ(runTool({"play", level, lines[0]}).out, "won after " + length.substr(0, length.size() - 2) + "\n");
    }
    // Without the trap the enemy catches the player on the way.
    EXPECT_EQ(runTool({"play", "level/trap.txt", "ded"}).out, "lost after 2 actions\n1 more not played: the level had ended\n");
}

TEST_F(LevelTool, SolveFollowsTheEnemiesRandomStepsOfTheLevelsSeed)
{
    // With seed 2 the enemy is away when the player steps down; with seed 1
    // it waits next to the step, so the player must wait one turn there and
    // back (4 + 2 actions).
    const std::string early = writeLevel("early", enemyPenWithSeed("00002"));
    const std::string late = writeLevel("late", enemyPenWithSeed("00001"));
    EXPECT_EQ(linesOf(runTool({"solve", early}).out).front(), "dddd");
    // Two steps reach (7, 5) and the third comes down to (8, 5), where the enemy catches the
    // player; the fourth letter is left over. The same four letters win with the other seed.
    EXPECT_EQ(runTool({"play", late, "dddd"}).out, "lost after 3 actions\n1 more not played: the level had ended\n");
    const ToolRun waiting = runTool({"solve", late});
    EXPECT_EQ(waiting.status, 0);
    const std::string sequence = linesOf(waiting.out).front();
    // Just the length is fixed, and the replay below judges the letters, so another winning
    // sequence of six actions would pass as well.
    EXPECT_EQ(sequence.size(), 6u) << sequence;
    EXPECT_EQ(runTool({"play", late, sequence}).status, 0) << sequence;
}

TEST_F(LevelTool, SolveSaysWhenNoSequenceWinsOrNoneWasFoundWithinTheBound)
{
    // The three states are the player at columns 5, 6 and 7. The word "all" marks a proof that no
    // win exists, while the bounded run below may merely say that none was found. Both give status
    // 1 and print to the output, not to the errors.
    const ToolRun none = runTool({"solve", writeLevel("walled", walledIn())});
    EXPECT_EQ(none.status, 1);
    EXPECT_EQ(none.out, "no winning sequence exists: all 3 states explored\n");

    const std::string corridor = writeLevel("corridor", corridorToTheGoal());
    const ToolRun bounded = runTool({"solve", corridor, "--max-states", "1"});
    EXPECT_EQ(bounded.status, 1);
    EXPECT_EQ(bounded.out, "no winning sequence found within the bound: 1 state explored\n");
    // The states kept are explored to the end, and the state next to the goal
    // is kept with a bound of two.
    EXPECT_EQ(runTool({"solve", "--max-states", "2", corridor}).out, "dd\n2 actions, 2 states explored\n");
}

TEST_F(LevelTool, SolveStopsAtItsMemoryBoundOnALevelWithManyEnemies)
{
    // Each state holds all 175 enemies, two or three bytes each, and its
    // share of the table and links: about half a kilobyte, so a megabyte
    // keeps about two thousand states, and the search never ends by itself.
    const std::string crowded = writeLevel("crowded", crowdedLevel(175));
    // The bound on states is set to the greatest value allowed, so that the memory bound is the
    // one that stops the search.
    const ToolRun run = runTool({"solve", crowded, "--max-states", "20000000", "--max-memory", "1"});
    EXPECT_EQ(run.status, 1);
    const std::string stopped = "no winning sequence found within the memory bound of 1 MB: ";
    // The number is read from right after this text, so a different message must end the test
    // before the conversion is tried.
    ASSERT_EQ(run.out.rfind(stopped, 0), 0u) << run.out;
    const int states = std::stoi(run.out.substr(stopped.size()));
    // A megabyte divided by about half a kilobyte gives some 2000 states. The limits lie well to
    // both sides, so a modest change in the size of a state does not fail the test.
    EXPECT_GT(states, 1000);
    EXPECT_LT(states, 3000);
    // And the small level beside it is solved within the same bound.
    EXPECT_EQ(runTool({"solve", writeLevel("two", twoStepsToTheGoal()), "--max-memory", "1"}).status, 0);
}

TEST_F(LevelTool, SolveAfterASequenceSearchesOnFromWhereItLeads)
{
    struct Case {
        std::string name;
        LevelBytes level;
        std::string after;
        std::size_t length;
    };
    // Once the trap is taken, four actions remain; a step toward the goal
    // leaves one.
    const Case cases[] = {
        {"two", twoStepsToTheGoal(), "d", 1},
        {"trap", trapBeforeTheEnemy(), "a", 4},
        {"trap", trapBeforeTheEnemy(), "", 5},
    };
    for (const Case& c : cases) {
        const std::string level = writeLevel(c.name, c.level);
        const ToolRun run = runTool({"solve", level, "--after", c.after});
        EXPECT_EQ(run.status, 0) << c.name << ' ' << c.after;
        const std::vector<std::string> lines = linesOf(run.out);
        ASSERT_EQ(lines.size(), 2u) << run.out;
        EXPECT_EQ(lines[0].size(), c.length) << lines[0];
        // What was found is valid just from where the first part leads, so both parts are joined
        // for the replay.
        EXPECT_EQ(runTool({"play", level, c.after + lines[0]}).status, 0) << c.after << lines[0];
    }
    EXPECT_TRUE(contains(runTool({"--help"}).out, "[--after SEQUENCE]"));
}

TEST_F(LevelTool, SolveAfterASequenceThatEndedTheLevelSaysHowAndSearchesNothing)
{
    const std::string two = writeLevel("two", twoStepsToTheGoal());
    const std::string trap = writeLevel("trap", trapBeforeTheEnemy());
    struct Case {
        std::vector<std::string> args;
        std::string out;
    };
    // The texts are those that play prints, but the status is 1 even for a won level, because
    // solve has no sequence to give. With "ddx" the second step wins and the x is left over.
    const Case cases[] = {
        {{"solve", two, "--after", "dd"}, "won after 2 actions\n"},
        {{"solve", "--after", "ddx", two}, "won after 2 actions\n1 more not played: the level had ended\n"},
        {{"solve", trap, "--after", "ded"}, "lost after 2 actions\n1 more not played: the level had ended\n"},
    };
    for (const Case& c : cases) {
        const ToolRun run = runTool(c.args);
        EXPECT_EQ(run.status, 1) << c.out;
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err, "");
    }
}

TEST_F(LevelTool, SolveAfterRefusesWhatPlayRefuses)
{
    const std::string level = writeLevel("two", twoStepsToTheGoal());
    struct Case {
        std::vector<std::string> args;
        std::string complaint;
    };
    // The position in "dS" is counted within the option's own value. In the last case "d" is taken
    // as that value, so no operand is left and the complaint is about the missing FILE.
    const Case cases[] = {
        {{"solve", level, "--after"}, "--after needs a SEQUENCE"},
        {{"solve", level, "--after", "dS"}, "letter 2 of the sequence, \"S\""},
        {{"solve", "--after", "d"}, "solve needs one level FILE"},
    };
    for (const Case& c : cases) {
        const ToolRun run = runTool(c.args);
        EXPECT_EQ(run.status, 2) << c.complaint;
        EXPECT_TRUE(contains(run.err, c.complaint)) << run.err;
        EXPECT_EQ(run.out, "");
    }
}

TEST_F(LevelTool, SolveAndAnalyseRefuseWhatTheyCannotDo)
{
    const std::string level = writeLevel("two", twoStepsToTheGoal());
    struct Case {
        std::vector<std::string> args;
        std::string complaint;
    };
    // Several cases share these texts: a missing value, one that is no whole number and one out of
    // range get the same answer.
    const std::string badBound = "--max-states needs a whole number from 1 to 20000000";
    const std::string badMemory = "--max-memory needs a number of megabytes from 1 to 65536";
    // The numbers sit next to the limits: 0 and 20000001 for the states, 0 and 65537 for the
    // megabytes. "1e6" and "1.5" begin with digits but are not whole numbers throughout. The
    // option --max-memory belongs to solve alone, so analyse answers it with its complaint about
    // operands.
    const Case cases[] = {
        {{"solve"}, "solve needs one level FILE"},
        {{"solve", level, level}, "solve needs one level FILE"},
        {{"solve", level, "--max-states"}, badBound},
        {{"solve", level, "--max-states", "0"}, badBound},
        {{"solve", level, "--max-states", "-5"}, badBound},
        {{"solve", level, "--max-states", "1e6"}, badBound},
        {{"solve", level, "--max-states", "20000001"}, badBound},
        {{"solve", level, "--max-memory"}, badMemory},
        {{"solve", level, "--max-memory", "0"}, badMemory},
        {{"solve", level, "--max-memory", "65537"}, badMemory},
        {{"solve", level, "--max-memory", "1.5"}, badMemory},
        {{"solve", "level/missing.txt"}, "level/missing.txt: cannot be read: no such file"},
        {{"analyse"}, "analyse needs one level FILE"},
        {{"analyse", level, level}, "analyse needs one level FILE"},
        {{"analyse", level, "--max-memory", "5"}, "analyse needs one level FILE"},
        {{"analyse", level, "--max-states"}, badBound},
        {{"analyse", level, "--max-states", "0"}, badBound},
        {{"analyse", level, "--max-states", "20000001"}, badBound},
        {{"analyse", "level/missing.txt"}, "level/missing.txt: cannot be read: no such file"},
    };
    for (const Case& c : cases) {
        const ToolRun run = runTool(c.args);
        EXPECT_EQ(run.status, 2) << c.complaint;
        EXPECT_TRUE(contains(run.err, c.complaint)) << run.err;
        EXPECT_EQ(run.out, "");
    }
}

TEST_F(LevelTool, AnalysePrintsOneKeyAndValueALineAlwaysInTheSameOrder)
{
    struct Case {
        std::string name;
        LevelBytes level;
        std::string out;
    };
    // The text is compared whole, which makes the key order and the four decimals part of the
    // format. In the corridor the start, the next cell and the won position make 3 reachable,
    // whereas solve counts 2 states for the same level. Walled in, 3 dead ends among 3 - 0 - 0
    // positions not ended give a share of 1.0000.
    const Case cases[] = {
        {"corridor", corridorToTheGoal(),
         "shortest: 2\nreachable: 3\nwon: 1\nlost: 0\ndead_ends: 0\ndead_end_share: 0.0000\n"
         "decision_points: 0\nstraight_share: 0.5000\ncomplete: yes\n"},
        {"walled", walledIn(),
         "shortest: none\nreachable: 3\nwon: 0\nlost: 0\ndead_ends: 3\ndead_end_share: 1.0000\n"
         "decision_points: 0\nstraight_share: 0.0000\ncomplete: yes\n"},
    };
    for (const Case& c : cases) {
        const ToolRun run = runTool({"analyse", writeLevel(c.name, c.level)});
        // The status is 0 even for the level that cannot be won: analyse reports on whether its
        // counts are complete, not on whether there is a win.
        EXPECT_EQ(run.status, 0) << c.name;
        EXPECT_EQ(run.out, c.out) << c.name;
        EXPECT_EQ(run.err, "");
    }
}

TEST_F(LevelTool, AnalyseBeyondItsBoundGivesLowerBoundsAndSaysSo)
{
    const std::string corridor = writeLevel("corridor", corridorToTheGoal());
    // Only the start is kept; the step toward the goal leads out of the bound.
    const ToolRun run = runTool({"analyse", "--max-states", "1", corridor});
    // The counts are still printed, and the status together with the note on the errors marks them
    // as incomplete. The start is not counted as a dead end, because its one way on was cut off by
    // the bound and not shown to fail.
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "shortest: none\nreachable: 1\nwon: 0\nlost: 0\ndead_ends: 0\ndead_end_share: 0.0000\n"
                       "decision_points: 0\nstraight_share: 0.0000\ncomplete: no\n");
    EXPECT_EQ(run.err, "level/corridor.txt: more than 1 positions in play: the counts are lower bounds, dead ends "
                       "only those proven\n");
    // A bound of 2 is enough although 3 positions are reachable: the won position is no longer in
    // play and does not count against it.
    EXPECT_EQ(runTool({"analyse", corridor, "--max-states", "2"}).status, 0);
}
