#include "levels/ProgressFile.h"

#include "levels/LevelFiles.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <sstream>

namespace {

// Nine digits at most, so a count always fits an int.
constexpr std::size_t maxCountDigits = 9;

bool isDigit(char byte) { return std::isdigit(static_cast<unsigned char>(byte)) != 0; }

struct ProgressLine {
    std::string level;
    int actions;
};

std::optional<ProgressLine> readLine(const std::string& line)
{
    const std::size_t space = line.find(' ');
    if (space == 0 || space == std::string::npos || space > maxCountDigits)
        return std::nullopt;
    if (!std::all_of(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(space), isDigit))
        return std::nullopt;
    std::string level = line.substr(space + 1);
    // Only names that can be levels: a line cut short or run together with
    // another holds none.
    if (level.empty() || !isSafeLevelName(level))
        return std::nullopt;
    return ProgressLine{std::move(level), std::stoi(line.substr(0, space))};
}

} // namespace

BestActionCounts readProgress(const std::string& path)
{
    BestActionCounts counts;
    const std::optional<std::string> bytes = readWholeFile(path);
    if (!bytes)
        return counts;
    std::istringstream lines(*bytes);
    for (std::string line; std::getline(lines, line);)
        if (const std::optional<ProgressLine> read = readLine(line))
            keepBest(counts, read->level, read->actions);
    return counts;
}

std::string progressFileBytes(const BestActionCounts& counts)
{
    std::string bytes;
    for (const auto& [level, actions] : counts)
        bytes += std::to_string(actions) + " " + level + "\n";
    return bytes;
}

int keepBest(BestActionCounts& counts, const std::string& level, int actions)
{
    const auto [entry, added] = counts.emplace(level, actions);
    if (!added && actions < entry->second)
        entry->second = actions;
    return entry->second;
}

bool writeProgress(const BestActionCounts& counts, const std::string& path)
{
    return replaceFileAtomically(path, progressFileBytes(counts));
}
