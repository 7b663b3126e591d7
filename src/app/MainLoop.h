#pragma once

// The main loop: the top of the layers, it runs every screen.
struct Game;

// Runs the screens until the game is closed.
void runMainLoop(Game& game);

// One pass of the loop: the current screen's step, the window changes it
// noted, the field mechanics, then the frame.
void runPass(Game& game);

// The same pass without the frame, for a Game without a window.
void runPassWithoutDrawing(Game& game);
