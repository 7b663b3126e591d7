#include "draw/FieldBatch.h"
#include "draw/FrameRenderer.h"
#include "draw/ScreenSprites.h"
#include "game/LevelInPlay.h"
#include "support/GameHarness.h"
#include "support/LevelBytes.h"
#include "support/OnDisplay.h"

#include <SFML/Graphics/RenderTexture.hpp>
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Empty when the two images are equal, else where they first differ and how
// many pixels do.
std::string differences(const sf::Image& actual, const sf::Image& expected)
{
    if (actual.getSize() != expected.getSize())
        return "sizes differ";
    const sf::Vector2u size = actual.getSize();
    int differing = 0;
    std::string first;
    for (unsigned y = 0; y < size.y; ++y)
        for (unsigned x = 0; x < size.x; ++x)
            if (actual.getPixel(x, y) != expected.getPixel(x, y) && differing++ == 0)
                first = " pixels differ, the first at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
    return differing == 0 ? std::string() : std::to_string(differing) + first;
}

// Every terrain flat and raised in the colour groups in turn, every object
// kind flat, raised and on plates, both enemy kinds on either side of the
// player, who stands on a raised cell. A plate of group 2 pressed by a Box
// opens the gates of group 2.
LevelBytes busyLevel()
{
    const std::string terrains = "acdefghijklmnopqrstuvwxy";
    const std::string objects = "zABCDEMFGHIJKLN";
    LevelBytes level("00a");
    for (std::size_t i = 0; i < terrains.size(); ++i) {
        const std::string group(1, static_cast<char>('0' + i % 3));
        level.set(2 + static_cast<int>(i), 2, "0" + group + terrains[i]);
        level.set(2 + static_cast<int>(i), 3, "1" + group + terrains[i]);
    }
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const std::string group(1, static_cast<char>('0' + (i + 1) % 3));
        level.set(2 + static_cast<int>(i), 5, "0" + group + objects[i]);
        level.set(2 + static_cast<int>(i), 6, "1" + group + objects[i]);
    }
    return level.set(17, 8, "10b")
        .set(3, 8, "00O")
        .set(4, 8, "00c")
        .set(5, 8, "00P")
        .set(7, 9, "10O")
        .set(28, 8, "00O")
        .set(30, 8, "00P")
        .set(26, 9, "10O")
        .set(3, 11, "02F")
        .set(5, 11, "02s")
        .set(7, 11, "12s")
        .set(9, 11, "00s")
        .set(11, 11, "10r")
        .set(13, 11, "00y")
        .set(15, 11, "10c")
        .set(17, 11, "00c");
}

bool mirrored(const Enemy& enemy) { return enemyMirrored(enemy); }

// Mid-glide, a sprite half a pixel off the grid has pixel centres right on
// texel boundaries. At 1920 x 1080 both paths compute those exactly and
// agree; on a scaled layout the sprite's size is inexact in floating point,
// and the side of a boundary such a pixel samples then rests on rounding that
// differs between a shape's own transform and a vertex array. Scaled layouts
// are therefore compared at rest.
struct FrameCase {
    float width, height;
    Screen screen;
    bool midGlide;
};

std::ostream& operator<<(std::ostream& out, const FrameCase& c)
{
    return out << c.width << "x" << c.height << " screen " << c.screen << (c.midGlide ? " mid-glide" : " at rest");
}

class BatchedFrame : public WithPictures<GameHarness>, public ::testing::WithParamInterface<FrameCase> {
protected:
    Headless setup() const override
    {
        Headless headless = WithPictures<GameHarness>::setup();
        headless.width = GetParam().width;
        headless.height = GetParam().height;
        return headless;
    }

    void prepareLevelFolder() override { writeLevel("1", busyLevel()); }

    // What no level file holds: a loaded lift, a Sanctuary hiding under a
    // Box, a Box coming down from a raised cell, an enemy and the player's
    // figure on their way, the hover highlight on a raised cell and every
    // item held.
    void addWhatOnlyPlayMakes()
    {
        placeBox({11, 11}, {11, 11}, false);
        placeBox({13, 11}, {13, 11}, false);
        placeBox({17, 11}, {16, 11}, true);
        stepTo(game->world.enemies.front(), 4, 8, false);
        game->view.field.markerPos = positionOf(16, 8);
        game->view.field.hoverPoint = standingPointOf(15, 11);
        game->world.items.fill(true);
    }

    void placeBox(Cell cell, Cell from, bool high)
    {
        game->world.tileAt(cell).object = makePlainObject(BoxKind, 0);
        game->output.objectArrives(cell, from, high, false);
    }

