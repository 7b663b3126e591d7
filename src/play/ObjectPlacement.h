#pragma once

#include <memory>

class GameObject;
struct Tile;

// Puts a newly made object on a tile: a plain Box there takes a Box, Sphere
// or Monument on top; anything else that stood there is destroyed. The tile
// then takes the object's group, except for a plain Box (which has no
// colour) and on an open gate (whose group belongs to its plates).
void placeObject(Tile& tile, std::unique_ptr<GameObject> object);
