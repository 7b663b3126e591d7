/*
 * Checks where cells land on the screen and how a tile picks its base and overlay. pixelPosition
 * depends on the desktop's layout, so the same formula is tested at two sizes. The terrain cases
 * share a fixture that places one tile with known textures; setTerrain then changes it, and
 * comparing texture addresses shows which base was chosen.
 */
#include "world/Tile.h"

#include "base/LayoutScale.h"

#include <SFML/Graphics/Texture.hpp>
#include <gtest/gtest.h>

namespace {

TEST(PixelPosition, CornerCellsOnTheDesignDesktop)
{
    // Columns are 56 pixels apart, rows 36, and odd rows move right by 28: cell (34, 23) gives -40
    // + 34 * 56 + 28 = 1892 and 50 + 23 * 36 = 878.
    EXPECT_EQ(pixelPosition(0, 0), sf::Vector2f(-40, 50));
    EXPECT_EQ(pixelPosition(0, 1), sf::Vector2f(-12, 86));
    EXPECT_EQ(pixelPosition(34, 0), sf::Vector2f(1864, 50));
    EXPECT_EQ(pixelPosition(0, 23), sf::Vector2f(-12, 878));
    EXPECT_EQ(pixelPosition(34, 23), sf::Vector2f(1892, 878));
}

TEST(Desktop2560x1440PixelPosition, TruncatesAtEachStep)
{
    // 33 * 74.67 - 53.33 = 2410.67 -> 2410; + 37.33 -> 2447; 23 * 48 + 66.67 -> 1170
    EXPECT_EQ(pixelPosition(33, 23), sf::Vector2f(2447, 1170));
    // Even rows get no shift: 74.67 - 53.33 = 21.33 -> 21, and 2 * 48 + 66.67 = 162.67 -> 162.
    EXPECT_EQ(pixelPosition(1, 2), sf::Vector2f(21, 162));
}

class SetTerrain : public ::testing::Test {
protected:
    void SetUp() override
    {
        flat.create(64, 64);
        normal.create(64, 64);
        raisedBase.create(64, 64);
        overlayA.create(64, 64);
        overlayB.create(64, 64);
        placeTile(tile, 3, 5, {&flat, &normal, &raisedBase, &flat, &flat});
    }

    // Shapes keep only a pointer to their texture, so the textures are declared before the tile
    // and outlive it.
    sf::Texture flat, normal, raisedBase, overlayA, overlayB;
    Tile tile;
};

TEST_F(SetTerrain, FlatCodeIsNeverRaised)
{
    setTerrain(tile, Plank, true, &overlayA);
    // Raising was asked for, but the terrain code overrules it.
    EXPECT_FALSE(tile.raised);
    EXPECT_EQ(tile.type, Plank);
    EXPECT_EQ(tile.base.getTexture(), &flat);
    EXPECT_EQ(tile.overlay.getPosition(), tile.position);
    EXPECT_EQ(tile.overlay.getTexture(), &overlayA);
}

TEST_F(SetTerrain, RaisedCodeStandsSevenPixelsHigher)
{
    setTerrain(tile, Tree, true, &overlayA);
    EXPECT_TRUE(tile.raised);
    EXPECT_EQ(tile.base.getTexture(), &raisedBase);
    // Screen y grows downwards, so subtracting 7 moves the overlay up.
    EXPECT_EQ(tile.overlay.getPosition(), tile.position - sf::Vector2f(0, 7));
}

TEST_F(SetTerrain, RaisedLiftKeepsItsFlagButIsDrawnLow)
{
    setTerrain(tile, Lift, true, &overlayA);
    EXPECT_TRUE(tile.raised);
    // The flag and the drawing part ways here: code that reads raised sees a high tile, while base
    // and overlay look low.
    EXPECT_EQ(tile.base.getTexture(), &normal);
    EXPECT_EQ(tile.overlay.getPosition(), tile.position);
}

TEST_F(SetTerrain, CodeZeroChangesOnlyHeightAndBase)
{
    // Starts low with a known overlay, so the next call must change the height and base while
    // leaving type and overlay alone.
    setTerrain(tile, Rock, false, &overlayA);
    setTerrain(tile, None, true, &overlayB);
    EXPECT_EQ(tile.type, Rock);
    EXPECT_EQ(tile.overlay.getTexture(), &overlayA);
    EXPECT_TRUE(tile.raised);
    EXPECT_EQ(tile.base.getTexture(), &raisedBase);
}

TEST_F(SetTerrain, PlacementPutsBothShapesOnTheCellAtTileSize)
{
    EXPECT_EQ(tile.position, pixelPosition(3, 5));
    EXPECT_EQ(tile.base.getPosition(), tile.position);
    EXPECT_EQ(tile.overlay.getSize(), sf::Vector2f(layout().tileWidth, layout().tileHeight));
    EXPECT_EQ(tile.base.getTexture(), &flat);
    EXPECT_EQ(tile.overlay.getTexture(), nullptr);
}

} // namespace
