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

struct IndexUpdate {
    enum Outcome {
        Listed,    // the name is in the index now
        NoIndex,   // there is no index, and none is made
        Failed,    // the index could not be read or written; it is as it was
    };
    Outcome outcome;
    std::string failure;  // why, unless Listed
};

// Lists the name on a line of its own unless it is listed already. Under the
// index's lock the index is read, the name added once, and the whole index
// replaced in one step, so a second game or the launcher adding a name at the
// same time loses nothing, and a write cut short leaves the old index.
IndexUpdate addToLevelIndex(const std::string& name);
