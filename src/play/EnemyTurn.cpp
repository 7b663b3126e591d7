#include "play/EnemyTurn.h"

#include "play/EnemyPath.h"
#include "play/EnemySeparation.h"
#include "play/EnemyStep.h"
#include "play/FieldMechanics.h"
#include "play/Heights.h"
#include "play/Outcome.h"
#include "play/RuleOutput.h"
#include "play/Spawning.h"
#include "world/HexDirection.h"
#include "world/World.h"

namespace {

Cell cellOf(const Enemy& enemy) { return {enemy.col, enemy.row}; }

bool standsOnPlayer(const World& world, const Enemy& enemy)
{
    return enemy.col == world.playerCol && enemy.row == world.playerRow;
}

// With no way to the player an enemy tries one random neighbour. The
// direction is drawn even with seed 0, which keeps such enemies still, so
// every enemy without a way takes one number whatever the seed. Only the
// tile's own height counts here, not a box on it.
bool randomStep(World& world, Enemy& enemy)
{
    const int direction = world.random.next() % 6 + 1;
    const Cell from = cellOf(enemy);
    const Cell to = clampToField(neighbour(from.col, from.row, direction));
    if (world.moveSeed != 0 && enemyCanStep(world, from, to, direction, enemy.water)) {
        stepTo(enemy, to.col, to.row, world.tileAt(to).raised);
        return true;
    }
    enemy.prevCol = enemy.col;
    enemy.prevRow = enemy.row;
    return false;
}

// What an arriving enemy does to its tile; the search hears of any change.
// Returns whether it stepped onto an armed trap.
bool arrive(World& world, RuleOutput& out, const Enemy& enemy, PathSearch& search)
{
    Tile& tile = world.tileAt(enemy.col, enemy.row);
    const bool cracksFloe = enemy.water && tile.type == CrackedFloe;
    const bool sinksBoat = enemy.water && tile.objectType() == BoatKind;
    if (cracksFloe) {
        becomeTerrain(tile, Water);
        out.playEffect(Effect::CrackBig);
    }
    if (sinksBoat) {
        tile.object.reset();
        out.playEffect(Effect::CrackBig);
    }
    if (cracksFloe || sinksBoat)
        search.tileChanged(world, cellOf(enemy));
    return tile.type == TrapOpen;
}

// One enemy's move. Returns whether it stepped onto an armed trap.
bool act(World& world, RuleOutput& out, Enemy& enemy, PathSearch& search)
{
    if (const std::optional<Cell> next = search.nextCellTowardPlayer(world, enemy)) {
        stepTo(enemy, next->col, next->row, isHighFooting(world.tileAt(*next)));
    } else if (!randomStep(world, enemy)) {
        return false;
    }
    return arrive(world, out, enemy, search);
}

void catchTrappedEnemies(World& world, RuleOutput& out, int trappedCount)
{
    const MutedAfterFirst oneSound(out);
    for (int i = 0; i < trappedCount; ++i) {
        for (auto enemy = world.enemies.begin(); enemy != world.enemies.end(); ++enemy) {
            Tile& tile = world.tileAt(enemy->col, enemy->row);
            if (tile.type != TrapOpen)
                continue;
            becomeTerrain(tile, TrapClosed);
            world.enemies.erase(enemy);
            out.playEffectOnce(Effect::TrapCatch);
            break;
        }
    }
}

} // namespace

void enemyTurn(World& world, RuleOutput& out) { enemyTurn(world, out, findMachinery(world)); }

void enemyTurn(World& world, RuleOutput& out, const Machinery& machinery)
{
    // The search's scratch is large and is cleared once; every later search
    // clears only what the one before touched. A search runs on one thread,
    // so each thread keeps its own.
    thread_local EnemyPathSearch search;
    enemyTurn(world, out, search, machinery);
}

void enemyTurn(World& world, RuleOutput& out, PathSearch& search, const Machinery& machinery)
{
    search.startTurn(world);
    int trappedCount = 0;
    // Water enemies act in both passes.
    for (const bool waterPass : {false, true}) {
        for (Enemy& enemy : world.enemies)
            if ((enemy.water || !waterPass) && !standsOnPlayer(world, enemy) && act(world, out, enemy, search))
                ++trappedCount;
        separateEnemies(world);
    }
    catchTrappedEnemies(world, out, trappedCount);
    if (world.spawnCounter == 0)
        spawnEnemies(world, out, machinery);
    advanceSpawnCounter(world);
    lossCheck(world, out);
}
