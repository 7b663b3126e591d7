#pragma once

#include <SFML/Graphics/Color.hpp>
#include <string>

struct Game;

// A request ended the level: the result screen shows "GESCHAFFT!" in green
// or "VERLOREN!" in red over the field, under a win the actions it took, and
// its third button when it can act: "Weiter" after a win when the index lists
// a level after this one, the one that takes an action back after a loss.
void showLevelResult(Game& game, int actions);

// Puts the big result text (Windows-1252) in the given colour centred near
// the top of the result screen.
void showResult(Game& game, const std::string& text, sf::Color colour);
// Centres the result text shown for the layout in force.
void placeResultText(Game& game);

// "GESCHAFFT!" or "VERLOREN!" over the field: "Hauptmenu" and "Level
// neustarten" both reload the level, then show the menu or resume play;
// "Weiter" loads and starts the next level of the index; after a loss the
// third button takes back the action that lost and resumes play.
void handleResultScreen(Game& game);
