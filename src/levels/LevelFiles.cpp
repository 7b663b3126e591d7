#include "levels/LevelFiles.h"

#include "base/FileAccess.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace {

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

bool isSavableLevelName(const std::string& name)
{
    const std::optional<std::string> path = levelFilePath(name);
    return path && *path != levelIndexPath;
}

std::optional<std::string> readWholeFile(const std::string& path) { return readRegularFile(path, maxLevelFileLength); }

std::string temporaryPathFor(const std::string& path) { return path + ".tmp"; }

bool replaceFileAtomically(const std::string& path, const std::string& bytes)
{
    const std::string temporary = temporaryPathFor(path);
    // A named pipe at the temporary path would block the open for good.
    std::error_code error;
    if (std::filesystem::is_fifo(temporary, error))
        std::filesystem::remove(temporary, error);
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    if (!file)
        return false;
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (file)
        std::filesystem::rename(temporary, path, error);
    if (!file || error) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

void reportLevelFileFailure() { std::cerr << "Could not load level"; }
