#include "play/Heights.h"

#include "world/World.h"

bool isHighFooting(const Tile& tile) { return tile.raised || tile.objectType() == BoxKind; }

bool standsHigh(const World& world) { return isHighFooting(world.tileAt(world.playerCol, world.playerRow)); }
