#pragma once

#include "core/Game.h"
#include "world/Grid.h"

#include <array>
#include <cstdint>
#include <optional>

using PathCells = std::array<PathCell, tileCount>;

// Every step of a path costs one column pitch.
constexpr float pathStepCost = 56.0f;

// Straight-line distance in design units (56 per column, 36 per row, the
// half-column shift of odd rows ignored), so enemies choose the same paths
// on every screen size.
float cellDistance(Cell a, Cell b);

// The cells the search has given a cost but not expanded yet. The next one
// to expand has the smallest f = cost + estimate, among equal f the smallest
// estimate, among those the first in row-major order.
class PathFrontier {
public:
    virtual ~PathFrontier() = default;
    virtual void clear() = 0;
    // The cell has just been given a (new) cost and its estimate.
    virtual void add(const PathCells& cells, int index) = 0;
    // The tile index of the next cell to expand; nothing when no open cell is left.
    virtual std::optional<int> takeNext(const PathCells& cells) = 0;
};

// The game's frontier: a binary heap of packed order keys in fixed storage.
// A cell given a new cost is simply added again.
class PathQueue final : public PathFrontier {
public:
    void clear() override { size = 0; }
    void add(const PathCells& cells, int index) override;
    std::optional<int> takeNext(const PathCells& cells) override;

private:
    void riseFrom(int hole, std::uint64_t key);
    std::uint64_t popSmallest();

    // A search adds at most six cells for each cell it expands.
    static constexpr int capacity = 6 * tileCount;
    std::array<std::uint64_t, capacity> heap;
    int size = 0;
};

// The cell the enemy steps to on its way to the player, or nothing when the
// search finds no way there.
std::optional<Cell> nextCellTowardPlayer(Game& game, const Enemy& enemy, PathFrontier& frontier);
