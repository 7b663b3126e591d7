/*
 * Finds an enemy's next step by a plain best-first search over game.pathCells. Starting at the
 * enemy, expand prices the neighbours of the current cell and scanForNext picks the next cell to
 * close, until the player's cell has a cost. followPath then walks the costs back from the player
 * to the enemy. The cells must be reset before each search, since all the helpers read and write
 * the same table.
 */
#include "play/LiteralPathSearch.h"

#include "play/EnemyStep.h"
#include "world/HexDirection.h"

namespace {

constexpr float unknown = -1.0f;
constexpr float none = 100000.0f;

PathCell& at(Game& game, Cell cell) { return game.pathCells[tileIndex(cell.col, cell.row)]; }
const PathCell& at(const Game& game, Cell cell) { return game.pathCells[tileIndex(cell.col, cell.row)]; }

void expand(Game& game, Cell current, Cell player, bool water)
{
    for (int d = UpLeft; d <= Left; ++d) {
        const Cell next = clampToField(neighbour(current.col, current.row, d));
        PathCell& cell = at(game, next);
        // At the edge the clamp can give back current itself. That cell is already closed, so it
        // is skipped here.
        if (cell.closed)
            continue;
        // The comparison adds cellDistance but the stored cost grows by pathStepCost, so the two
        // sums cannot simply be merged.
        if (cell.cost != unknown && !(cell.cost > cellDistance(current, next) + at(game, current).cost))
            continue;
        if (enemyCanStep(game, current, next, d, water)) {
            cell.cost = at(game, current).cost + pathStepCost;
            cell.estimate = cellDistance(next, player);
        }
    }
}

std::optional<Cell> scanForNext(const Game& game)
{
    float bestF = none;
    float bestEstimate = none;
    Cell best;
    for (int row = 0; row < gridRows; ++row) {
        for (int col = 0; col < gridColumns; ++col) {
            const PathCell& cell = at(game, {col, row});
            if (cell.closed || cell.cost == unknown)
                continue;
            const float f = cell.cost + cell.estimate;
            // Cost 3 with estimate 2 beats cost 2 with estimate 3: f is 5 for both, and the
            // smaller estimate wins.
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

// The walk runs backwards: direction leads from to out to from, so the enemy's own step is the
// opposite one.
bool arrives(const Game& game, Cell from, Cell to, int direction, bool water)
{
    return at(game, from).cost != unknown && enemyCanStep(game, from, to, oppositeDirection(direction), water);
}

// The smallest cost among the neighbours from which the enemy can step onto
// the cell, then the first of them in direction order with cost 0 or that
// cost. Bounded like the game's walk: when no neighbour qualifies, or the walk
// takes more rounds than there are cells, there is no way.
std::optional<Cell> followPath(const Game& game, Cell player, bool water)
{
    Cell cell = player;
    for (int round = 0; round < tileCount; ++round) {
        float smallest = none;
        for (int d = UpLeft; d <= Left; ++d) {
            const Cell from = clampToField(neighbour(cell.col, cell.row, d));
            if (arrives(game, from, cell, d, water) && at(game, from).cost < smallest)
                smallest = at(game, from).cost;
        }
        if (smallest == none)
            return std::nullopt;
        for (int d = UpLeft; d <= Left; ++d) {
            const Cell from = clampToField(neighbour(cell.col, cell.row, d));
            const float cost = at(game, from).cost;
            if (!arrives(game, from, cell, d, water) || (cost != 0.0f && cost != smallest))
                continue;
            // For a way start, A, B, player, the walk visits player, B and A. A is entered from
            // cost 0, so A is the step to take.
            if (cost == 0.0f)
                return cell;
            cell = from;
            break;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<Cell> LiteralPathSearch::nextCellTowardPlayer(Game& game, const Enemy& enemy)
{
    const Cell start{enemy.col, enemy.row};
    const Cell player{game.playerCol, game.playerRow};
    for (PathCell& cell : game.pathCells)
        cell = {unknown, unknown, false};
    // Cost 0 is the mark by which followPath knows the start, and closing the cell keeps that cost
    // from being overwritten.
    at(game, start) = {0.0f, unknown, true};
    at(game, player).estimate = 0.0f;
    Cell current = start;
    // Each round closes one more cell, so the loop ends even when the player cannot be reached.
    for (;;) {
        expand(game, current, player, enemy.water);
        const std::optional<Cell> next = scanForNext(game);
        if (!next)
            return std::nullopt;
        at(game, *next).closed = true;
        current = *next;
        if (at(game, player).cost != unknown)
            return followPath(game, player, enemy.water);
    }
}
