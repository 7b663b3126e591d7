/*
 * Checks a store that numbers distinct byte strings from 0 in the order they first arrive and
 * finds them again by content. Each new string also keeps the number of a parent and a letter, so
 * the way to it can be followed back. The later tests drive the store through growth, past a very
 * long string and up to a bound in bytes, where it refuses new strings but still knows the old
 * ones.
 */
#include "base/StateStore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Insertion = StateStore::Insertion;

TEST(StateStore, NumbersNewStringsInOrderAndKnowsEqualOnes)
{
    StateStore store;
    EXPECT_EQ(store.find("ab"), std::nullopt);
    EXPECT_EQ(store.insert("ab"), Insertion::Added);
    EXPECT_EQ(store.insert(std::string("a\0b", 3), 0, 'd'), Insertion::Added);  // bytes, not C strings
    // The empty string is a string like any other and takes number 2.
    EXPECT_EQ(store.insert("", 1, 'X'), Insertion::Added);
    // "ab" already has number 0, so the parent 2 and the letter given here are dropped.
    EXPECT_EQ(store.insert("ab", 2, 'e'), Insertion::Known);
    EXPECT_EQ(store.insert(std::string("a\0b", 3)), Insertion::Known);
    EXPECT_EQ(store.insert(""), Insertion::Known);
    EXPECT_EQ(store.insert("a", 1, 'w'), Insertion::Added);
    ASSERT_EQ(store.size(), 4u);
    EXPECT_EQ(store.at(0), "ab");
    EXPECT_EQ(store.at(1), std::string_view("a\0b", 3));
    EXPECT_EQ(store.at(2), "");
    EXPECT_EQ(store.at(3), "a");
    // How each was first reached; a known string changes nothing.
    EXPECT_EQ(store.parentOf(2), 1u);
    EXPECT_EQ(store.letterOf(2), 'X');
    // Number 0 came without a parent and reads back 0, its own number, so a walk up the parents
    // has to stop there.
    EXPECT_EQ(store.parentOf(0), 0u);
    EXPECT_EQ(store.letterOf(3), 'w');
    // Found by its bytes, under the number it came with.
    EXPECT_EQ(store.find(std::string("a\0b", 3)), 1u);
    EXPECT_EQ(store.find(""), 2u);
    EXPECT_EQ(store.find("abc"), std::nullopt);
}

TEST(StateStore, KeepsEveryStringThroughGrowthAndStringsLongerThanABlock)
{
    StateStore store;
    std::vector<std::string> kept;
    // 7919 and 200003 have no common factor, so the remainders differ for all i below 200003 and
    // no string comes twice. The largest product, about 1.58 billion, still fits an int.
    for (int i = 0; i < 200000; ++i)
        kept.push_back("state " + std::to_string(i * 7919 % 200003));
    kept.push_back(std::string(3 << 20, 'x'));
    kept.push_back("after the long one");
    // i / 2 is never larger than i, so a parent is never numbered after its child.
    for (std::size_t i = 0; i < kept.size(); ++i)
        ASSERT_EQ(store.insert(kept[i], static_cast<std::uint32_t>(i / 2)), Insertion::Added) << kept[i].substr(0, 20);
    for (std::size_t i = 0; i < kept.size(); ++i) {
        EXPECT_EQ(store.at(static_cast<std::uint32_t>(i)), kept[i]);
        EXPECT_EQ(store.parentOf(static_cast<std::uint32_t>(i)), i / 2);
        EXPECT_EQ(store.insert(kept[i]), Insertion::Known);
        EXPECT_EQ(store.find(kept[i]), i);
    }
    EXPECT_EQ(store.size(), kept.size());
    EXPECT_FALSE(store.isFull());
    // The bytes, the table at most half full and the links of each string.
    EXPECT_GE(store.bytesHeld(), (3u << 20) + 200000u * (10u + 2u * 8u + 16u + 4u + 1u));
}

TEST(StateStore, StopsAtItsBoundInBytesAndStillKnowsWhatItKept)
{
    for (const std::size_t bound : {std::size_t{100} << 10, std::size_t{1} << 20, std::size_t{3} << 20}) {
        StateStore store(bound);
        std::size_t added = 0;
        // The strings differ only in the number at their end. The first refused one is not
        // counted, so its number equals added.
        while (store.insert(std::string(500, 'x') + std::to_string(added)) == Insertion::Added)
            ++added;
        EXPECT_TRUE(store.isFull()) << bound;
        EXPECT_LE(store.bytesHeld(), bound) << bound;
        // Not far below it either: at most a doubling of table and lists away.
        EXPECT_GT(added * 500, bound / 3) << bound;
        EXPECT_EQ(store.size(), added);
        EXPECT_EQ(store.insert(std::string(500, 'x') + "0"), Insertion::Known) << bound;
        // Once full, the store refuses even a 5-byte string.
        EXPECT_EQ(store.insert("short"), Insertion::Full) << bound;
    }
}

} // namespace
