#include "screens/ResultScreen.h"

#include "game/Game.h"
#include "levels/LevelIndex.h"
#include "play/Outcome.h"
#include "play/UndoHistory.h"
#include "screens/ScreenInput.h"
#include "screens/ScreenLayout.h"

namespace {

void showButtonIf(Button& button, bool shown) { button.screen = shown ? Result : hiddenButtonScreen; }

bool shownButtonFires(Game& game, Button& button) { return button.screen == Result && buttonFires(game, button); }

void continueWithNextLevel(Game& game)
{
    // The index may have changed since the level ended, and the next level's
    // file may be gone: then the result screen stays, without the button.
    const std::optional<std::string> next = levelAfter(game.levelName);
    if (next && openLevel(game, *next, true))
        game.screen = Play;
    else
        showButtonIf(game.buttons[ContinueButton], false);
}

// The loss came from the last action, which is still to be taken back.
void takeBackTheLoss(Game& game)
{
    if (game.undoHistory->undo(game))
        game.screen = Play;
}

} // namespace

void offerResultButtons(Game& game)
{
    const LevelState state = levelState(game);
    showButtonIf(game.buttons[ContinueButton], state == LevelState::Won && levelAfter(game.levelName).has_value());
    showButtonIf(game.buttons[ResultUndoButton], state == LevelState::Lost && game.undoHistory->actionCount() > 0);
}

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
    if (shownButtonFires(game, game.buttons[ContinueButton]))
        continueWithNextLevel(game);
    if (shownButtonFires(game, game.buttons[ResultUndoButton]))
        takeBackTheLoss(game);
}
