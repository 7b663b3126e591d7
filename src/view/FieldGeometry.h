#pragma once

#include "base/LayoutScale.h"
#include "world/Grid.h"

#include <SFML/System/Vector2.hpp>

// Raised cells and whatever stands on them are drawn this many window pixels
// higher, on every resolution.
constexpr float raiseOffset = 7.0f;

// Top-left pixel of a cell's sprites, truncated at each step of the formula so
// that neighbouring cells meet without seams.
sf::Vector2f pixelPosition(const LayoutScale& layout, int col, int row);
inline sf::Vector2f pixelPosition(const LayoutScale& layout, Cell cell)
{
    return pixelPosition(layout, cell.col, cell.row);
}

// Where what stands on a cell is drawn: raised cells lift it.
inline sf::Vector2f standingPoint(sf::Vector2f position, bool raised)
{
    return raised ? sf::Vector2f(position.x, position.y - raiseOffset) : position;
}
inline sf::Vector2f standingPoint(const LayoutScale& layout, Cell cell, bool raised)
{
    return standingPoint(pixelPosition(layout, cell), raised);
}

// Everything that glides moves half of its remaining way each frame and snaps
// onto the target once both distances are below one pixel.
sf::Vector2f glideStep(sf::Vector2f position, sf::Vector2f target);
bool hasArrived(sf::Vector2f position, sf::Vector2f target);
