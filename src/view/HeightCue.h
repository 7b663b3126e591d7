#pragma once

#include "base/LayoutScale.h"
#include "view/PlacedSprite.h"
#include "world/World.h"

// High ground shows its height on the low cells around it, drawn with them so
// that the row in front, drawn later, cannot hide it: a cliff face hangs
// under each upper edge that a high cell shares with the low one, and high
// ground beside it shades the side they share. What is high is read from the
// field as it is now: raised cells, and a lift while it carries a load up.
bool showsCliffPiece(const World& world, Cell cell, CliffPiece piece);

// The part of the Cliff sprite that draws a piece on the cell whose sprites
// have their top left at cellPosition, scaled as the cell is.
PlacedSprite cliffPieceSprite(sf::Vector2f cellPosition, CliffPiece piece, const LayoutScale& layout);
