#pragma once

#include "levels/LevelSaver.h"

#include <string>

struct Game;

// The level in play on a Game: its world, the record of its actions and the
// pictures of its field go together.

// Replaces the world by the level file "level/<name>.txt", as the loader of
// the world does; with full the level's name is taken over too. Nothing of
// the level before can be taken back, and everything on the new field stands
// where it stands. A file that cannot be opened (or a name that is no plain
// file name) leaves everything as it was, writes "Could not load level" to
// stderr and returns false. Widgets are the screens' business: they show the
// new name and settings themselves.
bool loadLevel(Game& game, std::string name, bool full);

// The same for a level's bytes already read, under the given name.
void loadLevelBytes(Game& game, const std::string& bytes, const std::string& name, bool full);

// Puts the world in play in place of the one there, as a load does: nothing
// of before can be taken back, and everything stands where it stands.
void replaceWorld(Game& game, World world);

// Writes the field into "level/<name>.txt" and lists the name in the index;
// only once both are written does levelName become the name.
SaveOutcome saveLevel(Game& game, std::string name);

// Takes back the last action of the level in play, with everything resting
// where it stood then; false when there is none.
bool undoAction(Game& game);

// The field's part of every pass of the main loop (see runFieldPass).
void updateFieldMechanics(Game& game);
