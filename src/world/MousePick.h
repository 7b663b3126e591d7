#pragma once

#include "world/Grid.h"

#include <SFML/System/Vector2.hpp>

struct MousePick {
    bool inField = false;   // the pointer is inside the field area
    bool hasCell = false;   // ... and over a cell of the grid
    Cell cell;
};

// Turns the pointer into a cell. Inside the field area the point is shifted
// by the pick offsets and written back, so the buttons tested later in the
// same pass see the shifted point. A point that maps outside the grid has no
// cell and nothing is indexed with it.
MousePick tileAtMouse(sf::Vector2i& mousePos);
