/*
 * Searches outward from an enemy to the player, then walks the costs back to find the enemy's
 * first step. The loop expands the current cell, picks the open cell with the least cost plus
 * estimate, closes it and goes on from there. It ends when the player's cell has a cost, or
 * without a result when no open cell is left. These steps share one cell array, which holds the
 * last search until the next one clears it.
 */
#include "support/LiteralPathSearch.h"

#include "play/EnemyStep.h"
#include "world/HexDirection.h"
#include "world/World.h"

namespace {

constexpr float unknown = -1.0f;
constexpr float none = 100000.0f;

PathCell& at(PathCells& cells, Cell cell) { return cells[tileIndex(cell.col, cell.row)]; }
const PathCell& at(const PathCells& cells, Cell cell) { return cells[tileIndex(cell.col, cell.row)]; }

void expand(const World& world, PathCells& cells, Cell current, Cell player, bool water)
{
    for (int d = UpLeft; d <= Left; ++d) {
        const Cell next = clampToField(neighbour(current.col, current.row, d));
        PathCell& cell = at(cells, next);
        if (cell.closed)
            continue;
        // A cell that has a cost is written again only if the way through the current cell is
        // shorter.
        if (cell.cost != unknown && !(cell.cost > cellDistance(current, next) + at(cells, current).cost))
            continue;
        if (enemyCanStep(world, current, next, d, water)) {
            cell.cost = at(cells, current).cost + pathStepCost;
            cell.estimate = cellDistance(next, player);
        }
    }
}

std::optional<Cell> scanForNext(const PathCells& cells)
{
    float bestF = none;
    float bestEstimate = none;
    Cell best;
    for (int row = 0; row < gridRows; ++row) {
        for (int col = 0; col < gridColumns; ++col) {
            const PathCell& cell = at(cells, {col, row});
            if (cell.closed || cell.cost == unknown)
                continue;
            const float f = cell.cost + cell.estimate;
            // Both comparisons are strict, so a full tie keeps the cell met first: f 5 with
            // estimate 2 beats f 5 with estimate 3, while a second 5 with 2 changes nothing.
            if (f < bestF || (f == bestF && cell.estimate < bestEstimate)) {
                bestF = f;
                bestEstimate = cell.estimate;
                best = {col, row};
            }
        }
    }
    if (bestF == none)
        return std::nullopt;
    return best;
}

bool arrives(const World& world, const PathCells& cells, Cell from, Cell to, int direction, bool water)
{
    // The direction points from the reached cell back to where the enemy stands, so the step
    // itself goes the opposite way.
    return at(cells, from).cost != unknown && enemyCanStep(world, from, to, oppositeDirection(direction), water);
}

// The smallest cost among the neighbours from which the enemy can step onto
// the cell, then the first of them in direction order with cost 0 or that
// cost. Bounded like the game's walk: when no neighbour qualifies, or the walk
// takes more rounds than there are cells, there is no way.
std::optional<Cell> followPath(const World& world, const PathCells& cells, Cell player, bool water)
{
    Cell cell = player;
    for (int round = 0; round < tileCount; ++round) {
        float smallest = none;
        for (int d = UpLeft; d <= Left; ++d) {
            const Cell from = clampToField(neighbour(cell.col, cell.row, d));
            if (arrives(world, cells, from, cell, d, water) && at(cells, from).cost < smallest)
                smallest = at(cells, from).cost;
        }
        if (smallest == none)
            return std::nullopt;
        for (int d = UpLeft; d <= Left; ++d) {
            const Cell from = clampToField(neighbour(cell.col, cell.row, d));
            const float cost = at(cells, from).cost;
            if (!arrives(world, cells, from, cell, d, water) || (cost != 0.0f && cost != smallest))
                continue;
            // The search gives the start cost 0, so the cell reached from it is the answer. With a
            // start S, then A, then the player, the first round moves back to A and the second
            // returns A.
            if (cost == 0.0f)
                return cell;
            cell = from;
            break;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<Cell> LiteralPathSearch::nextCellTowardPlayer(const World& world, const Enemy& enemy)
{
    const Cell start{enemy.col, enemy.row};
    const Cell player{world.playerCol, world.playerRow};
    for (PathCell& cell : cells)
        cell = {unknown, unknown, false};
    // Closed at once, so the scan passes over it and its unset estimate is not used.
    at(cells, start) = {0.0f, unknown, true};
    at(cells, player).estimate = 0.0f;
    Cell current = start;
    for (;;) {
        expand(world, cells, current, player, enemy.water);
        const std::optional<Cell> next = scanForNext(cells);
        if (!next)
            return std::nullopt;
        at(cells, *next).closed = true;
        current = *next;
        if (at(cells, player).cost != unknown)
            return followPath(world, cells, player, enemy.water);
    }
}
