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

// Whether an enemy stands on the player's cell, which is how a level is lost.
// A win never leaves one there: it takes no turn, and one would have lost
// the level before.
bool levelLost(const Game& game);

enum class LevelState { Playing, Won, Lost };

// Playing until the result screen shows; then lost if an enemy caught the
// player, won otherwise.
LevelState levelState(const Game& game);

// Puts the big result text (Windows-1252) in the given colour centred near
// the top of the result screen.
void showResult(Game& game, const std::string& text, sf::Color colour);
// Centres the result text shown for the layout in force.
void placeResultText(Game& game);
