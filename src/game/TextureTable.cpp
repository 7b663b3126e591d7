/*
 * Points table entries at textures: all of them for start-up, later just the grouped ones when the
 * colour group changes.
 */
#include "game/TextureTable.h"

#include "game/Game.h"

namespace {

void pointGroupTextures(Game& game, int group)
{
    for (const GroupedEntry& grouped : groupedEntries)
        game.textureByCode[grouped.entry] = game.groupTexture(grouped.groupZero, group);
}

} // namespace

void pointTextureTable(Game& game)
{
    for (const CodeSprite& own : ownCodeSprites)
        game.textureByCode[own.entry] = game.texture(own.sprite);
    pointGroupTextures(game, 0);
    game.textureByCode[SpawnerEntry] = game.texture(Sprite::SpawnerLand);
    game.textureByCode[EnemyEntry] = game.texture(Sprite::EnemyLand);
}

void useGroup(Game& game, int group)
{
    game.currentGroup = group;
    pointGroupTextures(game, group);
    // Runs after the table is repointed, since the palette takes its textures from there; false
    // keeps a texture rectangle already set.
    for (const GroupedEntry& grouped : groupedEntries)
        game.paletteShapes[grouped.entry].setTexture(game.textureByCode[grouped.entry], false);
}
