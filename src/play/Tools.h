#pragma once

struct Game;
struct Tile;

// A step toward a Tree, Rock or Mound cuts, breaks or digs it into Ground
// with the axe, pickaxe or shovel, when the player stands as high as the
// tile. The player stays.
void useTool(Game& game, Tile& tile);
