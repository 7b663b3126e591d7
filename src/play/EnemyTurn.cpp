#include "play/EnemyTurn.h"

#include "core/Game.h"
#include "core/Random.h"
#include "play/EnemyPath.h"
#include "play/EnemyStep.h"
#include "play/Heights.h"
#include "play/Outcome.h"
#include "play/Spawning.h"
#include "play/TerrainChange.h"
#include "world/HexDirection.h"

#include <vector>

namespace {

Cell cellOf(const Enemy& enemy) { return {enemy.col, enemy.row}; }

bool standsOnPlayer(const Game& game, const Enemy& enemy)
{
    return enemy.col == game.playerCol && enemy.row == game.playerRow;
}

// With no way to the player an enemy tries one random neighbour. The
// direction is drawn even with seed 0, which keeps such enemies still, so
// every enemy without a way takes one number whatever the seed. Only the
// tile's own height counts here, not a box on it.
bool randomStep(Game& game, Enemy& enemy)
{
    const int direction = random15::next() % 6 + 1;
    const Cell from = cellOf(enemy);
    const Cell to = clampToField(neighbour(from.col, from.row, direction));
    if (game.moveSeed != 0 && enemyCanStep(game, from, to, direction, enemy.water)) {
        stepTo(enemy, to.col, to.row, game.tileAt(to.col, to.row).raised);
        return true;
    }
    enemy.prevCol = enemy.col;
    enemy.prevRow = enemy.row;
    return false;
}

// What an arriving enemy does to its tile. Returns whether it stepped onto an
// armed trap.
bool arrive(Game& game, const Enemy& enemy)
{
    Tile& tile = game.tileAt(enemy.col, enemy.row);
    if (enemy.water && tile.type == CrackedFloe) {
        becomeTerrain(game, tile, Water);
        game.soundBank.playEffect(Effect::CrackBig);
    }
    if (enemy.water && tile.objectType() == BoatKind) {
        tile.object.reset();
        game.soundBank.playEffect(Effect::CrackBig);
    }
    return tile.type == TrapOpen;
}

// One enemy's move. Returns whether it stepped onto an armed trap.
bool act(Game& game, Enemy& enemy, PathFrontier& frontier)
{
    if (const std::optional<Cell> next = nextCellTowardPlayer(game, enemy, frontier)) {
        stepTo(enemy, next->col, next->row, isHighFooting(game.tileAt(next->col, next->row)));
    } else if (!randomStep(game, enemy)) {
        return false;
    }
    return arrive(game, enemy);
}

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

struct SweepOutcome {
    bool matched = false;
    bool moved = false;
};

// Every enemy whose cell another enemy was last seen on goes back.
SweepOutcome sweep(std::list<Enemy>& enemies, std::vector<Cell>& seen)
{
    SweepOutcome outcome;
    std::size_t i = 0;
    for (Enemy& enemy : enemies) {
        for (std::size_t j = 0; j < seen.size(); ++j) {
            if (j == i || seen[j] != cellOf(enemy))
                continue;
            outcome.matched = true;
            outcome.moved = goBack(enemy) || outcome.moved;
        }
        seen[i++] = cellOf(enemy);
    }
    return outcome;
}

// Enemies that ended on one cell are pushed back until no two share a cell.
// From the second sweep on `seen` holds every enemy's current cell, so a
// sweep that finds a match but moves nobody would repeat itself forever: the
// enemies left together are all back where they came from and have nowhere
// else to go, so they stay together. Going back twice changes nothing, so
// there are at most enemies + 2 sweeps.
void separateEnemies(Game& game)
{
    std::vector<Cell> seen(game.enemies.size());
    SweepOutcome outcome = sweep(game.enemies, seen);
    bool firstSweep = true;
    while (outcome.matched && (outcome.moved || firstSweep)) {
        outcome = sweep(game.enemies, seen);
        firstSweep = false;
    }
}

void catchTrappedEnemies(Game& game, int trappedCount)
{
    for (int i = 0; i < trappedCount; ++i) {
        for (auto enemy = game.enemies.begin(); enemy != game.enemies.end(); ++enemy) {
            Tile& tile = game.tileAt(enemy->col, enemy->row);
            if (tile.type != TrapOpen)
                continue;
            becomeTerrain(game, tile, TrapClosed);
            game.enemies.erase(enemy);
            game.soundBank.playEffectOnce(Effect::TrapCatch);
            break;
        }
    }
    game.soundBank.muteOnce = false;
}

} // namespace

void enemyTurn(Game& game)
{
    PathQueue queue;
    enemyTurn(game, queue);
}

void enemyTurn(Game& game, PathFrontier& frontier)
{
    int trappedCount = 0;
    // Water enemies act in both passes.
    for (const bool waterPass : {false, true}) {
        for (Enemy& enemy : game.enemies)
            if ((enemy.water || !waterPass) && !standsOnPlayer(game, enemy) && act(game, enemy, frontier))
                ++trappedCount;
        separateEnemies(game);
    }
    catchTrappedEnemies(game, trappedCount);
    if (game.spawnCounter == 0)
        spawnEnemies(game);
    advanceSpawnCounter(game);
    lossCheck(game);
}
