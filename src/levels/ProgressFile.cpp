#include "levels/ProgressFile.h"

#include "base/FileAccess.h"
#include "base/FileLock.h"
#include "base/FileReplace.h"
#include "levels/LevelFiles.h"

#include <algorithm>
#include <cctype>
#include <memory>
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

struct ParsedProgress {
    BestActionCounts counts;
    // The first line that is no record, counted from 1; 0 when there is none.
    // Empty lines are no records but harm nothing.
    int firstStrangeLine = 0;
};

ParsedProgress parseProgress(const std::string& bytes)
{
    ParsedProgress parsed;
    std::istringstream lines(bytes);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        // Written on Windows, or by an editor that keeps its line ends.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (const std::optional<ProgressLine> read = readLine(line))
            keepBest(parsed.counts, read->level, read->actions);
        else if (!line.empty() && parsed.firstStrangeLine == 0)
            parsed.firstStrangeLine = number;
    }
    return parsed;
}

void mergeInto(BestActionCounts& counts, const BestActionCounts& more)
{
    for (const auto& [level, actions] : more)
        keepBest(counts, level, actions);
}

// The bests the file holds now, or why it must not be replaced.
std::optional<BestActionCounts> readForMerging(const std::string& path, std::string& failure)
{
    const FileContents file = readFileContents(path, maxLevelFileLength);
    if (file.missing)
        return BestActionCounts{};
    if (!file.bytes) {
        failure = path + ": " + file.failure + "; it is left as it is";
        return std::nullopt;
    }
    const ParsedProgress parsed = parseProgress(*file.bytes);
    if (parsed.firstStrangeLine != 0) {
        failure = path + ": line " + std::to_string(parsed.firstStrangeLine) +
                  " is not a count and a level name; the file is left as it is";
        return std::nullopt;
    }
    return parsed.counts;
}

} // namespace

BestActionCounts readProgress(const std::string& path)
{
    const std::optional<std::string> bytes = readWholeFile(path);
    return bytes ? parseProgress(*bytes).counts : BestActionCounts{};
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

std::optional<std::string> recordWin(BestActionCounts& counts, const std::string& level, int actions,
                                     const std::string& path)
{
    keepBest(counts, level, actions);
    // A line the reader refuses would keep the file from ever being replaced.
    if (!readLine(std::to_string(actions) + " " + level))
        return "the level's name \"" + level + "\" cannot be kept in " + path;
    std::string failure;
    const std::unique_ptr<FileLock> lock = FileLock::acquire(path, failure);
    if (!lock)
        return failure;
    std::optional<BestActionCounts> merged = readForMerging(path, failure);
    if (!merged)
        return failure;
    keepBest(*merged, level, actions);
    mergeInto(counts, *merged);
    return replaceFileAtomically(path, progressFileBytes(*merged));
}
