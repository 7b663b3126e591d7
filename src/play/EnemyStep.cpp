#include "play/EnemyStep.h"

#include "game/Game.h"
#include "play/Heights.h"
#include "play/OneWayAxis.h"
#include "world/HexDirection.h"

namespace {

constexpr std::uint8_t everyDirection = 0b1111110;

// Land enemies walk over everything else, tools lying about and armed traps
// included; only the shovel is in the way.
bool blocksLandEnemies(int terrain)
{
    switch (terrain) {
    case Water:
    case Tree:
    case Rock:
    case ShovelPickup:
    case Plank:
    case TrapClosed:
    case Goal:
    case Portal:
    case Spring:
    case GateClosed:
    case Sanctuary: return true;
    default: return false;
    }
}

// A one-way tile is passed freely only along its axis.
std::uint8_t freeDirectionsOf(const Tile& tile)
{
    if (tile.type != OneWay)
        return everyDirection;
    std::uint8_t directions = 0;
    for (int d = UpLeft; d <= Left; ++d)
        if (runsAlongOneWay(tile.group, d))
            directions = static_cast<std::uint8_t>(directions | 1u << d);
    return directions;
}

} // namespace

StepFooting footingOf(const Tile& tile)
{
    const bool spawner = tile.objectType() == SpawnerKind;
    const std::uint8_t free = freeDirectionsOf(tile);
    StepFooting footing;
    footing.high = isHighFooting(tile);
    footing.openToWater = (tile.type == Water && !spawner) || tile.type == CrackedFloe;
    footing.leaving = free;
    if (blocksLandEnemies(tile.type) || spawner)
        return footing;
    // Only from high footing does one climb, and across its axis a one-way
    // tile is entered only by dropping onto it from above.
    footing.enteringFromLow = footing.high ? 0 : free;
    footing.enteringFromHigh = tile.raised ? free : everyDirection;
    return footing;
}

bool enemyCanStep(const Game& game, Cell from, Cell to, int direction, bool water)
{
    return footingAllowsStep(footingOf(game.tileAt(from.col, from.row)), footingOf(game.tileAt(to.col, to.row)),
                             direction, water);
}
