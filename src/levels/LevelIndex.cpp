#include "levels/LevelIndex.h"

#include "levels/LevelFiles.h"

#include <algorithm>
#include <fstream>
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
    next = std::find_if(next + 1, names.end(), [](const std::string& line) { return !line.empty(); });
    if (next == names.end())
        return std::nullopt;
    return *next;
}

void addToLevelIndex(const std::string& name)
{
    const std::optional<std::string> text = readWholeFile(levelIndexPath);
    if (!text) {
        reportLevelFileFailure();
        return;
    }
    if (listsName(splitLines(*text), name))
        return;
    std::ofstream index(levelIndexPath, std::ios::app);
    // A hand-made index may lack its final line break; the new name still
    // gets a line of its own.
    if (!text->empty() && text->back() != '\n')
        index << '\n';
    index << name << '\n';
    if (!index)
        reportLevelFileFailure();
}
