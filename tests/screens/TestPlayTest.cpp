#include "base/TextCodec.h"
#include "levels/ProgressFile.h"
#include "screens/EditorFixture.h"
#include "screens/Palette.h"
#include "screens/TestPlay.h"
#include "support/StateDump.h"
#include "support/TextFiles.h"

#include <filesystem>
#include <set>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Painted {
    int brush;
    Cell cell;
};

// The editor as a designer leaves it before a test: unsaved edits on the
// field, a brush, a colour and a name typed but not saved.
struct EditorState {
    std::string dump;
    std::string fieldBytes;
    std::string nameField;
    int brush;
    int group;
    std::string title;
    std::set<std::string> levelFolder;
};

class TestPlay : public EditorFixture {
protected:
    void edit(const std::vector<Painted>& painted)
    {
        for (const Painted& p : painted)
            paint(p.brush, p.cell.col, p.cell.row);
        passOnCell(12, 8, scripted::wheel(1.0f));
        clickOn(game->ui.buttons[ChangeDesignButton]);
        pickBrush(SphereBrush);
        retype("Entwurf");
    }

    EditorState editorState() const
    {
        return {playStateDump(*game),
                levelFileBytes(game->world),
                nameField(),
                game->ui.selectedBrush,
                game->ui.currentGroup,
                toWindows1252(game->view.titleText.getString()),
                namesIn("level")};
    }

    void expectEditorAsBefore(const EditorState& before) const
    {
        const EditorState now = editorState();
        EXPECT_EQ(game->ui.screen, Editor);
        EXPECT_TRUE(sameDump(before.dump, now.dump));
        EXPECT_EQ(now.fieldBytes, before.fieldBytes);
        EXPECT_EQ(now.nameField, before.nameField);
        EXPECT_EQ(now.brush, before.brush);
        EXPECT_EQ(now.group, before.group);
        EXPECT_EQ(now.title, before.title);
        EXPECT_EQ(now.levelFolder, before.levelFolder) << "nothing saved";
    }

    void startTest()
    {
        clickOn(game->ui.buttons[TestFieldButton]);
        ASSERT_EQ(game->ui.screen, Play);
    }

    // A key with the pointer resting over the field, where keys are taken.
    void press(sf::Keyboard::Key key) { passOnCell(17, 12, scripted::keyPress(key)); }

    std::string outcome() const { return toWindows1252(game->view.editorOutcomeText.getString()); }
};

} // namespace

// Whatever ends the test, the editor comes back as it was: the test's moves
// are gone, the edits are there and still unsaved, and a win is nobody's best.
TEST_F(TestPlay, MenuWinAndLossBringTheEditorBackAsItWas)
{
    struct Case {
        const char* name;
        std::vector<Painted> painted;
        bool leaveByMenu;
        std::string outcome;
    };
    const Cell right{18, 12};
    const Cell twoRight{19, 12};
    const Case cases[] = {
        {"Menu", {{Goal, {30, 20}}, {Tree, {16, 12}}}, true, ""},
        {"Win", {{Goal, right}, {Tree, {16, 12}}}, false, "Test: GESCHAFFT! in 1 Zug"},
        {"Loss", {{Goal, {30, 20}}, {EnemyBrush, twoRight}}, false, "Test: VERLOREN! nach 1 Zug"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openBytes(LevelBytes().set(17, 12, "00b"));
        edit(c.painted);
        const EditorState before = editorState();
        startTest();
        EXPECT_EQ(toWindows1252(game->view.titleText.getString()), "case (Test)");
        press(sf::Keyboard::D);
        if (c.leaveByMenu) {
            ASSERT_EQ(game->world.playerCell(), right);
            clickOn(game->ui.buttons[MenuButton]);
        }
        expectEditorAsBefore(before);
        EXPECT_EQ(outcome(), c.outcome);
        EXPECT_FALSE(fs::exists(progressPath));
        EXPECT_TRUE(game->record.bestActionCounts.empty());
        EXPECT_FALSE(testPlayRunning(*game));
    }
}

// The test plays the field as a save would write it, not the level's file.
TEST_F(TestPlay, RestartingStartsTheTestedFieldAgain)
{
    openBytes(LevelBytes().set(17, 12, "00b").set(30, 20, "00o"));
    edit({{Rock, {19, 12}}});
    const EditorState before = editorState();
    startTest();
    press(sf::Keyboard::D);
    press(sf::Keyboard::D);
    EXPECT_EQ(game->world.playerCell(), (Cell{18, 12})) << "the unsaved rock stops the figure";
    clickOn(game->ui.buttons[RestartButton]);
    EXPECT_EQ(game->ui.screen, Play);
    EXPECT_EQ(game->world.playerCell(), (Cell{17, 12}));
    EXPECT_EQ(game->world.tileAt(19, 12).type, Rock);
    clickOn(game->ui.buttons[MenuButton]);
    expectEditorAsBefore(before);
}

// An edit afterwards drops the test's outcome, as it drops a check's.
TEST_F(TestPlay, TheOutcomeStaysUntilTheFieldIsEdited)
{
    openBytes(LevelBytes().set(17, 12, "00b").set(18, 12, "00o"));
    startTest();
    press(sf::Keyboard::D);
    EXPECT_EQ(outcome(), "Test: GESCHAFFT! in 1 Zug");
    pass();
    EXPECT_EQ(outcome(), "Test: GESCHAFFT! in 1 Zug");
    paint(Tree, 5, 5);
    EXPECT_EQ(outcome(), "");
}
