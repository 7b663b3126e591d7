#pragma once

#include "world/Grid.h"

struct Game;

// Whether an enemy of the given kind may step from one cell onto its
// neighbour in the given direction. Water enemies swim in Water and
// CrackedFloe and ignore heights and one-way tiles; land enemies keep to
// land with the player's height and one-way rules. Nobody steps onto a
// Spawner.
bool enemyCanStep(const Game& game, Cell from, Cell to, int direction, bool water);
