/*
 * Tests the search for deeper levels twice: through deepenLevel itself and through the deepen
 * command. Both start from the small boxYard level and use depthOf as the independent measure, so
 * a reported depth is checked against the bytes it is said to belong to. lettersOf and frameOf
 * reduce a level to what the search must keep. The command tests run the tool in the same process,
 * inside a temporary working directory, which is why they can use bare file names.
 */
#include "levels/LevelDeepener.h"
#include "levels/LevelFiles.h"
#include "levels/LevelFormat.h"
#include "levels/Replay.h"
#include "levels/LevelTool.h"
#include "support/LevelBytes.h"
#include "support/TempWorkDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A walled yard: a box to push onto the plate that opens the gate before the
// goal. As drawn the box stands right in front of the plate.
LevelBytes boxYard()
{
    LevelBytes yard("00a");
    // Draws a ring of raised cells around an open floor of 7 by 5 cells. The pieces are set
    // afterwards and replace floor cells, so their order after the loop matters.
    for (int row = 3; row <= 9; ++row)
        for (int col = 3; col <= 11; ++col)
            yard.set(col, row, row == 3 || row == 9 || col == 3 || col == 11 ? "10e" : "00c");
    return yard.set(4, 6, "00b").set(6, 6, "00z").set(7, 6, "00n").set(9, 5, "00s").set(10, 5, "00o").set(5, 4, "10e");
}

// The letters of every cell, heights aside, sorted: what a rearrangement
// keeps.
std::string lettersOf(const std::string& bytes)
{
    std::string letters;
    // Starts at the third character of the first cell and steps a cell at a time, so "10e" adds
    // only "e". Sorting drops the positions: two levels with the same things in different places
    // give the same string.
    for (std::size_t i = 2; i < levelFormat::gridLength; i += levelFormat::cellLength)
        letters += bytes[i];
    std::sort(letters.begin(), letters.end());
    return letters;
}

// Which cells hold water, the start and the goal: what the climb leaves be.
std::string frameOf(const std::string& bytes)
{
    std::string frame;
    for (std::size_t i = 0; i < levelFormat::gridLength; i += levelFormat::cellLength) {
        const char letter = bytes[i + 2];
        // A placeholder of the same length stands for any other cell, so positions still line up
        // and a frame cell that moves, appears or vanishes changes the string. Frame cells keep
        // all three characters, height included.
        frame += letter == 'a' || letter == 'b' || letter == 'o' ? bytes.substr(i, 3) : "---";
    }
    return frame + bytes.substr(levelFormat::gridLength);
}

