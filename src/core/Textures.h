#pragma once

struct Game;

// The window step: full-screen window, font, frame options and the logo.
void openWindow(Game& game);

// The texture step: the icons, and the 55 sprites cut from the atlas read once.
void loadTextures(Game& game);

// Points the grouped entries of textureByCode (plates, portals, gates,
// receptacles, painters, one-ways, spheres, monuments) at one group's look.
void pointGroupTextures(Game& game, int group);
