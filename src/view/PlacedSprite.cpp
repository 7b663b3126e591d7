/*
 * Works out the size and the transform of one atlas sprite in the window, with placedTransform
 * using placedSize to flip a mirrored sprite in place.
 */
#include "view/PlacedSprite.h"

#include <SFML/Graphics/Transformable.hpp>

sf::Vector2f placedSize(const PlacedSprite& placed, const LayoutScale& layout)
{
    if (placed.part == wholeAtlasCell)
        return {layout.tileWidth, layout.tileHeight};
    const float unitX = layout.tileWidth / static_cast<float>(atlasCellSize);
    const float unitY = layout.tileHeight / static_cast<float>(atlasCellSize);
    return {static_cast<float>(placed.part.width) * unitX, static_cast<float>(placed.part.height) * unitY};
}

sf::Transform placedTransform(const PlacedSprite& placed, const LayoutScale& layout)
{
    sf::Transformable place;
    place.setPosition(placed.position);
    if (placed.mirrored) {
        place.setScale(-1.0f, 1.0f);
        // The origin is subtracted before scaling: at width 40, x = 0 maps to 40 and x = 40 to 0.
        // Without it the flipped sprite would land left of its position.
        place.setOrigin(placedSize(placed, layout).x, 0.0f);
    }
    return place.getTransform();
}
