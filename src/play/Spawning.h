#pragma once

struct Game;

// Every Spawner with no enemy on its cell brings forth a new enemy, in
// row-major order: a water enemy on the flat codes, else a land enemy. One
// sound for the whole scan.
void spawnEnemies(Game& game);

// Spawners act when the counter is 0: in the first turn after a level is
// loaded for play, then every spawnRate turns (every turn for a rate of 1 or
// less).
void advanceSpawnCounter(Game& game);

// Whether a Spawner stands anywhere on the field. Play only ever removes
// them, so once the last is gone the counter no longer matters.
bool spawnerLeft(const Game& game);
