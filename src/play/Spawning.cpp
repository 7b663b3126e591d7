/*
 * Puts new enemies on the free spawners and steps the counter that times them. spawnEnemies does
 * not look at the counter, so the turn's caller has to.
 */
#include "play/Spawning.h"

#include "play/FieldMechanics.h"
#include "play/RuleOutput.h"
#include "world/World.h"

void spawnEnemies(World& world, RuleOutput& out, const Machinery& machinery)
{
    const MutedAfterFirst oneSound(out);
    for (int i = 0; i < machinery.spawnerCount; ++i) {
        const Cell cell = cellOfTileIndex(machinery.spawners[i]);
        const Tile& tile = world.tileAt(cell);
        // A push may have destroyed the spawner since the level was loaded.
        if (tile.objectType() != SpawnerKind || enemyStandsOn(world.enemies, cell.col, cell.row))
            continue;
        world.enemies.push_back(makeEnemy(cell.col, cell.row, tile.raised, Facing::Right, isFlatCode(tile.type)));
        out.playEffectOnce(Effect::Spawn);
    }
}

void advanceSpawnCounter(World& world)
{
    ++world.spawnCounter;
    // With a spawnRate of 3 the counter runs 0, 1, 2, 0; with 1 it is back at 0 after every call.
    if (world.spawnCounter >= world.spawnRate)
        world.spawnCounter = 0;
}
