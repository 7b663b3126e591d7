#pragma once

#include <string>

struct Game;

// Places the tiles behind a loading bar, lays out every widget of the four
// screens, loads level "1" and starts the music.
void buildInterface(Game& game);

// Shows a level name in the title box at the top centre.
void showLevelTitle(Game& game, const std::string& name);
