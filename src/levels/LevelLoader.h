#pragma once

#include <string>

struct Game;

// Replaces the field by the level file "level/<name>.txt". With full set the
// level's name, spawn rate and seed are taken over as well, and the random
// generator is reseeded. A file that cannot be opened (or a name that is no
// plain file name) leaves everything as it was, writes "Could not load level"
// to stderr and returns false. Widgets are the screens' business: they show
// the new name and settings themselves.
bool loadLevel(Game& game, std::string name, bool full);

// The same for a level's bytes already read, under the given name.
void loadLevelBytes(Game& game, const std::string& bytes, const std::string& name, bool full);

// Whether a load shows every Goal closed: some Sphere is left on the field,
// also one held by a Box.
bool goalsLoadClosed(const Game& game);
