#pragma once

#include "base/LayoutScale.h"
#include "world/Grid.h"

#include <SFML/System/Vector2.hpp>

// A refused move shows itself: the figure leans toward the cell it could not
// enter and comes back, a few frames long, while the game goes on taking
// input. Only the picture moves; the player stays on the cell.
class FigureNudge {
public:
    // Starts over toward the neighbour of `from` in the direction.
    void start(Cell from, int direction);
    // One frame on; the play screen calls it once per pass.
    void advance();
    bool active() const;

    // How far the figure is drawn off its place this frame, in window
    // pixels; nothing once the player stands on another cell.
    sf::Vector2f offset(Cell player, const LayoutScale& layout) const;

private:
    Cell from;
    int direction = 0;
    int frame = 0;
};
