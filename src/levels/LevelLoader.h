#pragma once

#include <string>

struct Game;

// Replaces the field by the level file "level/<name>.txt". With full set the
// level's name, title, labels, spawn rate and seed are taken over as well.
// A file that cannot be opened (or a name that is no plain file name) leaves
// everything as it was and writes "Could not load level" to stderr.
void loadLevel(Game& game, std::string name, bool full);
