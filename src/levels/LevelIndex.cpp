/*
 * Looks names up in the level index and adds new ones to it. Lookups read the file afresh on each
 * call and keep nothing in memory, so a change on disk shows at the next call. Adding reads,
 * checks and replaces the file under its lock. Both ways split the text with splitLines, so a name
 * counts as listed by the same rule everywhere here.
 */
#include "levels/LevelIndex.h"

#include "base/FileAccess.h"
#include "base/FileLock.h"
#include "base/FileReplace.h"
#include "levels/LevelFiles.h"

#include <algorithm>
#include <memory>
#include <optional>

namespace {

// Lines end at LF; a CR before it goes too, so an index written on Windows
// reads the same here. A last line without LF still counts.
std::vector<std::string> splitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(std::move(line));
        // Without a final LF, end is the text's size, so start passes it and the loop stops.
        // "a\n\nb" gives "a", "" and "b", while "a\n" gives just "a".
        start = end + 1;
    }
    return lines;
}

bool listsName(const std::vector<std::string>& lines, const std::string& name)
{
    return std::find(lines.begin(), lines.end(), name) != lines.end();
}

} // namespace

std::vector<std::string> readLevelIndex()
{
    const std::optional<std::string> text = readWholeFile(levelIndexPath);
    return text ? splitLines(*text) : std::vector<std::string>{};
}

bool isInLevelIndex(const std::string& name) { return listsName(readLevelIndex(), name); }

std::optional<std::string> levelAfter(const std::string& name)
{
    const std::vector<std::string> names = readLevelIndex();
    auto next = std::find(names.begin(), names.end(), name);
    if (next == names.end())
        return std::nullopt;
    // The search starts behind the match, so for the last line the range is empty and nothing is
    // found.
    next = std::find_if(next + 1, names.end(), [](const std::string& line) { return !line.empty(); });
    if (next == names.end())
        return std::nullopt;
    return *next;
}

IndexUpdate addToLevelIndex(const std::string& name)
{
    if (readFileContents(levelIndexPath, maxLevelFileLength).missing)
        return {IndexUpdate::NoIndex, std::string(levelIndexPath) + " does not exist"};
    std::string failure;
    const std::unique_ptr<FileLock> lock = FileLock::acquire(levelIndexPath, failure);
    if (!lock)
        return {IndexUpdate::Failed, failure};
    // Read again now that the lock is held: another process may have changed the index since the
    // check above.
    const FileContents index = readFileContents(levelIndexPath, maxLevelFileLength);
    if (!index.bytes)
        return {index.missing ? IndexUpdate::NoIndex : IndexUpdate::Failed, levelIndexPath + (": " + index.failure)};
    if (listsName(splitLines(*index.bytes), name))
        return {IndexUpdate::Listed, ""};
    // A hand-made index may lack its final line break; the new name still
    // gets a line of its own.
    std::string bytes = *index.bytes;
    // An empty index gets no break, which would leave an empty first line.
    if (!bytes.empty() && bytes.back() != '\n')
        bytes += '\n';
    bytes += name + '\n';
    if (const WriteFailure failed = replaceFileAtomically(levelIndexPath, bytes))
        return {IndexUpdate::Failed, *failed};
    return {IndexUpdate::Listed, ""};
}
