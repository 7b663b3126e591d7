/*
 * Checks the rules for making objects and for loading and emptying boxes. A loaded box is a single
 * object: hold folds the load's kind into the box's type and its group into the box's group, and
 * dropHeld turns both back. Each refusal is checked for its result and for leaving the object
 * unchanged.
 */
#include "world/GameObject.h"

#include <gtest/gtest.h>

namespace {

TEST(GameObjects, PlainKindsKeepAGroupOnlyForSpheresAndMonuments)
{
    EXPECT_EQ(makePlainObject(SphereKind, 2), (GameObject{SphereKind, 2}));
    EXPECT_EQ(makePlainObject(MonumentKind, 1), (GameObject{MonumentKind, 1}));
    // The group passed in is 2, but a box made this way must come out with group 0.
    EXPECT_EQ(makePlainObject(BoxKind, 2), (GameObject{BoxKind, 0}));
    EXPECT_EQ(makePlainObject(BoatKind, 2), (GameObject{BoatKind, 0}));
    EXPECT_EQ(makePlainObject(SpawnerKind, 1), (GameObject{SpawnerKind, 0}));
    // A loaded box is not a plain kind, so the result converts to false; a box gets its load
    // through hold.
    EXPECT_FALSE(makePlainObject(BoxWithSphere, 1));
}

TEST(Box, HoldsBoxesSpheresAndMonuments)
{
    struct Case {
        GameObject load;
        int expectedType;
        int expectedGroup;
    };
    const Case cases[] = {
        {makePlainObject(BoxKind, 0), BoxWithBox, 0},
        {makePlainObject(SphereKind, 2), BoxWithSphere, 2},
        {makePlainObject(MonumentKind, 1), BoxWithMonument, 1},
    };
    for (const Case& c : cases) {
        GameObject box = makePlainObject(BoxKind, 0);
        EXPECT_TRUE(hold(box, c.load));
        EXPECT_EQ(box.type, c.expectedType);
        EXPECT_EQ(box.getGroup(), c.expectedGroup);
        // carriedKind undoes the folding: BoxWithSphere gives back SphereKind.
        EXPECT_EQ(carriedKind(box.type), c.load.type);
    }
}

TEST(Box, RefusedObjectsLeaveTheBoxAsItWas)
{
    GameObject box = makePlainObject(BoxKind, 0);
    EXPECT_FALSE(hold(box, makePlainObject(BoatKind, 0)));
    EXPECT_FALSE(hold(box, makePlainObject(SpawnerKind, 0)));
    EXPECT_EQ(box.type, BoxKind);
    EXPECT_EQ(box.getGroup(), 0);
}

TEST(Box, ALoadedBoxRefusesASecondLoadAndKeepsItsFirst)
{
    GameObject box = makePlainObject(BoxKind, 0);
    ASSERT_TRUE(hold(box, makePlainObject(SphereKind, 1)));
    // The second load differs in both kind and group, so overwriting either one would show below.
    EXPECT_FALSE(hold(box, makePlainObject(MonumentKind, 2)));
    EXPECT_EQ(box.type, BoxWithSphere);
    EXPECT_EQ(box.getGroup(), 1);
}

TEST(Box, DropHeldLeavesAnEmptyPlainBox)
{
    GameObject box = makePlainObject(BoxKind, 0);
    ASSERT_TRUE(hold(box, makePlainObject(MonumentKind, 2)));
    dropHeld(box);
    EXPECT_EQ(box.type, BoxKind);
    EXPECT_EQ(box.getGroup(), 0);
}

TEST(GameObjectBase, HoldAndDropDoNothingOnOtherKinds)
{
    // Group 1 is used because a drop that wrongly cleared the group would go unnoticed with 0.
    GameObject sphere = makePlainObject(SphereKind, 1);
    EXPECT_FALSE(hold(sphere, makePlainObject(BoxKind, 0)));
    dropHeld(sphere);
    EXPECT_EQ(sphere.type, SphereKind);
    EXPECT_EQ(sphere.getGroup(), 1);
}

} // namespace
