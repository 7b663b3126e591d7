#include "view/PlacedSprite.h"

#include <SFML/Graphics/Transformable.hpp>

sf::Transform placedTransform(const PlacedSprite& placed, const LayoutScale& layout)
{
    sf::Transformable place;
    place.setPosition(placed.position);
    if (placed.mirrored) {
        place.setScale(-1.0f, 1.0f);
        place.setOrigin(layout.tileWidth, 0.0f);
    }
    return place.getTransform();
}
