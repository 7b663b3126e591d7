#pragma once

#include "base/LayoutScale.h"
#include "view/AtlasCells.h"

#include <SFML/Graphics/Transform.hpp>
#include <SFML/System/Vector2.hpp>

// One sprite of the atlas as it is drawn: a tile-sized square with its
// top-left corner at the position; a mirrored one is flipped about its own
// vertical middle, so it stays on its cell.
struct PlacedSprite {
    Sprite sprite;
    sf::Vector2f position;
    bool mirrored = false;
};

// From the square's own corners (0, 0) to (tileWidth, tileHeight) to the
// window, exactly as a shape of that size, place and mirroring would map them.
sf::Transform placedTransform(const PlacedSprite& placed, const LayoutScale& layout);
