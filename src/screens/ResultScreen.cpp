#include "screens/ResultScreen.h"

#include "base/TextCodec.h"
#include "game/Game.h"
#include "screens/ProgressDisplay.h"
#include "screens/ScreenInput.h"
#include "screens/ScreenLayout.h"

void showLevelResult(Game& game, int actions)
{
    game.ui.screen = Result;
    if (game.world.state == LevelState::Won)
        showResult(game, "GESCHAFFT!", sf::Color::Green);
    else
        showResult(game, "VERLOREN!", sf::Color::Red);
    showLevelEnd(game, actions);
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
    eventPrologue(game);
    if (buttonFires(game, game.ui.buttons[ResultMenuButton])) {
        game.ui.screen = MainMenu;
        openLevel(game, game.levelName, true);
    }
    if (buttonFires(game, game.ui.buttons[ResultRestartButton])) {
        game.ui.screen = Play;
        openLevel(game, game.levelName, true);
    }
}
