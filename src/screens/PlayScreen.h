#pragma once

struct Game;

// The play screen's step: one event; the hover highlight and the name of the
// cell under the pointer; over the field, a press on a cell or one of the
// keys W E A D Y X becomes a request toward a neighbour of the player (the
// right button places an item, anything else steps), and a refused one
// nudges the figure with a bump; Z or Backspace, wherever the pointer is,
// takes back the last action; H over the field asks for a hint, whose answer
// is taken as soon as its search ends; then the buttons "Menu", "Level
// neustarten", the one that takes an action back and "Tipp"; last the top
// bar's count and hint words. While the editor's field is being tested,
// "Menu", a win and a loss go back to the editor, and "Level neustarten"
// starts the test afresh.
void handlePlayScreen(Game& game);
