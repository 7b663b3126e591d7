#include "support/CrowdedLevel.h"

#include "world/Grid.h"

namespace {

constexpr int firstEnemyRow = 2;
constexpr int lastEnemyRow = 12;
constexpr int firstOpenRow = 14;

} // namespace

LevelBytes crowdedLevel(int enemies)
{
    LevelBytes level("00e", '9', "04711");
    for (int row = firstOpenRow; row < gridRows - 1; ++row)
        for (int col = 1; col < gridColumns - 1; ++col)
            level.set(col, row, "00c");
    level.set(17, 18, "00b");
    for (int row = firstEnemyRow; row <= lastEnemyRow && enemies > 0; row += 2)
        for (int col = 2; col < gridColumns - 2 && enemies > 0; ++col, --enemies)
            level.set(col, row, "00O");
    return level;
}
