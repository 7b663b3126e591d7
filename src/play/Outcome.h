#pragma once

#include <SFML/Graphics/Color.hpp>
#include <string>

struct Game;

// A step request toward a Goal: with no bare Sphere left in columns 1..33 and
// rows 1..22 the level is won; otherwise nothing happens. The player stays
// off the goal either way.
void winCheck(Game& game);

// The end of every enemy turn: an enemy on the player's cell loses the level.
void lossCheck(Game& game);

enum class LevelState { Playing, Won, Lost };

// Playing until the result screen shows "GESCHAFFT!" (won) or "VERLOREN!".
LevelState levelState(const Game& game);

// Puts the big result text (Windows-1252) in the given colour centred near
// the top of the result screen.
void showResult(Game& game, const std::string& text, sf::Color colour);
