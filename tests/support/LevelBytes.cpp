/*
 * Keeps a level as one string, three bytes per tile, row by row, then the spawn rate and seed.
 */
#include "support/LevelBytes.h"

#include "world/Grid.h"

LevelBytes::LevelBytes(const std::string& cell, char spawnRate, const std::string& seed)
{
    for (int i = 0; i < tileCount; ++i)
        data += cell;
    trailer(spawnRate, seed);
}

LevelBytes& LevelBytes::set(int col, int row, const std::string& cell)
{
    data.replace(static_cast<std::size_t>((row * gridColumns + col) * 3), 3, cell);
    return *this;
}

LevelBytes& LevelBytes::trailer(char spawnRate, const std::string& seed)
{
    // Cuts off the earlier trailer, so a new one replaces it.
    data.resize(static_cast<std::size_t>(tileCount * 3));
    data += spawnRate;
    data += seed;
    return *this;
}
