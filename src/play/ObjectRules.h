#pragma once

#include "world/Grid.h"

struct World;
struct Machinery;
class RuleOutput;

// A step onto walkable terrain, decided by the object on the target and the
// player's height: step on, climb onto a box, push the object one cell on
// (the monument chain follows, then the player steps in), or stay.
void applyObjectRules(World& world, RuleOutput& out, Cell target, int direction, const Machinery& machinery);
