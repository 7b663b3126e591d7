#pragma once

struct Game;

// The editor's step: paints, clears and raises the cell under the pointer,
// scrolls and picks the palette, runs the top bar's commands and the name
// field. One event per pass.
void handleEditorScreen(Game& game);
