/*
 * Turns level names into paths, refusing separators and control bytes, and reads files under a
 * length cap.
 */
#include "levels/LevelFiles.h"

#include "base/FileAccess.h"

#include <algorithm>
#include <iostream>

namespace {

bool isUnsafeByte(char byte)
{
    // Where char is signed, bytes from 128 up would otherwise compare as negative and be refused.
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

bool isSavableLevelName(const std::string& name)
{
    const std::optional<std::string> path = levelFilePath(name);
    // Saving under the index's own path would overwrite the index.
    return path && *path != levelIndexPath;
}

std::optional<std::string> readWholeFile(const std::string& path) { return readRegularFile(path, maxLevelFileLength); }

void reportLevelFileFailure() { std::cerr << "Could not load level"; }
