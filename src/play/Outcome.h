#pragma once

struct Game;

// A step request toward a Goal: with no bare Sphere left in columns 1..33 and
// rows 1..22 the level is won; otherwise nothing happens.
void winCheck(Game& game);
