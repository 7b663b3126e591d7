/*
 * Checks the neighbour, opposite and clamping rules of a hex grid whose odd rows are shifted to
 * the right.
 */
#include "world/HexDirection.h"

#include <gtest/gtest.h>

namespace {

TEST(HexDirection, NeighboursDependOnRowParity)
{
    // UpLeft from column 5 lands in column 4 on even row 4, but stays in column 5 on odd row 5.
    EXPECT_EQ(neighbour(5, 4, UpLeft), (Cell{4, 3}));
    EXPECT_EQ(neighbour(5, 5, UpLeft), (Cell{5, 4}));
    EXPECT_EQ(neighbour(5, 4, UpRight), (Cell{5, 3}));
    EXPECT_EQ(neighbour(5, 5, UpRight), (Cell{6, 4}));
    EXPECT_EQ(neighbour(5, 4, DownRight), (Cell{5, 5}));
    EXPECT_EQ(neighbour(5, 5, DownLeft), (Cell{5, 6}));
    EXPECT_EQ(neighbour(5, 5, Left), (Cell{4, 5}));
    EXPECT_EQ(neighbour(5, 5, Right), (Cell{6, 5}));
}

TEST(HexDirection, OppositePairs)
{
    EXPECT_EQ(oppositeDirection(UpLeft), DownRight);
    EXPECT_EQ(oppositeDirection(UpRight), DownLeft);
    EXPECT_EQ(oppositeDirection(Right), Left);
    EXPECT_EQ(oppositeDirection(Left), Right);
}

TEST(HexDirection, ClampKeepsMovesOffTheBorderRing)
{
    EXPECT_EQ(clampToField({0, 0}), (Cell{1, 1}));
    // The outermost columns 0 and 34 and rows 0 and 23 are pulled one cell inward.
    EXPECT_EQ(clampToField({34, 23}), (Cell{33, 22}));
    EXPECT_EQ(clampToField({12, 7}), (Cell{12, 7}));
}

} // namespace
