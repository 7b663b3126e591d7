#include "play/EnemyPath.h"

#include "play/EnemyStep.h"
#include "world/HexDirection.h"
#include "world/World.h"

#include <cmath>
#include <cstring>
#include <limits>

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

std::uint64_t orderKey(float f, std::uint64_t cellKey)
{
    const std::uint64_t fCode = bitsOf(f) - bitsOf32;
    return fCode << 36 | cellKey;
}

constexpr auto tileIndexByRowMajor = [] {
    std::array<std::int16_t, tileCount> table{};
    for (int rowMajor = 0; rowMajor < tileCount; ++rowMajor)
        table[rowMajor] = static_cast<std::int16_t>(tileIndex(rowMajor % gridColumns, rowMajor / gridColumns));
    return table;
}();

int indexOfKey(std::uint64_t key) { return tileIndexByRowMajor[key & 1023u]; }

// Every cell's neighbour in each direction, clamped to the field.
constexpr auto fieldNeighbours = [] {
    std::array<std::array<std::int16_t, 6>, tileCount> table{};
    for (int index = 0; index < tileCount; ++index) {
        const Cell cell = cellOf(index);
        for (int d = UpLeft; d <= Left; ++d)
            table[index][d - 1] = static_cast<std::int16_t>(indexOf(clampToField(neighbour(cell.col, cell.row, d))));
    }
    return table;
}();

// A neighbour lies at most one column and one row away, so the distance to it
// is one of four, told by two bits per direction: the column differs, the
// row differs.
constexpr auto neighbourDistanceCodes = [] {
    std::array<std::uint16_t, tileCount> table{};
    for (int index = 0; index < tileCount; ++index) {
        for (int d = UpLeft; d <= Left; ++d) {
            const Cell cell = cellOf(index);
            const Cell next = cellOf(fieldNeighbours[index][d - 1]);
            const int code = (next.col != cell.col ? 2 : 0) + (next.row != cell.row ? 1 : 0);
            table[index] = static_cast<std::uint16_t>(table[index] | code << 2 * (d - 1));
        }
    }
    return table;
}();

const std::array<float, 4> neighbourDistances = {cellDistance({0, 0}, {0, 0}), cellDistance({0, 0}, {0, 1}),
                                                 cellDistance({0, 0}, {1, 0}), cellDistance({0, 0}, {1, 1})};

float neighbourDistance(int index, int direction)
{
    return neighbourDistances[neighbourDistanceCodes[index] >> 2 * (direction - 1) & 3u];
}

// A cell's estimate, and the code of it in the order key, depend only on
// where the cell lies from the player.
struct Estimate {
    float distance;
    std::uint64_t code;
};

const auto estimatesByOffset = [] {
    std::array<std::array<Estimate, 2 * gridRows - 1>, 2 * gridColumns - 1> table{};
    for (int col = 0; col < 2 * gridColumns - 1; ++col) {
        for (int row = 0; row < 2 * gridRows - 1; ++row) {
            const float distance = cellDistance({col - (gridColumns - 1), row - (gridRows - 1)}, {0, 0});
            table[col][row] = {distance, distance == 0.0f ? 0 : bitsOf(distance) - bitsOf32 + 1};
        }
    }
    return table;
}();

// Bit d is set when the cell's neighbour in direction d has the cell as its
// neighbour in the opposite direction: everywhere but where the clamp at the
// field's edge turns a direction.
const auto returningDirections = [] {
    std::array<std::uint8_t, tileCount> table{};
    for (int index = 0; index < tileCount; ++index)
        for (int d = UpLeft; d <= Left; ++d)
            if (fieldNeighbours[fieldNeighbours[index][d - 1]][oppositeDirection(d) - 1] == index)
                table[index] = static_cast<std::uint8_t>(table[index] | 1u << d);
    return table;
}();

} // namespace

float cellDistance(Cell a, Cell b)
{
    const int dx = a.col * 56 - b.col * 56;
    const int dy = a.row * 36 - b.row * 36;
    return std::sqrt(static_cast<float>(dx * dx + dy * dy));
}

void PathQueue::add(std::uint64_t key) { riseFrom(size++, key); }

