#pragma once

struct Game;

// The main menu's step: play, edit, pick a level, search a name, volumes.
void handleMainMenu(Game& game);
