#pragma once

#include "world/Grid.h"

struct Game;

// After a push in HexDirection `direction` that left a bare Monument on
// `pushedTo`, every other monument of its group (bare or on a box) is pushed
// one cell the same way; one that cannot move stays.
void moveMonumentChain(Game& game, Cell pushedTo, int direction);
