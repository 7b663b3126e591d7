/*
 * Reads regular files through a descriptor and puts a reason into words when that fails.
 * RegularFile::open is the one way to get a stream, and the stream keeps its own position instead
 * of using the descriptor's. readFileContents builds on it: it first tells a missing name from one
 * that exists, then opens, checks the length and reads everything in one call. readRegularFile is
 * the same without the reason.
 */
#include "base/FileAccess.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <iostream>
#include <sys/stat.h>
#include <unistd.h>

std::unique_ptr<RegularFile> RegularFile::open(const std::string& path)
{
    // Looking before opening keeps FIFOs and devices from ever being opened.
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(path, ignored))
        return nullptr;
    // Something swapped in after that look cannot hold a non-blocking open,
    // and the second look at what was really opened refuses it.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return nullptr;
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return nullptr;
    }
    // The size is fixed here, so getSize() keeps this value even if the file grows or shrinks
    // later.
    return std::unique_ptr<RegularFile>(new RegularFile(descriptor, status.st_size));
}

RegularFile::RegularFile(int descriptor, sf::Int64 size) : descriptor(descriptor), size(size) {}

RegularFile::~RegularFile() { ::close(descriptor); }

sf::Int64 RegularFile::read(void* data, sf::Int64 wanted)
{
    auto* bytes = static_cast<char*>(data);
    sf::Int64 done = 0;
    while (done < wanted) {
        // pread takes the offset from position and may return fewer bytes than asked for, hence
        // the loop.
        const ssize_t got = ::pread(descriptor, bytes + done, static_cast<std::size_t>(wanted - done),
                                    static_cast<off_t>(position + done));
        if (got < 0 && errno == EINTR)
            continue;
        // position has not moved yet, so a failed read leaves the stream where it was.
        if (got < 0)
            return -1;
        // The end of the file: the caller gets the shorter count, or 0 when already at the end.
        if (got == 0)
            break;
        done += got;
    }
    position += done;
    return done;
}

sf::Int64 RegularFile::seek(sf::Int64 target)
{
    if (target < 0)
        return -1;
    // A target past the end is accepted; the next read there returns 0.
    position = target;
    return position;
}

sf::Int64 RegularFile::tell() { return position; }

std::optional<std::string> readRegularFile(const std::string& path, std::size_t maxLength)
{
    return readFileContents(path, maxLength).bytes;
}

namespace {

FileContents unreadable(std::string why) { return {std::nullopt, false, std::move(why)}; }

// Why RegularFile::open refused what is under the name; openError is the
// open's own reason when it got that far.
FileContents refusedOpen(const std::string& path, int openError)
{
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    // status() follows links, and the caller's lstat has already found something under the name,
    // so what is missing is the link's target.
    if (status.type() == std::filesystem::file_type::not_found)
        return unreadable("is a link to nothing");
    if (std::filesystem::is_directory(status))
        return unreadable("is a folder");
    if (!std::filesystem::is_regular_file(status))
        return unreadable("is not a plain file");
    return unreadable(openError != 0 ? std::strerror(openError) : "cannot be opened");
}

} // namespace

FileContents readFileContents(const std::string& path, std::size_t maxLength)
{
    struct stat status {};
    // lstat looks at the name itself, so a dangling link does not count as missing. Its other
    // errors fall through to the open below, which finds the reason.
    if (::lstat(path.c_str(), &status) != 0 && errno == ENOENT)
        return {std::nullopt, true, "does not exist"};
    // Cleared so that a refusal that sets no error is not explained by a stale one.
    errno = 0;
    const std::unique_ptr<RegularFile> file = RegularFile::open(path);
    // errno is passed by value, before the status lookup inside refusedOpen can change it.
    if (!file)
        return refusedOpen(path, errno);
    const auto size = static_cast<std::uint64_t>(file->getSize());
    // Checked before the buffer is allocated; a file of exactly maxLength bytes is still read.
    if (size > maxLength)
        return unreadable("is " + std::to_string(size) + " bytes long, more than " + std::to_string(maxLength));
    std::string bytes(static_cast<std::size_t>(size), '\0');
    if (file->read(bytes.data(), file->getSize()) != file->getSize())
        return unreadable(errno != 0 ? std::strerror(errno) : "was cut short while being read");
    return {std::move(bytes), false, ""};
}

void reportUnloadedFile(const std::string& path, const std::string& reason)
{
    std::cerr << "Could not load \"" << path << "\": " << reason << '\n';
}
