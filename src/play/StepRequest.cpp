#include "play/StepRequest.h"

#include "game/Game.h"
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

namespace {

void stepOntoWater(Game& game, Cell target, int direction)
{
    if (game.tileAt(target.col, target.row).objectType() == BoatKind)
        movePlayer(game, target, direction);
    else if (game.tileAt(game.playerCol, game.playerRow).objectType() == BoatKind)
        rowBoat(game, target, direction);
}

bool standsOnPlateOfGroup(const Game& game, int group)
{
    const Tile& standing = game.tileAt(game.playerCol, game.playerRow);
    return standing.type == PressurePlate && standing.group == group;
}

// Off the plate that holds this gate open the gate would close under the
// player, so that step is refused.
void stepOntoOpenGate(Game& game, Cell target, int direction)
{
    if (!standsOnPlateOfGroup(game, game.tileAt(target.col, target.row).group))
        applyObjectRules(game, target, direction);
}

// Dug or not: from high up, a box on a mound below can still be climbed onto
// or its load pushed on, with the same plate check as for an open gate.
void stepTowardMound(Game& game, Tile& mound, Cell target, int direction)
{
    useTool(game, mound);
    const int kind = mound.objectType();
    if (standsHigh(game) && !mound.raised && (kind == BoxKind || isLoadedBox(kind)) &&
        !standsOnPlateOfGroup(game, mound.group))
        applyObjectRules(game, target, direction);
}

void stepOntoOneWay(Game& game, const Tile& oneWay, Cell target, int direction)
{
    // Off its axis a one-way tile is entered only by dropping onto it from above.
    if (runsAlongOneWay(oneWay.group, direction) || (!oneWay.raised && standsHigh(game)))
        movePlayer(game, target, direction);
}

} // namespace

void requestStep(Game& game, Cell target, int direction)
{
    Tile& tile = game.tileAt(target.col, target.row);
    switch (tile.type) {
    case Water:
    case Sanctuary: stepOntoWater(game, target, direction); break;
    case Ground:
    case PressurePlate:
    case Lift:
    case Painter:
    case Floe:
    case CrackedFloe: applyObjectRules(game, target, direction); break;
    case Tree:
    case Rock: useTool(game, tile); break;
    case Mound: stepTowardMound(game, tile, target, direction); break;
    case AxePickup:
    case PickaxePickup:
    case ShovelPickup:
    case SwordPickup: takeTool(game, tile); break;
    case Plank: takePlank(game, tile); break;
    case TrapClosed: setTrap(game, tile); break;
    case TrapOpen: takeOrCloseTrap(game, tile); break;
    case Goal: winCheck(game); break;
    case Portal: enterPortal(game, target, direction); break;
    case Spring: springJump(game, target, direction); break;
    case OneWay: stepOntoOneWay(game, tile, target, direction); break;
    case GateOpen: stepOntoOpenGate(game, target, direction); break;
    default: break;  // closed gates, receptacles, no terrain: the player stays
    }
}
