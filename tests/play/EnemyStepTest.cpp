#include "game/LevelInPlay.h"
#include "play/EnemyStep.h"
#include "support/GameHarness.h"
#include "support/LevelBytes.h"
#include "world/HexDirection.h"

namespace {

class EnemyStepTest : public GameHarness {};

// One step from (10, 10) onto its neighbour in the given direction; cells
// are written as in level files (raised, group, letter).
struct StepCase {
    const char* from;
    const char* to;
    int direction;
    bool water;
    bool expected;
};

const StepCase stepCases[] = {
    // Terrain closed to land enemies, and some that look closed but are not.
    {"00c", "00c", Right, false, true},
    {"00c", "00a", Right, false, false},
    {"00c", "00d", Right, false, false},
    {"00c", "00e", Right, false, false},
    {"00c", "00i", Right, false, false},
    {"00c", "00k", Right, false, false},
    {"00c", "00l", Right, false, false},
    {"00c", "00o", Right, false, false},
    {"00c", "00p", Right, false, false},
    {"00c", "00q", Right, false, false},
    {"00c", "00s", Right, false, false},
    {"00c", "00y", Right, false, false},
    {"00c", "00g", Right, false, true},
    {"00c", "00h", Right, false, true},
    {"00c", "00j", Right, false, true},
    {"00c", "00m", Right, false, true},
    {"00c", "00t", Right, false, true},
    {"00c", "00f", Right, false, true},
    {"00c", "00w", Right, false, true},
    {"00c", "00x", Right, false, true},
    // Heights: up only from high ground; a plain Box counts as high.
    {"00c", "10c", Right, false, false},
    {"10c", "10c", Right, false, true},
    {"10c", "00c", Right, false, true},
    {"00c", "00z", Right, false, false},
    {"00z", "10c", Right, false, true},
    {"00z", "00z", Right, false, true},
    {"10c", "00z", Right, false, true},
    {"00c", "00C", Right, false, true},
    {"00c", "00B", Right, false, true},
    {"00c", "00M", Right, false, false},
    {"10c", "10M", Right, false, false},
    // One-way tiles: along their axis, or dropping onto a flat one from above.
    {"00c", "00v", Right, false, false},
    {"00c", "00v", UpLeft, false, true},
    {"00c", "00v", DownRight, false, true},
    {"00c", "01v", Right, false, false},
    {"00c", "01v", UpRight, false, true},
    {"00c", "02v", Right, false, true},
    {"10c", "00v", Right, false, true},
    {"00z", "00v", Right, false, true},
    {"10c", "10v", Right, false, false},
    {"00v", "00c", Right, false, false},
    {"00v", "00c", UpLeft, false, true},
    {"02v", "00c", Left, false, true},
    // Water enemies: Water and CrackedFloe only, never onto a Spawner.
    {"00a", "00a", Right, true, true},
    {"00a", "00x", Right, true, true},
    {"00a", "00L", Right, true, true},
    {"00a", "00N", Right, true, false},
    {"00a", "00c", Right, true, false},
    {"00a", "00w", Right, true, false},
    {"00a", "00k", Right, true, false},
    {"00a", "00y", Right, true, false},
    {"00a", "00v", UpLeft, true, false},
    {"10c", "00a", Right, true, true},
};

TEST_F(EnemyStepTest, LandAndWaterEnemiesFollowTheirTerrainHeightAndOneWayRules)
{
    for (const StepCase& c : stepCases) {
        const Cell from{10, 10};
        const Cell to = neighbour(from.col, from.row, c.direction);
        loadLevelBytes(*game, LevelBytes().set(from.col, from.row, c.from).set(to.col, to.row, c.to), "t", true);
        EXPECT_EQ(enemyCanStep(game->world, from, to, c.direction, c.water), c.expected)
            << c.from << " -> " << c.to << " direction " << c.direction << (c.water ? " water" : " land");
    }
}

} // namespace
