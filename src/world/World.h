#pragma once

#include "base/Random.h"
#include "world/Enemy.h"
#include "world/Grid.h"
#include "world/Tile.h"

#include <array>

enum Item : int { Axe = 0, Pickaxe = 1, Shovel = 2, Sword = 3, PlankItem = 4, TrapItem = 5 };
constexpr int itemCount = 6;

// Playing until a win or a loss ends the level.
enum class LevelState : std::uint8_t { Playing, Won, Lost };

// Everything the rules read and change, as plain values: the field, the
// enemies, the player, the held items, the level's settings and counters and
// the random generator. Nothing in it says how anything looks or where a
// figure is drawn.
struct World {
    std::array<Tile, tileCount> tiles;
    EnemyList enemies;
    int playerCol = 0;
    int playerRow = 0;
    // Where the player last asked to go; only the figure's picture reads it.
    Facing playerFacing = Facing::Right;
    std::array<bool, itemCount> items{};
    int moveSeed = 0;
    int spawnRate = 3;
    int spawnCounter = 0;
    Random15 random;
    LevelState state = LevelState::Playing;

    Tile& tileAt(int col, int row) { return tiles[tileIndex(col, row)]; }
    const Tile& tileAt(int col, int row) const { return tiles[tileIndex(col, row)]; }
    Tile& tileAt(Cell cell) { return tileAt(cell.col, cell.row); }
    const Tile& tileAt(Cell cell) const { return tileAt(cell.col, cell.row); }
    Cell playerCell() const { return {playerCol, playerRow}; }
};
