/*
 * Builds a level with a corridor for the player and fills every second row above it with enemies,
 * from the left, until the requested number is placed.
 */
#include "support/CrowdedLevel.h"

#include "world/Grid.h"

namespace {

constexpr int firstEnemyRow = 2;
constexpr int lastEnemyRow = 12;
constexpr int corridorRow = 18;

} // namespace

LevelBytes crowdedLevel(int enemies)
{
    LevelBytes level("00e", '9', "04711");
    for (int col = 1; col < gridColumns - 1; ++col)
        level.set(col, corridorRow, "00c");
    level.set(17, corridorRow, "00b");
    // A request beyond what the six rows hold is cut off without notice.
    for (int row = firstEnemyRow; row <= lastEnemyRow && enemies > 0; row += 2)
        for (int col = 2; col < gridColumns - 2 && enemies > 0; ++col, --enemies)
            level.set(col, row, "00O");
    return level;
}
