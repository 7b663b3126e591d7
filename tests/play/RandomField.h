#pragma once

#include "support/LevelBytes.h"
#include "world/Grid.h"

#include <random>
#include <string>
#include <vector>

// Random level files with every terrain, heights, groups, objects, boats,
// both kinds of spawner and both kinds of enemy, and random walks of the
// player over them; the same for the same seed.
class RandomField {
public:
    explicit RandomField(unsigned seed) : rng(seed) {}

    // Enemies take about enemyPercent of the cells, land and water alike;
    // another groundPercent is open ground on top of the mix of letters.
    // Half of the levels have seed 0.
    LevelBytes level(int enemyPercent, int groundPercent);

    // Where the player stands in each turn: a walk over the field.
    std::vector<Cell> walk(int turns);

private:
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); }
    std::string cell(int enemyPercent, int groundPercent);
    char letter();

    std::mt19937 rng;
};
