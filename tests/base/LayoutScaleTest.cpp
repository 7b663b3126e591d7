/*
 * Checks the screen lengths derived from the size of the desktop. computeLayout measures width and
 * height against 1920 x 1080 and scales horizontal and vertical lengths by separate factors. The
 * later tests read the same lengths through desktopLayout() and through layout(), which takes its
 * size from the Headless that a Game is built with.
 */
#include "game/Game.h"
#include "base/LayoutScale.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

struct LayoutCase {
    float width, height;
    // The expected values are worked out by hand: for 1280 x 1024, sx is 1280 / 1920 = 2/3 and sy
    // is 1024 / 1080.
    float sx, sy, tileWidth, columnPitch, rowPitch, gridOriginX, gridOriginY, menuLeft;
};

class LayoutForDesktop : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(LayoutForDesktop, DerivesEveryLengthFromTheTwoFactors)
{
    const LayoutCase& c = GetParam();
    const LayoutScale s = computeLayout(c.width, c.height);
    EXPECT_FLOAT_EQ(s.W, c.width);
    EXPECT_FLOAT_EQ(s.H, c.height);
    EXPECT_FLOAT_EQ(s.sx, c.sx);
    EXPECT_FLOAT_EQ(s.sy, c.sy);
    EXPECT_FLOAT_EQ(s.tileWidth, c.tileWidth);
    EXPECT_FLOAT_EQ(s.tileHeight, 64.0f * c.sy);
    EXPECT_FLOAT_EQ(s.columnPitch, c.columnPitch);
    EXPECT_FLOAT_EQ(s.rowPitch, c.rowPitch);
    EXPECT_FLOAT_EQ(s.gridOriginX, c.gridOriginX);
    EXPECT_FLOAT_EQ(s.gridOriginY, c.gridOriginY);
    // The menu hangs on the middle of the screen, 500 scaled units to its left: 1920 / 2 - 500 =
    // 460.
    EXPECT_FLOAT_EQ(s.menuLeft, c.menuLeft);
    EXPECT_FLOAT_EQ(s.pickOffsetX, 5.0f * c.sx);
    EXPECT_FLOAT_EQ(s.pickOffsetY, 15.0f * c.sy);
    EXPECT_FLOAT_EQ(s.paletteLeft, 30.0f * c.sx);
    EXPECT_FLOAT_EQ(s.paletteStep, 60.0f * c.sx);
    EXPECT_FLOAT_EQ(s.paletteTop, 970.0f * c.sy);
}

INSTANTIATE_TEST_SUITE_P(
    Desktops, LayoutForDesktop,
    ::testing::Values(
        LayoutCase{1920, 1080, 1, 1, 64, 56, 36, -40, 50, 460},
        LayoutCase{2560, 1440, 4.0f / 3, 4.0f / 3, 256.0f / 3, 224.0f / 3, 48, -160.0f / 3, 200.0f / 3,
                   1280 - 2000.0f / 3},
        // Another aspect ratio stretches the tiles: nothing keeps it.
        LayoutCase{1280, 1024, 2.0f / 3, 1024.0f / 1080, 128.0f / 3, 112.0f / 3, 36 * 1024.0f / 1080,
                   -80.0f / 3, 50 * 1024.0f / 1080, 640 - 1000.0f / 3}));

TEST(Desktop2560x1440Layout, FollowsTheDesktopOfTheDisplay)
{
    // Holds only where the display's desktop is 2560 pixels wide; the pitch is then 56 * 4/3.
    EXPECT_FLOAT_EQ(desktopLayout().W, 2560.0f);
    EXPECT_FLOAT_EQ(desktopLayout().columnPitch, 224.0f / 3);
}

TEST(LayoutOfAGameWithoutWindow, ComesFromTheSizeItIsGiven)
{
    Headless small;
    small.width = 1280;
    small.height = 1024;
    const Game game(small);
    EXPECT_FLOAT_EQ(layout().W, 1280.0f);
    EXPECT_FLOAT_EQ(layout().sy, 1024.0f / 1080);
    // Positions are cut to whole pixels: x is 37.33 - 26.67 = 10.67, so 10, and y is 47.41, so 47.
    EXPECT_EQ(game.tileAt(1, 0).position, sf::Vector2f(std::trunc(56.0f * 2 / 3 - 40.0f * 2 / 3), std::trunc(50.0f * 1024 / 1080)));
    EXPECT_EQ(game.texture(Sprite::Box), nullptr);  // no pictures: no graphics context needed
}

} // namespace
