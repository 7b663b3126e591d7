#pragma once

struct Game;
struct LayoutScale;

// Opens the window the game's display asks for, or makes the open one anew
// in its place: full screen, laid out for the desktop's size, or a window
// with a title bar at the display's window size (fitted onto the desktop).
// Returns the layout the new window wants; the caller puts it in force.
LayoutScale createGameWindow(Game& game);

// Makes the window changes the event prologue noted: the switch between
// window and full screen, or a window the player resized. Either lays
// everything out for the new size and is remembered in the settings. A Game
// without an open window only forgets them.
void changeDisplay(Game& game);
