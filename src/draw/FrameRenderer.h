#pragma once

#include <SFML/Graphics/RenderTarget.hpp>

struct Game;

// Draws the whole frame of the current screen; changes nothing in the game.
// The field, the figures, the hover highlight and the item icons go out from
// the atlas in one batch.
void drawFrame(const Game& game, sf::RenderTarget& target);

// The same frame with each sprite drawn on its own, as the batch must match
// pixel for pixel: the reference the batched frame is tested and measured
// against.
void drawFrameSpriteBySprite(const Game& game, sf::RenderTarget& target);

// Draws the frame into the window and shows it.
void renderFrame(Game& game);
