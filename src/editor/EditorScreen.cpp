#include "editor/EditorScreen.h"

#include "core/Game.h"
#include "core/ScreenInput.h"
#include "ui/FieldPointer.h"

void handleEditorScreen(Game& game)
{
    eventPrologue(game);
    pointAtField(game);
    // Leaving keeps the edits in memory; nothing is reloaded or saved.
    if (buttonFires(game, game.buttons[MenuButton]))
        game.screen = MainMenu;
}
