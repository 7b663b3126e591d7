#include "play/ObjectPlacement.h"

#include "world/GameObject.h"
#include "world/Tile.h"

void placeObject(Tile& tile, std::unique_ptr<GameObject> object)
{
    const bool colours = object->type != BoxKind && tile.type != GateOpen;
    const int group = object->getGroup();
    if (!tile.object || !tile.object->hold(object))
        tile.object = std::move(object);
    if (colours)
        tile.group = group;
}
