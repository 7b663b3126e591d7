/*
 * Plays requests and takes them back, comparing full dumps of the play state before and after. An
 * accepted request adds one action to the history, and an undo removes the latest one. Refused
 * requests add nothing, and a lost level or an empty history leaves undo without effect. The tests
 * go from single actions in prepared situations to a long random run on a campaign level.
 */
#include "play/UndoHistory.h"

#include "base/LayoutScale.h"

#include "support/PlaySituations.h"
#include "support/StateDump.h"
#include "world/HexDirection.h"

#include <random>

namespace {

class Undo : public SituationField {
protected:
    void undo() { press(sf::Keyboard::Z); }
    // The number of actions that can still be taken back.
    int actions() const { return game->record.undo.actionCount(); }
};

TEST_F(Undo, EachActionTakenBackGivesBackTheStateBeforeIt)
{
    for (const PlaySituation& situation : playSituations()) {
        play(situation.level);
        for (const char* letter = situation.requests; *letter != '\0'; ++letter) {
            const std::string before = playStateDump(*game);
            // Read anew for each letter, because the requests before it stay in the history.
            const int actionsBefore = actions();
            request(*letter);
            // An assert, since with no action kept the undo below would take back the request
            // before this one.
            ASSERT_EQ(actions(), actionsBefore + 1) << situation.name << ", request " << *letter;
            // Undo does nothing once the level has ended, so a situation must not win or lose on
            // the way.
            ASSERT_EQ(game->ui.screen, Play) << situation.name << ", request " << *letter;
            // Taken after the request, so that a sound from the undo itself would show as a
            // difference.
            const std::vector<Effect> soundsBefore = sounds();
            undo();
            EXPECT_TRUE(sameDump(before, playStateDump(*game))) << situation.name << ", request " << *letter;
            EXPECT_EQ(sounds(), soundsBefore) << situation.name << ": undoing plays nothing";
            EXPECT_EQ(actions(), actionsBefore) << situation.name;
            // The same request again goes on from the same state.
            request(*letter);
        }
    }
}

TEST_F(Undo, BackspaceAndTheButtonTakeBackToo)
{
    play(aroundStart());
    const std::string start = playStateDump(*game);
    press(sf::Keyboard::D);
    press(sf::Keyboard::D);
    press(sf::Keyboard::BackSpace);
    clickOn(game->ui.buttons[UndoButton]);
    EXPECT_TRUE(sameDump(start, playStateDump(*game)));
    // The button clicks like any other, while the undo by Backspace adds no sound.
    EXPECT_EQ(sounds(), std::vector<Effect>({Effect::Step, Effect::Step, Effect::Click}));
}

TEST_F(Undo, RepeatedPressesGoBackToTheStartAndNoFurther)
{
    // An enemy and a spawner are on the field, so the turns can change more than the player.
    play(aroundStart('2', "12345").set(20, 10, "00O").set(25, 15, "00M"));
    const std::string start = playStateDump(*game);
    for (char key : std::string("DDXXA"))
        request(key);
    // One undo for each of the five requests. The sixth below meets an empty history and must
    // change nothing.
    for (int i = 0; i < 5; ++i)
        undo();
    EXPECT_TRUE(sameDump(start, playStateDump(*game)));
    undo();
    EXPECT_TRUE(sameDump(start, playStateDump(*game)));
}

TEST_F(Undo, RefusedRequestsAreNoActions)
{
    play(aroundStart().set(11, 10, "00d").set(9, 9, "10c"));
    press(sf::Keyboard::D);  // a tree without the axe: the figure only turns
    EXPECT_EQ(actions(), 0);
    press(sf::Keyboard::W);  // up a level from low ground
    EXPECT_EQ(actions(), 0);
    // One step left and one back, so the player is on (10, 10) again with two actions kept.
    press(sf::Keyboard::A);
    press(sf::Keyboard::D);
    EXPECT_EQ(actions(), 2);
    const std::string afterSteps = playStateDump(*game);
    // If this refusal were kept, the two undos would take back it and one step, leaving an action
    // and the player on (9, 10).
    press(sf::Keyboard::D);  // the tree again, refused
    undo();
    undo();
    // The refusals kept nothing: two presses took back the two steps.
    EXPECT_EQ(actions(), 0);
    // The player stands on (10, 10) both after the steps and after the undos, so it takes the dump
    // to tell the two states apart.
    EXPECT_FALSE(sameDump(afterSteps, playStateDump(*game)));
    EXPECT_EQ(player(), (Cell{10, 10}));
}

TEST_F(Undo, KeysTakeBackWhereverThePointerIs)
{
    play(aroundStart());
    const std::string start = playStateDump(*game);
    press(sf::Keyboard::D);
    press(sf::Keyboard::D);
    // Over the button that takes back, and far off the field.
    const sf::Vector2i overButton = centreOf(game->ui.buttons[UndoButton]);
    passAt(overButton.x, overButton.y, scripted::keyPress(sf::Keyboard::Z));
    EXPECT_EQ(actions(), 1);
    passAt(5, static_cast<int>(game->layout.H) - 5, scripted::keyPress(sf::Keyboard::BackSpace));
    EXPECT_EQ(actions(), 0);
    EXPECT_TRUE(sameDump(start, playStateDump(*game)));
    // The movement keys still ask for the pointer over the field.
    passAt(overButton.x, overButton.y, scripted::keyPress(sf::Keyboard::D));
    // The same state as before the key: D over the button moved nobody.
    EXPECT_TRUE(sameDump(start, playStateDump(*game)));
}

TEST_F(Undo, NothingIsTakenBackAfterALoss)
{
    play(aroundStart().set(12, 10, "00O"));
    // The step to (11, 10) ends next to the enemy on (12, 10), and the turn that follows loses the
    // level.
    press(sf::Keyboard::D);
    ASSERT_EQ(game->ui.screen, Result);
    const std::string lost = playStateDump(*game);
    undo();
    // The key and the button are both tried, as each has its own way in.
    clickOn(game->ui.buttons[UndoButton]);
    EXPECT_EQ(game->ui.screen, Result);
    EXPECT_TRUE(sameDump(lost, playStateDump(*game)));
}

TEST_F(Undo, RestartingLeavesNothingToTakeBack)
{
    play(aroundStart());
    const std::string start = playStateDump(*game);
    press(sf::Keyboard::D);
    press(sf::Keyboard::E);
    clickOn(game->ui.buttons[RestartButton]);
    restPointerOnField();
    // The two steps are dropped from the history, not taken back one by one.
    EXPECT_EQ(actions(), 0);
    undo();
    EXPECT_TRUE(sameDump(start, playStateDump(*game)));
}

// Random keys and right clicks all over a campaign level, then every action
// taken back. Steps toward the goal are left out, so the level stays in play.
TEST_F(Undo, LongRandomPlayOfACampaignLevelIsTakenBackToTheLevelAsLoaded)
{
    play(shippedLevel("Platten und Tore"));
    const std::string loaded = playStateDump(*game);
    // A fixed seed, so a failing run can be repeated with the same library.
    std::mt19937 random(2024);
    for (int i = 0; i < 600; ++i) {
        const int direction = std::uniform_int_distribution<int>(UpLeft, Left)(random);
        const Cell target = clampToField(neighbour(player().col, player().row, direction));
        if (at(target).type == Goal)
            continue;
        // About one request in six is a right click.
        if (std::uniform_int_distribution<int>(0, 5)(random) == 0)
            pressOn(target, sf::Mouse::Right);
        else
            pressOn(target);
        // A loss would block undo, and the loop below, which waits for the count to reach zero,
        // would never end.
        ASSERT_EQ(game->ui.screen, Play);
    }
    restPointerOnField();
    // Many random requests are refused. This makes sure that enough were accepted for the way back
    // to mean something.
    ASSERT_GT(actions(), 50);
    while (actions() > 0)
        undo();
    EXPECT_TRUE(sameDump(loaded, playStateDump(*game)));
}

} // namespace
