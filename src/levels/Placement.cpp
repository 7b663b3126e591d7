/*
 * Builds objects, puts the player on a cell and turns enemies towards the player's column. Moving
 * the player does not turn the enemies, so faceEnemiesTowardsPlayer must run after playerCol has
 * changed.
 */
#include "levels/Placement.h"

#include "game/Game.h"
#include "world/GameObject.h"

namespace {

// The entry of textureByCode that shows each plain kind now.
int textureEntryOf(int kind)
{
    switch (kind) {
    case BoxKind: return BoxEntry;
    case SphereKind: return SphereEntry;
    case MonumentKind: return MonumentEntry;
    case BoatKind: return BoatEntry;
    default: return SpawnerEntry;
    }
}

} // namespace

std::unique_ptr<GameObject> makeObject(Game& game, int kind, bool onWater, sf::Vector2f point)
{
    // The entry is set before the lookup below reads it, and land and water Spawners share it.
    if (kind == SpawnerKind)
        game.textureByCode[SpawnerEntry] = game.texture(onWater ? Sprite::SpawnerWater : Sprite::SpawnerLand);
    return makePlainObject(kind, game.currentGroup, game.textureByCode[textureEntryOf(kind)], point);
}

void placePlayer(Game& game, int col, int row)
{
    game.playerCol = col;
    game.playerRow = row;
    game.markerPos = game.tileAt(col, row).standingPoint();
    // Position and target are set alike, so no earlier target remains.
    game.markerTarget = game.markerPos;
    game.playerMarker.setPosition(game.markerPos);
}

void faceEnemiesTowardsPlayer(Game& game)
{
    for (Enemy& enemy : game.enemies)
        setMirrored(enemy.shape, facesPlayerMirrored(enemy.col, enemy.row, game.playerCol));
}
