#include "screens/FieldPointer.h"

#include "game/Game.h"

MousePick pointAtField(Game& game)
{
    const MousePick pick = tileAtMouse(game.ui.mousePos, game.layout);
    if (pick.hasCell)
        game.view.field.hoverPoint = cellStandingPoint(game.world, pick.cell, game.layout);
    return pick;
}
