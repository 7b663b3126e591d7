#include "screens/ResultScreen.h"

#include "game/Game.h"
#include "screens/ScreenInput.h"
#include "screens/ScreenLayout.h"

void handleResultScreen(Game& game)
{
    eventPrologue(game);
    if (buttonFires(game, game.buttons[ResultMenuButton])) {
        game.screen = MainMenu;
        openLevel(game, game.levelName, true);
    }
    if (buttonFires(game, game.buttons[ResultRestartButton])) {
        game.screen = Play;
        openLevel(game, game.levelName, true);
    }
}
