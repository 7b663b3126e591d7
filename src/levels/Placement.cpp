#include "levels/Placement.h"

#include "world/World.h"

void putPlayerOnStartCell(World& world)
{
    Tile& start = world.tileAt(startCell);
    start.object.reset();
    setTerrain(start, Ground, false);
    world.playerCol = startCell.col;
    world.playerRow = startCell.row;
}

void faceEnemiesTowardsPlayer(World& world)
{
    for (Enemy& enemy : world.enemies)
        enemy.facing = facingTowardPlayer(enemy.col, enemy.row, world.playerCol);
}
