/*
 * Tests the list of level names kept in l_summary.txt, one name per line. Each test writes raw
 * bytes into a temporary level folder, calls the reading, lookup or adding functions, and compares
 * names or the exact bytes left behind. Reading accepts both kinds of line break, and adding must
 * not disturb what is already there. The last two tests cover a write that runs out of room and
 * several processes adding at the same time.
 */
#include "levels/LevelIndex.h"
#include "support/CapturedErrors.h"
#include "support/FileSizeLimit.h"
#include "support/Processes.h"
#include "support/TempWorkDir.h"
#include "support/TextFiles.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <fstream>
#include <functional>

namespace {

class LevelIndexTest : public ::testing::Test {
protected:
    // Replaces the whole index. Binary mode keeps "\r\n" and a missing final break exactly as
    // given, and the temporary stream closes at the end of the statement, so the bytes are in the
    // file before a test reads it.
    void writeIndex(const std::string& bytes)
    {
        std::ofstream(indexPath(), std::ios::binary) << bytes;
    }

    std::string indexBytes() const
    {
        return fileBytes(indexPath());
    }

    std::filesystem::path indexPath() const { return workDir.levelDir() / "l_summary.txt"; }

    // addToLevelIndex with what it wrote to the error stream.
    std::string addCapturingErrors(const std::string& name)
    {
        return errorsWrittenBy([&] { addToLevelIndex(name); });
    }

    TempWorkDir workDir;
};

using Names = std::vector<std::string>;

} // namespace

TEST_F(LevelIndexTest, MissingIndexReadsEmptyWithoutMessage)
{
    const std::string errors = errorsWrittenBy([] {
        EXPECT_TRUE(readLevelIndex().empty());
        EXPECT_FALSE(isInLevelIndex("1"));
    });
    EXPECT_EQ(errors, "");
}

TEST_F(LevelIndexTest, ReadsOneNamePerLine)
{
    struct Case {
        std::string bytes;
        Names names;
    };
    // A line break ends a line rather than separating two, so "\n" holds one empty name and an
    // empty file holds none. Spaces belong to the name.
    const Case cases[] = {
        {"1\n2\nabc\n", {"1", "2", "abc"}},
        {"1\r\n2\r\n", {"1", "2"}},     // written on Windows
        {"1\n2", {"1", "2"}},           // last line without line break
        {"a\n\nb\n", {"a", "", "b"}},   // an empty line is an empty name
        {"", {}},
        {"\n", {""}},
        {" x \n", {" x "}},
    };
    for (const Case& c : cases) {
        writeIndex(c.bytes);
        EXPECT_EQ(readLevelIndex(), c.names) << c.bytes;
    }
}

TEST_F(LevelIndexTest, LookupIsExactAndFindsALastLineWithoutBreak)
{
    writeIndex("Moor\nabc\r\nlast");
    EXPECT_TRUE(isInLevelIndex("Moor"));
    EXPECT_TRUE(isInLevelIndex("abc"));
    EXPECT_TRUE(isInLevelIndex("last"));
    EXPECT_FALSE(isInLevelIndex("moor"));
    EXPECT_FALSE(isInLevelIndex("abc "));
    EXPECT_FALSE(isInLevelIndex("las"));
}

TEST_F(LevelIndexTest, TheLevelAfterANameIsTheNextNonEmptyLine)
{
    struct Case {
        std::string bytes;
        std::string name;
        std::optional<std::string> after;
    };
    // The search stops at the first match and then skips empty lines. With "a" listed twice, the
    // level after it is "b", so going on from the second "a" never reaches "c".
    const Case cases[] = {
        {"1\n2\n3\n", "1", "2"},
        {"1\n2\n3\n", "2", "3"},
        {"1\n2\n3\n", "3", std::nullopt},  // the last one has none; no wrapping round
        {"1\n2\n3\n", "4", std::nullopt},  // nor a name that is not listed
        {"1\r\n\n\n2", "1", "2"},          // empty lines are no levels
        {"1\n2\n\n", "2", std::nullopt},
        {"a\nb\na\nc\n", "a", "b"},        // the first line that equals the name counts
        {"", "1", std::nullopt},
    };
    for (const Case& c : cases) {
        writeIndex(c.bytes);
        EXPECT_EQ(levelAfter(c.name), c.after) << c.bytes << " after " << c.name;
    }
}

