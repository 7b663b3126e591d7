#pragma once

#include <optional>
#include <string>
#include <vector>

// The names in "level/l_summary.txt", one per line, in file order; empty when
// the index cannot be read.
std::vector<std::string> readLevelIndex();

// Some line equals the name byte for byte, over its whole length.
bool isInLevelIndex(const std::string& name);

// The name listed after the first line equal to `name`; none when that is
// the last line or no line equals it. Empty lines are no levels and are
// passed over.
std::optional<std::string> levelAfter(const std::string& name);

// Appends the name on a line of its own unless it is listed already. A
// missing index is not created.
void addToLevelIndex(const std::string& name);
