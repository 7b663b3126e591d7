#include "world/GameObject.h"

#include <gtest/gtest.h>

namespace {

TEST(GameObjects, GlideHalvesTheDistanceThenSnaps)
{
    Box box(nullptr, {100, 0});
    const float expected[] = {50, 25, 12.5f, 6.25f, 3.125f, 1.5625f, 0.78125f, 0};
    for (float distance : expected) {
        box.glideTo({0, 0});
        EXPECT_FLOAT_EQ(box.pos.x, distance);
        EXPECT_EQ(box.shape.getPosition(), box.pos);
    }
}

TEST(GameObjects, MadeInPlaceDoesNotGlide)
{
    Sphere sphere(1, nullptr, {10, 20});
    sphere.glideTo({10, 20});
    EXPECT_EQ(sphere.pos, sf::Vector2f(10, 20));
}

TEST(GameObjects, LoadHeadsAboveTheBoxTarget)
{
    Box box(nullptr, {0, 40});
    std::unique_ptr<GameObject> sphere = std::make_unique<Sphere>(2, nullptr, sf::Vector2f(0, 40));
    ASSERT_TRUE(box.hold(sphere));
    for (int frame = 0; frame < 10; ++frame)
        box.glideTo({0, 40});
    EXPECT_EQ(box.held->pos, sf::Vector2f(0, 33));
}

TEST(Box, HoldsBoxesSpheresAndMonuments)
{
    struct Case {
        std::unique_ptr<GameObject> load;
        int expectedType;
        int expectedGroup;
    };
    Case cases[3];
    cases[0] = {std::make_unique<Box>(nullptr, sf::Vector2f()), BoxWithBox, 0};
    cases[1] = {std::make_unique<Sphere>(2, nullptr, sf::Vector2f()), BoxWithSphere, 2};
    cases[2] = {std::make_unique<Monument>(1, nullptr, sf::Vector2f()), BoxWithMonument, 1};
    for (Case& c : cases) {
        Box box(nullptr, {});
        EXPECT_TRUE(box.hold(c.load));
        EXPECT_EQ(c.load, nullptr);
        EXPECT_EQ(box.type, c.expectedType);
        EXPECT_EQ(box.getGroup(), c.expectedGroup);
        ASSERT_NE(box.held, nullptr);
    }
}

TEST(Box, RefusedObjectsStayWithTheCaller)
{
    Box box(nullptr, {});
    std::unique_ptr<GameObject> boat = std::make_unique<Boat>(nullptr, sf::Vector2f());
    std::unique_ptr<GameObject> spawner = std::make_unique<Spawner>(nullptr, sf::Vector2f());
    EXPECT_FALSE(box.hold(boat));
    EXPECT_FALSE(box.hold(spawner));
    ASSERT_NE(boat, nullptr);
    ASSERT_NE(spawner, nullptr);
    EXPECT_EQ(boat->type, BoatKind);
    EXPECT_EQ(box.type, BoxKind);
    EXPECT_EQ(box.held, nullptr);
    EXPECT_EQ(box.getGroup(), 0);
}

TEST(Box, ALoadedBoxRefusesASecondLoadAndKeepsItsFirst)
{
    Box box(nullptr, {});
    std::unique_ptr<GameObject> first = std::make_unique<Sphere>(1, nullptr, sf::Vector2f());
    std::unique_ptr<GameObject> second = std::make_unique<Monument>(2, nullptr, sf::Vector2f());
    ASSERT_TRUE(box.hold(first));
    EXPECT_FALSE(box.hold(second));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(box.type, BoxWithSphere);
    EXPECT_EQ(box.getGroup(), 1);
}

TEST(Box, DropHeldLeavesAnEmptyPlainBox)
{
    Box box(nullptr, {});
    std::unique_ptr<GameObject> monument = std::make_unique<Monument>(2, nullptr, sf::Vector2f());
    ASSERT_TRUE(box.hold(monument));
    box.dropHeld();
    EXPECT_EQ(box.type, BoxKind);
    EXPECT_EQ(box.held, nullptr);
    EXPECT_EQ(box.getGroup(), 0);
}

TEST(GameObjectBase, HoldAndDropDoNothing)
{
    Sphere sphere(1, nullptr, {});
    std::unique_ptr<GameObject> box = std::make_unique<Box>(nullptr, sf::Vector2f());
    EXPECT_FALSE(sphere.hold(box));
    EXPECT_NE(box, nullptr);
    sphere.dropHeld();
    EXPECT_EQ(sphere.type, SphereKind);
    EXPECT_EQ(sphere.getGroup(), 1);
}

} // namespace
