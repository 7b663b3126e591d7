/*
 * Reads an input file whole, or puts into words why it cannot. readFileBytes rules a path out by
 * kind and size before anything opens it, and readLevelBytes turns that result into an optional
 * and one line on the error stream.
 */
#include "ToolFiles.h"

#include "levels/LevelFiles.h"

#include <cerrno>
#include <cstring>
#include <ostream>

namespace fs = std::filesystem;

namespace {

FileBytes failed(std::string why) { return {std::nullopt, std::move(why)}; }

} // namespace

FileBytes readFileBytes(const fs::path& path, const std::string& kind)
{
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    // A missing path may set error too, so this test comes first to keep its own wording.
    if (status.type() == fs::file_type::not_found)
        return failed("no such file");
    if (error)
        return failed(error.message());
    if (fs::is_directory(status))
        return failed("is a folder, not a " + kind);
    if (!fs::is_regular_file(status))
        return failed("is not a plain file");
    const std::uintmax_t size = fs::file_size(path, error);
    if (error)
        return failed(error.message());
    if (size > maxLevelFileLength)
        return failed("is " + std::to_string(size) + " bytes, more than the game reads");
    // A stale errno from an earlier call would pass for this read's reason; if it stays 0, the
    // general words are used.
    errno = 0;
    if (std::optional<std::string> bytes = readWholeFile(path.string()))
        return {std::move(bytes), ""};
    return failed(errno != 0 ? std::strerror(errno) : "cannot be read");
}

std::optional<std::string> readLevelBytes(const std::string& file, std::ostream& err)
{
    FileBytes read = readFileBytes(file);
    if (!read.bytes)
        err << file << ": cannot be read" << (read.failure.empty() ? "" : ": " + read.failure) << '\n';
    return std::move(read.bytes);
}

std::string counted(std::size_t count, const std::string& thing)
{
    return std::to_string(count) + " " + thing + (count == 1 ? "" : "s");
}
