#pragma once

#include "view/AtlasCells.h"

#include <SFML/Graphics/Texture.hpp>
#include <array>

// Every picture the game draws: each atlas sprite as a texture of its own
// cell, indexed by Sprite, the two icons that are files of their own, and the
// atlas itself, from which the field is drawn in one go.
struct GameTextures {
    std::array<sf::Texture, spriteCount> sprites;
    sf::Texture cross;
    sf::Texture search;
    sf::Texture atlas;
};
