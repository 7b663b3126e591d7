#pragma once

#include "game/Game.h"
#include "play/EnemyStep.h"
#include "world/Grid.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <optional>

using PathCells = std::array<PathCell, tileCount>;

// Every step of a path costs one column pitch.
constexpr float pathStepCost = 56.0f;

// Straight-line distance in design units (56 per column, 36 per row, the
// half-column shift of odd rows ignored), so enemies choose the same paths
// on every screen size.
float cellDistance(Cell a, Cell b);

// How the acting enemies of one turn find their way to the player, in
// `Game::pathCells`. Besides the game's search the tests hold a literal one
// that scans every cell for each one it expands.
class PathSearch {
public:
    virtual ~PathSearch() = default;
    // Before the first enemy acts; the player stays on its cell for the turn.
    virtual void startTurn(const Game& game) = 0;
    // The cell the enemy steps to on its way to the player, or nothing when
    // the search finds no way there.
    virtual std::optional<Cell> nextCellTowardPlayer(Game& game, const Enemy& enemy) = 0;
    // An enemy changed the tile on the cell in the middle of the turn.
    virtual void tileChanged(const Game& game, Cell cell) = 0;
};

// The cells a search has given a cost but not expanded yet, as a heap of
// order keys in fixed storage, four children to an entry. A key packs what decides which cell is
// expanded next: the smallest f = cost + estimate, among equal f the smallest
// estimate, among those the first in row-major order. A cell given a new
// cost is simply added again.
class PathQueue {
public:
    void clear() { size = 0; }
    bool empty() const { return size == 0; }
    void add(std::uint64_t key);
    std::uint64_t takeSmallest();

private:
    void riseFrom(int hole, std::uint64_t key);

    // A search adds at most six cells for each cell it expands.
    static constexpr int capacity = 6 * tileCount;
    std::array<std::uint64_t, capacity> heap;
    int size = 0;
};

// The game's search. Once a turn it reads the step rules of every cell into a
// bit per direction and looks up each cell's estimate, and each search clears
// only the cells the last one touched. A search that runs out of cells
// has visited every cell its enemy can reach, and none of them reaches the
// player: enemies of that kind standing on any of them have no way either,
// until a tile changes.
class EnemyPathSearch final : public PathSearch {
public:
    void startTurn(const Game& game) override;
    std::optional<Cell> nextCellTowardPlayer(Game& game, const Enemy& enemy) override;
    void tileChanged(const Game& game, Cell cell) override;

    // Whether an earlier search of the turn has shown that this enemy has no
    // way to the player.
    bool knowsNoWayFrom(const Enemy& enemy) const;

private:
    // Bit d of a cell's mask: the kind may step to the cell's neighbour in
    // direction d.
    using StepMasks = std::array<std::uint8_t, tileCount>;

    void computeStepMaskAt(int index, bool water);
    const StepMasks& stepMasksOf(bool water);
    void touch(int index) { touched[touchedCount++] = static_cast<std::int16_t>(index); }
    void forgetLastSearch(PathCells& cells);
    void expand(PathCells& cells, int current, unsigned stepMask);
    std::optional<int> takeOpenCell(const PathCells& cells);
    void rememberNoWay(const PathCells& cells, bool water);
    bool canArrive(int from, int to, int d, const StepMasks& masks, bool water) const;
    std::optional<int> cheapestArrival(const PathCells& cells, int index, const StepMasks& masks, bool water) const;
    std::optional<Cell> followPathBack(const PathCells& cells, const StepMasks& masks, bool water) const;

    int player = 0;
    std::array<StepFooting, tileCount> footings;
    // By kind: land 0, water 1.
    std::array<StepMasks, 2> stepMasks;
    std::array<bool, 2> masksComputed{};
    std::array<float, tileCount> estimates;
    // The lower part of each cell's order key.
    std::array<std::uint64_t, tileCount> cellKeys;
    std::array<std::bitset<tileCount>, 2> noWayToPlayer;
    // Every cell the last search gave a cost or an estimate; the player's cell may come twice.
    std::array<std::int16_t, tileCount + 1> touched;
    int touchedCount = 0;
    PathQueue queue;
};
