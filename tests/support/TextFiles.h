#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

// The whole file as it lies on disk; empty when it cannot be read.
std::string fileBytes(const std::filesystem::path& path);

// The lines of a text without their line ends.
std::vector<std::string> linesOf(const std::string& text);

// The names of what lies in a folder: a file left behind shows among them.
std::set<std::string> namesIn(const std::filesystem::path& folder);
