#include "play/EnemyTurn.h"

#include "game/Game.h"
#include "base/Random.h"
#include "play/EnemyPath.h"
#include "play/EnemySeparation.h"
#include "play/EnemyStep.h"
#include "play/Heights.h"
#include "play/Outcome.h"
#include "play/Spawning.h"
#include "play/TerrainChange.h"
#include "world/HexDirection.h"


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

// What an arriving enemy does to its tile; the search hears of any change.
// Returns whether it stepped onto an armed trap.
bool arrive(Game& game, const Enemy& enemy, PathSearch& search)
{
    Tile& tile = game.tileAt(enemy.col, enemy.row);
    const bool cracksFloe = enemy.water && tile.type == CrackedFloe;
    const bool sinksBoat = enemy.water && tile.objectType() == BoatKind;
    if (cracksFloe) {
        becomeTerrain(game, tile, Water);
        game.soundBank.playEffect(Effect::CrackBig);
    }
    if (sinksBoat) {
        tile.object.reset();
        game.soundBank.playEffect(Effect::CrackBig);
    }
    if (cracksFloe || sinksBoat)
        search.tileChanged(game, cellOf(enemy));
    return tile.type == TrapOpen;
}

// One enemy's move. Returns whether it stepped onto an armed trap.
bool act(Game& game, Enemy& enemy, PathSearch& search)
{
    if (const std::optional<Cell> next = search.nextCellTowardPlayer(game, enemy)) {
        stepTo(enemy, next->col, next->row, isHighFooting(game.tileAt(next->col, next->row)));
    } else if (!randomStep(game, enemy)) {
        return false;
    }
    return arrive(game, enemy, search);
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
    EnemyPathSearch search;
    enemyTurn(game, search);
}

void enemyTurn(Game& game, PathSearch& search)
{
    search.startTurn(game);
    int trappedCount = 0;
    // Water enemies act in both passes.
    for (const bool waterPass : {false, true}) {
        for (Enemy& enemy : game.enemies)
            if ((enemy.water || !waterPass) && !standsOnPlayer(game, enemy) && act(game, enemy, search))
                ++trappedCount;
        separateEnemies(game);
    }
    catchTrappedEnemies(game, trappedCount);
    if (game.spawnCounter == 0)
        spawnEnemies(game);
    advanceSpawnCounter(game);
    lossCheck(game);
}
