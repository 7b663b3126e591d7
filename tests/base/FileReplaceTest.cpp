/*
 * Checks that replacing a file is all or nothing: a reader sees the old bytes or the new ones, and
 * a failed write leaves the old file with nothing beside it. replaceFileAtomically takes the
 * bytes, while replaceFileThrough hands a temporary name to a callback that writes them; both
 * return a WriteFailure, empty on success and otherwise holding the reason. FileLock adds what
 * replacement alone cannot give, a read and a write that belong together across processes.
 */
#include "base/FileLock.h"
#include "base/FileReplace.h"

#include "support/FileSizeLimit.h"
#include "support/Processes.h"
#include "support/TempWorkDir.h"
#include "support/TextFiles.h"

#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <set>

namespace {

namespace fs = std::filesystem;

// The names in level/: a temporary file left behind would be among them.
std::set<std::string> levelFolder() { return namesIn("level"); }

class FileReplace : public ::testing::Test {
protected:
    TempWorkDir workDir;
};

} // namespace

TEST_F(FileReplace, ReplacingAFileLeavesExactlyTheNewBytes)
{
    const std::string path = "level/x.txt";
    // The long text comes first, so bytes left over from it would show behind the short ones. The
    // mixed line ends would reveal any translation of the text.
    for (const std::string& bytes : {std::string(2526, 'c'), std::string("short"), std::string("a\r\nb\n"), std::string()}) {
        EXPECT_EQ(replaceFileAtomically(path, bytes), std::nullopt);
        EXPECT_EQ(fileBytes(path), bytes);
        EXPECT_EQ(levelFolder(), std::set<std::string>{"x.txt"});
    }
}

TEST_F(FileReplace, AFileThatCannotBeMadeSaysWhyAndLeavesNothing)
{
    const WriteFailure noFolder = replaceFileAtomically("no-such-folder/x.txt", "abc");
    ASSERT_TRUE(noFolder);
    EXPECT_NE(noFolder->find("no-such-folder/x.txt"), std::string::npos) << *noFolder;
    // A folder that is not empty stands where the file should go; the inner folder shows
    // afterwards that nothing was cleared away to make room.
    fs::create_directories("level/x.txt/inside");
    const WriteFailure aFolder = replaceFileAtomically("level/x.txt", "abc");
    ASSERT_TRUE(aFolder);
    EXPECT_NE(aFolder->find("level/x.txt"), std::string::npos) << *aFolder;
    EXPECT_TRUE(fs::is_directory("level/x.txt/inside"));
    EXPECT_EQ(levelFolder(), std::set<std::string>{"x.txt"});
}

TEST_F(FileReplace, TwoProcessesReplacingOneFileNeverLeaveAMixedFile)
{
    const std::string path = "level/shared.txt";
    // Of different lengths, so that a file cut short is seen as well.
    const std::string versions[] = {std::string(96 << 10, 'a'), std::string(64 << 10, 'b')};
    // The file must exist before the processes start, or an early read would find neither version
    // and count as mixed.
    ASSERT_EQ(replaceFileAtomically(path, versions[0]), std::nullopt);
    const auto writer = [&](const std::string& bytes) {
        return [&] {
            bool allWritten = true;
            // The replacement stands left of the &&, so it is tried in all 300 rounds even after
            // one has failed.
            for (int i = 0; i < 300; ++i)
                allWritten = !replaceFileAtomically(path, bytes) && allWritten;
            return allWritten;
        };
    };
    int reads = 0;
    int mixed = 0;
    // The last argument does the reading while the writers run. Its counts reach reads and mixed
    // only because it runs in the test's own process.
    const bool bothWell = runInProcesses({writer(versions[0]), writer(versions[1])}, [&] {
        const std::string read = fileBytes(path);
        ++reads;
        if (read != versions[0] && read != versions[1])
            ++mixed;
    });
    EXPECT_TRUE(bothWell);
    EXPECT_EQ(mixed, 0) << "of " << reads << " reads";
    EXPECT_EQ(levelFolder(), std::set<std::string>{"shared.txt"});
}

