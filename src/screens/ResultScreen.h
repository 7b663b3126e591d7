#pragma once

#include <SFML/Graphics/Color.hpp>
#include <string>

struct Game;

// A request ended the level: the result screen shows "GESCHAFFT!" in green
// or "VERLOREN!" in red over the field, and under a win the actions it took.
void showLevelResult(Game& game, int actions);

// Puts the big result text (Windows-1252) in the given colour centred near
// the top of the result screen.
void showResult(Game& game, const std::string& text, sf::Color colour);
// Centres the result text shown for the layout in force.
void placeResultText(Game& game);

// "Hauptmenu" and "Level neustarten" both reload the level, then show the
// menu or resume play.
void handleResultScreen(Game& game);
