#include "play/Spawning.h"

#include "game/Game.h"

void spawnEnemies(Game& game)
{
    for (int row = 0; row < gridRows; ++row) {
        for (int col = 0; col < gridColumns; ++col) {
            const Tile& tile = game.tileAt(col, row);
            if (tile.objectType() != SpawnerKind || enemyStandsOn(game.enemies, col, row))
                continue;
            const bool water = isFlatCode(tile.type);
            game.enemies.push_back(makeEnemy(game.texture(water ? Sprite::EnemyWater : Sprite::EnemyLand), col, row, tile.raised, true, water));
            game.soundBank.playEffectOnce(Effect::Spawn);
        }
    }
    game.soundBank.muteOnce = false;
}

void advanceSpawnCounter(Game& game)
{
    ++game.spawnCounter;
    if (game.spawnCounter >= game.spawnRate)
        game.spawnCounter = 0;
}

bool spawnerLeft(const Game& game)
{
    for (const Tile& tile : game.tiles)
        if (tile.objectType() == SpawnerKind)
            return true;
    return false;
}
