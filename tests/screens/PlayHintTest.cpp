#include "game/PlayHint.h"

#include "base/TextCodec.h"
#include "draw/HintMarks.h"
#include "levels/Replay.h"
#include "support/PlaySituations.h"
#include "play/RuleOutput.h"
#include "screens/Captions.h"
#include "screens/PlayTopBar.h"
#include "screens/ScreenLayout.h"
#include "support/TextFiles.h"
#include "view/Looks.h"

#include <algorithm>
#include <thread>

namespace {

// The play screen's hint, asked for with H while the pointer rests over the
// field, and its answer awaited pass by pass as the window would go on.
class HintField : public PlayField {
protected:
    void askForHint() { press(sf::Keyboard::H); }

    HintAnswer answer() const { return game->record.hint.answer(); }

    // Passes until the search has ended; returns how many ran meanwhile.
    int passesUntilAnswered()
    {
        int passes = 0;
        while (answer() == HintAnswer::Searching) {
            std::this_thread::yield();
            pass();
            ++passes;
        }
        return passes;
    }

    std::string hintWords() const { return toWindows1252(game->view.hintText.getString()); }

    // The hinted action in the written sequence's letters.
    std::string hintedLetter() const
    {
        const std::optional<HintedAction>& action = game->record.hint.action();
        return action ? std::string(1, letterOf(action->action)) : std::string("none");
    }
};

// The first action of a shortest win from the position the letters reach
// when replayed without a screen, as the level tool's solve --after finds it.
std::string firstActionAfter(const std::string& level, const std::string& letters)
{
    World world = worldInPlay(level);
    std::string complaint;
    const std::optional<std::vector<PlayAction>> played = readSequence(letters, complaint);
    RuleOutput silent;
    replay(world, silent, *played);
    const SolveResult result = solveFrom(world, hintBounds);
    return result.solution ? std::string(1, letterOf(result.solution->front())) : std::string("none");
}

// Ground with the start at (10, 10).
LevelBytes goalFourRight() { return aroundStart().set(14, 10, "00o"); }
// The campaign's level of traps, small enough to search at once: the trap
// is carried and laid in the creature's way.
std::string trapLevel() { return shippedLevel("Fallen"); }
// Two creatures chase the player toward a goal behind them.
LevelBytes chasedToTheGoal()
{
    return aroundStart('9', "4711").set(16, 10, "00o").set(13, 8, "00O").set(13, 13, "00O");
}

struct HintCase {
    const char* name;
    std::string level;
    const char* before;
};

TEST_F(HintField, NamesTheFirstActionOfAShortestWinFromWhereThePlayerStands)
{
    const HintCase cases[] = {
        {"a walk from the start", goalFourRight(), ""},
        {"a walk after a detour", goalFourRight(), "yya"},
        {"carrying the trap", trapLevel(), "ddd"},
        {"laying the trap", trapLevel(), "dddd"},
        {"after laying it", trapLevel(), "ddddD"},
        {"between creatures, from the start", chasedToTheGoal(), ""},
        {"between creatures, on the way", chasedToTheGoal(), "d"},
    };
    for (const HintCase& c : cases) {
        SCOPED_TRACE(c.name);
        play(c.level);
        enter(c.before);
        ASSERT_EQ(game->ui.screen, Play);
        askForHint();
        passesUntilAnswered();
        EXPECT_EQ(answer(), HintAnswer::NextAction);
        EXPECT_EQ(hintedLetter(), firstActionAfter(c.level, c.before));
        EXPECT_EQ(hintWords(), "");
    }
}

TEST_F(HintField, ARightPressShowsTheItemItLaysOnTheCellToPress)
{
    play(trapLevel());
    enter("dddd");
    askForHint();
    passesUntilAnswered();
    const std::optional<HintedAction>& action = game->record.hint.action();
    ASSERT_TRUE(action);
    const Cell right = neighbour(player().col, player().row, Right);
    EXPECT_EQ(action->action.kind, RequestKind::Placement);
    EXPECT_EQ(action->target, right);
    EXPECT_EQ(action->laidItem, std::optional<int>(TrapItem));
    const std::optional<PlacedSprite> laid = hintedItem(*game);
    ASSERT_TRUE(laid);
    EXPECT_EQ(laid->sprite, itemSprite(TrapItem));
    EXPECT_EQ(laid->position, standingPointOf(right.col, right.row));
    // A step lays nothing.
    enter("D");
    askForHint();
    passesUntilAnswered();
    EXPECT_EQ(hintedLetter(), "d");
    EXPECT_FALSE(hintedItem(*game));
}

TEST_F(HintField, TheHintStandsUntilTheNextActionButNotThroughARefusal)
{
    play(goalFourRight().set(10, 9, "10c"));
    askForHint();
    passesUntilAnswered();
    ASSERT_EQ(hintedLetter(), "d");
    press(sf::Keyboard::E);  // up onto raised ground: refused
    EXPECT_EQ(hintedLetter(), "d");
    press(sf::Keyboard::D);
    EXPECT_EQ(answer(), HintAnswer::None);
    EXPECT_FALSE(game->record.hint.action());
}

TEST_F(HintField, NoWinLeftSaysSackgasseAndABoundReachedFirstKeinTippGefunden)
{
    // An island of two cells in the water, the goal out of reach.
    const LevelBytes island = LevelBytes("00a", '9').set(10, 10, "00b").set(11, 10, "00c").set(15, 10, "00o");
    play(island);
    askForHint();
    passesUntilAnswered();
    EXPECT_EQ(answer(), HintAnswer::DeadEnd);
    EXPECT_EQ(hintWords(), "Sackgasse! Zur\xFC" "ck oder Level neustarten");
    EXPECT_FALSE(hintedItem(*game));

    game->record.hint = PlayHint(SolveBounds{3, hintBounds.maxBytes});
    play(goalFourRight());
    askForHint();
    passesUntilAnswered();
    EXPECT_EQ(answer(), HintAnswer::NotFound);
    EXPECT_EQ(hintWords(), "Kein Tipp gefunden");
}

TEST_F(HintField, TheTippButtonAsksLikeTheKey)
{
    play(goalFourRight());
    clickOn(game->ui.buttons[HintButton]);
    EXPECT_EQ(played(Effect::Click), 1);
    passesUntilAnswered();
    EXPECT_EQ(hintedLetter(), "d");
}

TEST_F(HintField, HOffTheFieldAsksForNothing)
{
    play(goalFourRight());
    passAt(30, 300, scripted::keyPress(sf::Keyboard::H));
    EXPECT_EQ(answer(), HintAnswer::None);
}

// Boxes on open ground without a goal: more positions than any hint searches,
// so the search runs for as long as the test looks.
LevelBytes endlessBoxes()
{
    LevelBytes level = aroundStart();
    for (int col = 6; col <= 14; col += 2)
        level.set(col, 12, "00z").set(col, 8, "00z");
    return level;
}

TEST_F(HintField, ThePlayScreenGoesOnWhileASearchRunsAndAnActionDropsIt)
{
    play(endlessBoxes());
    askForHint();
    EXPECT_EQ(hintWords(), "Tipp wird gesucht ...");
    // Each pass takes its event: the highlight follows the pointer.
    for (const Cell cell : {Cell{3, 3}, Cell{20, 15}, Cell{7, 18}}) {
        const sf::Vector2i point = pointOn(cell);
        passAt(point.x, point.y, scripted::mouseMove(point.x, point.y));
        EXPECT_EQ(game->view.field.hoverPoint, positionOf(cell.col, cell.row));
    }
    ASSERT_EQ(answer(), HintAnswer::Searching);
    restPointerOnField();
    press(sf::Keyboard::D);
    EXPECT_EQ(player(), (Cell{11, 10}));
    EXPECT_EQ(answer(), HintAnswer::None);
    EXPECT_EQ(hintWords(), "");
}

TEST_F(HintField, TakingBackAnActionDropsARunningSearch)
{
    play(endlessBoxes());
    press(sf::Keyboard::D);
    askForHint();
    ASSERT_EQ(answer(), HintAnswer::Searching);
    press(sf::Keyboard::Z);
    EXPECT_EQ(player(), (Cell{10, 10}));
    EXPECT_EQ(answer(), HintAnswer::None);
}

// Asked twice in one position, the hint counts once; a win shows the count
// beside the actions, and a restart forgets it.
TEST_F(HintField, TheResultScreenCountsTheHintsUsed)
{
    play(goalFourRight());
    for (int step = 0; step < 2; ++step) {
        askForHint();
        passesUntilAnswered();
        askForHint();
        passesUntilAnswered();
        press(sf::Keyboard::D);
    }
    enter("dd");
    ASSERT_EQ(game->ui.screen, Result);
    EXPECT_EQ(toWindows1252(game->view.resultCountsText.getString()), "Z\xFCge: 4   Bestleistung: 4   Tipps: 2");
    clickOn(game->ui.buttons[ResultRestartButton]);
    restPointerOnField();
    enter("dddd");
    EXPECT_EQ(toWindows1252(game->view.resultCountsText.getString()), "Z\xFCge: 4   Bestleistung: 4");
}

TEST_F(HintField, TheTopBarCountsActionsUpAndTakenBackDown)
{
    play(goalFourRight().set(10, 9, "10c"));
    const auto shownCount = [&] { return toWindows1252(game->view.actionCountText.getString()); };
    press(sf::Keyboard::E);  // up onto raised ground: refused, no action
    EXPECT_EQ(shownCount(), "Z\xFCge: 0");
    enter("dd");
    EXPECT_EQ(shownCount(), "Z\xFCge: 2");
    press(sf::Keyboard::Z);
    EXPECT_EQ(shownCount(), "Z\xFCge: 1");
    enter("ddd");
    ASSERT_EQ(game->ui.screen, Result);
    clickOn(game->ui.buttons[ResultRestartButton]);
    restPointerOnField();
    EXPECT_EQ(shownCount(), "Z\xFCge: 0   Bestleistung: 4");
}

} // namespace
