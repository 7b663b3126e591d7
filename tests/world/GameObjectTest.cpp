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
    box.hold(std::make_unique<Sphere>(2, nullptr, sf::Vector2f(0, 40)));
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
        box.hold(std::move(c.load));
        EXPECT_EQ(box.type, c.expectedType);
        EXPECT_EQ(box.getGroup(), c.expectedGroup);
        ASSERT_NE(box.held, nullptr);
    }
}

TEST(Box, IgnoresBoatsAndSpawners)
{
    Box box(nullptr, {});
    box.hold(std::make_unique<Boat>(nullptr, sf::Vector2f()));
    box.hold(std::make_unique<Spawner>(nullptr, sf::Vector2f()));
    EXPECT_EQ(box.type, BoxKind);
    EXPECT_EQ(box.held, nullptr);
    EXPECT_EQ(box.getGroup(), 0);
}

TEST(Box, DropHeldLeavesAnEmptyPlainBox)
{
    Box box(nullptr, {});
    box.hold(std::make_unique<Monument>(2, nullptr, sf::Vector2f()));
    box.dropHeld();
    EXPECT_EQ(box.type, BoxKind);
    EXPECT_EQ(box.held, nullptr);
    EXPECT_EQ(box.getGroup(), 0);
}

TEST(GameObjectBase, HoldAndDropDoNothing)
{
    Sphere sphere(1, nullptr, {});
    sphere.hold(std::make_unique<Box>(nullptr, sf::Vector2f()));
    sphere.dropHeld();
    EXPECT_EQ(sphere.type, SphereKind);
    EXPECT_EQ(sphere.getGroup(), 1);
}

} // namespace
