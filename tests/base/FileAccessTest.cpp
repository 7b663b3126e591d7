/*
 * Checks how files are opened and read, using real files, links, folders, a socket, devices and a
 * FIFO. The fixture writes below workDir.path() while the calls under test take bare relative
 * names, so the tests rely on the temporary folder being the current directory. readRegularFile
 * turns a refusal into nullopt, whereas readFileContents also tells a missing file from an
 * unreadable one and gives the reason.
 */
#include "base/FileAccess.h"

#include "support/HostileFiles.h"
#include "support/TempWorkDir.h"

#include <gtest/gtest.h>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class FileAccess : public ::testing::Test {
protected:
    void write(const std::string& name, const std::string& bytes)
    {
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the bytes can be read back at once.
        std::ofstream(workDir.path() / name, std::ios::binary) << bytes;
    }

    TempWorkDir workDir;
};

TEST_F(FileAccess, ReadsARegularFileAndALinkToOne)
{
    write("plain.txt", "hello");
    fs::create_symlink(workDir.path() / "plain.txt", workDir.path() / "link.txt");
    EXPECT_EQ(readRegularFile("plain.txt", 100), "hello");
    EXPECT_EQ(readRegularFile("link.txt", 100), "hello");
    write("empty.txt", "");
    // An empty file gives an optional that holds "", which must not be confused with nullopt.
    EXPECT_EQ(readRegularFile("empty.txt", 100), "");
}

TEST_F(FileAccess, TellsAMissingFileFromOneThatCannotBeRead)
{
    write("plain.txt", "hello");
    write("long.txt", "123456");
    fs::create_directory("folder");
    fs::create_symlink(workDir.path() / "nowhere", workDir.path() / "dangling");
    struct Case {
        const char* path;
        std::optional<std::string> bytes;
        bool missing;
        std::string failure;
    };
    // With a limit of 5, "hello" just fits and the 6 bytes of long.txt are one too many. A
    // dangling link is not missing: the link itself exists, only its target does not.
    const Case cases[] = {
        {"plain.txt", "hello", false, ""},
        {"missing", std::nullopt, true, "does not exist"},
        {"no-folder/missing", std::nullopt, true, "does not exist"},
        {"folder", std::nullopt, false, "is a folder"},
        {"dangling", std::nullopt, false, "is a link to nothing"},
        {"/dev/null", std::nullopt, false, "is not a plain file"},
        {"long.txt", std::nullopt, false, "is 6 bytes long, more than 5"},
    };
    for (const Case& c : cases) {
        const FileContents read = readFileContents(c.path, 5);
        EXPECT_EQ(read.bytes, c.bytes) << c.path;
        EXPECT_EQ(read.missing, c.missing) << c.path;
        EXPECT_EQ(read.failure, c.failure) << c.path;
    }
}

TEST_F(FileAccess, RefusesAFileLongerThanAllowed)
{
    write("long.txt", "12345");
    EXPECT_EQ(readRegularFile("long.txt", 5), "12345");
    EXPECT_EQ(readRegularFile("long.txt", 4), std::nullopt);
}

TEST_F(FileAccess, AnythingButARegularFileCountsAsMissing)
{
    fs::create_directory("folder");
    fs::create_symlink(workDir.path() / "folder", workDir.path() / "link to folder");
    const int socketFd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", "socket");
    // Binding is what makes the name "socket" appear in the folder; without it the loop would only
    // test another missing file.
    ASSERT_EQ(::bind(socketFd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    for (const char* path : {"missing", "folder", "link to folder", "socket", "/dev/null", "/dev/zero"}) {
        EXPECT_EQ(RegularFile::open(path), nullptr) << path;
        EXPECT_EQ(readRegularFile(path, 100), std::nullopt) << path;
    }
    ::close(socketFd);
}

TEST_F(FileAccess, NeverOpensAFifo)
{
    const FifoWatch fifo(workDir.path() / "fifo");
    // Opening a FIFO can block until the other end is opened, so its kind has to be known before
    // any open.
    EXPECT_EQ(RegularFile::open("fifo"), nullptr);
    EXPECT_EQ(readRegularFile("fifo", 100), std::nullopt);
    EXPECT_FALSE(fifo.wasOpened());
}

TEST_F(FileAccess, StreamsTheFileForTheMediaDecoders)
{
    write("abc.bin", "abcdef");
    const std::unique_ptr<RegularFile> file = RegularFile::open("abc.bin");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->getSize(), 6);
    char bytes[8] = {};
    EXPECT_EQ(file->read(bytes, 4), 4);
    EXPECT_EQ(std::string(bytes, 4), "abcd");
    EXPECT_EQ(file->tell(), 4);
    // Only 2 of the 6 bytes are left, so asking for 8 gives a short count; at the end the count is
    // 0, not an error.
    EXPECT_EQ(file->read(bytes, 8), 2);
    EXPECT_EQ(std::string(bytes, 2), "ef");
    EXPECT_EQ(file->read(bytes, 8), 0);
    EXPECT_EQ(file->seek(1), 1);
    EXPECT_EQ(file->read(bytes, 2), 2);
    EXPECT_EQ(std::string(bytes, 2), "bc");
    EXPECT_EQ(file->seek(-1), -1);
}

} // namespace