void PathQueue::riseFrom(int hole, std::uint64_t key)
{
    while (hole > 0 && heap[(hole - 1) / 4] > key) {
        heap[hole] = heap[(hole - 1) / 4];
        hole = (hole - 1) / 4;
    }
    heap[hole] = key;
}

// The hole left at the top sinks to a leaf along the smallest children, then
// the last entry rises from there: fewer comparisons than sinking the last
// entry from the top. Four children per entry keep the heap shallow.
std::uint64_t PathQueue::takeSmallest()
{
    const std::uint64_t smallest = heap[0];
    const std::uint64_t last = heap[--size];
    int hole = 0;
    for (int first = 1; first < size; first = 4 * hole + 1) {
        int child = first;
        const int end = first + 4 < size ? first + 4 : size;
        for (int other = first + 1; other < end; ++other)
            child = heap[other] < heap[child] ? other : child;
        heap[hole] = heap[child];
        hole = child;
    }
    riseFrom(hole, last);
    return smallest;
}

// Every search leaves the cells it touched to the next one to clear, so the
// grid needs clearing only once.
EnemyPathSearch::EnemyPathSearch() { cells.fill({unknown, unknown, false}); }

void EnemyPathSearch::startTurn(const World& world)
{
    player = tileIndex(world.playerCol, world.playerRow);
    prepared = false;
}

void EnemyPathSearch::prepareTurn(const World& turnWorld)
{
    world = &turnWorld;
    known.fill(0);
    for (std::bitset<tileCount>& noWay : noWayToPlayer)
        noWay.reset();
    prepared = true;
}

const StepFooting& EnemyPathSearch::footing(int index)
{
    if (!(known[index] & FootingKnown)) {
        footings[index] = footingOf(world->tiles[index]);
        known[index] |= FootingKnown;
    }
    return footings[index];
}

std::uint8_t EnemyPathSearch::stepMask(int index, bool water)
{
    const std::uint8_t bit = water ? WaterMaskKnown : LandMaskKnown;
    if (!(known[index] & bit)) {
        const StepFooting& from = footing(index);
        std::uint8_t mask = 0;
        for (int d = UpLeft; d <= Left; ++d)
            if (footingAllowsStep(from, footing(fieldNeighbours[index][d - 1]), d, water))
                mask = static_cast<std::uint8_t>(mask | 1u << d);
        stepMasks[water][index] = mask;
        known[index] |= bit;
    }
    return stepMasks[water][index];
}

// A cell's estimate depends only on where it lies from the player.
float EnemyPathSearch::estimate(int index) const
{
    const Cell cell = cellOf(index);
    const Cell playerCell = cellOf(player);
    return estimatesByOffset[cell.col - playerCell.col + gridColumns - 1][cell.row - playerCell.row + gridRows - 1]
        .distance;
}

std::uint64_t EnemyPathSearch::orderKeyOf(int index, float f) const
{
    const Cell cell = cellOf(index);
    const Cell playerCell = cellOf(player);
    const std::uint64_t estimateCode =
        estimatesByOffset[cell.col - playerCell.col + gridColumns - 1][cell.row - playerCell.row + gridRows - 1].code;
    return orderKey(f, estimateCode << 10 | static_cast<std::uint64_t>(cell.row * gridColumns + cell.col));
}

// Only the tile's own footing changed, so only the masks of the cell and of
// the cells whose neighbour it is: every neighbour, clamped or not, lies
// within one column and one row. They are read anew when next needed.
void EnemyPathSearch::tileChanged(const World&, Cell cell)
{
    // Before the turn's first search nothing is read yet.
    if (!prepared)
        return;
    known[indexOf(cell)] = 0;
    for (int col = cell.col - 1; col <= cell.col + 1; ++col)
        for (int row = cell.row - 1; row <= cell.row + 1; ++row)
            if (isInGrid(col, row))
                known[tileIndex(col, row)] &= FootingKnown;
    for (std::bitset<tileCount>& noWay : noWayToPlayer)
        noWay.reset();
}

bool EnemyPathSearch::knowsNoWayFrom(const Enemy& enemy) const
{
    return prepared && noWayToPlayer[enemy.water][tileIndex(enemy.col, enemy.row)];
}

