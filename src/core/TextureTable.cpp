/*
 * Fills the game's lookup from code to texture with the addresses of the game's own textures, so
 * no picture is copied. The entries with a look per group are set apart, so that changing the
 * group rewrites just those.
 */
#include "core/TextureTable.h"

#include "core/Game.h"

void pointTextureTable(Game& game)
{
    for (const CodeSprite& own : ownCodeSprites)
        game.textureByCode[own.entry] = &game.codeTextures[own.entry];
    // Group 0 is the starting look; a later pointGroupTextures call overwrites these eight entries
    // and leaves the others alone.
    pointGroupTextures(game, 0);
    game.textureByCode[SpawnerEntry] = &game.spawnerTextures[0];
    game.textureByCode[EnemyEntry] = &game.enemyTextures[0];
}

void pointGroupTextures(Game& game, int group)
{
    game.textureByCode[PressurePlate] = &game.plateTextures[group];
    game.textureByCode[Portal] = &game.portalTextures[group];
    game.textureByCode[GateClosed] = &game.gateTextures[group];
    game.textureByCode[Receptacle] = &game.receptacleTextures[group];
    game.textureByCode[Painter] = &game.painterTextures[group];
    game.textureByCode[OneWay] = &game.oneWayTextures[group];
    game.textureByCode[SphereEntry] = &game.sphereTextures[group];
    game.textureByCode[MonumentEntry] = &game.monumentTextures[group];
}
