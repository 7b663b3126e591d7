#pragma once

#include <SFML/System/InputStream.hpp>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

// A regular file opened for reading. Everything the game reads goes through
// here, because anything else under a file's name hurts: a FIFO blocks the
// open for good, a folder makes the media decoders spin, a device may never
// end. Those are never opened and count as missing. The media loaders read
// through this stream too, so what they decode is the file that was checked.
class RegularFile : public sf::InputStream {
public:
    // Nothing when the path is missing or is not a regular file.
    static std::unique_ptr<RegularFile> open(const std::string& path);

    ~RegularFile() override;
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    sf::Int64 read(void* data, sf::Int64 size) override;
    sf::Int64 seek(sf::Int64 position) override;
    sf::Int64 tell() override;
    sf::Int64 getSize() override { return size; }

private:
    RegularFile(int descriptor, sf::Int64 size);

    int descriptor;
    sf::Int64 size;
    sf::Int64 position = 0;
};

// The whole file in one read; nothing when it is not a regular file, cannot
// be read, or is longer than maxLength.
std::optional<std::string> readRegularFile(const std::string& path, std::size_t maxLength);

// The same, telling a missing file from one that is there but cannot be had.
struct FileContents {
    std::optional<std::string> bytes;
    // Nothing at all is under the name; a link to nothing is something.
    bool missing = false;
    // Why the file could not be read, when it is there.
    std::string failure;
};
FileContents readFileContents(const std::string& path, std::size_t maxLength);

// The one line on the error stream for an asset that stays empty, naming the
// file and why.
void reportUnloadedFile(const std::string& path, const std::string& reason);

// Why RegularFile::open gave nothing.
constexpr const char* notARegularFile = "missing or not a regular file";
