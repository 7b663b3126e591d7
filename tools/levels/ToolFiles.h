#pragma once

#include <cstddef>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

// The bytes of a file, or why they cannot be had.
struct FileBytes {
    std::optional<std::string> bytes;
    std::string failure;
};

// A plain file no longer than the game reads a level file; `kind` names
// what a folder in its place is not.
FileBytes readFileBytes(const std::filesystem::path& path, const std::string& kind = "level file");

// A level file's bytes, or nothing when it cannot be read, which is said.
std::optional<std::string> readLevelBytes(const std::string& file, std::ostream& err);

// "1 action", "3 actions".
std::string counted(std::size_t count, const std::string& thing);
