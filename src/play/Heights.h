#pragma once

struct World;
struct Tile;

// Who stands here stands high: the tile is raised or carries a plain Box (a
// box that holds something does not count).
bool isHighFooting(const Tile& tile);

// The player's height for the height rules of steps and pushes.
bool standsHigh(const World& world);
