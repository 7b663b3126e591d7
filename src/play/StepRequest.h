#pragma once

#include "world/Grid.h"

struct World;
struct Machinery;
class RuleOutput;

// A step request toward `target`, the player's neighbour in HexDirection
// `direction`, after the height and enemy rules of the play screen. The
// target's terrain decides: step on, act on it and stay, ride, jump, go
// through a portal, push, try to win, or nothing.
void requestStep(World& world, RuleOutput& out, Cell target, int direction, const Machinery& machinery);
