#pragma once

#include "view/PlacedSprite.h"

#include <SFML/Graphics/RenderTarget.hpp>
#include <optional>

struct Game;

// What the play screen's hint shows on the field while it names an action.

// For a right press, the icon of the item it lays, standing on the cell.
std::optional<PlacedSprite> hintedItem(const Game& game);

// The outline of the cell to step toward or press: a ring in a colour of
// its own, never taken for the pale hover highlight.
void drawHintOutline(const Game& game, sf::RenderTarget& target);
