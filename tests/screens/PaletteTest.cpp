#include "draw/ScreenSprites.h"
#include "screens/EditorFixture.h"
#include "screens/Palette.h"
#include "support/FieldCorners.h"
#include "support/OnDisplay.h"

#include <limits>

namespace {

using Palette = EditorFixture;

// A point below the field, where the wheel scrolls the palette.
const sf::Vector2i belowTheField(960, 1000);

float entryTop(const Game& game, int entry) { return paletteEntry(game, entry).position.y; }

} // namespace

TEST_F(Palette, WheelOutsideTheFieldMovesTheSelectionAndWrapsAround)
{
    struct Case {
        int from;
        float delta;
        int to;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    const Case cases[] = {
        {0, -1.0f, 30}, {30, 1.0f, 0}, {3, 0.5f, 3}, {3, -0.5f, 2}, {0, -0.5f, 0}, {5, 2.0f, 7}, {29, 3.0f, 1},
        // Beyond one turn of the palette, and deltas that are no number.
        {5, 100.0f, 12}, {5, -100.0f, 29}, {5, 31.0f, 5}, {5, nan, 5}, {5, infinity, 5}, {5, -infinity, 5},
    };
    const float top = game->layout.paletteTop;
    for (const Case& c : cases) {
        pickBrush(c.from);
        passAt(belowTheField.x, belowTheField.y, scripted::wheel(c.delta));
        EXPECT_EQ(game->ui.selectedBrush, c.to) << c.from << " by " << c.delta;
        for (int entry = 0; entry < paletteEntryCount; ++entry)
            EXPECT_EQ(entryTop(*game, entry), entry == c.to ? top - 20.0f : top) << entry;
    }
}

TEST_F(Palette, WheelOverTheFieldRaisesTheCellInsteadOfScrolling)
{
    pickBrush(4);
    passOnCell(10, 10, scripted::wheel(1.0f));
    EXPECT_EQ(game->ui.selectedBrush, 4);
    EXPECT_TRUE(tile(10, 10).raised);
}

TEST_F(Palette, EachEntryAnswersOnlyInsideItsBand)
{
    const LayoutScale& s = game->layout;
    ASSERT_EQ(s.sx, 1.0f);  // the offsets below are 1920 x 1080 pixels
    struct Case {
        int dx, dy;  // from the left end of entry 7's band and the palette's top
        int selected;
    };
    const Case cases[] = {
        {1, 1, 7}, {55, 71, 7}, {28, 36, 7},
        {0, 36, -1}, {56, 36, -1}, {58, 36, -1},  // the band's ends and the overlap with entry 8
        {60, 36, -1}, {61, 36, 8},
        {28, 0, -1}, {28, 72, -1}, {-4, 36, -1}, {-5, 36, 6},
    };
    for (const Case& c : cases) {
        pickBrush(0);
        const int x = static_cast<int>(s.paletteLeft + 7.0f * s.paletteStep) + c.dx;
        const int y = static_cast<int>(s.paletteTop) + c.dy;
        clickAt(x, y);
        EXPECT_EQ(game->ui.selectedBrush, c.selected < 0 ? 0 : c.selected) << c.dx << "," << c.dy;
    }
}

TEST_F(Palette, PickingABrushEndsThePassSoTheNameFieldKeepsTheKeyboard)
{
    clickOn(game->ui.editorNameField);
    ASSERT_TRUE(game->ui.inputFocus);
    pickBrush(12);
    EXPECT_TRUE(game->ui.inputFocus);
    EXPECT_EQ(game->ui.editorNameField.shape.getFillColor(), sf::Color(160, 160, 160));
    clickAt(belowTheField.x, 960);  // above the palette: ends the input
    EXPECT_FALSE(game->ui.inputFocus);
}

TEST_F(Palette, DesignChangeShowsTheGroupOnTheGroupedEntriesOnly)
{
    Sprite before[paletteEntryCount];
    for (int entry = 0; entry < paletteEntryCount; ++entry)
        before[entry] = paletteEntry(*game, entry).sprite;
    clickOn(game->ui.buttons[ChangeDesignButton]);
    EXPECT_EQ(paletteEntry(*game, PressurePlate).sprite, Sprite::Plate1);
    EXPECT_EQ(paletteEntry(*game, GateClosed).sprite, Sprite::Gate1);
    EXPECT_EQ(paletteEntry(*game, SphereBrush).sprite, Sprite::Sphere1);
    EXPECT_EQ(paletteEntry(*game, MonumentBrush).sprite, Sprite::Monument1);
    for (int entry : {0, 2, 3, 14, 16, 17, 22, 25, 28, 29, 30})
        EXPECT_EQ(paletteEntry(*game, entry).sprite, before[entry]) << entry;
}

namespace {

// The look of each grouped entry in a group, and the tile a grouped brush
// paints, must agree with the group the next click places.
void expectPaletteShowsGroup(const Game& game, int group)
{
    const struct {
        int entry;
        Sprite groupZero;
    } groupedEntries[] = {
        {PressurePlate, Sprite::Plate0}, {Portal, Sprite::Portal0},       {GateClosed, Sprite::Gate0},
        {Receptacle, Sprite::Receptacle0}, {Painter, Sprite::Painter0},   {OneWay, Sprite::OneWay0},
        {SphereEntry, Sprite::Sphere0},  {MonumentEntry, Sprite::Monument0},
    };
    for (const auto& grouped : groupedEntries)
        EXPECT_EQ(paletteEntry(game, grouped.entry).sprite, groupSprite(grouped.groupZero, group))
            << "entry " << grouped.entry;
}

} // namespace

TEST_F(Palette, BackFromTheMenuThePaletteShowsTheGroupPlaced)
{
    clickOn(game->ui.buttons[ChangeDesignButton]);
    clickOn(game->ui.buttons[MenuButton]);
    clickOn(game->ui.buttons[EditLevelButton]);
    ASSERT_EQ(game->ui.currentGroup, 0);
    expectPaletteShowsGroup(*game, 0);
    paint(PressurePlate, 5, 5);
    EXPECT_EQ(tile(5, 5).group, 0);
    EXPECT_EQ(overlaySprite(tile(5, 5)), Sprite::Plate0);
}

// A preset's last group digit is the group placed next, as after any load.
TEST_F(Palette, AfterAPresetThePaletteShowsTheGroupPlaced)
{
    writeLevel("preset_2", LevelBytes("02c").set(17, 12, "02b"));
    clickOn(game->ui.buttons[FirstPresetButton + 1]);
    ASSERT_EQ(game->ui.currentGroup, 2);
    expectPaletteShowsGroup(*game, 2);
}

// Closing a gate shows the gate's own group and leaves alone what the
// palette places.
TEST_F(Palette, AGateClosingInTheEditorLeavesThePaintedLooksAlone)
{
    openBytes(LevelBytes().set(17, 12, "00b").set(5, 5, "02s").set(8, 5, "02F"));
    pass();
    ASSERT_EQ(tile(5, 5).type, GateOpen);
    clickCell(8, 5, sf::Mouse::Right);
    ASSERT_EQ(tile(5, 5).type, GateClosed);
    EXPECT_EQ(overlaySprite(tile(5, 5)), Sprite::Gate2);
    ASSERT_EQ(game->ui.currentGroup, 0);
    expectPaletteShowsGroup(*game, 0);
    paint(GateClosed, 10, 10);
    EXPECT_EQ(tile(10, 10).group, 0);
    EXPECT_EQ(overlaySprite(tile(10, 10)), Sprite::Gate0);
}

namespace {
using Desktop1280x720Palette = OnDisplay<EditorFixture>;
using Desktop2560x1440Editor = OnDisplay<EditorFixture>;
} // namespace

TEST_F(Desktop1280x720Palette, BandsScaleWithTheScreen)
{
    // sx is 2/3: entry 7 starts at 300 and answers up to 337.33; entry 8 starts at 340.
    struct Case {
        int x;
        int selected;
    };
    const Case cases[] = {{300, 0}, {301, 7}, {337, 7}, {338, 0}, {340, 0}, {341, 8}};
    const int y = static_cast<int>(game->layout.paletteTop) + 20;
    for (const Case& c : cases) {
        pickBrush(0);
        clickAt(c.x, y);
        EXPECT_EQ(game->ui.selectedBrush, c.selected) << c.x;
    }
}

using Desktop1280x720Editor = OnDisplay<EditorFixture>;

TEST_F(Desktop1280x720Editor, EachInnerCornerCanBePainted)
{
    pickBrush(Tree);
    for (const CornerPoint& corner : innerCornersAt1280x720) {
        clickAt(corner.point.x, corner.point.y);
        EXPECT_EQ(tile(corner.cell.col, corner.cell.row).type, Tree) << corner.cell.col << "," << corner.cell.row;
    }
}

// Below the grid is outside the field area, on this screen as on any other:
// nothing is painted there, and the wheel scrolls the palette.
TEST_F(Desktop2560x1440Editor, BelowTheGridNothingIsPainted)
{
    pickBrush(Tree);
    const std::string before = levelFileBytes(game->world);
    clickAt(1000, 1240);
    clickAt(1000, 1240, sf::Mouse::Right);
    passAt(1000, 1240, scripted::keyPress(sf::Keyboard::H));
    passAt(1000, 1240, scripted::wheel(1.0f));
    EXPECT_EQ(levelFileBytes(game->world), before);
    EXPECT_EQ(game->ui.selectedBrush, static_cast<int>(Rock));
}
