/*
 * Checks how an enemy record is created, moved, turned and looked up. Most cases build a fresh
 * enemy with makeEnemy, change it through stepTo and read its fields back. The facing cases lean
 * on the hex grid: neighbour supplies real adjacent cells, so they also depend on its row parity
 * rule.
 */
#include "world/Enemy.h"

#include "world/HexDirection.h"

#include <gtest/gtest.h>

namespace {

TEST(Enemy, NewEnemyStandsStillOnItsCell)
{
    const Enemy e = makeEnemy(5, 4, true, Facing::Left, true);
    EXPECT_EQ(e.col, 5);
    EXPECT_EQ(e.row, 4);
    EXPECT_EQ(e.prevCol, 5);
    EXPECT_EQ(e.prevRow, 4);
    EXPECT_TRUE(e.raised);
    EXPECT_TRUE(e.water);
    EXPECT_EQ(e.facing, Facing::Left);
}

TEST(Enemy, FacingFollowsTheStepDirection)
{
    struct Case {
        int direction;
        Facing start;
        Facing expected;
    };
    const Case cases[] = {
        {Right, Facing::Left, Facing::Right},    {UpRight, Facing::Left, Facing::Right},
        {DownRight, Facing::Left, Facing::Right}, {Left, Facing::Right, Facing::Left},
        {UpLeft, Facing::Right, Facing::Left},    {DownLeft, Facing::Right, Facing::Left},
    };
    // Both parities are needed because a diagonal step may keep the column: UpRight from (10, 4)
    // gives (10, 3), and UpLeft from (10, 5) gives (10, 4).
    for (int row : {4, 5}) {
        for (const Case& c : cases) {
            Enemy e = makeEnemy(10, row, false, c.start, false);
            const Cell next = neighbour(10, row, c.direction);
            stepTo(e, next.col, next.row, false);
            EXPECT_EQ(e.facing, c.expected) << "row " << row << " direction " << c.direction;
            EXPECT_EQ(e.prevCol, 10);
            EXPECT_EQ(e.prevRow, row);
            EXPECT_EQ(e.col, next.col);
            EXPECT_EQ(e.row, next.row);
        }
    }
}

TEST(Enemy, AJumpKeepsTheFacing)
{
    for (Facing facing : {Facing::Left, Facing::Right}) {
        Enemy e = makeEnemy(10, 10, false, facing, false);
        // The column grows by 10 here, yet an enemy facing left must not turn, since the target is
        // no neighbour.
        stepTo(e, 20, 3, true);
        EXPECT_EQ(e.facing, facing);
        EXPECT_TRUE(e.raised);
        stepTo(e, 20, 3, false);  // staying put
        EXPECT_EQ(e.facing, facing);
    }
}

TEST(Enemy, FacesThePlayer)
{
    // When the first and last arguments are equal, the row decides: 4 against 4 gives Right in row
    // 6 but Left in row 5.
    EXPECT_EQ(facingTowardPlayer(3, 5, 4), Facing::Right);
    EXPECT_EQ(facingTowardPlayer(4, 6, 4), Facing::Right);
    EXPECT_EQ(facingTowardPlayer(4, 5, 4), Facing::Left);
    EXPECT_EQ(facingTowardPlayer(5, 6, 4), Facing::Left);
}

TEST(EnemyList, EveryEnemyAddedGetsANumberNoneBeforeItHad)
{
    EnemyList enemies;
    enemies.push_back(makeEnemy(1, 1, false, Facing::Left, false));
    enemies.push_back(makeEnemy(1, 1, false, Facing::Left, false));
    // Copied before the erase, which moves this enemy to the front.
    const std::uint32_t second = enemies.back().id;
    enemies.erase(enemies.begin());
    // The list is back to one entry, so a number taken from its size could repeat one already
    // given out.
    enemies.push_back(makeEnemy(2, 2, false, Facing::Left, false));
    EXPECT_EQ(enemies.front().id, second);
    EXPECT_GT(enemies.back().id, second);
    EXPECT_EQ(firstEnemyOn(enemies, 2, 2)->id, enemies.back().id);
    EXPECT_TRUE(enemyStandsOn(enemies, 1, 1));
    EXPECT_FALSE(enemyStandsOn(enemies, 3, 3));
}

} // namespace
