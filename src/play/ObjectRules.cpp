#include "play/ObjectRules.h"

#include "game/Game.h"
#include "play/Heights.h"
#include "play/MonumentChain.h"
#include "play/MovePlayer.h"
#include "play/Pushing.h"
#include "world/HexDirection.h"

namespace {

enum class Reaction { Step, Push, Stay };

// A low player only ever meets targets that are not raised (the height rule
// saw to that). A high player climbs onto a plain box on a lower cell and
// cannot reach down to push a sphere or monument there; a loaded box is
// pushed only from high up.
Reaction reactionTo(int kind, bool high, bool targetRaised)
{
    switch (kind) {
    case NoObject: return Reaction::Step;
    case BoxKind: return !high || targetRaised ? Reaction::Push : Reaction::Step;
    case SphereKind:
    case MonumentKind: return !high || targetRaised ? Reaction::Push : Reaction::Stay;
    case BoxWithBox:
    case BoxWithSphere:
    case BoxWithMonument: return high ? Reaction::Push : Reaction::Stay;
    default: return Reaction::Stay;
    }
}

void pushAndFollow(Game& game, Cell target, int direction)
{
    const Cell destination = clampToField(neighbour(target.col, target.row, direction));
    if (!pushObject(game, target, destination))
        return;
    moveMonumentChain(game, destination, direction);
    movePlayer(game, target, direction);
}

} // namespace

void applyObjectRules(Game& game, Cell target, int direction)
{
    const Tile& tile = game.tileAt(target.col, target.row);
    switch (reactionTo(tile.objectType(), standsHigh(game), tile.raised)) {
    case Reaction::Step: movePlayer(game, target, direction); break;
    case Reaction::Push: pushAndFollow(game, target, direction); break;
    case Reaction::Stay: break;
    }
}
