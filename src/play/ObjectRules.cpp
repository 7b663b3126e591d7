#include "play/ObjectRules.h"

#include "play/Heights.h"
#include "play/MonumentChain.h"
#include "play/MovePlayer.h"
#include "play/Pushing.h"
#include "play/RuleOutput.h"
#include "world/HexDirection.h"
#include "world/World.h"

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

void pushAndFollow(World& world, RuleOutput& out, Cell target, int direction, const Machinery& machinery)
{
    const Cell destination = clampToField(neighbour(target.col, target.row, direction));
    if (!pushObject(world, out, target, destination))
        return;
    moveMonumentChain(world, out, destination, direction);
    movePlayer(world, out, target, direction, machinery);
}

} // namespace

void applyObjectRules(World& world, RuleOutput& out, Cell target, int direction, const Machinery& machinery)
{
    const Tile& tile = world.tileAt(target);
    switch (reactionTo(tile.objectType(), standsHigh(world), tile.raised)) {
    case Reaction::Step: movePlayer(world, out, target, direction, machinery); break;
    case Reaction::Push: pushAndFollow(world, out, target, direction, machinery); break;
    case Reaction::Stay: break;
    }
}
