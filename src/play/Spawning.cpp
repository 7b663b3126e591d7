#include "play/Spawning.h"

#include "play/RuleOutput.h"
#include "world/World.h"

void spawnEnemies(World& world, RuleOutput& out)
{
    const MutedAfterFirst oneSound(out);
    for (int row = 0; row < gridRows; ++row) {
        for (int col = 0; col < gridColumns; ++col) {
            const Tile& tile = world.tileAt(col, row);
            if (tile.objectType() != SpawnerKind || enemyStandsOn(world.enemies, col, row))
                continue;
            world.enemies.push_back(makeEnemy(col, row, tile.raised, Facing::Right, isFlatCode(tile.type)));
            out.playEffectOnce(Effect::Spawn);
        }
    }
}

void advanceSpawnCounter(World& world)
{
    ++world.spawnCounter;
    if (world.spawnCounter >= world.spawnRate)
        world.spawnCounter = 0;
}
