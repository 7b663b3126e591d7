#pragma once

struct Game;

// Turns the figure toward a HexDirection: mirrored for the three directions
// on the left (up-left, down-left, left), unmirrored for the others.
void turnFigure(Game& game, int direction);

// Puts the figure on the player's standing point at once, without a glide.
void placeFigureAtOnce(Game& game);
