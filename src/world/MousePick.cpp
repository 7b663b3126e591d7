#include "world/MousePick.h"

#include "base/LayoutScale.h"

#include <cmath>

MousePick tileAtMouse(sf::Vector2i& mousePos)
{
    const LayoutScale& s = layout();
    MousePick pick;
    const float x = static_cast<float>(mousePos.x);
    const float y = static_cast<float>(mousePos.y);
    // The margins scale like the grid, so the field area covers the inner
    // cells, and only they, on every screen.
    if (!(x > 60.0f * s.sx && x < s.W - 60.0f * s.sx && y > 120.0f * s.sy && y < s.H - 195.0f * s.sy))
        return pick;
    pick.inField = true;

    float px = std::trunc(x - s.pickOffsetX);
    const float py = std::trunc(y - s.pickOffsetY);
    mousePos = {static_cast<int>(px), static_cast<int>(py)};
    const int row = static_cast<int>((py - s.gridOriginY) / s.rowPitch);
    if (row % 2 == 1)
        px = std::trunc(px - s.columnPitch * 0.5f);
    const int col = static_cast<int>((px - s.gridOriginX) / s.columnPitch);
    pick.cell = {col, row};
    pick.hasCell = isInGrid(col, row);
    return pick;
}
