/*
 * Pins down the glide arithmetic: each step halves the remaining distance, and below a pixel it
 * snaps to the target. Being half a pixel off on both axes counts as arrived, a whole pixel does
 * not.
 */
#include "view/FieldGeometry.h"

#include <gtest/gtest.h>

namespace {

TEST(Glides, HalveTheDistanceThenSnap)
{
    sf::Vector2f position(100, 0);
    const float expected[] = {50, 25, 12.5f, 6.25f, 3.125f, 1.5625f, 0.78125f, 0};
    for (float distance : expected) {
        position = glideStep(position, {0, 0});
        EXPECT_FLOAT_EQ(position.x, distance);
    }
    EXPECT_TRUE(hasArrived(position, {0, 0}));
}

TEST(Glides, AThingMadeInPlaceDoesNotMove)
{
    EXPECT_EQ(glideStep({10, 20}, {10, 20}), sf::Vector2f(10, 20));
    EXPECT_FALSE(hasArrived({10, 20}, {10, 21}));
    EXPECT_TRUE(hasArrived({10, 20}, {10.5f, 20.5f}));
}

} // namespace
