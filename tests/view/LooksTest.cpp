/*
 * Checks which sprites a cell is made of, in what order and where they land in the window. The
 * CellLooks tests set up a single tile, or an enemy on it, and collect what forEachCellSprite
 * emits: the base first, then the terrain's overlay if it shows, then what stands there. Other
 * tests call the sprite choosers for overlays, objects and palette entries directly. Positions are
 * compared with pixelPosition, whose own values are fixed by the first two tests.
 */
#include "view/FieldView.h"

#include <gtest/gtest.h>

namespace {

const LayoutScale designSize = computeLayout(1920.0f, 1080.0f);
const LayoutScale largeDesktop = computeLayout(2560.0f, 1440.0f);

// At this size columns are 56 pixels apart and rows 36, and odd rows are shifted right by 28. Cell
// (34, 23) is therefore at -40 + 34 * 56 + 28 = 1892 and 50 + 23 * 36 = 878.
TEST(PixelPosition, CornerCellsOnTheDesignDesktop)
{
    EXPECT_EQ(pixelPosition(designSize, 0, 0), sf::Vector2f(-40, 50));
    EXPECT_EQ(pixelPosition(designSize, 0, 1), sf::Vector2f(-12, 86));
    EXPECT_EQ(pixelPosition(designSize, 34, 0), sf::Vector2f(1864, 50));
    EXPECT_EQ(pixelPosition(designSize, 0, 23), sf::Vector2f(-12, 878));
    EXPECT_EQ(pixelPosition(designSize, 34, 23), sf::Vector2f(1892, 878));
}

TEST(PixelPosition, TruncatesAtEachStepOnALargerDesktop)
{
    // 33 * 74.67 - 53.33 = 2410.67 -> 2410; + 37.33 -> 2447; 23 * 48 + 66.67 -> 1170
    EXPECT_EQ(pixelPosition(largeDesktop, 33, 23), sf::Vector2f(2447, 1170));
    // An even row has no sideways shift: 74.67 - 53.33 = 21.33 becomes 21, and 2 * 48 + 66.67 =
    // 162.67 becomes 162.
    EXPECT_EQ(pixelPosition(largeDesktop, 1, 2), sf::Vector2f(21, 162));
}

// One cell of a world, as the frame draws it.
class CellLooks : public ::testing::Test {
protected:
    std::vector<PlacedSprite> sprites() const
    {
        std::vector<PlacedSprite> drawn;
        // Keeps the sprites in the order they are emitted, which the tests rely on when they index
        // the result.
        forEachCellSprite(view, world, designSize, cell, [&](const PlacedSprite& sprite) { drawn.push_back(sprite); });
        return drawn;
    }
    Tile& tile() { return world.tileAt(cell); }
    sf::Vector2f position() const { return pixelPosition(designSize, cell); }

    World world;
    FieldView view;
    const Cell cell{3, 5};
};

TEST_F(CellLooks, FlatCodeStandsOnTheFlatBase)
{
    // The raised flag is set here too, yet a plank is expected on the water base and without the
    // 7-pixel offset.
    setTerrain(tile(), Plank, true);
    const std::vector<PlacedSprite> drawn = sprites();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].sprite, Sprite::WaterBase);
    EXPECT_EQ(drawn[0].position, position());
    EXPECT_EQ(drawn[1].sprite, Sprite::Plank);
    EXPECT_EQ(drawn[1].position, position());
}

TEST_F(CellLooks, RaisedCodeStandsSevenPixelsHigher)
{
    setTerrain(tile(), Tree, true);
    const std::vector<PlacedSprite> drawn = sprites();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].sprite, Sprite::RaisedBase);
    // Only the overlay is checked for the offset; the base shows the height through its own
    // sprite.
    EXPECT_EQ(drawn[1].position, position() - sf::Vector2f(0, 7));
}

// The same raised tile looks different depending on its load. Empty, it keeps the low position;
// with a box, both the lift and the box move up 7 pixels. The base stays the normal one in either
// case.
TEST_F(CellLooks, RaisedLiftIsDrawnLowUntilSomethingStandsOnIt)
{
    setTerrain(tile(), Lift, true);
    std::vector<PlacedSprite> drawn = sprites();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].sprite, Sprite::NormalBase);
    EXPECT_EQ(drawn[1].sprite, Sprite::LiftEmpty);
    EXPECT_EQ(drawn[1].position, position());
    tile().object = makePlainObject(BoxKind, 0);
    drawn = sprites();
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[0].sprite, Sprite::NormalBase);
    EXPECT_EQ(drawn[1].sprite, Sprite::LiftLoaded);
    EXPECT_EQ(drawn[1].position, position() - sf::Vector2f(0, 7));
    EXPECT_EQ(drawn[2].position, position() - sf::Vector2f(0, 7));
}

TEST_F(CellLooks, CodeZeroChangesOnlyHeightAndBase)
{
    setTerrain(tile(), Rock, false);
    // None leaves the rock from the line above in place and changes only the height, hence the
    // raised base under an unchanged overlay.
    setTerrain(tile(), None, true);
    const std::vector<PlacedSprite> drawn = sprites();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].sprite, Sprite::RaisedBase);
    EXPECT_EQ(drawn[1].sprite, Sprite::Rock);
}

