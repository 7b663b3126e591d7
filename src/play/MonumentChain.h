#pragma once

#include "world/Grid.h"

struct World;
class RuleOutput;

// After a push in HexDirection `direction` that left a bare Monument on
// `pushedTo`, every other monument of its group (bare or on a box) is pushed
// one cell the same way; one that cannot move stays.
void moveMonumentChain(World& world, RuleOutput& out, Cell pushedTo, int direction);