TEST_F(FileReplace, AWriteCutShortLeavesTheOldFileAndNoTemporaryFile)
{
    const std::string path = "level/x.txt";
    const std::string old(100, 'o');
    ASSERT_EQ(replaceFileAtomically(path, old), std::nullopt);
    WriteFailure failed;
    {
        // 150 bytes leave room for the old 100 but cut the new 200 short. The limit ends with the
        // block, before the checks.
        const FileSizeLimit fullDisk(150);
        failed = replaceFileAtomically(path, std::string(200, 'n'));
    }
    ASSERT_TRUE(failed);
    EXPECT_NE(failed->find("level/x.txt"), std::string::npos) << *failed;
    EXPECT_EQ(fileBytes(path), old);
    EXPECT_EQ(levelFolder(), std::set<std::string>{"x.txt"});
}

TEST_F(FileReplace, AWriterThatTakesANameGetsTheExtensionAndItsFailureLeavesTheOldFile)
{
    const std::string path = "level/picture.png";
    ASSERT_EQ(replaceFileAtomically(path, "old"), std::nullopt);
    std::string given;
    // The callback fails after it has already made a file, so replaceFileThrough has to remove
    // that file and hand on the reason unchanged.
    const WriteFailure refused = replaceFileThrough(path, [&](const std::string& temporary) -> WriteFailure {
        given = temporary;
        std::ofstream(temporary, std::ios::binary) << "half";
        return "the encoder gave up";
    });
    EXPECT_EQ(refused, "the encoder gave up");
    // An encoder that picks its format from the file name needs the temporary name to end in .png
    // too.
    EXPECT_EQ(fs::path(given).extension(), ".png");
    // A rename is atomic only within one file system, which the same folder ensures.
    EXPECT_EQ(fs::path(given).parent_path(), "level");
    EXPECT_EQ(fileBytes(path), "old");
    EXPECT_EQ(levelFolder(), std::set<std::string>{"picture.png"});
    const WriteFailure written = replaceFileThrough(path, [](const std::string& temporary) -> WriteFailure {
        std::ofstream(temporary, std::ios::binary) << "new";
        return std::nullopt;
    });
    EXPECT_EQ(written, std::nullopt);
    EXPECT_EQ(fileBytes(path), "new");
    EXPECT_EQ(levelFolder(), std::set<std::string>{"picture.png"});
}

TEST_F(FileReplace, ALockKeepsProcessesFromLosingEachOthersChanges)
{
    // Each process reads the count, adds one and writes it back, again and
    // again; without the lock, two reading the same count lose one.
    const std::string path = "level/count.txt";
    ASSERT_EQ(replaceFileAtomically(path, "0"), std::nullopt);
    const auto counter = [&] {
        for (int i = 0; i < 100; ++i) {
            std::string failure;
            // The lock is held from the read to the end of the loop body, so it covers the write
            // as well, and is given up before the next round.
            const std::unique_ptr<FileLock> lock = FileLock::acquire(path, failure);
            // A value returned by replaceFileAtomically means failure, so this condition is true
            // when either the lock or the write failed.
            if (!lock || replaceFileAtomically(path, std::to_string(std::stoi(fileBytes(path)) + 1)))
                return false;
        }
        return true;
    };
    EXPECT_TRUE(runInProcesses({counter, counter, counter}));
    // Three processes add 100 each to 0; a lost change would leave less than 300.
    EXPECT_EQ(fileBytes(path), "300");
    // The lock file stays in the folder after the last lock is released.
    EXPECT_EQ(levelFolder(), (std::set<std::string>{"count.txt", "count.txt.lock"}));
}

TEST_F(FileReplace, ALockFileThatIsALinkIsRefused)
{
    // The link's target is relative to level/ and does not exist. Following the link while
    // creating the lock file would make level/elsewhere, which the last check rules out.
    fs::create_symlink("elsewhere", "level/x.txt.lock");
    std::string failure;
    EXPECT_EQ(FileLock::acquire("level/x.txt", failure), nullptr);
    EXPECT_NE(failure.find("level/x.txt.lock"), std::string::npos) << failure;
    EXPECT_FALSE(fs::exists("level/elsewhere"));
}
