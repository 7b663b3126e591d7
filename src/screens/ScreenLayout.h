#pragma once

#include <string>

struct Game;
struct LayoutScale;

// Shows a loading bar when there is a window, puts the player on the start
// cell, lays out every widget of the four screens, reads the player's
// progress, opens the first level (none when the name is empty) and starts
// the music.
void buildInterface(Game& game, const std::string& firstLevel);

// Puts every shape, text, button, field and cell where the given layout
// wants it and sizes it alike, for a window of a new size. Everything in
// play stays as it is; what was gliding is put where it was heading.
void relayOut(Game& game, const LayoutScale& scale);

// How the screens load a level: the field, and after a full load the new
// name in the title, the selector and the editor's name field, and the
// spawn-rate and seed captions. Returns whether the level's file was read;
// when not, everything stays as it was.
bool openLevel(Game& game, const std::string& name, bool full);

// Shows levelName, spawnRate and moveSeed on the widgets that display them.
void showLevelSettings(Game& game);

// Shows the two volumes on the menu's labels.
void showVolumes(Game& game);

// Shows a level name in the title box at the top centre.
void showLevelTitle(Game& game, const std::string& name);
void placeLevelTitle(Game& game);
