#include "world/Tile.h"

#include <gtest/gtest.h>

namespace {

TEST(SetTerrain, FlatCodeIsNeverRaised)
{
    Tile tile;
    setTerrain(tile, Plank, true);
    EXPECT_FALSE(tile.raised);
    EXPECT_EQ(tile.type, Plank);
}

TEST(SetTerrain, RaisedLiftKeepsItsFlag)
{
    Tile tile;
    setTerrain(tile, Lift, true);
    EXPECT_TRUE(tile.raised);
    EXPECT_EQ(tile.type, Lift);
}

TEST(SetTerrain, CodeZeroChangesOnlyTheHeight)
{
    Tile tile;
    setTerrain(tile, Rock, false);
    setTerrain(tile, None, true);
    EXPECT_EQ(tile.type, Rock);
    EXPECT_TRUE(tile.raised);
}

TEST(SetTerrain, ANewTerrainShowsAGoalOpenAgain)
{
    Tile tile;
    setTerrain(tile, Goal, false);
    tile.goalClosed = true;
    setTerrain(tile, None, true);
    EXPECT_TRUE(tile.goalClosed);
    setTerrain(tile, Goal, false);
    EXPECT_FALSE(tile.goalClosed);
}

TEST(BecomeTerrain, KeepsTheHeightButFlatCodesEndFlat)
{
    Tile tile;
    setTerrain(tile, Tree, true);
    becomeTerrain(tile, Ground);
    EXPECT_TRUE(tile.raised);
    becomeTerrain(tile, Water);
    EXPECT_FALSE(tile.raised);
}

} // namespace
