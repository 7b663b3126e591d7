/*
 * Checks the solver when called directly and when run through a SearchJob. The direct searches
 * cover being stopped by a watch and starting from a changed position. The job is polled until it
 * has finished, and its answer is then compared with that of a direct search from the same world.
 */
#include "levels/LevelFiles.h"
#include "levels/Replay.h"
#include "play/SearchJob.h"
#include "support/LevelBytes.h"
#include "support/TempWorkDir.h"

#include <gtest/gtest.h>
#include <thread>

namespace {

// Stops the search once it has kept a given number of states.
class StopAfter : public SearchWatch {
public:
    explicit StopAfter(std::size_t explored) : explored(explored) {}
    // Counts how often it is asked: with 5, the fifth call and each one after it return true.
    bool shouldStop() override { return ++asked >= explored; }

private:
    std::size_t explored;
    std::size_t asked = 0;
};

// From the source tree, since the suite runs in the build folder.
World bigLevel() { return worldInPlay(readWholeFile((sourceDir() / "level" / "Eismeer.txt").string()).value_or("")); }

} // namespace

TEST(Solver, AWatchStopsTheSearchWithoutAnAnswer)
{
    StopAfter watch(5);
    const SolveResult result = solveFrom(bigLevel(), SolveBounds{}, &watch);
    EXPECT_TRUE(result.stopped);
    EXPECT_FALSE(result.solution);
    // Being stopped must not pass for having proved that there is no solution.
    EXPECT_FALSE(result.exhausted);
    EXPECT_GT(result.statesExplored, 5u);
}

TEST(Solver, SearchesFromThePositionGivenAndLeavesItAsItWas)
{
    World world = worldInPlay(LevelBytes("00c", '9').set(5, 5, "00b").set(9, 5, "00o"));
    // The level puts the player on column 5, four steps from the goal on column 9. From column 7
    // it takes two, so "dd" shows that the search began at the changed position.
    world.playerCol = 7;
    const World before = world;
    const SolveResult result = solveFrom(world, SolveBounds{});
    ASSERT_TRUE(result.solution);
    EXPECT_EQ(writeSequence(*result.solution), "dd");
    EXPECT_EQ(world.playerCol, before.playerCol);
}

TEST(SearchJob, EndsWithTheResultOfTheSameSearchOnTheCallersThread)
{
    const World world = worldInPlay(LevelBytes("00c", '9').set(5, 5, "00b").set(9, 5, "00o"));
    SearchJob job(world, SolveBounds{});
    // The result is read only once the job reports that it has finished.
    while (!job.finished())
        std::this_thread::yield();
    ASSERT_TRUE(job.result().solution);
    EXPECT_EQ(writeSequence(*job.result().solution), writeSequence(*solveFrom(world, SolveBounds{}).solution));
}
