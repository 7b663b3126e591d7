#include "LevelDeepener.h"

#include "levels/LevelCheck.h"
#include "levels/LevelFormat.h"
#include "levels/Replay.h"
#include "world/HexDirection.h"
#include "world/TerrainType.h"

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

namespace {

constexpr std::size_t pointsPerDecision = 4;
// Past this, a longer win is a longer walk rather than a deeper puzzle, and
// the climb would trade decision points for it.
constexpr std::size_t longestThatCounts = 40;

bool isOpenWater(const std::string& bytes, const Cell& cell)
{
    return bytes[levelFormat::cellOffset(cell.col, cell.row) + 2] == 'a';
}

// The land's outline: a cell on the field's edge or beside open water, where
// the designer's walls and shores stand.
bool onOutline(const std::string& bytes, const Cell& cell)
{
    for (int direction = 1; direction <= 6; ++direction) {
        const Cell next = neighbour(cell.col, cell.row, direction);
        if (!isInGrid(next.col, next.row) || isOpenWater(bytes, next))
            return true;
    }
    return false;
}

// The cells the climb may change: land inside the outline, neither the
// start nor a goal.
std::vector<std::size_t> changeableCells(const std::string& bytes)
{
    std::vector<std::size_t> cells;
    for (int row = 0; row < gridRows; ++row)
        for (int col = 0; col < gridColumns; ++col) {
            const std::size_t offset = levelFormat::cellOffset(col, row);
            const std::optional<ContentLetter> content = readContentLetter(bytes[offset + 2]);
            if (!content || content->letter == 'a' || content->occupant == Occupant::Player ||
                content->terrain == Goal || onOutline(bytes, {col, row}))
                continue;
            cells.push_back(offset);
        }
    return cells;
}

class Mutator {
public:
    Mutator(const std::string& bytes, std::uint32_t seed) : cells(changeableCells(bytes)), random(seed) {}

    bool canMutate() const { return cells.size() >= 2; }

    // One or two changes: mostly swaps, which keep every object and wall the
    // designer placed, sometimes a cell raised or lowered.
    std::string mutated(std::string bytes)
    {
        const int changes = 1 + static_cast<int>(pick(2));
        for (int i = 0; i < changes; ++i) {
            if (pick(3) > 0)
                swapTwoCells(bytes);
            else
                flipHeight(bytes);
        }
        return bytes;
    }

private:
    std::size_t pick(std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(random); }

    void swapTwoCells(std::string& bytes)
    {
        const std::size_t a = cells[pick(cells.size())];
        const std::size_t b = cells[pick(cells.size())];
        for (std::size_t i = 0; i < levelFormat::cellLength; ++i)
            std::swap(bytes[a + i], bytes[b + i]);
    }

    void flipHeight(std::string& bytes)
    {
        const std::size_t cell = cells[pick(cells.size())];
        // Water, floes and planks lie flat whatever the file says.
        const std::optional<ContentLetter> content = readContentLetter(bytes[cell + 2]);
        if (content && !isFlatCode(content->terrain))
            bytes[cell] = bytes[cell] == '1' ? '0' : '1';
    }

    std::vector<std::size_t> cells;
    std::mt19937 random;
};

} // namespace

std::optional<Depth> depthOf(const std::string& levelBytes, std::size_t maxStates)
{
    if (levelBytes.size() != levelFormat::fileLength || !checkLevel(levelBytes, GoalRule::Required).empty())
        return std::nullopt;
    Depth depth{analyseLevel(levelBytes, maxStates)};
    if (!depth.analysis.complete || !depth.analysis.shortest)
        return std::nullopt;
    depth.score = depth.analysis.decisionPoints * pointsPerDecision + std::min(*depth.analysis.shortest, longestThatCounts);
    return depth;
}

std::optional<DeepenResult> deepenLevel(const std::string& levelBytes, const DeepenSettings& settings,
                                        const DeeperFound& onDeeper)
{
    std::optional<Depth> startDepth = depthOf(levelBytes, settings.maxStates);
    if (!startDepth)
        return std::nullopt;
    DeepenResult current{levelBytes, *startDepth};
    DeepenResult deepest = current;
    if (onDeeper)
        onDeeper(0, deepest);
    Mutator mutator(levelBytes, settings.seed);
    for (std::size_t round = 1; round <= settings.rounds && mutator.canMutate(); ++round) {
        std::string candidate = mutator.mutated(current.levelBytes);
        if (candidate == current.levelBytes)
            continue;
        std::optional<Depth> depth = depthOf(candidate, settings.maxStates);
        // Equal depth is taken too, so the climb can cross a plateau.
        if (!depth || depth->score < current.depth.score)
            continue;
        current = {std::move(candidate), std::move(*depth)};
        if (current.depth.score > deepest.depth.score) {
            deepest = current;
            if (onDeeper)
                onDeeper(round, deepest);
        }
    }
    return deepest;
}
