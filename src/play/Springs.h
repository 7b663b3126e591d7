#pragma once

#include "world/Grid.h"

struct World;
struct Machinery;
class RuleOutput;

// A step toward a spring throws the player over it to the cell beyond
// (clamped to the field), if the player can land there: empty Ground, a
// plain Box on a cell that is not raised, or a boat on Water; and no enemy
// there unless the sword is held.
void springJump(World& world, RuleOutput& out, Cell spring, int direction, const Machinery& machinery);
