/*
 * Checks how a pixel on the screen becomes a cell of the field. The tests put the pointer at a
 * point, let tileAtMouse or pointAtField work on it, and compare the pick, the pointer as it was
 * left and the highlight. The same sweep over all pixels runs on several screen sizes, because the
 * bounds of the field and the grid must scale together.
 */
#include "screens/MousePick.h"

#include "base/LayoutScale.h"
#include "screens/FieldPointer.h"
#include "support/GameHarness.h"
#include "support/OnDisplay.h"

#include <set>
#include <utility>

namespace {

using MousePickTest = GameHarness;

// Hands over the game's own pointer, not a copy, so a pick inside the field changes mousePos for
// whoever reads it next.
MousePick pickAt(Game& game, int x, int y)
{
    game.ui.mousePos = {x, y};
    return tileAtMouse(game.ui.mousePos, game.layout);
}

// The field area lies strictly between the four bounds.
void expectFieldArea(Game& game, int left, int top, int right, int bottom)
{
    struct Case {
        int x, y;
        bool inField;
    };
    // The middle of a side keeps the other coordinate well inside, so that only the bound under
    // test can refuse the point.
    const int middleX = (left + right) / 2;
    const int middleY = (top + bottom) / 2;
    const Case cases[] = {{left + 1, top + 1, true},       {left, middleY, false},  {left + 1, top, false},
                          {right - 1, bottom - 1, true}, {right, middleY, false}, {middleX, bottom, false}};
    for (const Case& c : cases)
        EXPECT_EQ(pickAt(game, c.x, c.y).inField, c.inField) << c.x << "," << c.y;
}

TEST_F(MousePickTest, FieldBoundsOnTheDesignDesktop) { expectFieldArea(*game, 60, 120, 1860, 885); }

TEST_F(MousePickTest, OffsetsAreWrittenBackAndGiveTheCell)
{
    const MousePick pick = pickAt(*game, 61, 121);
    ASSERT_TRUE(pick.hasCell);
    EXPECT_EQ(pick.cell, (Cell{1, 1}));
    // The pick took 5 off x and 15 off y.
    EXPECT_EQ(game->ui.mousePos, sf::Vector2i(56, 106));
}

TEST_F(MousePickTest, OutsideTheFieldThePointerIsLeftAlone)
{
    pickAt(*game, 30, 30);
    EXPECT_EQ(game->ui.mousePos, sf::Vector2i(30, 30));
}

// Every pixel of the screen: those inside the field area pick an inner cell,
// every inner cell is picked by some, and the outer ring by none.
void expectEveryInnerCellAndNoOtherCanBePicked(Game& game)
{
    const LayoutScale& s = game.layout;
    std::set<std::pair<int, int>> picked;
    for (int y = 0; y < static_cast<int>(s.H); ++y)
        for (int x = 0; x < static_cast<int>(s.W); ++x) {
            const MousePick pick = pickAt(game, x, y);
            if (!pick.inField)
                continue;
            // Stops at the first pixel that fails; otherwise one wrong bound could report
            // thousands.
            ASSERT_TRUE(pick.hasCell) << x << "," << y;
            ASSERT_FALSE(isBorder(pick.cell.col, pick.cell.row)) << x << "," << y;
            picked.insert({pick.cell.col, pick.cell.row});
        }
    // The set counts a cell once however many pixels pick it. With border cells ruled out above,
    // 726 different cells means none of the 33 by 22 was missed.
    EXPECT_EQ(picked.size(), 33u * 22u);
}

TEST_F(MousePickTest, EveryInnerCellAndNoOtherCanBePicked) { expectEveryInnerCellAndNoOtherCanBePicked(*game); }

TEST_F(MousePickTest, HoverMovesToTheStandingPointOfThePickedCell)
{
    // A raised cell is stood on 7 pixels higher, and the highlight has to follow.
    tile(2, 3).raised = true;
    game->ui.mousePos = {130, 190};
    ASSERT_EQ(pointAtField(*game).cell, (Cell{2, 3}));
    EXPECT_EQ(game->view.field.hoverPoint, positionOf(2, 3) - sf::Vector2f(0, 7));
}

using Desktop2560x1440MousePick = OnDisplay<GameHarness>;
using Desktop1280x720MousePick = OnDisplay<GameHarness>;
using Desktop1280x1024MousePick = OnDisplay<GameHarness>;

// The three aliases name one and the same type, so the suite's name is what tells these desktops
// apart.
TEST_F(Desktop2560x1440MousePick, EveryInnerCellAndNoOtherCanBePicked)
{
    expectEveryInnerCellAndNoOtherCanBePicked(*game);
}

TEST_F(Desktop1280x720MousePick, EveryInnerCellAndNoOtherCanBePicked)
{
    expectEveryInnerCellAndNoOtherCanBePicked(*game);
}

// Here the two scales differ: 1280 / 1920 is 2/3, but 1024 / 1080 is about 0.95. Mixing them up
// would show on this screen and not on the others.
TEST_F(Desktop1280x1024MousePick, EveryInnerCellAndNoOtherCanBePicked)
{
    expectEveryInnerCellAndNoOtherCanBePicked(*game);
}

// The margins of the field area scale like the grid: below the field is
// outside it, where the pointer is left alone and the highlight stays.
TEST_F(Desktop2560x1440MousePick, BelowTheGridIsOutsideTheField)
{
    const sf::Vector2f before = game->view.field.hoverPoint;
    // The field ends at 885 * 4/3 = 1180 on this screen, so the point lies 60 pixels below it.
    game->ui.mousePos = {1000, 1240};
    const MousePick pick = pointAtField(*game);
    EXPECT_FALSE(pick.inField);
    EXPECT_EQ(game->ui.mousePos, sf::Vector2i(1000, 1240));
    EXPECT_EQ(game->view.field.hoverPoint, before);
}

// sx = sy = 4/3 here.
TEST_F(Desktop2560x1440MousePick, FieldBoundsScaleWithTheScreen) { expectFieldArea(*game, 80, 160, 2480, 1180); }

} // namespace
