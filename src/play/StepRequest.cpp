#include "play/StepRequest.h"

#include "play/Boats.h"
#include "play/Heights.h"
#include "play/Items.h"
#include "play/MovePlayer.h"
#include "play/ObjectRules.h"
#include "play/OneWayAxis.h"
#include "play/Outcome.h"
#include "play/Portals.h"
#include "play/Springs.h"
#include "play/Tools.h"
#include "world/World.h"

namespace {

void stepOntoWater(World& world, RuleOutput& out, Cell target, int direction, const Machinery& machinery)
{
    if (world.tileAt(target).objectType() == BoatKind)
        movePlayer(world, out, target, direction, machinery);
    else if (world.tileAt(world.playerCol, world.playerRow).objectType() == BoatKind)
        rowBoat(world, out, target, direction, machinery);
}

bool standsOnPlateOfGroup(const World& world, int group)
{
    const Tile& standing = world.tileAt(world.playerCol, world.playerRow);
    return standing.type == PressurePlate && standing.group == group;
}

// Off the plate that holds this gate open the gate would close under the
// player, so that step is refused.
void stepOntoOpenGate(World& world, RuleOutput& out, Cell target, int direction, const Machinery& machinery)
{
    if (!standsOnPlateOfGroup(world, world.tileAt(target).group))
        applyObjectRules(world, out, target, direction, machinery);
}

// Dug or not: from high up, a box on a mound below can still be climbed onto
// or its load pushed on, with the same plate check as for an open gate.
void stepTowardMound(World& world, RuleOutput& out, Tile& mound, Cell target, int direction, const Machinery& machinery)
{
    useTool(world, out, mound);
    const int kind = mound.objectType();
    if (standsHigh(world) && !mound.raised && (kind == BoxKind || isLoadedBox(kind)) &&
        !standsOnPlateOfGroup(world, mound.group))
        applyObjectRules(world, out, target, direction, machinery);
}

void stepOntoOneWay(World& world, RuleOutput& out, const Tile& oneWay, Cell target, int direction,
                    const Machinery& machinery)
{
    // Off its axis a one-way tile is entered only by dropping onto it from above.
    if (runsAlongOneWay(oneWay.group, direction) || (!oneWay.raised && standsHigh(world)))
        movePlayer(world, out, target, direction, machinery);
}

} // namespace

void requestStep(World& world, RuleOutput& out, Cell target, int direction, const Machinery& machinery)
{
    Tile& tile = world.tileAt(target);
    switch (tile.type) {
    case Water:
    case Sanctuary: stepOntoWater(world, out, target, direction, machinery); break;
    case Ground:
    case PressurePlate:
    case Lift:
    case Painter:
    case Floe:
    case CrackedFloe: applyObjectRules(world, out, target, direction, machinery); break;
    case Tree:
    case Rock: useTool(world, out, tile); break;
    case Mound: stepTowardMound(world, out, tile, target, direction, machinery); break;
    case AxePickup:
    case PickaxePickup:
    case ShovelPickup:
    case SwordPickup: takeTool(world, out, tile); break;
    case Plank: takePlank(world, out, tile); break;
    case TrapClosed: setTrap(out, tile); break;
    case TrapOpen: takeOrCloseTrap(world, out, tile); break;
    case Goal: winCheck(world, out); break;
    case Portal: enterPortal(world, out, target, direction, machinery); break;
    case Spring: springJump(world, out, target, direction, machinery); break;
    case OneWay: stepOntoOneWay(world, out, tile, target, direction, machinery); break;
    case GateOpen: stepOntoOpenGate(world, out, target, direction, machinery); break;
    default: break;  // closed gates, receptacles, no terrain: the player stays
    }
}
