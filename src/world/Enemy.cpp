#include "world/Enemy.h"

#include "world/HexDirection.h"

#include <algorithm>

Facing facingTowardPlayer(int enemyCol, int enemyRow, int playerCol)
{
    return enemyCol < playerCol || (enemyCol == playerCol && enemyRow % 2 == 0) ? Facing::Right : Facing::Left;
}

void stepTo(Enemy& enemy, int col, int row, bool raised)
{
    enemy.prevCol = enemy.col;
    enemy.prevRow = enemy.row;
    enemy.raised = raised;
    switch (directionTowards({enemy.col, enemy.row}, {col, row})) {
    case UpLeft:
    case Left:
    case DownLeft: enemy.facing = Facing::Left; break;
    case UpRight:
    case Right:
    case DownRight: enemy.facing = Facing::Right; break;
    default: break;
    }
    enemy.col = col;
    enemy.row = row;
}

Enemy makeEnemy(int col, int row, bool raised, Facing facing, bool water)
{
    Enemy enemy;
    enemy.col = enemy.prevCol = col;
    enemy.row = enemy.prevRow = row;
    enemy.raised = raised;
    enemy.water = water;
    enemy.facing = facing;
    return enemy;
}

namespace {
auto standingOn(int col, int row)
{
    return [=](const Enemy& e) { return e.col == col && e.row == row; };
}
} // namespace

EnemyList::iterator firstEnemyOn(EnemyList& enemies, int col, int row)
{
    return std::find_if(enemies.begin(), enemies.end(), standingOn(col, row));
}

bool enemyStandsOn(const EnemyList& enemies, int col, int row)
{
    return std::any_of(enemies.begin(), enemies.end(), standingOn(col, row));
}
