#pragma once

#include "world/Grid.h"

struct World;
class RuleOutput;

// Moves the object on `from` one cell on, to `to` (a neighbour already
// clamped to the field, possibly `from` itself). A new object arrives on `to`
// from `from`; a loaded box passes on only its load and stays, empty.
// Returns false when the push is refused; a refusal keeps the group that a
// plate of another group or a painter gave the source tile.
bool pushObject(World& world, RuleOutput& out, Cell from, Cell to);
