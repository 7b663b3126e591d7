/*
 * Checks that the store numbers distinct byte strings from zero in order of insertion, returns
 * nothing for one it already holds and gives each back by its number. One test uses a few awkward
 * strings, the other enough data to force growth. Each builds its own store.
 */
#include "levels/StateStore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(StateStore, NumbersNewStringsInOrderAndRefusesEqualOnes)
{
    StateStore store;
    EXPECT_EQ(store.insert("ab"), 0u);
    EXPECT_EQ(store.insert(std::string("a\0b", 3)), 1u);  // bytes, not C strings
    EXPECT_EQ(store.insert(""), 2u);
    EXPECT_EQ(store.insert("ab"), std::nullopt);
    EXPECT_EQ(store.insert(std::string("a\0b", 3)), std::nullopt);
    EXPECT_EQ(store.insert(""), std::nullopt);
    EXPECT_EQ(store.insert("a"), 3u);
    ASSERT_EQ(store.size(), 4u);
    EXPECT_EQ(store.at(0), "ab");
    EXPECT_EQ(store.at(1), std::string_view("a\0b", 3));
    EXPECT_EQ(store.at(2), "");
    EXPECT_EQ(store.at(3), "a");
}

TEST(StateStore, KeepsEveryStringThroughGrowthAndStringsLongerThanABlock)
{
    StateStore store;
    std::vector<std::string> kept;
    // 7919 and 200003 share no factor, so the 200000 remainders are distinct in scrambled order.
    // The largest product, about 1.58 billion, still fits a 32-bit int.
    for (int i = 0; i < 200000; ++i)
        kept.push_back("state " + std::to_string(i * 7919 % 200003));
    kept.push_back(std::string(3 << 20, 'x'));
    kept.push_back("after the long one");
    for (std::size_t i = 0; i < kept.size(); ++i)
        ASSERT_EQ(store.insert(kept[i]), i) << kept[i].substr(0, 20);
    // Reads back only after all insertions, so strings stored early must have survived the later
    // growth.
    for (std::size_t i = 0; i < kept.size(); ++i) {
        EXPECT_EQ(store.at(static_cast<std::uint32_t>(i)), kept[i]);
        EXPECT_EQ(store.insert(kept[i]), std::nullopt);
    }
    EXPECT_EQ(store.size(), kept.size());
    EXPECT_GE(store.bytesHeld(), (3u << 20) + 200000u * 10u);
}

} // namespace