void EnemyPathSearch::forgetLastSearch()
{
    for (int i = 0; i < touchedCount; ++i)
        cells[touched[i]] = {unknown, unknown, false};
    touchedCount = 0;
}

void EnemyPathSearch::expand(int current, unsigned stepMask)
{
    const float costHere = cells[current].cost;
    const float costThere = costHere + pathStepCost;
    for (int d = UpLeft; d <= Left; ++d) {
        const int next = fieldNeighbours[current][d - 1];
        PathCell& cell = cells[next];
        if (cell.closed || !(stepMask & 1u << d))
            continue;
        // Known cells are compared by distance, but a step always costs the
        // same. Reached again at the cost it has, nothing changes.
        const bool known = cell.cost != unknown;
        if (known && (cell.cost <= neighbourDistance(current, d) + costHere || cell.cost == costThere))
            continue;
        if (!known)
            touch(next);
        cell.cost = costThere;
        cell.estimate = estimate(next);
        queue.add(orderKeyOf(next, costThere + cell.estimate));
    }
}

// A cell's cost never rises, so its latest entry comes up no later than its
// older ones and closes it; those are then skipped.
std::optional<int> EnemyPathSearch::takeOpenCell()
{
    while (!queue.empty()) {
        const int index = indexOfKey(queue.takeSmallest());
        if (!cells[index].closed)
            return index;
    }
    return std::nullopt;
}

// With no open cell left the search has closed every cell the enemy can
// reach.
void EnemyPathSearch::rememberNoWay(bool water)
{
    for (int i = 0; i < touchedCount; ++i)
        if (cells[touched[i]].closed)
            noWayToPlayer[water].set(touched[i]);
}

// Whether the enemy may step from a cell onto its neighbour in the direction
// opposite to d. Where the clamp turned a direction, the mask of the cell
// stepped from speaks of another cell, so the footings are asked.
bool EnemyPathSearch::canArrive(int from, int to, int d, bool water)
{
    const int back = oppositeDirection(d);
    if (returningDirections[to] & 1u << d)
        return stepMask(from, water) & 1u << back;
    return footingAllowsStep(footing(from), footing(to), back, water);
}

// Of the neighbours with a known cost from which the enemy could step onto
// the cell, the cheapest; the first in direction order among equals.
std::optional<int> EnemyPathSearch::cheapestArrival(int index, bool water)
{
    std::optional<int> cheapest;
    float cheapestCost = std::numeric_limits<float>::infinity();
    for (int d = UpLeft; d <= Left; ++d) {
        const int from = fieldNeighbours[index][d - 1];
        const float cost = cells[from].cost;
        if (cost == unknown || cost >= cheapestCost)
            continue;
        if (canArrive(from, index, d, water)) {
            cheapest = from;
            cheapestCost = cost;
        }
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
std::optional<Cell> EnemyPathSearch::followPathBack(bool water)
{
    int cell = player;
    for (int round = 0; round < tileCount; ++round) {
        const std::optional<int> from = cheapestArrival(cell, water);
        if (!from)
            return std::nullopt;
        if (cells[*from].cost == 0.0f)
            return cellOf(cell);
        cell = *from;
    }
    return std::nullopt;
}

std::optional<Cell> EnemyPathSearch::nextCellTowardPlayer(const World& world, const Enemy& enemy)
{
    if (!prepared)
        prepareTurn(world);
    if (knowsNoWayFrom(enemy))
        return std::nullopt;
    forgetLastSearch();
    const int start = tileIndex(enemy.col, enemy.row);
    cells[start] = {0.0f, unknown, true};
    touch(start);
    cells[player].estimate = 0.0f;
    touch(player);
    queue.clear();
    // Every round closes one more cell, so the search ends.
    int current = start;
    for (;;) {
        expand(current, stepMask(current, enemy.water));
        const std::optional<int> next = takeOpenCell();
        if (!next) {
            rememberNoWay(enemy.water);
            return std::nullopt;
        }
        cells[*next].closed = true;
        current = *next;
        if (cells[player].cost != unknown)
            return followPathBack(enemy.water);
    }
}
