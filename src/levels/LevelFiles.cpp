#include "levels/LevelFiles.h"

#include "core/FileAccess.h"

#include <algorithm>
#include <iostream>

namespace {

// Far more than any level file or index; a huge file is refused rather than
// read into memory.
constexpr std::size_t maxFileLength = 1 << 20;

bool isUnsafeByte(char byte)
{
    const auto value = static_cast<unsigned char>(byte);
    return byte == '/' || byte == '\\' || value < 32 || value == 127;
}

} // namespace

bool isSafeLevelName(const std::string& name)
{
    return std::none_of(name.begin(), name.end(), isUnsafeByte);
}

std::optional<std::string> levelFilePath(const std::string& name)
{
    if (!isSafeLevelName(name))
        return std::nullopt;
    return "level/" + name + ".txt";
}

std::optional<std::string> readWholeFile(const std::string& path) { return readRegularFile(path, maxFileLength); }

void reportLevelFileFailure() { std::cerr << "Could not load level"; }
