#pragma once

struct Game;

// The play screen's step: one event; the hover highlight and the name of the
// cell under the pointer; over the field, a press on a cell or one of the
// keys W E A D Y X becomes a request toward a neighbour of the player (the
// right button places an item, anything else steps), and a refused one
// nudges the figure with a bump; Z or Backspace, wherever the pointer is,
// takes back the last action; then the buttons "Menu", "Level neustarten"
// and the one that takes an action back. While the editor's field is being
// tested, "Menu", a win and a loss go back to the editor, and "Level
// neustarten" starts the test afresh.
void handlePlayScreen(Game& game);
