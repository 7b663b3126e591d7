#pragma once

#include "core/AtlasCells.h"

#include <SFML/Graphics/Texture.hpp>
#include <array>

// Every picture the game draws: each atlas sprite as a texture of its own
// cell, indexed by Sprite, and the two icons that are files of their own.
struct GameTextures {
    std::array<sf::Texture, spriteCount> sprites;
    sf::Texture cross;
    sf::Texture search;
};
