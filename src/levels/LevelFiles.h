#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The level index lives among the level files.
constexpr const char* levelIndexPath = "level/l_summary.txt";

// The path of a level's file, "level/" + name + ".txt", or nothing when the
// name is not a plain file name.
std::optional<std::string> levelFilePath(const std::string& name);

// A name with a path separator or a control byte could reach outside level/
// or cut the path short, so such a name is never opened.
bool isSafeLevelName(const std::string& name);

// A level may be saved under a safe name whose file is not the index.
bool isSavableLevelName(const std::string& name);

// Far more than any level file or index; a larger file is refused rather than
// read into memory.
constexpr std::uintmax_t maxLevelFileLength = 1 << 20;

// The whole file in one read, or nothing when it cannot be opened or read or
// is anything but a regular file.
std::optional<std::string> readWholeFile(const std::string& path);

// The one message of a level that cannot be loaded, without line break.
void reportLevelFileFailure();
