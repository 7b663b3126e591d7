/*
 * Shows how a level ended and leads on from there. showLevelResult switches the screen and sets
 * the big text before the counts, whose place is measured from it, then decides which optional
 * button to offer. After that handleResultScreen takes one event per call and tries the buttons on
 * it; they lead to the menu, a fresh start, the next level or back to the moment before the loss.
 */
#include "screens/ResultScreen.h"

#include "base/TextCodec.h"
#include "game/Game.h"
#include "game/LevelInPlay.h"
#include "levels/LevelIndex.h"
#include "screens/ProgressDisplay.h"
#include "screens/ScreenInput.h"
#include "screens/ScreenLayout.h"

namespace {

// A button's screen value doubles as its visibility, so hiding it needs no flag.
void showButtonIf(Button& button, bool shown) { button.screen = shown ? Result : hiddenButtonScreen; }

// Both optional buttons lie in the same place, so the screen is checked first: one that is not
// offered must neither click nor act.
bool shownButtonFires(Game& game, Button& button) { return button.screen == Result && buttonFires(game, button); }

// Sets both buttons each time, so an offer left from an earlier result is withdrawn.
void offerResultButtons(Game& game)
{
    const LevelState state = game.world.state;
    Interface& ui = game.ui;
    showButtonIf(ui.buttons[ContinueButton], state == LevelState::Won && levelAfter(game.levelName).has_value());
    showButtonIf(ui.buttons[ResultUndoButton], state == LevelState::Lost && game.record.undo.actionCount() > 0);
}

void continueWithNextLevel(Game& game)
{
    // The index may have changed since the level ended, and the next level's
    // file may be gone: then the result screen stays, without the button.
    const std::optional<std::string> next = levelAfter(game.levelName);
    // The screen changes only once the level has loaded.
    if (next && openLevel(game, *next, true))
        game.ui.screen = Play;
    else
        showButtonIf(game.ui.buttons[ContinueButton], false);
}

// The loss came from the last action, which is still to be taken back.
void takeBackTheLoss(Game& game)
{
    if (undoAction(game))
        game.ui.screen = Play;
}

} // namespace

void showLevelResult(Game& game, int actions)
{
    game.ui.screen = Result;
    if (game.world.state == LevelState::Won)
        showResult(game, "GESCHAFFT!", sf::Color::Green);
    else
        showResult(game, "VERLOREN!", sf::Color::Red);
    showLevelEnd(game, actions);
    offerResultButtons(game);
}

void showResult(Game& game, const std::string& text, sf::Color colour)
{
    sf::Text& result = game.view.resultText;
    result.setFillColor(colour);
    result.setString(toDisplayString(text));
    placeResultText(game);
}

void placeResultText(Game& game)
{
    const LayoutScale& s = game.layout;
    sf::Text& result = game.view.resultText;
    result.setPosition(s.W * 0.5f - shownWidth(result) * 0.5f, 130.0f * s.sy);
}

void handleResultScreen(Game& game)
{
    // Must come first: the buttons below read the event and pointer it stores.
    eventPrologue(game);
    Interface& ui = game.ui;
    if (buttonFires(game, ui.buttons[ResultMenuButton])) {
        ui.screen = MainMenu;
        openLevel(game, game.levelName, true);
    }
    if (buttonFires(game, ui.buttons[ResultRestartButton])) {
        ui.screen = Play;
        openLevel(game, game.levelName, true);
    }
    if (shownButtonFires(game, ui.buttons[ContinueButton]))
        continueWithNextLevel(game);
    if (shownButtonFires(game, ui.buttons[ResultUndoButton]))
        takeBackTheLoss(game);
}
