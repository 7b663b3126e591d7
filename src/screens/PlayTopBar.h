#pragma once

struct Game;

// The play screen's top bar beside its buttons: the actions taken so far
// ("Züge: N", with the level's best once it was won), counting down as
// actions are taken back, and under it what the hint says when it names no
// action.
void showPlayTopBar(Game& game);

// Puts the top bar's texts where the layout in force wants them.
void placePlayTopBar(Game& game);
