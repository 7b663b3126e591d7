/*
 * Pins random15 to a known sequence and shows that one 32-bit value is enough to save and replay
 * it.
 */
#include "base/Random.h"

#include <gtest/gtest.h>

namespace {

TEST(Random15, ReproducesTheClassicGeneratorSequence)
{
    // The first values of the portable C library generator after seed 1.
    random15::seed(1);
    EXPECT_EQ(random15::next(), 16838);
    EXPECT_EQ(random15::next(), 5758);
    EXPECT_EQ(random15::next(), 10113);
}

TEST(Random15, SameSeedSameSequenceAndStateCanBeCopied)
{
    random15::seed(42);
    // One draw first, so that the state is saved in mid-sequence.
    random15::next();
    const std::uint32_t saved = random15::state();
    const int a = random15::next();
    const int b = random15::next();
    random15::setState(saved);
    EXPECT_EQ(random15::next(), a);
    EXPECT_EQ(random15::next(), b);
}

} // namespace
