#include "play/PlayScreen.h"

#include "core/Game.h"
#include "core/ScreenInput.h"
#include "ui/ScreenLayout.h"
#include "ui/FieldPointer.h"

void handlePlayScreen(Game& game)
{
    eventPrologue(game);
    pointAtField(game);
    if (buttonFires(game, game.buttons[MenuButton])) {
        game.screen = MainMenu;
        openLevel(game, game.levelName, true);
    }
    if (buttonFires(game, game.buttons[RestartButton]))
        openLevel(game, game.levelName, true);
}
