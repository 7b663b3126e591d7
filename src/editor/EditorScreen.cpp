#include "editor/EditorScreen.h"

#include "core/Game.h"
#include "core/MainLoop.h"
#include "world/MousePick.h"

void handleEditorScreen(Game& game)
{
    eventPrologue(game);
    moveHoverToPick(game, tileAtMouse(game));
    // Leaving keeps the edits in memory; nothing is reloaded or saved.
    if (buttonFires(game, game.buttons[MenuButton]))
        game.screen = MainMenu;
}
