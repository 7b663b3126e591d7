#pragma once

#include "world/Grid.h"

struct Game;

// Moves the object on `from` one cell on, to `to` (a neighbour already
// clamped to the field, possibly `from` itself). The object is rebuilt on
// `to` and glides there; a loaded box passes on only its load and stays,
// empty. Returns false when the push is refused; a refusal keeps the group
// that a plate of another group or a painter gave the source tile.
bool pushObject(Game& game, Cell from, Cell to);
