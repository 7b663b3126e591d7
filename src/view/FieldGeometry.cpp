/*
 * Turns grid cells into whole-pixel window positions, odd rows shifted right by half a column, and
 * steps gliding things toward such points.
 */
#include "view/FieldGeometry.h"

#include <cmath>

sf::Vector2f pixelPosition(const LayoutScale& s, int col, int row)
{
    float x = std::trunc(static_cast<float>(col) * s.columnPitch + s.gridOriginX);
    if (row % 2 == 1)
        x = std::trunc(s.columnPitch * 0.5f + x);
    const float y = std::trunc(static_cast<float>(row) * s.rowPitch + s.gridOriginY);
    return {x, y};
}

sf::Vector2f glideStep(sf::Vector2f position, sf::Vector2f target)
{
    // Halving alone would leave a remainder: from 8 pixels away the steps leave 4, 2, 1 and 0.5,
    // then this snaps.
    if (hasArrived(position, target))
        return target;
    return (target - position) * 0.5f + position;
}

bool hasArrived(sf::Vector2f position, sf::Vector2f target)
{
    const float dx = position.x - target.x;
    const float dy = position.y - target.y;
    return dx > -1.0f && dx < 1.0f && dy > -1.0f && dy < 1.0f;
}
