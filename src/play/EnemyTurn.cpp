#include "play/EnemyTurn.h"

#include "core/Game.h"

void enemyTurn(Game& game)
{
    // Spawners act when the counter is 0, then every spawnRate turns; a rate
    // of 1 or less means every turn.
    ++game.spawnCounter;
    if (game.spawnCounter >= game.spawnRate)
        game.spawnCounter = 0;
}
