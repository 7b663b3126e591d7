#include "play/Boats.h"

#include "play/MovePlayer.h"
#include "play/ObjectPlacement.h"
#include "play/RuleOutput.h"
#include "world/World.h"

void rowBoat(World& world, RuleOutput& out, Cell to, int direction, const Machinery& machinery)
{
    const Cell from = world.playerCell();
    // The new boat comes from the old cell, not raised: boats are only ever
    // on water.
    placeObject(world.tileAt(to), makePlainObject(BoatKind, 0));
    out.objectArrives(to, from, false, false);
    world.tileAt(from).object.reset();
    movePlayer(world, out, to, direction, machinery);
    out.playEffect(Effect::Boat);
}
