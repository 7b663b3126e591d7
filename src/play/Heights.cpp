/*
 * Derives height from the tile on each call, so changes count at once.
 */
#include "play/Heights.h"

#include "game/Game.h"

bool isHighFooting(const Tile& tile) { return tile.raised || tile.objectType() == BoxKind; }

bool standsHigh(const Game& game) { return isHighFooting(game.tileAt(game.playerCol, game.playerRow)); }
