#include "base/TextCodec.h"
#include "screens/ResultScreen.h"
#include "support/GameHarness.h"

namespace {

class ResultScreenTest : public GameHarness {};

TEST_F(ResultScreenTest, ShowResultCentresTheTextAtTheTop)
{
    for (const char* text : {"GESCHAFFT!", "VERLOREN!"}) {
        showResult(*game, text, sf::Color::Blue);
        const sf::Text& result = game->view.resultText;
        const sf::FloatRect bounds = result.getGlobalBounds();
        EXPECT_EQ(result.getString(), toDisplayString(text));
        EXPECT_EQ(result.getFillColor(), sf::Color::Blue);
        EXPECT_FLOAT_EQ(result.getPosition().y, 130.0f * game->layout.sy);
        EXPECT_NEAR(result.getPosition().x + bounds.width / 2.0f, game->layout.W / 2.0f, 0.5f);
    }
}

TEST_F(ResultScreenTest, AWinShowsGeschafftInGreenAndALossVerlorenInRed)
{
    struct Case {
        LevelState state;
        const char* text;
        sf::Color colour;
    };
    for (const Case& c : {Case{LevelState::Won, "GESCHAFFT!", sf::Color::Green},
                          Case{LevelState::Lost, "VERLOREN!", sf::Color::Red}}) {
        game->ui.screen = Play;
        game->world.state = c.state;
        showLevelResult(*game, 3);
        EXPECT_EQ(game->ui.screen, Result);
        EXPECT_EQ(toWindows1252(game->view.resultText.getString()), c.text);
        EXPECT_EQ(game->view.resultText.getFillColor(), c.colour);
    }
}

} // namespace
