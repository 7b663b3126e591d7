#include "base/Random.h"

#include <gtest/gtest.h>

namespace {

TEST(Random15, ReproducesTheClassicGeneratorSequence)
{
    // The first values of the portable C library generator after seed 1.
    Random15 random;
    random.seed(1);
    EXPECT_EQ(random.next(), 16838);
    EXPECT_EQ(random.next(), 5758);
    EXPECT_EQ(random.next(), 10113);
}

TEST(Random15, SameSeedSameSequenceAndStateCanBeCopied)
{
    Random15 random;
    random.seed(42);
    random.next();
    const Random15 saved = random;
    const int a = random.next();
    const int b = random.next();
    random = saved;
    EXPECT_EQ(random.next(), a);
    EXPECT_EQ(random.next(), b);
}

TEST(Random15, TwoGeneratorsDrawApart)
{
    Random15 first;
    Random15 second;
    first.seed(7);
    second.seed(7);
    const int drawn = first.next();
    first.next();
    EXPECT_EQ(second.next(), drawn);
}

} // namespace
