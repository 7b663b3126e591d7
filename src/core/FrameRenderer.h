#pragma once

#include <SFML/Graphics/RenderTarget.hpp>

struct Game;

// Draws the whole frame of the current screen; changes nothing in the game.
void drawFrame(const Game& game, sf::RenderTarget& target);

// Draws the frame into the window and shows it.
void renderFrame(Game& game);
