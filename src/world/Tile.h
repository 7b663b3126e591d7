#pragma once

#include "world/GameObject.h"
#include "world/TerrainType.h"

#include <cstdint>

// One cell of the field, as plain values: what the rules read and change,
// and nothing of how it is drawn.
struct Tile {
    std::uint8_t type = None;
    std::int8_t group = 0;
    bool raised = false;
    // A Goal shows itself closed while a load left a sphere to drop in; no
    // rule reads it, the goal wins or not by the spheres alone.
    bool goalClosed = false;
    GameObject object;

    int objectType() const { return object.type; }
    bool operator==(const Tile& other) const
    {
        return type == other.type && group == other.group && raised == other.raised &&
               goalClosed == other.goalClosed && object == other.object;
    }
    bool operator!=(const Tile& other) const { return !(*this == other); }
};

// Gives the tile a terrain and a height. Flat codes are never raised; code 0
// changes only the height.
void setTerrain(Tile& tile, int code, bool raised);

// The tile becomes the terrain at its own height (flat codes end flat).
inline void becomeTerrain(Tile& tile, int code) { setTerrain(tile, code, tile.raised); }
