#pragma once

struct Game;

// The play screen's step: one event, the hover highlight, and the buttons
// "Menu" and "Level neustarten".
void handlePlayScreen(Game& game);
