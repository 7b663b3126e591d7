#pragma once

#include "game/AtlasCells.h"

#include <SFML/Graphics/Texture.hpp>
#include <array>
#include <cstddef>
#include <functional>

// Every picture the game draws: each atlas sprite as a texture of its own
// cell, indexed by Sprite, the two icons that are files of their own, and the
// atlas itself, from which the field is drawn in one go.
struct GameTextures {
    std::array<sf::Texture, spriteCount> sprites;
    sf::Texture cross;
    sf::Texture search;
    sf::Texture atlas;

    // The atlas cell a texture was cut from; null for any other texture.
    const AtlasCell* cellOf(const sf::Texture* texture) const
    {
        // std::less orders any two pointers, also those outside the array.
        const std::less<const sf::Texture*> before;
        if (!texture || before(texture, sprites.data()) || !before(texture, sprites.data() + spriteCount))
            return nullptr;
        return &atlasCells[static_cast<std::size_t>(texture - sprites.data())];
    }
};
