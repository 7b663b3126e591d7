#pragma once

#include "world/World.h"

class RuleOutput;

// A step request toward a Goal: with no bare Sphere left inside the border
// ring the level is won; otherwise nothing happens. The player stays off the
// goal either way.
void winCheck(World& world, RuleOutput& out);

// The end of every enemy turn: an enemy on the player's cell loses the level.
void lossCheck(World& world, RuleOutput& out);

// Whether an enemy stands on the player's cell, which is how a level is lost.
bool levelLost(const World& world);

// Playing until a win or a loss ends the level.
inline LevelState levelState(const World& world) { return world.state; }
