#pragma once

#include "world/Grid.h"

struct Game;
struct Tile;

// Plain ground at the tile's height, without overlay.
void resetToGround(Tile& tile);
// Plain water, which is never raised.
void resetToWater(Tile& tile);

// A left click of the selected palette entry on the cell.
void paintCell(Game& game, Cell cell);

// A right click: a loaded Box drops its load, any other object goes, and the
// terrain becomes plain water or ground.
void clearCell(Game& game, Cell cell);

// The wheel or H: raises a lowered cell and lowers a raised one. Water, planks,
// floes and the sanctuary have no height.
void toggleHeight(Game& game, Cell cell);

// Any mouse press on a cell first takes the first enemy standing there.
void removeEnemyOn(Game& game, Cell cell);
