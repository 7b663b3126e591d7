/*
 * Renders a single frame of a small prepared level and compares parts of it, pixel by pixel, with
 * the sprites in the texture atlas. The fixture writes the level, loads the atlas, enters Play and
 * captures the frame before each test. A test then names a sprite and the point where it should
 * stand, and expects zero mismatches.
 */
#include "support/GameHarness.h"
#include "support/LevelBytes.h"
#include "support/OnDisplay.h"
#include "view/AtlasCells.h"

namespace {

class FramePixels : public WithPictures<GameHarness> {
protected:
    void prepareLevelFolder() override
    {
        writeLevel("1", LevelBytes("00a")
                            .set(17, 12, "00b")
                            .set(10, 10, "00c")
                            .set(12, 10, "00d")
                            .set(14, 10, "10z")
                            .set(16, 10, "00O"));
    }

    void SetUp() override
    {
        GameHarness::SetUp();
        ASSERT_TRUE(atlas.loadFromFile((sourceDir() / "assets" / "textures.png").string()));
        // Play is selected before the pass and the capture, so that the frame shows the field and
        // not the menu the game starts in.
        game->ui.screen = Play;
        pass();
        frame = drawnFrame();
    }

    // The opaque pixels of a sprite's upper middle, which neither the row
    // below nor the neighbours of the same row cover, appear unchanged at
    // the top-left point where the sprite was drawn (flipped when mirrored).
    int mismatchedPixels(Sprite sprite, sf::Vector2f drawnAt, bool mirrored = false) const
    {
        const AtlasCell& cell = atlasCell(sprite);
        int compared = 0, mismatched = 0;
        for (int y = 4; y < 30; ++y) {
            for (int x = 10; x < 54; ++x) {
                // Mirroring reads the atlas column from the other end: with cells 64 wide, x = 10
                // reads column 53.
                const int spriteX = mirrored ? atlasCellSize - 1 - x : x;
                const sf::Color expected = atlas.getPixel(cell.left + spriteX, cell.top + y);
                // Where the sprite is not fully opaque, the background shows through and the frame
                // cannot equal the atlas colour.
                if (expected.a != 255)
                    continue;
                ++compared;
                // The casts drop any fraction of the position. sf::Image::getPixel does not check
                // bounds, so the point plus 53 across and 29 down must lie inside the frame.
                const sf::Color actual = frame.getPixel(static_cast<unsigned>(drawnAt.x) + x,
                                                        static_cast<unsigned>(drawnAt.y) + y);
                mismatched += (actual.r != expected.r || actual.g != expected.g || actual.b != expected.b);
            }
        }
        // Without this floor a fully transparent atlas cell would compare nothing and pass with
        // zero mismatches.
        EXPECT_GT(compared, 50) << "sprite has too few opaque pixels to compare";
        return mismatched;
    }

    sf::Image atlas;
    sf::Image frame;
};

TEST_F(FramePixels, BasesShowTheirSprites)
{
    EXPECT_EQ(mismatchedPixels(Sprite::WaterBase, positionOf(6, 6)), 0);
    EXPECT_EQ(mismatchedPixels(Sprite::NormalBase, positionOf(10, 10)), 0);
    EXPECT_EQ(mismatchedPixels(Sprite::BorderBase, positionOf(5, 0)), 0);
}

TEST_F(FramePixels, OverlaysObjectsEnemiesAndThePlayerStandOnTheirCells)
{
    EXPECT_EQ(mismatchedPixels(Sprite::Tree, positionOf(12, 10)), 0);
    // The box is expected 7 pixels above the position of its cell.
    EXPECT_EQ(mismatchedPixels(Sprite::Box, positionOf(14, 10) - sf::Vector2f(0, 7)), 0);
    EXPECT_EQ(mismatchedPixels(Sprite::Player, positionOf(17, 12)), 0);
}

TEST_F(FramePixels, EnemyFacingThePlayerIsMirrored)
{
    // The enemy left of the player looks right: its sprite appears flipped.
    EXPECT_EQ(mismatchedPixels(Sprite::EnemyLand, positionOf(16, 10), true), 0);
}

} // namespace
