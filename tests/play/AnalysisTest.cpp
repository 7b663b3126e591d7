#include "levels/Replay.h"
#include "play/Analysis.h"
#include "support/LevelBytes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Rock everywhere but the cells set, so every position can be counted by hand.
// Positions are named by the player's cell and what changed; "in play"
// counts the positions not ended.

// Row 5: the player, an unbroken floe, ground, the goal. The floe cracks
// when the player leaves it and breaks when a cracked floe is left. In play:
// start; on the floe; beyond it (cracked); back at the start (cracked); on
// the cracked floe; beyond it (broken); at the start (broken), a dead end.
// The two positions beyond the floe win.
LevelBytes floeToCrossOnce() { return LevelBytes("00e", '9').set(5, 5, "00b").set(6, 5, "00w").set(7, 5, "00c").set(8, 5, "00o"); }

// As above with a floe cracked from the start, and a second goal up-right of
// the cell beyond it: in play start, on the floe, beyond it (broken), back
// at the start (broken), a dead end. Stepping back from the floe is the
// decision; the two goals make one won position, the one they are won from,
// and the goal up-right is tried first.
LevelBytes crackedFloeBeforeTwoGoals()
{
    return LevelBytes("00e", '9').set(5, 5, "00b").set(6, 5, "00x").set(7, 5, "00c").set(8, 5, "00o").set(8, 4, "00o");
}

// Row 5: the player, a box, a plate, ground with rock beyond; the plate's
// gate up-right of the box, the goal up-right of the gate. The box pushed
// onto the plate opens the gate (start, then player behind the box, on the
// gate, back at the start: the one won position is on the gate). Pushed on
// into the corner it stays there: the player on the plate may not step onto
// the gate its own plate holds open, and once off the plate the gate closes
// (player on the plate, behind it, at the start: three dead ends). Pushing
// on is the decision, at the position behind the box on the plate.
LevelBytes boxIntoTheCorner()
{
    return LevelBytes("00e", '9')
        .set(3, 5, "00b")
        .set(4, 5, "00z")
        .set(5, 5, "00n")
        .set(6, 5, "00c")
        .set(5, 4, "00s")
        .set(5, 3, "00o");
}

// Row 5: an enemy, ground, the player, ground, the goal. The enemy follows
// each step one cell behind; a step back toward it, from the start or from
// the cell next to the goal, lets it onto the player: two lost positions
// (player and enemy on the cell left of the start; both on the start), one
// won, two in play, and the careless step is a decision at both.
LevelBytes enemyBehind() { return LevelBytes("00e", '9').set(3, 5, "00O").set(4, 5, "00c").set(5, 5, "00b").set(6, 5, "00c").set(7, 5, "00o"); }

struct Counted {
    const char* name;
    LevelBytes level;
    std::string shortest;
    std::size_t reachable, won, lost, deadEnds, decisionPoints;
};

LevelAnalysis analysed(const std::string& level, std::size_t maxStates = 1000)
{
    return analyseFrom(worldInPlay(level), maxStates);
}

} // namespace

TEST(Analysis, CountsEveryPositionOfSmallLevelsAsCountedByHand)
{
    const Counted cases[] = {
        {"floe", floeToCrossOnce(), "ddd", 9, 2, 0, 1, 0},
        {"cracked floe", crackedFloeBeforeTwoGoals(), "dde", 5, 1, 0, 1, 1},
        {"box", boxIntoTheCorner(), "dee", 8, 1, 0, 3, 1},
        {"enemy", enemyBehind(), "dd", 5, 1, 2, 0, 2},
    };
    for (const Counted& c : cases) {
        SCOPED_TRACE(c.name);
        const LevelAnalysis analysis = analysed(c.level);
        EXPECT_TRUE(analysis.complete);
        EXPECT_EQ(analysis.shortest, c.shortest.size());
        EXPECT_EQ(writeSequence(analysis.shortestSequence), c.shortest);
        EXPECT_EQ(analysis.reachable, c.reachable);
        EXPECT_EQ(analysis.won, c.won);
        EXPECT_EQ(analysis.lost, c.lost);
        EXPECT_EQ(analysis.deadEnds, c.deadEnds);
        EXPECT_EQ(analysis.decisionPoints, c.decisionPoints);
        const std::size_t inPlay = c.reachable - c.won - c.lost;
        EXPECT_DOUBLE_EQ(analysis.deadEndShare, static_cast<double>(c.deadEnds) / static_cast<double>(inPlay));
    }
}

TEST(Analysis, StraightShareCountsActionsThatRepeatTheOneBefore)
{
    // "ddd": two of three; "dee": one of three; "dd": one of two.
    EXPECT_DOUBLE_EQ(analysed(floeToCrossOnce()).straightShare, 2.0 / 3.0);
    EXPECT_DOUBLE_EQ(analysed(boxIntoTheCorner()).straightShare, 1.0 / 3.0);
    EXPECT_DOUBLE_EQ(analysed(enemyBehind()).straightShare, 0.5);
    // A single action repeats nothing.
    EXPECT_DOUBLE_EQ(analysed(LevelBytes("00e", '9').set(5, 5, "00b").set(6, 5, "00o")).straightShare, 0.0);
}

TEST(Analysis, TheShortestSequenceIsTheOneTheSolverFinds)
{
    for (const LevelBytes& level : {floeToCrossOnce(), boxIntoTheCorner(), enemyBehind()}) {
        const SolveResult solved = solveLevel(level, SolveBounds{});
        ASSERT_TRUE(solved.solution);
        EXPECT_EQ(writeSequence(analysed(level).shortestSequence), writeSequence(*solved.solution));
    }
}

TEST(Analysis, WithinABoundCountsOnlyWhatWasKeptAndOnlyProvenDeadEnds)
{
    // Start, behind the box, on the gate: the push into the corner and the
    // step back are not kept, so the position behind the box is open.
    const LevelAnalysis bounded = analysed(boxIntoTheCorner(), 3);
    EXPECT_FALSE(bounded.complete);
    EXPECT_EQ(bounded.reachable, 4u);
    EXPECT_EQ(bounded.won, 1u);
    EXPECT_EQ(bounded.deadEnds, 0u);
    EXPECT_EQ(bounded.decisionPoints, 0u);
    // The win lies within the bound, and so does the shortest sequence.
    EXPECT_EQ(writeSequence(bounded.shortestSequence), "dee");
    // Without room for the win there is none to tell.
    EXPECT_EQ(analysed(boxIntoTheCorner(), 2).shortest, std::nullopt);
    // The whole space needs seven positions in play.
    EXPECT_FALSE(analysed(boxIntoTheCorner(), 6).complete);
    EXPECT_TRUE(analysed(boxIntoTheCorner(), 7).complete);
}

// A creature walled in alone draws a random direction every turn. With seed 0
// it never steps, so the draws change nothing the rules read: walking to and
// fro between three cells is three positions, however many turns it takes.
TEST(Analysis, ACreatureThatNeverMovesDoesNotMultiplyThePositionsByItsDraws)
{
    const LevelBytes penned =
        LevelBytes("00e", '9').set(5, 5, "00b").set(6, 5, "00c").set(7, 5, "00c").set(10, 3, "00O");
    const LevelAnalysis analysis = analysed(penned);
    EXPECT_TRUE(analysis.complete);
    EXPECT_EQ(analysis.reachable, 3u);
    EXPECT_EQ(analysis.deadEnds, 3u);
}
