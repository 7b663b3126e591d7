#pragma once

#include "world/Grid.h"

struct World;
struct Tile;
class RuleOutput;

// Steps toward items: the player stays, and the tile changes.
// AxePickup, PickaxePickup, ShovelPickup, SwordPickup: the tool is held (also
// when it already was) and the tile becomes Ground.
void takeTool(World& world, RuleOutput& out, Tile& tile);
// A plank lying in water is taken unless one is held already.
void takePlank(World& world, RuleOutput& out, Tile& tile);
// A laid trap is set.
void setTrap(RuleOutput& out, Tile& tile);
// A set trap is taken, or closed when a trap is held already.
void takeOrCloseTrap(World& world, RuleOutput& out, Tile& tile);

// The right button: lays the held plank into Water, or else the held trap
// onto Ground, on a cell without an object.
void placeItem(World& world, RuleOutput& out, Cell target);
