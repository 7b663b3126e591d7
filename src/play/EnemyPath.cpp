#include "play/EnemyPath.h"

#include "play/EnemyStep.h"
#include "world/HexDirection.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

namespace {

constexpr float unknown = -1.0f;

constexpr int indexOf(Cell cell) { return tileIndex(cell.col, cell.row); }
constexpr Cell cellOf(int index) { return {index / gridRows, index % gridRows}; }

std::uint32_t bitsOf(float value)
{
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// The search's order packed into one integer: f, then the estimate, then the
// row-major position. Non-negative floats order like their bit patterns. A
// cell on the frontier is at least one step from the enemy, so its f lies in
// [56, 65536); its estimate is 0 (the player's cell) or lies in [32, 4096).
// Counted from the bits of 32, f needs 27 bits and the estimate 26.
constexpr std::uint32_t bitsOf32 = 0x42000000u;     // 32.0f
constexpr std::uint32_t bitsOf4096 = 0x45800000u;   // 4096.0f
constexpr std::uint32_t bitsOf65536 = 0x47800000u;  // 65536.0f
static_assert(56 * (gridColumns - 1) + 36 * (gridRows - 1) < 4096, "every estimate stays below 4096");
static_assert(pathStepCost * tileCount + 4096 < 65536, "every f stays below 65536");
static_assert(bitsOf65536 - bitsOf32 < (1u << 27) && bitsOf4096 - bitsOf32 + 1 < (1u << 26), "the key fits");

std::uint64_t orderKey(float f, float estimate, int rowMajor)
{
    const std::uint64_t fCode = bitsOf(f) - bitsOf32;
    const std::uint64_t estimateCode = estimate == 0.0f ? 0 : bitsOf(estimate) - bitsOf32 + 1;
    return fCode << 36 | estimateCode << 10 | static_cast<std::uint64_t>(rowMajor);
}

int indexOfKey(std::uint64_t key)
{
    const int rowMajor = static_cast<int>(key & 1023u);
    return tileIndex(rowMajor % gridColumns, rowMajor / gridColumns);
}

void startSearch(Game& game, Cell start, Cell player, PathFrontier& frontier)
{
    for (PathCell& cell : game.pathCells)
        cell = {unknown, unknown, false};
    game.pathCells[indexOf(start)] = {0.0f, unknown, true};
    game.pathCells[indexOf(player)].estimate = 0.0f;
    frontier.clear();
}

// The clamped neighbour of every cell in each direction, by tile index.
constexpr auto fieldNeighbours = [] {
    std::array<std::array<std::int16_t, 6>, tileCount> table{};
    for (int col = 0; col < gridColumns; ++col)
        for (int row = 0; row < gridRows; ++row)
            for (int d = UpLeft; d <= Left; ++d)
                table[tileIndex(col, row)][d - 1] = static_cast<std::int16_t>(indexOf(clampToField(neighbour(col, row, d))));
    return table;
}();

void expand(Game& game, int current, Cell player, bool water, PathFrontier& frontier)
{
    const float costHere = game.pathCells[current].cost;
    const float costThere = costHere + pathStepCost;
    for (int d = UpLeft; d <= Left; ++d) {
        const int next = fieldNeighbours[current][d - 1];
        PathCell& cell = game.pathCells[next];
        if (cell.closed)
            continue;
        // Known cells are compared by distance, but a step always costs the
        // same.
        if (cell.cost != unknown && cell.cost <= cellDistance(cellOf(current), cellOf(next)) + costHere)
            continue;
        // Reached again at the cost it has: nothing changes.
        if (cell.cost == costThere || !enemyCanStep(game, cellOf(current), cellOf(next), d, water))
            continue;
        cell.cost = costThere;
        cell.estimate = cellDistance(cellOf(next), player);
        frontier.add(game.pathCells, next);
    }
}

// Of the neighbours with a known cost from which the enemy could step onto
// the cell, the cheapest; the first in direction order among equals.
std::optional<int> cheapestArrival(const Game& game, int cell, bool water)
{
    std::optional<int> cheapest;
    for (int d = UpLeft; d <= Left; ++d) {
        const int from = fieldNeighbours[cell][d - 1];
        const float cost = game.pathCells[from].cost;
        if (cost == unknown || (cheapest && cost >= game.pathCells[*cheapest].cost))
            continue;
        if (enemyCanStep(game, cellOf(from), cellOf(cell), oppositeDirection(d), water))
            cheapest = from;
    }
    return cheapest;
}

// Walks back from the player over the cheapest arrivals until the enemy's
// own cell (cost 0) is next. Where the clamp at the field's edge turns a
// direction, the direction checked on the way back differs from the one the
// search took: then no neighbour may qualify, or the walk may come round to a
// cell again and would circle forever. A walk without repeats ends within as
// many rounds as there are cells; in both cases the enemy has no way it can
// follow.
std::optional<Cell> followPathBack(const Game& game, Cell player, bool water)
{
    int cell = indexOf(player);
    for (int round = 0; round < tileCount; ++round) {
        const std::optional<int> from = cheapestArrival(game, cell, water);
        if (!from)
            return std::nullopt;
        if (game.pathCells[*from].cost == 0.0f)
            return cellOf(cell);
        cell = *from;
    }
    return std::nullopt;
}

} // namespace

float cellDistance(Cell a, Cell b)
{
    const int dx = a.col * 56 - b.col * 56;
    const int dy = a.row * 36 - b.row * 36;
    return std::sqrt(static_cast<float>(dx * dx + dy * dy));
}

void PathQueue::add(const PathCells& cells, int index)
{
    const Cell cell = cellOf(index);
    const PathCell& path = cells[index];
    riseFrom(size++, orderKey(path.cost + path.estimate, path.estimate, cell.row * gridColumns + cell.col));
}

void PathQueue::riseFrom(int hole, std::uint64_t key)
{
    while (hole > 0 && heap[(hole - 1) / 2] > key) {
        heap[hole] = heap[(hole - 1) / 2];
        hole = (hole - 1) / 2;
    }
    heap[hole] = key;
}

// The hole left at the top sinks to a leaf along the smaller children, then
// the last entry rises from there: fewer comparisons than sinking the last
// entry from the top, and hardly a branch to guess.
std::uint64_t PathQueue::popSmallest()
{
    const std::uint64_t smallest = heap[0];
    const std::uint64_t last = heap[--size];
    int hole = 0;
    for (int child = 1; child < size; child = 2 * hole + 1) {
        child += child + 1 < size && heap[child + 1] < heap[child];
        heap[hole] = heap[child];
        hole = child;
    }
    riseFrom(hole, last);
    return smallest;
}

std::optional<int> PathQueue::takeNext(const PathCells& cells)
{
    while (size > 0) {
        const int index = indexOfKey(popSmallest());
        // A cell's cost never rises, so its latest entry comes up no later
        // than its older ones and closes it; those are then skipped.
        if (!cells[index].closed)
            return index;
    }
    return std::nullopt;
}

std::optional<Cell> nextCellTowardPlayer(Game& game, const Enemy& enemy, PathFrontier& frontier)
{
    const Cell start{enemy.col, enemy.row};
    const Cell player{game.playerCol, game.playerRow};
    PathCell& playerCell = game.pathCells[indexOf(player)];
    startSearch(game, start, player, frontier);
    // Every round closes one more cell, so the search ends.
    int current = indexOf(start);
    for (;;) {
        expand(game, current, player, enemy.water, frontier);
        const std::optional<int> next = frontier.takeNext(game.pathCells);
        if (!next)
            return std::nullopt;
        game.pathCells[*next].closed = true;
        current = *next;
        if (playerCell.cost != unknown)
            return followPathBack(game, player, enemy.water);
    }
}
