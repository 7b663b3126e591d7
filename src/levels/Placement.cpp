#include "levels/Placement.h"

#include "core/Game.h"
#include "world/GameObject.h"

std::unique_ptr<GameObject> makeObject(Game& game, int kind, bool onWater, sf::Vector2f point)
{
    switch (kind) {
    case BoxKind: return std::make_unique<Box>(game.textureByCode[BoxEntry], point);
    case SphereKind: return std::make_unique<Sphere>(game.currentGroup, game.textureByCode[SphereEntry], point);
    case MonumentKind:
        return std::make_unique<Monument>(game.currentGroup, game.textureByCode[MonumentEntry], point);
    case BoatKind: return std::make_unique<Boat>(game.textureByCode[BoatEntry], point);
    case SpawnerKind:
        game.textureByCode[SpawnerEntry] = game.texture(onWater ? Sprite::SpawnerWater : Sprite::SpawnerLand);
        return std::make_unique<Spawner>(game.textureByCode[SpawnerEntry], point);
    default: return nullptr;
    }
}

void placePlayer(Game& game, int col, int row)
{
    game.playerCol = col;
    game.playerRow = row;
    game.markerPos = game.tileAt(col, row).standingPoint();
    game.markerTarget = game.markerPos;
    game.playerMarker.setPosition(game.markerPos);
}

void faceEnemiesTowardsPlayer(Game& game)
{
    for (Enemy& enemy : game.enemies)
        setMirrored(enemy.shape, facesPlayerMirrored(enemy.col, enemy.row, game.playerCol));
}