TEST_F(LevelIndexTest, AddAppendsNameOnALineOfItsOwn)
{
    struct Case {
        std::string before;
        std::string name;
        std::string after;
    };
    // If the last line has no break, one is added before the new name; otherwise "2" and "abc"
    // would merge into "2abc". Existing "\r\n" breaks stay, while the added line ends in "\n".
    const Case cases[] = {
        {"1\n2\n", "abc", "1\n2\nabc\n"},
        {"1\n2", "abc", "1\n2\nabc\n"},           // hand-made index without final break
        {"", "x", "x\n"},
        {"abc\n", "Abc", "abc\nAbc\n"},           // case differs
        {"abc\n", "abc ", "abc\nabc \n"},         // trailing space differs
        {"1\r\n2\r\n", "3", "1\r\n2\r\n3\n"},
    };
    for (const Case& c : cases) {
        writeIndex(c.before);
        EXPECT_EQ(addCapturingErrors(c.name), "");
        EXPECT_EQ(indexBytes(), c.after) << c.before << " + " << c.name;
    }
}

TEST_F(LevelIndexTest, AddOfAListedNameLeavesTheFileByteForByte)
{
    // The three variants find the name behind "\n", behind "\r\n" and at an unfinished end of
    // file. Not even the missing last break may be added.
    for (const std::string before : {"1\n2\nabc\n", "1\r\nabc\r\n", "1\nabc"}) {
        writeIndex(before);
        EXPECT_EQ(addCapturingErrors("abc"), "");
        EXPECT_EQ(indexBytes(), before);
    }
}

TEST_F(LevelIndexTest, AddWithoutIndexCreatesNothing)
{
    EXPECT_EQ(addToLevelIndex("abc").outcome, IndexUpdate::NoIndex);
    EXPECT_FALSE(std::filesystem::exists(indexPath()));
}

TEST_F(LevelIndexTest, AnIndexWriteCutShortLeavesTheOldIndex)
{
    std::string before;
    // The loop makes an index of at least 300 bytes, so there are many old names to lose if the
    // file were emptied before the new content is complete.
    for (int level = 1; before.size() < 300; ++level)
        before += "Level " + std::to_string(level) + "\n";
    writeIndex(before);
    // Starts as Listed so that the check for Failed can only pass through the result of the call.
    IndexUpdate update{IndexUpdate::Listed, ""};
    {
        // "Neuling" and its line break need 8 more bytes but only 3 are allowed, so the new
        // content cannot fit. The inner block ends the limit's lifetime before the results are
        // checked.
        const FileSizeLimit fullDisk(before.size() + 3);
        update = addToLevelIndex("Neuling");
    }
    EXPECT_EQ(update.outcome, IndexUpdate::Failed);
    EXPECT_NE(update.failure.find("l_summary.txt"), std::string::npos) << update.failure;
    EXPECT_EQ(indexBytes(), before);
}

TEST_F(LevelIndexTest, ProcessesAddingAtOnceListEveryNameOnce)
{
    writeIndex("1\n");
    std::vector<std::function<bool()>> adders;
    // The process number is captured by value because the adders run after this loop has ended.
    for (int process = 0; process < 4; ++process)
        adders.push_back([process] {
            bool allListed = true;
            for (int i = 0; i < 25; ++i) {
                // The shared name makes the four processes compete for the same entry, the own
                // name must not get lost. The call stands before && so that it still runs after an
                // earlier failure.
                for (const std::string& name : {"shared " + std::to_string(i),
                                                "own " + std::to_string(process) + "-" + std::to_string(i)})
                    allListed = addToLevelIndex(name).outcome == IndexUpdate::Listed && allListed;
            }
            return allListed;
        });
    ASSERT_TRUE(runInProcesses(adders));
    Names names = readLevelIndex();
    // The processes interleave in no fixed order, so both lists are sorted. 1 + 25 shared + 100
    // own names make 126 entries; a duplicate or a lost name breaks the equality.
    std::sort(names.begin(), names.end());
    Names expected{"1"};
    for (int i = 0; i < 25; ++i) {
        expected.push_back("shared " + std::to_string(i));
        for (int process = 0; process < 4; ++process)
            expected.push_back("own " + std::to_string(process) + "-" + std::to_string(i));
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected);
}
