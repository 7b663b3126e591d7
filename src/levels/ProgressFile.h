#pragma once

#include <map>
#include <string>

// The player's progress, kept beside the game: for each level won, the fewest
// actions it was won in.
constexpr const char* progressPath = "progress.txt";

using BestActionCounts = std::map<std::string, int>;

// A missing or unreadable file holds nothing. Each line is "<count> <name>";
// a line that is not is passed over, so a garbled file holds nothing either.
BestActionCounts readProgress(const std::string& path = progressPath);

std::string progressFileBytes(const BestActionCounts& counts);

// Keeps the count when it beats the level's best (or there was none) and
// returns the best.
int keepBest(BestActionCounts& counts, const std::string& level, int actions);

// Replaces the file in one step, so a crash leaves the old progress or the
// new one, never half of it. False when it could not be written.
bool writeProgress(const BestActionCounts& counts, const std::string& path = progressPath);
