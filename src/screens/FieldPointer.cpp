/*
 * Looks up the cell under the pointer and moves the hover shape to its standing point.
 */
#include "screens/FieldPointer.h"

#include "game/Game.h"

MousePick pointAtField(Game& game)
{
    const MousePick pick = tileAtMouse(game.mousePos);
    if (pick.hasCell)
        game.hoverShape.setPosition(game.tileAt(pick.cell.col, pick.cell.row).standingPoint());
    return pick;
}
