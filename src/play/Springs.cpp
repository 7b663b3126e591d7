#include "play/Springs.h"

#include "game/Game.h"
#include "play/MovePlayer.h"
#include "world/HexDirection.h"

namespace {

bool offersLanding(const Tile& tile)
{
    const int kind = tile.objectType();
    return (tile.type == Ground && kind == NoObject) || (!tile.raised && kind == BoxKind) ||
           (tile.type == Water && kind == BoatKind);
}

} // namespace

void springJump(Game& game, Cell spring, int direction)
{
    const Cell landing = clampToField(neighbour(spring.col, spring.row, direction));
    if (!offersLanding(game.tileAt(landing.col, landing.row)))
        return;
    if (enemyStandsOn(game.enemies, landing.col, landing.row) && !game.items[Sword])
        return;
    game.soundBank.playEffect(Effect::Spring);
    movePlayer(game, landing, direction);
}
