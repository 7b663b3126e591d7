#pragma once

struct World;
struct Tile;
class RuleOutput;

// A step toward a Tree, Rock or Mound cuts, breaks or digs it into Ground
// with the axe, pickaxe or shovel, when the player stands as high as the
// tile. The player stays.
void useTool(World& world, RuleOutput& out, Tile& tile);
