#pragma once

#include <optional>
#include <string>

// The path of a level's file, "level/" + name + ".txt", or nothing when the
// name is not a plain file name.
std::optional<std::string> levelFilePath(const std::string& name);

// A name with a path separator or a control byte could reach outside level/
// or cut the path short, so such a name is never opened.
bool isSafeLevelName(const std::string& name);

// The whole file in one read, or nothing when it cannot be opened or read or
// is anything but a regular file.
std::optional<std::string> readWholeFile(const std::string& path);

// The one message of failed level and index file access, without line break.
void reportLevelFileFailure();
