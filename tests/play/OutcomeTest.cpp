/*
 * Calls winCheck and showResult directly on a harness game and reads the screen, the win sound and
 * the result text. No move is played: a level is loaded from bytes and the check runs on it as it
 * stands.
 */
#include "base/LayoutScale.h"
#include "base/TextCodec.h"
#include "levels/LevelLoader.h"
#include "play/Outcome.h"
#include "support/GameHarness.h"
#include "support/LevelBytes.h"

namespace {

class OutcomeTest : public GameHarness {};

TEST_F(OutcomeTest, TheGoalWinsOnlyWhileNoBareSphereIsLeftInsideTheBorder)
{
    struct Case {
        const char* what;
        int col;
        int row;
        const char* cell;
        bool expectWon;
    };
    const Case cases[] = {
        {"no sphere", 5, 5, "00c", true},
        {"a sphere on a box", 5, 5, "00C", true},
        {"a bare sphere", 5, 5, "00B", false},
        {"a bare sphere in the last column", 33, 22, "00B", false},
        {"a bare sphere on the border", 0, 5, "00B", true},
        {"a sphere on a plate", 7, 7, "00H", false},
    };
    for (const Case& c : cases) {
        loadLevelBytes(*game, LevelBytes().set(3, 3, "00o").set(4, 3, "00b").set(c.col, c.row, c.cell), "t", true);
        // An earlier won case leaves the screen at Result, which would pass for a win here if it
        // were not set back.
        game->screen = Play;
        // Counted after loading, so the difference below belongs to this one call of winCheck.
        const int winsBefore = played(Effect::Win);
        winCheck(*game);
        EXPECT_EQ(game->screen, c.expectWon ? Result : Play) << c.what;
        EXPECT_EQ(played(Effect::Win) - winsBefore, c.expectWon ? 1 : 0) << c.what;
        EXPECT_EQ(game->playerCol, 4) << c.what;
        if (c.expectWon) {
            EXPECT_EQ(game->resultText.getString(), toDisplayString("GESCHAFFT!"));
            EXPECT_EQ(game->resultText.getFillColor(), sf::Color::Green);
        }
    }
}

TEST_F(OutcomeTest, ShowResultCentresTheTextAtTheTop)
{
    for (const char* text : {"GESCHAFFT!", "VERLOREN!"}) {
        showResult(*game, text, sf::Color::Blue);
        const sf::FloatRect bounds = game->resultText.getGlobalBounds();
        EXPECT_EQ(game->resultText.getFillColor(), sf::Color::Blue);
        EXPECT_FLOAT_EQ(game->resultText.getPosition().y, 130.0f * layout().sy);
        // The x must follow the width of each text, so half the width is added before comparing
        // with the middle of the window.
        EXPECT_NEAR(game->resultText.getPosition().x + bounds.width / 2.0f, layout().W / 2.0f, 0.5f);
    }
}

} // namespace
