#pragma once

#include "world/Grid.h"

struct World;

// Where the player stands on a field that has no start of its own: at
// start-up, before the first level, and on a field the editor clears.
constexpr Cell startCell{17, 12};

// The start cell becomes plain ground at ground level, and the player stands
// on it.
void putPlayerOnStartCell(World& world);

// Enemies left of the player's column, or in it on an even row, look right;
// a load and the editor's new start turn them so.
void faceEnemiesTowardsPlayer(World& world);
