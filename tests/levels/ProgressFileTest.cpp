#include "levels/ProgressFile.h"

#include "support/HostileFiles.h"
#include "support/TempWorkDir.h"

#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

class ProgressFile : public ::testing::Test {
protected:
    void writeFile(const std::string& bytes) { std::ofstream(progressPath, std::ios::binary) << bytes; }
    std::string fileBytes() const
    {
        std::ifstream file(progressPath, std::ios::binary);
        std::ostringstream bytes;
        bytes << file.rdbuf();
        return bytes.str();
    }

    TempWorkDir workDir;
};

TEST_F(ProgressFile, WhatIsWrittenIsReadBack)
{
    const BestActionCounts counts{{"1", 12}, {"Der gro\xDF" "e See", 240}, {"0", 0}};
    ASSERT_TRUE(writeProgress(counts));
    EXPECT_EQ(readProgress(), counts);
    EXPECT_FALSE(fs::exists(fs::path(progressPath).string() + ".tmp"));
}

TEST_F(ProgressFile, KeepBestKeepsTheFewestActions)
{
    BestActionCounts counts;
    EXPECT_EQ(keepBest(counts, "1", 30), 30);
    EXPECT_EQ(keepBest(counts, "1", 41), 30);
    EXPECT_EQ(keepBest(counts, "1", 17), 17);
    EXPECT_EQ(keepBest(counts, "2", 50), 50);
    EXPECT_EQ(counts, (BestActionCounts{{"1", 17}, {"2", 50}}));
}

TEST_F(ProgressFile, MissingFileAFolderOrAPipeHoldsNothing)
{
    EXPECT_TRUE(readProgress().empty());
    fs::create_directory(progressPath);
    EXPECT_TRUE(readProgress().empty());
    fs::remove(progressPath);
    FifoWatch pipe(progressPath);
    EXPECT_TRUE(readProgress().empty());
    EXPECT_FALSE(pipe.wasOpened());
}

struct Garbled {
    const char* what;
    std::string bytes;
};

TEST_F(ProgressFile, LinesThatAreNoRecordArePassedOver)
{
    const Garbled garbled[] = {
        {"binary noise", std::string("\x00\xFF\x13 \x7F\n\x01", 6)},
        {"no count", "abc def\n"},
        {"no name", "12\n"},
        {"an empty name", "12 \n"},
        {"a space first", " 5 x\n"},
        {"a sign", "-3 x\n"},
        {"a count too long", "1234567890 x\n"},
        {"a path in the name", "5 ../x\n"},
        {"a control byte in the name", "5 a\tb\n"},
    };
    for (const Garbled& g : garbled) {
        writeFile(g.bytes);
        EXPECT_TRUE(readProgress().empty()) << g.what;
    }
    writeFile("3 one\ngarbage here\n4 two\r\n5 three");
    EXPECT_EQ(readProgress(), (BestActionCounts{{"one", 3}, {"three", 5}}));
}

TEST_F(ProgressFile, TheBestOfRepeatedLinesCounts)
{
    writeFile("9 a\n3 a\n5 a\n");
    EXPECT_EQ(readProgress(), (BestActionCounts{{"a", 3}}));
}

TEST_F(ProgressFile, AFailedWriteLeavesTheOldFile)
{
    writeFile("4 old\n");
    fs::create_directory(fs::path(progressPath).string() + ".tmp");
    EXPECT_FALSE(writeProgress({{"new", 1}}));
    EXPECT_EQ(fileBytes(), "4 old\n");
}

} // namespace
