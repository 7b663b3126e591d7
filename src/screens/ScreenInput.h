#pragma once

struct Game;
class Button;

// The start of every screen step: takes at most one event that some screen
// acts on (passing over motion, releases and the like), closes the game on
// the close request, Escape or a press into the top-right corner, and reads
// the pointer.
void eventPrologue(Game& game);

bool mousePressPending(const Game& game);

// Tests the button (keeping its hover colour current); when it is hit while a
// mouse press is pending it plays the click and returns true.
bool buttonFires(Game& game, Button& button);
