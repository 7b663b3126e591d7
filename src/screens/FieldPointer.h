#pragma once

#include "world/MousePick.h"

struct Game;

// The cell under the pointer, for the play screen and the editor: shifts
// Game::mousePos inside the field and moves the hover highlight onto the
// cell, if there is one (elsewhere the highlight stays where it was).
MousePick pointAtField(Game& game);
