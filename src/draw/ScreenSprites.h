#pragma once

#include "view/PlacedSprite.h"

struct Game;

// The sprites the screens draw besides the field, where they are drawn now.

// The player's figure, facing where the player last asked to go.
PlacedSprite figure(const Game& game);

// The highlight of the cell under the pointer.
PlacedSprite hover(const Game& game);

// Entry i of the editor's palette along the bottom: what brush i places, in
// the current group's look; the selected entry stands 20 pixels higher.
PlacedSprite paletteEntry(const Game& game, int entry);

// The icon of a held item in the play screen's row at the bottom.
PlacedSprite itemIcon(const Game& game, int item);
