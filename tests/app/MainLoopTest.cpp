/*
 * Drives the main loop with scripted events and checks what ends the game, what is ignored and how
 * the result screen leads back to the menu or into play. Each pass feeds at most one queued event
 * through the loop, and the tests then read the game's state directly. The second fixture builds
 * on the first by moving the started game to the result screen.
 */
#include "base/LayoutScale.h"
#include "app/MainLoop.h"
#include "screens/ResultScreen.h"
#include "support/GameHarness.h"
#include "support/LevelBytes.h"

namespace {

class MainLoop : public GameHarness {
protected:
    void prepareLevelFolder() override { writeLevel("1", LevelBytes().set(17, 12, "00b").set(5, 5, "00O")); }
    // Follows the layout in force, so the corner tests hold at any window width.
    int right() const { return static_cast<int>(layout().W); }
};

TEST_F(MainLoop, StartsOnTheMainMenuOverLevelOne)
{
    EXPECT_EQ(game->screen, MainMenu);
    EXPECT_EQ(game->levelName, "1");
    EXPECT_EQ(tile(3, 3).type, Ground);
    EXPECT_EQ(enemyCount(), 1);
    EXPECT_EQ(game->playerCol, 17);
    EXPECT_EQ(game->spawnRate, 3);
    EXPECT_TRUE(game->isOpen());
}

TEST_F(MainLoop, ClosesOnThePressIntoTheTopRightCorner)
{
    struct Case {
        int x, y;
        sf::Mouse::Button button;
        bool closes;
    };
    // The closing corner includes its edges: x from width - 64 on and y up to 32. At a width of
    // 1920, (1856, 32) closes, while (1856, 33) and (1855, 10) do not. Any of the three mouse
    // buttons will do.
    const Case cases[] = {
        {right() - 64, 32, sf::Mouse::Left, true},
        {right() - 1, 0, sf::Mouse::Right, true},
        {right() - 10, 5, sf::Mouse::Middle, true},
        {right() - 64, 33, sf::Mouse::Left, false},
        {right() - 65, 10, sf::Mouse::Left, false},
    };
    for (const Case& c : cases) {
        for (int screen : {Play, Editor, MainMenu, Result}) {
            // A case may have closed the game, so each screen gets a new one.
            startGame();
            game->screen = screen;
            clickAt(c.x, c.y, c.button);
            EXPECT_EQ(game->isOpen(), !c.closes) << c.x << "," << c.y << " on screen " << screen;
        }
    }
}

TEST_F(MainLoop, ClosesOnEscapeAndOnTheCloseRequest)
{
    for (int screen : {Play, Editor, MainMenu, Result}) {
        startGame();
        game->screen = screen;
        pass(scripted::keyPress(sf::Keyboard::Escape));
        EXPECT_FALSE(game->isOpen());
        startGame();
        game->screen = screen;
        pass(scripted::closed());
        EXPECT_FALSE(game->isOpen());
    }
}

TEST_F(MainLoop, OtherKeysAndReleasesInTheCornerDoNotClose)
{
    passAt(right() - 5, 5, scripted::mouseRelease(right() - 5, 5));
    pass(scripted::keyPress(sf::Keyboard::Q));
    pass(scripted::mouseMove(right() - 5, 5));
    EXPECT_TRUE(game->isOpen());
}

TEST_F(MainLoop, TakesOneEventPerPassInOrder)
{
    input->push({scripted::textEntered('a'), {0, 0}});
    input->push({scripted::keyPress(sf::Keyboard::Escape), {0, 0}});
    // Gives the name field the focus, without which the typed letter could not show that the text
    // event was handled.
    game->inputFocus = true;
    pass();  // the text event queued first
    EXPECT_EQ(game->menuNameField.labelText(), "a");
    EXPECT_TRUE(game->isOpen());
    pass();
    EXPECT_FALSE(game->isOpen());
}

TEST_F(MainLoop, AnUnknownScreenSkipsStepAndFrame)
{
    // No screen has this number. Escape closes the game on the four known screens, so its staying
    // open shows that the screen's step was skipped.
    game->screen = 7;
    pass(scripted::keyPress(sf::Keyboard::Escape));
    EXPECT_TRUE(game->isOpen());
}

class ResultScreen : public MainLoop {
protected:
    void SetUp() override
    {
        MainLoop::SetUp();
        game->screen = Result;
        // Clearing the enemies and placing a rock makes the field differ from the level file,
        // which has one enemy and plain ground at (3, 3). Finding those again proves a reload.
        game->enemies.clear();
        tile(3, 3).type = Rock;
    }
};

TEST_F(ResultScreen, MenuButtonReloadsTheLevelUnderTheMenu)
{
    clickOn(game->buttons[ResultMenuButton]);
    EXPECT_EQ(game->screen, MainMenu);
    EXPECT_EQ(tile(3, 3).type, Ground);
    EXPECT_EQ(enemyCount(), 1);
    EXPECT_EQ(played(Effect::Click), 1);
}

TEST_F(ResultScreen, RestartReloadsAndResumesPlay)
{
    clickOn(game->buttons[ResultRestartButton], sf::Mouse::Right);
    EXPECT_EQ(game->screen, Play);
    EXPECT_EQ(tile(3, 3).type, Ground);
}

TEST_F(ResultScreen, ClickIsSilentWhileMuted)
{
    game->soundBank.muteOnce = true;
    // The event itself says (0, 0), while the mouse position passed beside it is the button's
    // centre. The screen goes by the latter, or the button would not react.
    input->push({scripted::mousePress(0, 0), centreOf(game->buttons[ResultRestartButton])});
    handleResultScreen(*game);
    EXPECT_EQ(game->screen, Play);
    EXPECT_EQ(played(Effect::Click), 0);
}

TEST_F(ResultScreen, ReleasesMovesAndKeysOverAButtonDoNothing)
{
    const sf::Vector2i centre = centreOf(game->buttons[ResultMenuButton]);
    passAt(centre.x, centre.y, scripted::mouseRelease(centre.x, centre.y));
    passAt(centre.x, centre.y, scripted::mouseMove(centre.x, centre.y));
    passAt(centre.x, centre.y, scripted::keyPress(sf::Keyboard::Enter));
    EXPECT_EQ(game->screen, Result);
    EXPECT_EQ(tile(3, 3).type, Rock);
    // The hover colour shows that the passes did reach the button, so the unchanged screen is not
    // just a missed target.
    EXPECT_EQ(game->buttons[ResultMenuButton].shape.getFillColor(), sf::Color(60, 60, 60));
}

} // namespace
