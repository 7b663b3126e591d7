#include "screens/EditorPainting.h"

#include "game/Game.h"
#include "levels/Placement.h"
#include "play/ObjectPlacement.h"
#include "screens/Palette.h"

namespace {

// Spawners, enemies and the right button keep a flat tile wet and make
// everything else plain ground. Returns whether the tile is water now.
bool resetToWaterOrGround(Tile& tile)
{
    const bool water = isFlatCode(tile.type);
    if (water)
        resetToWater(tile);
    else
        resetToGround(tile);
    return water;
}

void paintPlayerStart(Game& game, Tile& tile, Cell cell)
{
    resetToGround(tile);
    tile.object.reset();
    game.world.playerCol = cell.col;
    game.world.playerRow = cell.row;
    game.output.figureJumps();
    faceEnemiesTowardsPlayer(game.world);
}

// The field holds at most one Goal: a new one moves it.
void removeGoals(World& world)
{
    for (Tile& tile : world.tiles)
        if (tile.type == Goal)
            resetToGround(tile);
}

void paintTerrain(Game& game, Tile& tile, int terrain)
{
    tile.object.reset();
    if (terrain == Goal)
        removeGoals(game.world);
    if (terrain == Water)
        resetToWater(tile);
    else
        setTerrain(tile, terrain, tile.raised);
    tile.group = static_cast<std::int8_t>(game.ui.currentGroup);
}

int objectKindOf(int brush)
{
    switch (brush) {
    case BoxBrush: return BoxKind;
    case SphereBrush: return SphereKind;
    case MonumentBrush: return MonumentKind;
    default: return BoatKind;
    }
}

// Objects stand on plain ground or on a plate; a boat on water. A level
// file has no letter for a loaded lift (a box on one would come back on
// ground), so nothing is put on a lift here; pushes in play still load one.
// What a plain Box takes on top is put there, above the box, at once.
void paintObject(Game& game, Tile& tile, Cell cell, int brush)
{
    if (tile.type == Lift && brush != BoatBrush)
        return;
    if (tile.type != PressurePlate)
        resetToGround(tile);
    const bool onPlainBox = tile.objectType() == BoxKind;
    if (brush == BoxBrush && tile.raised && onPlainBox)
        return;
    if (brush == BoatBrush)
        resetToWater(tile);
    const bool asLoad = brush != BoatBrush && onPlainBox;
    placeObject(tile, makePlainObject(objectKindOf(brush), game.ui.currentGroup));
    game.output.objectArrives(cell, cell, tile.raised || asLoad, asLoad);
}

void paintSpawner(Tile& tile)
{
    tile.object.reset();
    resetToWaterOrGround(tile);
    placeObject(tile, makePlainObject(SpawnerKind, 0));
}

void paintEnemy(Game& game, Tile& tile, Cell cell)
{
    tile.object.reset();
    const bool water = resetToWaterOrGround(tile);
    const Facing facing = facingTowardPlayer(cell.col, cell.row, game.world.playerCol);
    game.world.enemies.push_back(makeEnemy(cell.col, cell.row, tile.raised, facing, water));
}

} // namespace

void resetToGround(Tile& tile) { setTerrain(tile, Ground, tile.raised); }

void resetToWater(Tile& tile) { setTerrain(tile, Water, false); }

void paintCell(Game& game, Cell cell)
{
    Tile& tile = game.world.tileAt(cell);
    const int brush = game.ui.selectedBrush;
    if (brush == PlayerBrush)
        paintPlayerStart(game, tile, cell);
    else if (brush <= LastTerrainBrush)
        paintTerrain(game, tile, brush);
    else if (brush <= BoatBrush)
        paintObject(game, tile, cell, brush);
    else if (brush == SpawnerBrush)
        paintSpawner(tile);
    else
        paintEnemy(game, tile, cell);
}

void clearCell(Game& game, Cell cell)
{
    Tile& tile = game.world.tileAt(cell);
    if (isLoadedBox(tile.objectType()))
        dropHeld(tile.object);
    else
        tile.object.reset();
    resetToWaterOrGround(tile);
}

void toggleHeight(Game& game, Cell cell)
{
    World& world = game.world;
    Tile& tile = world.tileAt(cell);
    if (tile.type == Water || tile.type == Plank || tile.type >= Floe)
        return;
    tile.raised = !tile.raised;
    if (cell == world.playerCell())
        game.output.figureJumps();
    // A raised Box cannot carry a load.
    if (tile.raised && isLoadedBox(tile.objectType()))
        dropHeld(tile.object);
    const auto enemy = firstEnemyOn(world.enemies, cell.col, cell.row);
    if (enemy != world.enemies.end())
        stepTo(*enemy, cell.col, cell.row, tile.raised);
}

void removeEnemyOn(Game& game, Cell cell)
{
    EnemyList& enemies = game.world.enemies;
    const auto enemy = firstEnemyOn(enemies, cell.col, cell.row);
    if (enemy != enemies.end())
        enemies.erase(enemy);
}
