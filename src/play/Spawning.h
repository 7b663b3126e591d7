#pragma once

struct World;
struct Machinery;
class RuleOutput;

// Every Spawner with no enemy on its cell brings forth a new enemy, in
// row-major order: a water enemy on the flat codes, else a land enemy, both
// looking right. One sound for the whole scan. Only the cells the level's
// machinery lists as spawners are looked at.
void spawnEnemies(World& world, RuleOutput& out, const Machinery& machinery);

// Spawners act when the counter is 0: in the first turn after a level is
// loaded for play, then every spawnRate turns (every turn for a rate of 1 or
// less).
void advanceSpawnCounter(World& world);
