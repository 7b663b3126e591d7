#include "world/Enemy.h"

#include "world/HexDirection.h"
#include "world/Tile.h"

#include <gtest/gtest.h>

namespace {

TEST(Enemy, NewEnemyStandsStillOnItsCell)
{
    const Enemy e = makeEnemy(nullptr, 5, 4, true, false, true);
    EXPECT_EQ(e.col, 5);
    EXPECT_EQ(e.prevCol, 5);
    EXPECT_EQ(e.prevRow, 4);
    EXPECT_FALSE(e.moving);
    EXPECT_TRUE(e.water);
    EXPECT_EQ(e.pos, pixelPosition(5, 4) - sf::Vector2f(0, 7));
    EXPECT_EQ(e.shape.getPosition(), e.pos);
    EXPECT_FALSE(isMirrored(e.shape));
}

TEST(Enemy, MirroredArgumentOverridesTheFirstStep)
{
    const Enemy e = makeEnemy(nullptr, 0, 0, false, true, false);
    EXPECT_TRUE(isMirrored(e.shape));
    EXPECT_FLOAT_EQ(e.shape.getOrigin().x, 64.0f);
}

TEST(Enemy, FacingFollowsTheStepDirection)
{
    struct Case {
        int direction;
        bool startMirrored;
        bool expectMirrored;
    };
    const Case cases[] = {
        {Right, false, true},    {UpRight, false, true}, {DownRight, false, true},
        {Left, true, false},     {UpLeft, true, false},  {DownLeft, true, false},
    };
    for (int row : {4, 5}) {
        for (const Case& c : cases) {
            Enemy e = makeEnemy(nullptr, 10, row, false, c.startMirrored, false);
            const Cell next = neighbour(10, row, c.direction);
            stepTo(e, next.col, next.row, false);
            EXPECT_EQ(isMirrored(e.shape), c.expectMirrored) << "row " << row << " direction " << c.direction;
            EXPECT_EQ(e.prevCol, 10);
            EXPECT_EQ(e.prevRow, row);
            EXPECT_TRUE(e.moving);
        }
    }
}

TEST(Enemy, AJumpKeepsTheFacing)
{
    for (bool mirrored : {false, true}) {
        Enemy e = makeEnemy(nullptr, 10, 10, false, mirrored, false);
        stepTo(e, 20, 3, true);
        EXPECT_EQ(isMirrored(e.shape), mirrored);
        EXPECT_EQ(e.target, pixelPosition(20, 3) - sf::Vector2f(0, 7));
        stepTo(e, 20, 3, false);  // staying put
        EXPECT_EQ(isMirrored(e.shape), mirrored);
    }
}

TEST(Enemy, FacesThePlayer)
{
    EXPECT_TRUE(facesPlayerMirrored(3, 5, 4));
    EXPECT_TRUE(facesPlayerMirrored(4, 6, 4));
    EXPECT_FALSE(facesPlayerMirrored(4, 5, 4));
    EXPECT_FALSE(facesPlayerMirrored(5, 6, 4));
}

} // namespace