    // One pass leaves every glide half a pixel off; ten bring all to rest.
    void runPasses()
    {
        const int passes = GetParam().midGlide ? 1 : 10;
        for (int i = 0; i < passes; ++i)
            updateFieldMechanics(*game);
        ASSERT_TRUE(tile(game->world.playerCol, game->world.playerRow).raised);
        ASSERT_TRUE(std::any_of(game->world.enemies.begin(), game->world.enemies.end(), mirrored));
        ASSERT_FALSE(std::all_of(game->world.enemies.begin(), game->world.enemies.end(), mirrored));
        ASSERT_EQ(tile(5, 11).type, GateOpen);
        ASSERT_EQ(tile(9, 11).type, GateClosed);
        const Enemy& gliding = game->world.enemies.front();
        ASSERT_EQ(enemyPoint(game->view.field, gliding, game->layout) != enemyRestingPoint(gliding, game->layout),
                  GetParam().midGlide);
        ASSERT_EQ(game->view.field.markerPos == figureRestingPoint(game->world, game->layout), !GetParam().midGlide);
    }
};

TEST_P(BatchedFrame, MatchesTheFrameDrawnSpriteBySprite)
{
    game->ui.screen = GetParam().screen;
    addWhatOnlyPlayMakes();
    runPasses();

    const sf::Image batched = ::drawnFrame(*game, drawFrame);
    const sf::Image spriteBySprite = ::drawnFrame(*game, drawFrameSpriteBySprite);
    EXPECT_EQ(differences(batched, spriteBySprite), "");
}

INSTANTIATE_TEST_SUITE_P(
    EveryScreenOnTwoDesktops, BatchedFrame,
    ::testing::Values(FrameCase{1920, 1080, Play, true}, FrameCase{1920, 1080, Editor, true},
                      FrameCase{1920, 1080, MainMenu, true}, FrameCase{1920, 1080, Result, true},
                      FrameCase{1920, 1080, Play, false}, FrameCase{1280, 720, Play, false},
                      FrameCase{1280, 720, Editor, false}, FrameCase{1280, 720, MainMenu, false}));

// The harness's game has no pictures; the frames are drawn on the display.
class BatchedFrameWithoutPictures : public GameHarness {
protected:
    void prepareLevelFolder() override { writeLevel("1", busyLevel()); }
};

// Shapes without a texture show their plain fill colour, as they always did.
TEST_F(BatchedFrameWithoutPictures, DrawsThePlainShapesOfTheFrameDrawnSpriteBySprite)
{
    game->ui.screen = Play;
    updateFieldMechanics(*game);
    EXPECT_EQ(differences(drawnFrame(*game, drawFrame), drawnFrame(*game, drawFrameSpriteBySprite)), "");
}

class FieldBatchOfAtlasSprites : public WithPictures<GameHarness> {
protected:
    Headless setup() const override
    {
        Headless headless = WithPictures<GameHarness>::setup();
        headless.level.clear();
        return headless;
    }

};

TEST_F(FieldBatchOfAtlasSprites, GoOutInOneDrawCall)
{
    sf::RenderTexture target;
    target.create(64, 64);
    FieldBatch batch(target, game->view.pictures.get(), game->layout);
    EXPECT_EQ(batch.drawCalls(), 0u);
    for (int col = 0; col < gridColumns; ++col)
        for (int row = 0; row < gridRows; ++row)
            batch.add(PlacedSprite{baseSprite(game->world.tileAt(col, row), {col, row}), positionOf(col, row)});
    batch.add({Sprite::Box, {0, 0}});
    batch.add(figure(*game));
    EXPECT_EQ(batch.drawCalls(), 1u);
}

TEST_F(FieldBatchOfAtlasSprites, OverlapInTheOrderTheyCame)
{
    const std::vector<PlacedSprite> sprites = {
        {Sprite::Tree, {0, 0}}, {Sprite::EnemyLand, {20, 10}, true}, {Sprite::Rock, {30, 20}},
        {Sprite::Sphere2, {50, 40}}, {Sprite::Box, {60, 50}},
    };
    const auto drawn = [&](bool batched) {
        sf::RenderTexture target;
        target.create(160, 160);
        target.clear(sf::Color::Blue);
        FieldBatch batch(target, game->view.pictures.get(), game->layout);
        for (const PlacedSprite& sprite : sprites) {
            if (batched)
                batch.add(sprite);
            else
                drawSpriteAlone(target, game->view.pictures.get(), game->layout, sprite);
        }
        batch.flush();
        target.display();
        return target.getTexture().copyToImage();
    };
    EXPECT_EQ(differences(drawn(true), drawn(false)), "");
}

} // namespace
