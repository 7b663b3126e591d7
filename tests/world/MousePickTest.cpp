/*
 * Checks the way from a mouse position to a field cell and on to the hover shape. The field test
 * uses the raw position; inside the field, offsets are then written back into the game's mouse
 * position and the cell follows from the result. Picking therefore changes shared state, and each
 * pick must start from a newly set position.
 */
#include "world/MousePick.h"

#include "screens/FieldPointer.h"

#include "support/GameHarness.h"

namespace {

using MousePickTest = GameHarness;

MousePick pickAt(Game& game, int x, int y)
{
    // Set anew on each call, because tileAtMouse may shift the position it is given.
    game.mousePos = {x, y};
    return tileAtMouse(game.mousePos);
}

TEST_F(MousePickTest, FieldBoundsAreRawPixels)
{
    struct Case {
        int x, y;
        bool inField;
    };
    // The pairs sit on either side of each edge: x from 61 to 1859 and y from 121 to 884 are
    // inside.
    const Case cases[] = {{61, 121, true}, {60, 500, false}, {61, 120, false},
                          {1859, 884, true}, {1860, 500, false}, {500, 885, false}};
    for (const Case& c : cases)
        EXPECT_EQ(pickAt(*game, c.x, c.y).inField, c.inField) << c.x << "," << c.y;
}

TEST_F(MousePickTest, OffsetsAreWrittenBackAndGiveTheCell)
{
    const MousePick pick = pickAt(*game, 61, 121);
    ASSERT_TRUE(pick.hasCell);
    EXPECT_EQ(pick.cell, (Cell{1, 1}));
    // The shift is 5 across and 15 down: 61 - 5 = 56 and 121 - 15 = 106.
    EXPECT_EQ(game->mousePos, sf::Vector2i(56, 106));
}

TEST_F(MousePickTest, OutsideTheFieldThePointerIsLeftAlone)
{
    pickAt(*game, 30, 30);
    EXPECT_EQ(game->mousePos, sf::Vector2i(30, 30));
}

TEST_F(MousePickTest, EveryPointOfTheFieldHitsTheInnerCells)
{
    // Samples the field at steps of 7 and 11 pixels rather than visiting each pixel.
    for (int y = 121; y < 885; y += 7) {
        for (int x = 61; x < 1860; x += 11) {
            const MousePick pick = pickAt(*game, x, y);
            ASSERT_TRUE(pick.hasCell);
            ASSERT_GE(pick.cell.col, 1);
            ASSERT_LE(pick.cell.col, 33);
            ASSERT_GE(pick.cell.row, 1);
            ASSERT_LE(pick.cell.row, 22);
        }
    }
}

TEST_F(MousePickTest, HoverMovesToTheStandingPointOfThePickedCell)
{
    // A raised tile puts the hover shape 7 pixels above the cell's own position.
    tile(2, 3).raised = true;
    game->mousePos = {130, 190};
    ASSERT_EQ(pointAtField(*game).cell, (Cell{2, 3}));
    EXPECT_EQ(game->hoverShape.getPosition(), pixelPosition(2, 3) - sf::Vector2f(0, 7));
}

using Desktop2560x1440MousePick = GameHarness;

TEST_F(Desktop2560x1440MousePick, LowestStripMapsOutsideTheGrid)
{
    const sf::Vector2f before = game->hoverShape.getPosition();
    game->mousePos = {1000, 1240};
    const MousePick pick = pointAtField(*game);
    EXPECT_TRUE(pick.inField);
    EXPECT_FALSE(pick.hasCell);
    // The last grid row is 23, so a point can be in the field and still have no cell.
    EXPECT_EQ(pick.cell.row, 24);
    EXPECT_EQ(game->hoverShape.getPosition(), before);
}

TEST_F(Desktop2560x1440MousePick, TopLeftOfTheFieldReachesTheBorderRing)
{
    const MousePick pick = pickAt(*game, 61, 121);
    ASSERT_TRUE(pick.hasCell);
    EXPECT_EQ(pick.cell, (Cell{1, 0}));
}

} // namespace
