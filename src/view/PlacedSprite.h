#pragma once

#include "base/LayoutScale.h"
#include "view/AtlasCells.h"

#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/Transform.hpp>
#include <SFML/System/Vector2.hpp>

// The whole of an atlas cell, in its own units.
inline const sf::IntRect wholeAtlasCell{0, 0, atlasCellSize, atlasCellSize};

// One sprite of the atlas as it is drawn: a tile-sized square with its
// top-left corner at the position; a mirrored one is flipped about its own
// vertical middle, so it stays on its cell. A part of a cell (in atlas
// units) is drawn at the scale the whole cell would be, with its own top
// left at the position.
struct PlacedSprite {
    Sprite sprite;
    sf::Vector2f position;
    bool mirrored = false;
    sf::IntRect part = wholeAtlasCell;
};

// The size the sprite is drawn at in the window: the tile's for a whole cell.
sf::Vector2f placedSize(const PlacedSprite& placed, const LayoutScale& layout);

// From the sprite's own corners (0, 0) to placedSize to the window, exactly
// as a shape of that size, place and mirroring would map them.
sf::Transform placedTransform(const PlacedSprite& placed, const LayoutScale& layout);
