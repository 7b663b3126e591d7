#pragma once

#include <map>
#include <optional>
#include <string>

// The player's progress, kept beside the game: for each level won, the fewest
// actions it was won in.
constexpr const char* progressPath = "progress.txt";

using BestActionCounts = std::map<std::string, int>;

// For showing: a missing or unreadable file holds nothing. Each line is
// "<count> <name>", a CR before its line break is no part of the name; a line
// that is not a record is passed over, so a garbled file holds nothing either.
BestActionCounts readProgress(const std::string& path = progressPath);

std::string progressFileBytes(const BestActionCounts& counts);

// Keeps the count when it beats the level's best (or there was none) and
// returns the best.
int keepBest(BestActionCounts& counts, const std::string& level, int actions);

// Puts a win into the file without losing what another game wrote there
// since this one read it: under the file's lock it is read again, its bests
// and this win are merged, and the file is replaced in one step. A file that
// is there but cannot be read, or holds a line that is no record, is never
// replaced, so nothing in it is lost. `counts` keeps the win and takes the
// file's bests either way. Nothing when the win is in the file, else why not.
std::optional<std::string> recordWin(BestActionCounts& counts, const std::string& level, int actions,
                                     const std::string& path = progressPath);
