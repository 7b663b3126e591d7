#pragma once

// Start-up steps that read pictures and open the window.

struct Game;

// The window step: full-screen window, font, frame options and the logo.
void openWindow(Game& game);

void loadFont(Game& game);

// The texture step: the icons, the 55 sprites cut from the atlas read once,
// and the atlas whole.
void loadTextures(Game& game);
