#pragma once

#include "play/PlayActions.h"

#include <SFML/Window/Keyboard.hpp>

// The key of each action letter, in direction order: a key steps or acts
// toward the neighbour of its letter.
constexpr sf::Keyboard::Key movementKeys[] = {
    sf::Keyboard::W, sf::Keyboard::E, sf::Keyboard::D, sf::Keyboard::X, sf::Keyboard::Y, sf::Keyboard::A,
};

constexpr bool keysMatchTheirLetters()
{
    for (int i = 0; i < 6; ++i)
        if (movementKeys[i] - sf::Keyboard::A != actionLetters[i].letter - 'a')
            return false;
    return true;
}
static_assert(keysMatchTheirLetters(), "movementKeys[d - 1] is the key of the letter of HexDirection d");

constexpr sf::Keyboard::Key movementKey(int direction) { return movementKeys[direction - 1]; }
