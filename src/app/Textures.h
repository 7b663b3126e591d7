#pragma once

// Start-up steps that read pictures and open the window.

struct Game;

// The window step: the window the game's display asks for, with its
// layout, the font and the logo.
void openWindow(Game& game);

void loadFont(Game& game);

// The texture step: the icons, the 55 sprites cut from the atlas read once,
// and the atlas whole.
void loadTextures(Game& game);