// Uses the same 20'000 as the depthOf calls in these tests, so the scores on both sides are
// measured under one limit.
DeepenSettings climb(std::size_t rounds, std::uint32_t seed) { return {rounds, seed, 20'000}; }

} // namespace

TEST(LevelDeepener, FindsADeeperArrangementOfTheSameThingsInTheSameFrame)
{
    const std::string start = boxYard();
    const std::optional<Depth> startDepth = depthOf(start, 20'000);
    // Stops the test if the start has no depth, because the optional is dereferenced below.
    ASSERT_TRUE(startDepth);
    const std::optional<DeepenResult> deepest = deepenLevel(start, climb(60, 7));
    ASSERT_TRUE(deepest);
    EXPECT_GT(deepest->depth.score, startDepth->score);
    EXPECT_NE(deepest->levelBytes, start);
    // Equal letters but different bytes: the things were moved about, and none was added, lost or
    // swapped for another.
    EXPECT_EQ(lettersOf(deepest->levelBytes), lettersOf(start));
    EXPECT_EQ(frameOf(deepest->levelBytes), frameOf(start));
    // The figures given are those of the bytes given.
    const std::optional<Depth> again = depthOf(deepest->levelBytes, 20'000);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->score, deepest->depth.score);
    // Compared in written form, so the solution handed back must be the very one a new analysis
    // finds.
    EXPECT_EQ(writeSequence(again->analysis.shortestSequence), writeSequence(deepest->depth.analysis.shortestSequence));
}

TEST(LevelDeepener, TheSameSeedGivesTheSameClimbAndReportsEveryNewDeepest)
{
    std::vector<std::size_t> scores;
    const auto record = [&](std::size_t, const DeepenResult& deeper) { scores.push_back(deeper.depth.score); };
    const std::optional<DeepenResult> first = deepenLevel(boxYard(), climb(30, 3), record);
    // This run has no callback, so the comparison also shows that reporting does not affect the
    // climb.
    const std::optional<DeepenResult> second = deepenLevel(boxYard(), climb(30, 3));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->levelBytes, second->levelBytes);
    // The start first, then each one strictly deeper than the one before.
    ASSERT_GE(scores.size(), 2u);
    EXPECT_EQ(scores.front(), depthOf(boxYard(), 20'000)->score);
    // With greater_equal, adjacent_find stops at the first score not below its successor: 3, 5, 5
    // would stop at the first 5. Reaching the end means the scores rise strictly.
    EXPECT_EQ(std::adjacent_find(scores.begin(), scores.end(), std::greater_equal<>()), scores.end());
    EXPECT_EQ(scores.back(), first->depth.score);
}

TEST(LevelDeepener, AStartThatCannotBeWonOrCheckedCleanGivesNothing)
{
    // The gate moves elsewhere and walls close round the goal.
    const LevelBytes walledOffGoal =
        LevelBytes(boxYard()).set(8, 8, "00s").set(9, 5, "10e").set(10, 4, "10e").set(10, 6, "10e");
    const LevelBytes noGoal = LevelBytes(boxYard()).set(10, 5, "00c");
    const std::string tooShort = boxYard().bytes().substr(0, 2000);
    // Measuring and deepening must refuse the same levels, so both are asked about each start.
    for (const std::string& start : {walledOffGoal.bytes(), noGoal.bytes(), tooShort}) {
        EXPECT_FALSE(depthOf(start, 20'000));
        EXPECT_FALSE(deepenLevel(start, climb(5, 1)));
    }
}

namespace {

class DeepenCommand : public ::testing::Test {
protected:
    struct Run {
        int status;
        std::string out;
        std::string err;
    };

    // Catches both output streams as text, so tests can check messages and status without starting
    // a program.
    static Run run(const std::vector<std::string>& args)
    {
        std::ostringstream out;
        std::ostringstream err;
        const int status = runLevelTool(args, out, err);
        return {status, out.str(), err.str()};
    }

    static std::string write(const std::string& path, const std::string& bytes)
    {
        // The temporary stream closes at the end of the statement, so the bytes are in the file
        // before its path is returned.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    static std::string lastLine(const std::string& text)
    {
        std::istringstream lines(text);
        std::string line;
        std::string last;
        // A final line end does not yield an empty last line; a text without lines gives an empty
        // string.
        while (std::getline(lines, line))
            last = line;
        return last;
    }

    // GoogleTest builds a new fixture for each test, so files written by one test are gone before
    // the next.
    TempWorkDir workDir;
};

} // namespace

TEST_F(DeepenCommand, WritesTheDeepestArrangementAndItsFiguresAreThoseAnalyseGives)
{
    const std::string yard = write("yard.txt", boxYard());
    const Run deepened = run({"deepen", yard, "deeper.txt", "--rounds", "40", "--seed", "7", "--max-states", "20000"});
    ASSERT_EQ(deepened.status, 0) << deepened.err;
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix check.
    EXPECT_EQ(deepened.out.rfind("start: shortest ", 0), 0u) << deepened.out;
    EXPECT_TRUE(deepened.out.find("\nround ") != std::string::npos) << deepened.out;
    const std::optional<std::string> written = readWholeFile("deeper.txt");
    ASSERT_TRUE(written);
    const std::optional<Depth> depth = depthOf(*written, 20'000);
    ASSERT_TRUE(depth);
    const LevelAnalysis& analysis = depth->analysis;
    std::ostringstream figures;
    // The line must match character for character: fixed with four decimals prints a share of 0.5
    // as 0.5000 and leaves whole numbers as they are.
    figures << std::fixed << std::setprecision(4) << "deepest: shortest " << *analysis.shortest
            << ", decision points " << analysis.decisionPoints << ", dead-end share " << analysis.deadEndShare
            << ", straight share " << analysis.straightShare << ", positions " << analysis.reachable;
    EXPECT_EQ(lastLine(deepened.out), figures.str());
    EXPECT_GT(depth->score, depthOf(boxYard(), 20'000)->score);
    // The input level must come through unchanged, since the result goes to a file of its own.
    EXPECT_EQ(readWholeFile(yard), std::optional<std::string>(boxYard().bytes()));
}

TEST_F(DeepenCommand, RefusesWhatItCannotDoAndLeavesTheLevelAsItWas)
{
    const std::string yard = write("yard.txt", boxYard());
    const std::string unwinnable = write("unwinnable.txt", LevelBytes(boxYard()).set(10, 5, "00c"));
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string complaint;
    };
    // Status 2 stands for arguments or files the command cannot use, 1 for a readable level that
    // cannot be deepened. "./yard.txt" spells the input's path differently, so comparing the two
    // names as text would not catch it.
    const Case cases[] = {
        {{"deepen", yard}, 2, "deepen needs a level FILE and an OUT file"},
        {{"deepen", yard, "a.txt", "b.txt"}, 2, "deepen needs a level FILE and an OUT file"},
        {{"deepen", yard, "out.txt", "--seed", "0"}, 2, "--seed needs a whole number from 1 to 4294967295"},
        {{"deepen", yard, "out.txt", "--rounds", "x"}, 2, "--rounds needs a whole number"},
        {{"deepen", yard, "./yard.txt"}, 2, "./yard.txt: is the level FILE itself"},
        {{"deepen", "missing.txt", "out.txt"}, 2, "missing.txt: cannot be read: no such file"},
        {{"deepen", unwinnable, "out.txt"}, 1, "unwinnable.txt: cannot be deepened"},
    };
    for (const Case& c : cases) {
        const Run refused = run(c.args);
        EXPECT_EQ(refused.status, c.status) << c.complaint;
        // Looks for the complaint anywhere in the error text, so the tool may print more around
        // it.
        EXPECT_NE(refused.err.find(c.complaint), std::string::npos) << refused.err;
        EXPECT_FALSE(std::filesystem::exists("out.txt")) << c.complaint;
    }
    EXPECT_EQ(readWholeFile(yard), std::optional<std::string>(boxYard().bytes()));
}
