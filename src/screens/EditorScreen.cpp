#include "screens/EditorScreen.h"

#include "game/Game.h"
#include "screens/EditorCheck.h"
#include "screens/EditorCommands.h"
#include "screens/EditorNameField.h"
#include "screens/EditorPainting.h"
#include "screens/FieldPointer.h"
#include "screens/Palette.h"
#include "screens/PointedNames.h"
#include "screens/ScreenInput.h"

namespace {

bool eventIs(const Game& game, sf::Event::EventType type) { return game.ui.eventPending && game.ui.event.type == type; }

// The left button paints (except on the player's own cell), the right one
// clears; every press first takes an enemy off the cell.
void pressOnCell(Game& game, Cell cell)
{
    removeEnemyOn(game, cell);
    const sf::Mouse::Button button = game.ui.event.mouseButton.button;
    if (button == sf::Mouse::Left && cell != game.world.playerCell())
        paintCell(game, cell);
    else if (button == sf::Mouse::Right)
        clearCell(game, cell);
}

void editCell(Game& game, Cell cell)
{
    if (mousePressPending(game))
        pressOnCell(game, cell);
    const bool heightKey = eventIs(game, sf::Event::KeyPressed) && game.ui.event.key.code == sf::Keyboard::H;
    if (eventIs(game, sf::Event::MouseWheelScrolled) || heightKey)
        toggleHeight(game, cell);
}

} // namespace

void handleEditorScreen(Game& game)
{
    eventPrologue(game);
    const MousePick pick = pointAtField(game);
    showPointedPaletteName(game);
    // A point of the field area that maps outside the grid is no cell.
    if (pick.hasCell)
        editCell(game, pick.cell);
    else if (!pick.inField && eventIs(game, sf::Event::MouseWheelScrolled))
        scrollPalette(game, game.ui.event.mouseWheelScroll.delta);

    // Leaving keeps the edits in memory; nothing is reloaded or saved. The
    // menu may load another field, so a check of this one ends.
    if (buttonFires(game, game.ui.buttons[MenuButton])) {
        game.ui.screen = MainMenu;
        forgetFieldCheck(game);
    }
    // Picking a brush ends the pass, so the name field keeps the keyboard.
    if (game.ui.screen == Editor && clickPalette(game))
        return;
    runEditorCommands(game);
    handleEditorNameField(game);
    // After everything that edits the field in this pass.
    if (game.ui.screen == Editor)
        followFieldCheck(game);
}