TEST_F(CellLooks, ACellNeverGivenATerrainShowsOnlyTheFlatBaseAtTileSize)
{
    const std::vector<PlacedSprite> drawn = sprites();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].sprite, Sprite::WaterBase);
    EXPECT_EQ(drawn[0].position, position());
    // The transform maps the sprite's own coordinates to the window, so the far corner of a tile
    // must land 64 pixels right of and below its position.
    const sf::Transform toWindow = placedTransform(drawn[0], designSize);
    EXPECT_EQ(toWindow.transformPoint(designSize.tileWidth, designSize.tileHeight), position() + sf::Vector2f(64, 64));
    // The same tile copied to column 0 gets another base, so the choice depends on the cell as
    // well as on the tile.
    world.tileAt(0, 5) = tile();
    EXPECT_EQ(baseSprite(world.tileAt(0, 5), {0, 5}), Sprite::BorderBase);
}

// Group 7 has no plate of its own and falls back to group 0. The open gate and the tree look the
// same whatever group they carry.
TEST_F(CellLooks, GroupedTerrainsShowTheirGroupAndOthersGroupZero)
{
    struct Case {
        int terrain;
        int group;
        Sprite expected;
    };
    const Case cases[] = {
        {PressurePlate, 2, Sprite::Plate2}, {Portal, 1, Sprite::Portal1},    {GateClosed, 2, Sprite::Gate2},
        {Receptacle, 0, Sprite::Receptacle0}, {Painter, 1, Sprite::Painter1}, {OneWay, 2, Sprite::OneWay2},
        {PressurePlate, 7, Sprite::Plate0}, {GateOpen, 2, Sprite::GateOpen},  {Tree, 2, Sprite::Tree},
    };
    for (const Case& c : cases) {
        tile().type = static_cast<std::uint8_t>(c.terrain);
        tile().group = static_cast<std::int8_t>(c.group);
        EXPECT_EQ(overlaySprite(tile()), c.expected) << c.terrain << " group " << c.group;
    }
}

TEST_F(CellLooks, ObjectsShowTheirKindGroupAndLoad)
{
    setTerrain(tile(), Water, false);
    tile().object = makePlainObject(SpawnerKind, 0);
    // The spawner's look follows the terrain beneath it. The object stays on the tile when the
    // terrain is set again, so only the ground changes between the two checks.
    EXPECT_EQ(objectSprite(tile()), Sprite::SpawnerWater);
    setTerrain(tile(), Ground, false);
    EXPECT_EQ(objectSprite(tile()), Sprite::SpawnerLand);
    tile().object = makePlainObject(BoxKind, 0);
    ASSERT_TRUE(hold(tile().object, makePlainObject(MonumentKind, 2)));
    const std::vector<PlacedSprite> drawn = sprites();
    // Base, box and load make three sprites, since plain ground adds no overlay. The load sits 7
    // pixels above the box although the tile itself is not raised.
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[1].sprite, Sprite::Box);
    EXPECT_EQ(drawn[2].sprite, Sprite::Monument2);
    EXPECT_EQ(drawn[2].position, position() - sf::Vector2f(0, 7));
}

TEST_F(CellLooks, SanctuaryHidesUnderWhatStandsOnIt)
{
    setTerrain(tile(), Sanctuary, false);
    EXPECT_TRUE(showsOverlay(tile()));
    tile().object = makePlainObject(BoatKind, 0);
    EXPECT_FALSE(showsOverlay(tile()));
}

TEST_F(CellLooks, EnemiesFacingRightAreMirroredAboutTheirOwnMiddle)
{
    world.enemies.push_back(makeEnemy(cell.col, cell.row, false, Facing::Right, true));
    const std::vector<PlacedSprite> drawn = sprites();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[1].sprite, Sprite::EnemyWater);
    EXPECT_TRUE(drawn[1].mirrored);
    const sf::Transform toWindow = placedTransform(drawn[1], designSize);
    // Mirroring swaps the left and right edges within the same 64 pixels: local x 0 lands at 64
    // and local x 64 at 0. Flipping about the left edge instead would push the enemy out into the
    // neighbouring cell.
    EXPECT_EQ(toWindow.transformPoint(0, 0), position() + sf::Vector2f(64, 0));
    EXPECT_EQ(toWindow.transformPoint(64, 0), position());
}

// Water and ground have no overlay and are represented by their bases. Gates, spheres and
// monuments follow the chosen group, while spawner and enemy show their land form even with group
// 2.
TEST(PaletteLooks, EntriesShowWhatTheirBrushPlacesInTheGroup)
{
    EXPECT_EQ(paletteSprite(PlayerEntry, 1), Sprite::Player);
    EXPECT_EQ(paletteSprite(Water, 1), Sprite::WaterBase);
    EXPECT_EQ(paletteSprite(Ground, 1), Sprite::NormalBase);
    EXPECT_EQ(paletteSprite(Goal, 1), Sprite::Goal);
    EXPECT_EQ(paletteSprite(Lift, 1), Sprite::LiftLoaded);
    EXPECT_EQ(paletteSprite(GateClosed, 1), Sprite::Gate1);
    EXPECT_EQ(paletteSprite(SphereEntry, 2), Sprite::Sphere2);
    EXPECT_EQ(paletteSprite(MonumentEntry, 2), Sprite::Monument2);
    EXPECT_EQ(paletteSprite(SpawnerEntry, 2), Sprite::SpawnerLand);
    EXPECT_EQ(paletteSprite(EnemyEntry, 2), Sprite::EnemyLand);
    EXPECT_EQ(itemSprite(Sword), Sprite::SwordPickup);
    EXPECT_EQ(itemSprite(TrapItem), Sprite::TrapClosed);
}

} // namespace
