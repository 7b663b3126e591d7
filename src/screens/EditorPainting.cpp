#include "screens/EditorPainting.h"

#include "game/Game.h"
#include "screens/Palette.h"
#include "levels/Placement.h"
#include "play/ObjectPlacement.h"
#include "world/GameObject.h"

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
    placePlayer(game, cell.col, cell.row);
    faceEnemiesTowardsPlayer(game);
}

// The field holds at most one Goal: a new one moves it.
void removeGoals(Game& game)
{
    for (Tile& tile : game.tiles)
        if (tile.type == Goal)
            resetToGround(tile);
}

void paintTerrain(Game& game, Tile& tile, int terrain)
{
    tile.object.reset();
    if (terrain == Goal)
        removeGoals(game);
    if (terrain == Water)
        resetToWater(tile);
    else if (terrain == Ground)
        resetToGround(tile);
    else
        setTerrain(tile, terrain, tile.raised, game.textureByCode[terrain]);
    tile.group = game.currentGroup;
}

int objectKindOf(int brush)
{
    switch (brush) {
    case BoxBrush: return BoxKind;
    case SphereBrush: return SphereKind;
    case MonumentBrush: return MonumentKind;
    case BoatBrush: return BoatKind;
    default: return SpawnerKind;
    }
}

// Objects stand on plain ground or on a plate; a boat on water. A level
// file has no letter for a loaded lift (a box on one would come back on
// ground), so nothing is put on a lift here; pushes in play still load one.
void paintObject(Game& game, Tile& tile, int brush)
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
    const bool high = tile.raised || (brush != BoatBrush && onPlainBox);
    placeObject(tile, makeObject(game, objectKindOf(brush), false, standingPoint(tile.position, high)));
}

void paintSpawner(Game& game, Tile& tile)
{
    tile.object.reset();
    const bool water = resetToWaterOrGround(tile);
    placeObject(tile, makeObject(game, SpawnerKind, water, standingPoint(tile.position, tile.raised)));
}

void paintEnemy(Game& game, Tile& tile, Cell cell)
{
    tile.object.reset();
    const bool water = resetToWaterOrGround(tile);
    // The entry keeps the look of the enemy placed last.
    game.textureByCode[EnemyEntry] = game.texture(water ? Sprite::EnemyWater : Sprite::EnemyLand);
    const bool mirrored = facesPlayerMirrored(cell.col, cell.row, game.playerCol);
    game.enemies.push_back(
        makeEnemy(game.textureByCode[EnemyEntry], cell.col, cell.row, tile.raised, mirrored, water));
}

} // namespace

void resetToGround(Tile& tile) { setTerrain(tile, Ground, tile.raised, nullptr); }

void resetToWater(Tile& tile) { setTerrain(tile, Water, false, nullptr); }

void paintCell(Game& game, Cell cell)
{
    Tile& tile = game.tileAt(cell.col, cell.row);
    const int brush = game.selectedBrush;
    if (brush == PlayerBrush)
        paintPlayerStart(game, tile, cell);
    else if (brush <= LastTerrainBrush)
        paintTerrain(game, tile, brush);
    else if (brush <= BoatBrush)
        paintObject(game, tile, brush);
    else if (brush == SpawnerBrush)
        paintSpawner(game, tile);
    else
        paintEnemy(game, tile, cell);
}

void clearCell(Game& game, Cell cell)
{
    Tile& tile = game.tileAt(cell.col, cell.row);
    if (isLoadedBox(tile.objectType()))
        tile.object->dropHeld();
    else
        tile.object.reset();
    resetToWaterOrGround(tile);
}

void toggleHeight(Game& game, Cell cell)
{
    Tile& tile = game.tileAt(cell.col, cell.row);
    if (tile.type == Water || tile.type == Plank || tile.type >= Floe)
        return;
    tile.raised = !tile.raised;
    applyHeightLook(tile);
    if (cell == Cell{game.playerCol, game.playerRow})
        placePlayer(game, cell.col, cell.row);
    // A raised Box cannot carry a load.
    if (tile.raised && isLoadedBox(tile.objectType()))
        tile.object->dropHeld();
    const auto enemy = firstEnemyOn(game.enemies, cell.col, cell.row);
    if (enemy != game.enemies.end())
        stepTo(*enemy, cell.col, cell.row, tile.raised);
}

void removeEnemyOn(Game& game, Cell cell)
{
    const auto enemy = firstEnemyOn(game.enemies, cell.col, cell.row);
    if (enemy != game.enemies.end())
        game.enemies.erase(enemy);
}
