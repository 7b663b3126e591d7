#pragma once

#include "world/Grid.h"

struct World;
struct Machinery;
class RuleOutput;

// The player on a boat rows it to the water (or sanctuary) cell `to`: a new
// boat glides there from the player's cell, the old one is gone, and the
// player moves with it.
void rowBoat(World& world, RuleOutput& out, Cell to, int direction, const Machinery& machinery);
