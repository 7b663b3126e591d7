/*
 * Checks the record of the fewest actions per level, both in memory and in progress.txt, where a
 * line is a count, a space and a level name. recordWin takes the counts in memory and a new win,
 * merges the win with what the file holds, and returns nothing when it was saved or a message when
 * it was not. readProgress turns the file back into counts. Each test works in a temporary folder
 * of its own.
 */
#include "levels/ProgressFile.h"

#include "support/FileSizeLimit.h"
#include "support/HostileFiles.h"
#include "support/TempWorkDir.h"
#include "support/TextFiles.h"

#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <set>

namespace {

namespace fs = std::filesystem;

class ProgressFile : public ::testing::Test {
protected:
    void writeFile(const std::string& bytes) { std::ofstream(progressPath, std::ios::binary) << bytes; }
    std::string fileBytes() const
    {
        // The leading :: is needed, as a plain fileBytes would find this method, which takes no
        // argument.
        return ::fileBytes(progressPath);
    }

    TempWorkDir workDir;
};

TEST_F(ProgressFile, WhatIsWrittenIsReadBack)
{
    BestActionCounts counts;
    // The literal is split because a hex escape takes in every hex digit that follows, and the e
    // would become part of it.
    for (const auto& [level, actions] : BestActionCounts{{"1", 12}, {"Der gro\xDF" "e See", 240}, {"0", 0}})
        EXPECT_EQ(recordWin(counts, level, actions), std::nullopt) << level;
    EXPECT_EQ(counts, (BestActionCounts{{"1", 12}, {"Der gro\xDF" "e See", 240}, {"0", 0}}));
    EXPECT_EQ(readProgress(), counts);
    std::set<std::string> files;
    for (const fs::directory_entry& entry : fs::directory_iterator("."))
        files.insert(entry.path().filename().string());
    EXPECT_EQ(files, (std::set<std::string>{"assets", "level", "progress.txt", "progress.txt.lock", "sounds"}));
}

TEST_F(ProgressFile, AWinIsMergedWithWhatTheFileHoldsNow)
{
    BestActionCounts counts{{"a", 9}, {"b", 4}};
    writeFile("5 a\n7 c\n");
    EXPECT_EQ(recordWin(counts, "b", 6), std::nullopt);
    EXPECT_EQ(fileBytes(), "5 a\n6 b\n7 c\n");  // b: only this win, not what the game kept before
    // For a, the file's 5 beats the 9 in memory; c is new from the file; b keeps its better 4 here
    // although the file got 6.
    EXPECT_EQ(counts, (BestActionCounts{{"a", 5}, {"b", 4}, {"c", 7}}));
}

TEST_F(ProgressFile, AFileWithALineThatIsNoRecordIsNeverReplaced)
{
    writeFile("5 a\n\n7 c\r\nsieben c\n");
    BestActionCounts counts;
    const std::optional<std::string> notSaved = recordWin(counts, "b", 6);
    ASSERT_TRUE(notSaved);
    EXPECT_NE(notSaved->find("progress.txt: line 4 "), std::string::npos) << *notSaved;
    EXPECT_EQ(fileBytes(), "5 a\n\n7 c\r\nsieben c\n");
    // The win still counts in memory, but a and c are not taken over from the refused file.
    EXPECT_EQ(counts, (BestActionCounts{{"b", 6}}));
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
    // Opening a pipe to read can block until something writes to it, so it has to be recognised
    // without being opened.
    EXPECT_FALSE(pipe.wasOpened());
}

struct Garbled {
    const char* what;
    std::string bytes;
};

TEST_F(ProgressFile, LinesThatAreNoRecordArePassedOver)
{
    // The noise starts with a null, so its length must be given. The ten-digit count is refused
    // even though a 32-bit int could hold it.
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
    // A CR before the line break is a Windows line end, no part of the name.
    writeFile("3 one\ngarbage here\n4 two\r\n5 three");
    // A bad line costs only itself, and the last line counts without a break. recordWin is
    // stricter and will not rewrite a file with such a line.
    EXPECT_EQ(readProgress(), (BestActionCounts{{"one", 3}, {"two", 4}, {"three", 5}}));
}

TEST_F(ProgressFile, TheBestOfRepeatedLinesCounts)
{
    writeFile("9 a\n3 a\n5 a\n");
    EXPECT_EQ(readProgress(), (BestActionCounts{{"a", 3}}));
}

TEST_F(ProgressFile, ANameTheFileCannotHoldIsNotWritten)
{
    writeFile("4 old\n");
    BestActionCounts counts;
    EXPECT_TRUE(recordWin(counts, "tab\there", 3));
    EXPECT_EQ(fileBytes(), "4 old\n");
    EXPECT_EQ(counts, (BestActionCounts{{"tab\there", 3}}));
}

TEST_F(ProgressFile, AFailedWriteLeavesTheOldFile)
{
    writeFile("4 old\n");
    BestActionCounts counts;
    std::optional<std::string> notSaved;
    {
        // The old file has 6 bytes; with "1 new" added it would need 12, so the write runs into
        // the limit of 8.
        const FileSizeLimit fullDisk(8);
        notSaved = recordWin(counts, "new", 1);
    }
    EXPECT_TRUE(notSaved);
    EXPECT_EQ(fileBytes(), "4 old\n");
    // The file's record for old is merged into memory even though the write fails, unlike with a
    // name that is refused.
    EXPECT_EQ(counts, (BestActionCounts{{"new", 1}, {"old", 4}}));
}

} // namespace
