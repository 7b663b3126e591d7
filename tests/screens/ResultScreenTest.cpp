/*
 * Tests how a finished level is reported and what can be clicked afterwards. The first fixture
 * calls the result functions directly and reads the text, its colour and its place. The second
 * writes small levels and an index, opens a level through the menu, plays it with key presses to a
 * win or a loss, and then clicks the result screen's buttons. What a click changed is read from
 * the current screen, the level name, the undo record and dumps of the play state.
 */
#include "screens/ResultScreen.h"

#include "base/TextCodec.h"
#include "support/PlaySituations.h"
#include "support/CapturedErrors.h"
#include "support/GameHarness.h"
#include "support/StateDump.h"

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
        // Set back for each case; otherwise the second would find the Result screen that the first
        // left behind and pass without a change.
        game->ui.screen = Play;
        game->world.state = c.state;
        showLevelResult(*game, 3);
        EXPECT_EQ(game->ui.screen, Result);
        EXPECT_EQ(toWindows1252(game->view.resultText.getString()), c.text);
        EXPECT_EQ(game->view.resultText.getFillColor(), c.colour);
    }
}

// Level "play" lies between "1" and "next" in the index, "last" at its end.
// The goal two cells right of the start wins in one step and a request; an
// enemy there instead loses after the step.
class ResultButtons : public PlayField {
protected:
    void prepareLevelFolder() override
    {
        PlayField::prepareLevelFolder();
        // The tile at 3, 3 reads back as a Tree, which tells a test that this file was loaded.
        writeLevel("next", aroundStart().set(3, 3, "00d"));
        // The index may name a level without a file: "last" gets its file only from the test that
        // plays it.
        writeIndex("1\nplay\nnext\nlast\n");
    }

    // The file has to be written before the menu opens the level. A failing ASSERT in here leaves
    // only this function, so the calling test runs on after it.
    void win(const LevelBytes& level, const std::string& name = "play")
    {
        writeLevel(name, level);
        ASSERT_TRUE(openThroughMenu(name));
        press(sf::Keyboard::D);
        press(sf::Keyboard::D);
        ASSERT_EQ(game->ui.screen, Result);
    }

    // As a player gets there: the name on the selector, clicked, then played.
    bool openThroughMenu(const std::string& name)
    {
        game->ui.screen = MainMenu;
        game->ui.buttons[LevelSelectorButton].setLabel(name);
        clickOn(game->ui.buttons[LevelSelectorButton]);
        clickOn(game->ui.buttons[PlayLevelButton]);
        restPointerOnField();
        return game->levelName == name && game->ui.screen == Play;
    }

    Button& continueButton() { return game->ui.buttons[ContinueButton]; }
    Button& undoButton() { return game->ui.buttons[ResultUndoButton]; }
    // Offering works through the button's screen field: Result while it can be clicked there,
    // another value while it is hidden.
    bool offered(const Button& button) const { return button.screen == Result; }
};

LevelBytes goalNearby() { return aroundStart().set(12, 10, "00o"); }
LevelBytes enemyNearby() { return aroundStart().set(12, 10, "00O"); }

TEST_F(ResultButtons, AWinOffersTheNextLevelWhichStartsAtOnce)
{
    win(goalNearby());
    EXPECT_TRUE(offered(continueButton()));
    EXPECT_FALSE(offered(undoButton()));
    clickOn(continueButton());
    EXPECT_EQ(game->ui.screen, Play);
    EXPECT_EQ(game->levelName, "next");
    EXPECT_EQ(tile(3, 3).type, Tree);
    EXPECT_EQ(game->ui.buttons[LevelSelectorButton].labelText(), "next");
    EXPECT_EQ(game->record.undo.actionCount(), 0);
    EXPECT_EQ(played(Effect::Click), 3);  // the selector, "Level spielen", "Weiter"
}

TEST_F(ResultButtons, TheLastLevelOffersNoNextOne)
{
    win(goalNearby(), "last");
    EXPECT_FALSE(offered(continueButton()));
    // The click goes to the centre of the button's shape, which exists although the button is not
    // offered, and must change nothing.
    clickOn(continueButton());
    EXPECT_EQ(game->ui.screen, Result);
    EXPECT_EQ(game->levelName, "last");
}

TEST_F(ResultButtons, ANextLevelWithoutItsFileKeepsTheResultScreen)
{
    // Replaces the fixture's index before the win, so that the level after "play" has a name but
    // no file.
    writeIndex("1\nplay\ngone\n");
    win(goalNearby());
    ASSERT_TRUE(offered(continueButton()));
    const std::string won = playStateDump(*game);
    // Only the click runs inside the capture, so messages from the win before it do not count.
    const std::string errors = errorsWrittenBy([&] { clickOn(continueButton()); });
    EXPECT_NE(errors, "");
    EXPECT_EQ(game->ui.screen, Result);
    EXPECT_EQ(game->levelName, "play");
    EXPECT_TRUE(sameDump(won, playStateDump(*game)));
    EXPECT_FALSE(offered(continueButton()));
}

TEST_F(ResultButtons, ALossOffersToTakeBackTheActionThatLost)
{
    writeLevel("play", enemyNearby());
    ASSERT_TRUE(openThroughMenu("play"));
    // Taken before the step, so that the undo is measured against the whole play state and not
    // just the player's cell.
    const std::string beforeFatalStep = playStateDump(*game);
    press(sf::Keyboard::D);
    ASSERT_EQ(game->ui.screen, Result);
    EXPECT_TRUE(offered(undoButton()));
    EXPECT_FALSE(offered(continueButton()));
    clickOn(undoButton());
    EXPECT_EQ(game->ui.screen, Play);
    EXPECT_TRUE(sameDump(beforeFatalStep, playStateDump(*game)));
    EXPECT_EQ(game->record.undo.actionCount(), 0);
    // Play goes on from there: another way round.
    press(sf::Keyboard::A);
    // The start is 10, 10, so one step to the left ends at 9, 10.
    EXPECT_EQ(player(), (Cell{9, 10}));
    EXPECT_EQ(game->ui.screen, Play);
}

TEST_F(ResultButtons, HauptmenuAndLevelNeustartenKeepTheirWork)
{
    win(goalNearby());
    clickOn(game->ui.buttons[ResultRestartButton]);
    EXPECT_EQ(game->ui.screen, Play);
    EXPECT_EQ(game->levelName, "play");
    // The click left the pointer on the restart button; the key presses below need it over the
    // field.
    restPointerOnField();
    press(sf::Keyboard::D);
    press(sf::Keyboard::D);
    ASSERT_EQ(game->ui.screen, Result);
    clickOn(game->ui.buttons[ResultMenuButton]);
    EXPECT_EQ(game->ui.screen, MainMenu);
    EXPECT_EQ(game->levelName, "play");
}

} // namespace
