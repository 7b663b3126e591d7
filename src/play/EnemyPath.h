#pragma once

#include "play/EnemyStep.h"
#include "world/Grid.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <optional>

struct World;
struct Enemy;

// Scratch cell of the enemies' path search.
struct PathCell {
    float cost = 0;
    float estimate = 0;
    bool closed = false;
};

using PathCells = std::array<PathCell, tileCount>;

// Every step of a path costs one column pitch.
constexpr float pathStepCost = 56.0f;

// Straight-line distance in design units (56 per column, 36 per row, the
// half-column shift of odd rows ignored), so enemies choose the same paths
// on every screen size.
float cellDistance(Cell a, Cell b);

// How the acting enemies of one turn find their way to the player. Besides
// the game's search the tests hold a literal one that scans every cell for
// each one it expands.
class PathSearch {
public:
    virtual ~PathSearch() = default;
    // Before the first enemy acts; the player stays on its cell for the turn.
    virtual void startTurn(const World& world) = 0;
    // The cell the enemy steps to on its way to the player, or nothing when
    // the search finds no way there.
    virtual std::optional<Cell> nextCellTowardPlayer(const World& world, const Enemy& enemy) = 0;
    // An enemy changed the tile on the cell in the middle of the turn.
    virtual void tileChanged(const World& world, Cell cell) = 0;
    // The scratch grid as the last search left it.
    virtual const PathCells& scratch() const = 0;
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

// The game's search. It reads the step rules of a cell into a bit per
// direction the first time a search of the turn needs them, so a turn
// without a search costs nothing and a short search reads few cells. Its
// scratch grid is its own, and each search clears only the cells the last
// one touched. A search that runs out of cells
// has visited every cell its enemy can reach, and none of them reaches the
// player: enemies of that kind standing on any of them have no way either,
// until a tile changes.
class EnemyPathSearch final : public PathSearch {
public:
    EnemyPathSearch();
    void startTurn(const World& world) override;
    std::optional<Cell> nextCellTowardPlayer(const World& world, const Enemy& enemy) override;
    void tileChanged(const World& world, Cell cell) override;
    const PathCells& scratch() const override { return cells; }

    // Whether an earlier search of the turn has shown that this enemy has no
    // way to the player.
    bool knowsNoWayFrom(const Enemy& enemy) const;

private:
    // Bit d of a cell's mask: the kind may step to the cell's neighbour in
    // direction d.
    using StepMasks = std::array<std::uint8_t, tileCount>;

    // What of a cell has been read this turn.
    enum Known : std::uint8_t { FootingKnown = 1, LandMaskKnown = 2, WaterMaskKnown = 4 };

    void prepareTurn(const World& world);
    const StepFooting& footing(int index);
    std::uint8_t stepMask(int index, bool water);
    float estimate(int index) const;
    std::uint64_t orderKeyOf(int index, float f) const;
    void touch(int index) { touched[touchedCount++] = static_cast<std::int16_t>(index); }
    void forgetLastSearch();
    void expand(int current, unsigned stepMask);
    std::optional<int> takeOpenCell();
    void rememberNoWay(bool water);
    bool canArrive(int from, int to, int d, bool water);
    std::optional<int> cheapestArrival(int index, bool water);
    std::optional<Cell> followPathBack(bool water);

    int player = 0;
    bool prepared = false;
    // The world of the turn, read cell by cell as the searches need it.
    const World* world = nullptr;
    PathCells cells;
    std::array<std::uint8_t, tileCount> known;
    std::array<StepFooting, tileCount> footings;
    // By kind: land 0, water 1.
    std::array<StepMasks, 2> stepMasks;
    std::array<std::bitset<tileCount>, 2> noWayToPlayer;
    // Every cell the last search gave a cost or an estimate; the player's cell may come twice.
    std::array<std::int16_t, tileCount + 1> touched;
    int touchedCount = 0;
    PathQueue queue;
};
