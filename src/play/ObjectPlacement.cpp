/*
 * Offers the object to the one already there first, and replaces that only if hold refuses.
 */
#include "play/ObjectPlacement.h"

#include "world/Tile.h"

void placeObject(Tile& tile, GameObject object)
{
    const bool colours = object.type != BoxKind && tile.type != GateOpen;
    if (!hold(tile.object, object))
        tile.object = object;
    if (colours)
        tile.group = object.getGroup();
}
