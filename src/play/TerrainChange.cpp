/*
 * Hands setTerrain the tile's present height and the new code's overlay, null for Water and
 * Ground.
 */
#include "play/TerrainChange.h"

#include "game/Game.h"

void becomeTerrain(Game& game, Tile& tile, int code)
{
    const sf::Texture* overlay = code == Water || code == Ground ? nullptr : game.textureByCode[code];
    setTerrain(tile, code, tile.raised, overlay);
}
