#pragma once

#include <string>

struct Game;

// Everything of a game in play that a turn can change, as text that shows
// where two states part: the level file the saver writes, then every tile's
// terrain, height, group and looks, every object with its look and where it
// comes to rest (not where its glide has got to), the enemies in list order, the player, the items, the spawn
// counter and the random generator.
std::string playStateDump(const Game& game);
