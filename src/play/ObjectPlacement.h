#pragma once

#include "world/GameObject.h"

struct Tile;

// Puts a new object on a tile: a plain Box there takes a Box, Sphere or
// Monument on top; anything else that stood there is gone. The tile then
// takes the object's group, except for a plain Box (which has no colour) and
// on an open gate (whose group belongs to its plates).
void placeObject(Tile& tile, GameObject object);
