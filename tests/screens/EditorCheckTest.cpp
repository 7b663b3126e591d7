#include "base/TextCodec.h"
#include "levels/Replay.h"
#include "screens/Captions.h"
#include "screens/EditorCheck.h"
#include "screens/EditorFixture.h"
#include "screens/Palette.h"

#include <functional>

namespace {

// Ground all over, the player on (17, 12).
LevelBytes openField() { return LevelBytes().set(17, 12, "00b"); }

class EditorCheck : public EditorFixture {
protected:
    std::string outcome() const { return toWindows1252(game->view.editorOutcomeText.getString()); }
    void check() { clickOn(game->ui.buttons[CheckFieldButton]); }
    // The editor looks at the search once a pass.
    void passUntilTheSearchEnds()
    {
        while (game->bench.search)
            pass();
    }
};

} // namespace

TEST_F(EditorCheck, ShowsTheFirstProblemOrWhatTheSearchFound)
{
    struct Case {
        const char* name;
        std::string field;
        std::string outcome;
        bool searched;
    };
    const Case cases[] = {
        {"NoGoal", openField(), "Kein Ziel auf dem Feld", false},
        // Of two problems the first is shown: spheres are paired before gates.
        {"SphereWithoutReceptacle", openField().set(19, 12, "00o").set(4, 20, "00s").set(10, 5, "01B"),
         "Zelle (10, 5): Kugel (blau) ohne Schale ihrer Farbe", false},
        {"RaisedLift", openField().set(19, 12, "00o").set(3, 7, "10r"),
         "Zelle (3, 7): Aufzug erh\xF6ht: Ohne Last kommt er niedrig zur\xFC" "ck", false},
        {"TwoSteps", openField().set(19, 12, "00o"), "L\xF6sbar in 2 Z\xFCgen", true},
        {"OneStep", openField().set(18, 12, "00o"), "L\xF6sbar in 1 Zug", true},
        // A warning leaves the level to the search.
        {"PlateHiddenInItsRow", openField().set(18, 12, "00o").set(3, 4, "01n").set(8, 4, "02F"),
         "L\xF6sbar in 1 Zug", true},
        // An island of one cell.
        {"GoalOutOfReach", LevelBytes("00a").set(17, 12, "00b").set(19, 12, "00o"), "Nicht l\xF6sbar", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openBytes(c.field);
        // Straight from the button's command: a small search may end within
        // the pass of the click, whose end shows its finding at once.
        startFieldCheck(*game);
        EXPECT_EQ(game->bench.search != nullptr, c.searched);
        if (c.searched) {
            EXPECT_EQ(outcome(), "Pr\xFC" "fe...");
        }
        passUntilTheSearchEnds();
        EXPECT_EQ(outcome(), c.outcome);
    }
}

TEST_F(EditorCheck, ASearchThatReachesItsBoundSaysHowFarItLooked)
{
    const LevelBytes field = openField().set(32, 21, "00o");
    game->bench.checkBounds = SolveBounds{50, defaultMaxMegabytes << 20};
    openBytes(field);
    check();
    passUntilTheSearchEnds();
    const SolveResult alone = solveLevel(field, game->bench.checkBounds);
    ASSERT_FALSE(alone.solution);
    ASSERT_FALSE(alone.exhausted);
    EXPECT_EQ(outcome(), "Keine L\xF6sung in " + std::to_string(alone.statesExplored) + " Zust\xE4nden gefunden");
}

TEST(Captions, LargeStateCountsAreGroupedByThousands)
{
    EXPECT_EQ(searchBoundCaption(999), "Keine L\xF6sung in 999 Zust\xE4nden gefunden");
    EXPECT_EQ(searchBoundCaption(1000), "Keine L\xF6sung in 1.000 Zust\xE4nden gefunden");
    EXPECT_EQ(searchBoundCaption(2000000), "Keine L\xF6sung in 2.000.000 Zust\xE4nden gefunden");
}

// What the top bar says holds for the field it was said about: an edit, even
// one made while the search runs, drops it. Picking a brush or a colour is no
// edit of the field.
TEST_F(EditorCheck, AnEditDropsTheSearchAndTheOutcome)
{
    struct Edit {
        const char* name;
        std::function<void()> make;
    };
    const Edit edits[] = {
        {"PaintACell", [this] { paint(Tree, 5, 5); }},
        {"ClearACell", [this] { clickCell(19, 12, sf::Mouse::Right); }},
        {"RaiseACell", [this] { passOnCell(6, 6, scripted::wheel(1.0f)); }},
        {"SpawnRate", [this] { clickOn(game->ui.buttons[SpawnRateUpButton]); }},
        {"Preset", [this] { clickOn(game->ui.buttons[FirstPresetButton]); }},
    };
    writeLevel("preset_1", openField());
    const LevelBytes field = openField().set(19, 12, "00o");
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.name);
        openBytes(field);
        check();
        edit.make();
        EXPECT_EQ(game->bench.search, nullptr) << "dropped while it ran";
        EXPECT_EQ(outcome(), "");
        openBytes(field);
        check();
        passUntilTheSearchEnds();
        pickBrush(Rock);
        clickOn(game->ui.buttons[ChangeDesignButton]);
        passOnCell(8, 8, scripted::mouseMove(0, 0));
        EXPECT_EQ(outcome(), "L\xF6sbar in 2 Z\xFCgen");
        edit.make();
        EXPECT_EQ(outcome(), "");
    }
}

TEST_F(EditorCheck, LeavingForTheMenuEndsTheCheck)
{
    openBytes(openField().set(19, 12, "00o"));
    check();
    clickOn(game->ui.buttons[MenuButton]);
    EXPECT_EQ(game->bench.search, nullptr);
    EXPECT_EQ(outcome(), "");
}
