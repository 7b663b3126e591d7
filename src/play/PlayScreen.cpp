#include "play/PlayScreen.h"

#include "core/Game.h"
#include "core/MainLoop.h"
#include "levels/LevelLoader.h"
#include "world/MousePick.h"

void handlePlayScreen(Game& game)
{
    eventPrologue(game);
    moveHoverToPick(game, tileAtMouse(game));
    if (buttonFires(game, game.buttons[MenuButton])) {
        game.screen = MainMenu;
        loadLevel(game, game.levelName, true);
    }
    if (buttonFires(game, game.buttons[RestartButton]))
        loadLevel(game, game.levelName, true);
}
