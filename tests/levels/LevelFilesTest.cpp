#include "levels/LevelFiles.h"

#include "support/FileSizeLimit.h"
#include "support/Processes.h"
#include "support/TempWorkDir.h"

#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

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

TEST(LevelFiles, ReplacingAFileLeavesExactlyTheNewBytes)
{
    const TempWorkDir workDir;
    const std::string path = "level/x.txt";
    for (const std::string& bytes : {std::string(2526, 'c'), std::string("short"), std::string("a\r\nb\n")}) {
        ASSERT_TRUE(replaceFileAtomically(path, bytes));
        std::ifstream file(path, std::ios::binary);
        const std::string written((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        EXPECT_EQ(written, bytes);
        EXPECT_FALSE(std::filesystem::exists(temporaryPathFor(path)));
    }
    EXPECT_FALSE(replaceFileAtomically("no-such-folder/x.txt", "abc"));
}

namespace {

std::string bytesOf(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

} // namespace

TEST(LevelFiles, TwoProcessesReplacingOneFileNeverLeaveAMixedFile)
{
    const TempWorkDir workDir;
    const std::string path = "level/shared.txt";
    // Of different lengths, so that a file cut short is seen as well.
    const std::string versions[] = {std::string(96 << 10, 'a'), std::string(64 << 10, 'b')};
    ASSERT_TRUE(replaceFileAtomically(path, versions[0]));
    const auto writer = [&](const std::string& bytes) {
        return [&] {
            bool allWritten = true;
            for (int i = 0; i < 300; ++i)
                allWritten = replaceFileAtomically(path, bytes) && allWritten;
            return allWritten;
        };
    };
    int reads = 0;
    int mixed = 0;
    const bool bothWell = runInProcesses({writer(versions[0]), writer(versions[1])}, [&] {
        const std::string read = bytesOf(path);
        ++reads;
        if (read != versions[0] && read != versions[1])
            ++mixed;
    });
    EXPECT_TRUE(bothWell);
    EXPECT_EQ(mixed, 0) << "of " << reads << " reads";
    EXPECT_TRUE(bytesOf(path) == versions[0] || bytesOf(path) == versions[1]);
    EXPECT_EQ(std::distance(fs::directory_iterator("level"), fs::directory_iterator()), 1);
}

TEST(LevelFiles, AWriteCutShortLeavesTheOldFileAndNoTemporaryFile)
{
    const TempWorkDir workDir;
    const std::string path = "level/x.txt";
    const std::string old(100, 'o');
    ASSERT_TRUE(replaceFileAtomically(path, old));
    bool written = true;
    {
        const FileSizeLimit fullDisk(150);
        written = replaceFileAtomically(path, std::string(200, 'n'));
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(bytesOf(path), old);
    EXPECT_EQ(std::distance(fs::directory_iterator("level"), fs::directory_iterator()), 1);
}
