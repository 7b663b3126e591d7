/*
 * Tests how a level name becomes a path under the level folder and which names may be saved. Odd
 * names such as ".." or an empty one still get a path, because ".txt" is appended to them, while
 * separators and control bytes give none. A savable name must also differ from l_summary, where
 * case counts.
 */
#include "levels/LevelFiles.h"

#include <gtest/gtest.h>

TEST(LevelFiles, PlainNamesBecomePathsInsideTheLevelFolder)
{
    struct Case {
        std::string name;
        std::string path;
    };
    const Case cases[] = {
        {"1", "level/1.txt"},
        {"preset_1", "level/preset_1.txt"},
        {"Gr\xFCn Tal", "level/Gr\xFCn Tal.txt"},
        {"..", "level/...txt"},
        {"", "level/.txt"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(levelFilePath(c.name)) << c.name;
        EXPECT_EQ(*levelFilePath(c.name), c.path);
    }
}

TEST(LevelFiles, NamesWithSeparatorsOrControlBytesHaveNoPath)
{
    // The explicit length 3 keeps the NUL inside the name; built from the literal alone, the
    // string would end at "a".
    const std::string names[] = {
        "a/b", "..\\x", "x\ny", std::string("a\0b", 3), "../1", "/etc/passwd", "tab\there", "del\x7F", "cr\r",
    };
    for (const std::string& name : names) {
        EXPECT_FALSE(isSafeLevelName(name)) << name;
        EXPECT_FALSE(levelFilePath(name)) << name;
    }
}

TEST(LevelFiles, SavableNamesAreSafeAndNotTheIndex)
{
    struct Case {
        std::string name;
        bool savable;
    };
    const Case cases[] = {
        {"abc", true},       {"Gr\xFCn Tal", true}, {"l_summary2", true}, {"L_summary", true},
        {"l_summary", false}, {"a/b", false},        {"x\ny", false},      {"del\x7F", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isSavableLevelName(c.name), c.savable) << c.name;
}
