#pragma once

#include "world/Grid.h"

#include <cstdint>

struct World;
struct Tile;

// What the enemies' step rules make of a tile, read once so that a search can
// ask them thousands of times without touching the tiles. Bit d of a mask
// stands for the direction d.
struct StepFooting {
    // Raised, or carrying a plain Box (a box that holds something does not count).
    bool high = false;
    bool openToWater = false;
    // The directions in which a land enemy may leave the tile.
    std::uint8_t leaving = 0;
    // The directions in which a land enemy may enter the tile from low
    // footing, and from high footing.
    std::uint8_t enteringFromLow = 0;
    std::uint8_t enteringFromHigh = 0;
};

// Water enemies swim in Water and CrackedFloe and ignore heights and one-way
// tiles; land enemies keep to land with the player's height and one-way
// rules. Nobody steps onto a Spawner.
StepFooting footingOf(const Tile& tile);

// Whether an enemy of the given kind may step from one footing onto another
// in the given direction.
inline bool footingAllowsStep(StepFooting from, StepFooting to, int direction, bool water)
{
    if (water)
        return to.openToWater;
    const unsigned entering = from.high ? to.enteringFromHigh : to.enteringFromLow;
    return (from.leaving & entering) >> direction & 1u;
}

// The same rule for two cells of the field.
bool enemyCanStep(const World& world, Cell from, Cell to, int direction, bool water);
