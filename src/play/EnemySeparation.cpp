#include "play/EnemySeparation.h"

#include "game/Game.h"

#include <array>
#include <vector>

namespace {

Cell cellOf(const Enemy& enemy) { return {enemy.col, enemy.row}; }

// Sends the enemy back to the cell it came from; the height it had there is
// restored too, so the next frame keeps it for a later return. Returns
// whether the enemy changed its cell.
bool goBack(Enemy& enemy)
{
    const bool moved = enemy.col != enemy.prevCol || enemy.row != enemy.prevRow;
    enemy.col = enemy.prevCol;
    enemy.row = enemy.prevRow;
    enemy.raised = enemy.prevRaised;
    enemy.target = standingPoint(pixelPosition(enemy.col, enemy.row), enemy.prevRaised);
    enemy.moving = true;
    return moved;
}

// The cell each enemy was last seen on, by list position, and how many were
// last seen on each cell, so that a sweep asks each cell once instead of
// comparing every pair of enemies.
class SeenCells {
public:
    explicit SeenCells(std::size_t enemies) : cells(enemies) { counts[tileIndex(0, 0)] = static_cast<int>(enemies); }

    bool seenByAnother(std::size_t position, Cell cell) const
    {
        return counts[tileIndex(cell.col, cell.row)] > (cells[position] == cell ? 1 : 0);
    }

    void see(std::size_t position, Cell cell)
    {
        --counts[tileIndex(cells[position].col, cells[position].row)];
        cells[position] = cell;
        ++counts[tileIndex(cell.col, cell.row)];
    }

private:
    std::vector<Cell> cells;
    std::array<int, tileCount> counts{};
};

struct SweepOutcome {
    bool matched = false;
    bool moved = false;
};

// Every enemy whose cell another enemy was last seen on goes back. Back on
// its old cell it may meet another one there too, but going back again
// changes nothing.
SweepOutcome sweep(std::list<Enemy>& enemies, SeenCells& seen)
{
    SweepOutcome outcome;
    std::size_t position = 0;
    for (Enemy& enemy : enemies) {
        if (seen.seenByAnother(position, cellOf(enemy))) {
            outcome.matched = true;
            outcome.moved = goBack(enemy) || outcome.moved;
        }
        seen.see(position++, cellOf(enemy));
    }
    return outcome;
}

} // namespace

// From the second sweep on every enemy was last seen where it stands, so a
// sweep that finds a match but moves nobody would repeat itself forever: the
// enemies left together are all back where they came from and have nowhere
// else to go, so they stay together. Going back twice changes nothing, so
// there are at most enemies + 2 sweeps.
void separateEnemies(Game& game)
{
    SeenCells seen(game.enemies.size());
    SweepOutcome outcome = sweep(game.enemies, seen);
    bool firstSweep = true;
    while (outcome.matched && (outcome.moved || firstSweep)) {
        outcome = sweep(game.enemies, seen);
        firstSweep = false;
    }
}
