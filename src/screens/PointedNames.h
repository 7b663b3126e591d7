#pragma once

#include <string>

struct Game;
struct MousePick;

// The names a new player reads in the bottom bar, from the one table of
// names beside the terrain and object tables.

// The play screen: the cell under the pointer, with what stands on it;
// nothing while the pointer is off the field.
void showPointedCellName(Game& game, const MousePick& pick);

// The editor: the palette entry under the pointer, in the current group's
// colour where it has one; nothing elsewhere.
void showPointedPaletteName(Game& game);

// What a palette entry puts down.
std::string brushName(int brush, int group);

// The held items' names, each centred under its icon.
void placeItemNames(Game& game);
