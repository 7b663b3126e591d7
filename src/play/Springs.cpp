/*
 * Throws the player over a spring by testing the cell beyond it and leaving the move itself to
 * movePlayer.
 */
#include "play/Springs.h"

#include "play/MovePlayer.h"
#include "play/RuleOutput.h"
#include "world/HexDirection.h"
#include "world/World.h"

namespace {

bool offersLanding(const Tile& tile)
{
    const int kind = tile.objectType();
    // Only the box case asks for a height, and it takes any terrain.
    return (tile.type == Ground && kind == NoObject) || (!tile.raised && kind == BoxKind) ||
           (tile.type == Water && kind == BoatKind);
}

} // namespace

void springJump(World& world, RuleOutput& out, Cell spring, int direction, const Machinery& machinery)
{
    const Cell landing = clampToField(neighbour(spring.col, spring.row, direction));
    if (!offersLanding(world.tileAt(landing)))
        return;
    if (enemyStandsOn(world.enemies, landing.col, landing.row) && !world.items[Sword])
        return;
    // Both refusals return before this, so a refused jump is silent and changes nothing.
    out.playEffect(Effect::Spring);
    movePlayer(world, out, landing, direction, machinery);
}
