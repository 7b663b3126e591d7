#include "play/EnemyStep.h"

#include "core/Game.h"
#include "play/Heights.h"
#include "play/OneWayAxis.h"

namespace {

bool carries(const Tile& tile, int kind) { return tile.objectType() == kind; }

bool waterEnemyCanEnter(const Tile& to)
{
    return (to.type == Water && !carries(to, SpawnerKind)) || to.type == CrackedFloe;
}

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

bool landEnemyCanStep(const Tile& source, const Tile& target, int direction)
{
    const bool fromHigh = isHighFooting(source);
    if (blocksLandEnemies(target.type))
        return false;
    // Across its axis a one-way tile is entered only by dropping onto it from above.
    if (target.type == OneWay && !runsAlongOneWay(target.group, direction) && (target.raised || !fromHigh))
        return false;
    if (source.type == OneWay && !runsAlongOneWay(source.group, direction))
        return false;
    if (carries(target, SpawnerKind))
        return false;
    return !isHighFooting(target) || fromHigh;
}

} // namespace

bool enemyCanStep(const Game& game, Cell from, Cell to, int direction, bool water)
{
    const Tile& target = game.tileAt(to.col, to.row);
    return water ? waterEnemyCanEnter(target) : landEnemyCanStep(game.tileAt(from.col, from.row), target, direction);
}
