#include "world/MousePick.h"

#include "core/Game.h"
#include "core/LayoutScale.h"

#include <cmath>

MousePick tileAtMouse(Game& game)
{
    const LayoutScale& s = layout();
    MousePick pick;
    const float x = static_cast<float>(game.mousePos.x);
    const float y = static_cast<float>(game.mousePos.y);
    if (!(x > 60.0f && x < s.W - 60.0f && y > 120.0f && y < s.H - 195.0f))
        return pick;
    pick.inField = true;

    float px = std::trunc(x - s.pickOffsetX);
    const float py = std::trunc(y - s.pickOffsetY);
    game.mousePos = {static_cast<int>(px), static_cast<int>(py)};
    const int row = static_cast<int>((py - s.gridOriginY) / s.rowPitch);
    if (row % 2 == 1)
        px = std::trunc(px - s.columnPitch * 0.5f);
    const int col = static_cast<int>((px - s.gridOriginX) / s.columnPitch);
    pick.cell = {col, row};
    pick.hasCell = isInGrid(col, row);
    return pick;
}

void moveHoverToPick(Game& game, const MousePick& pick)
{
    if (!pick.hasCell)
        return;
    game.hoverShape.setPosition(game.tileAt(pick.cell.col, pick.cell.row).standingPoint());
}
