#pragma once

#include "world/Grid.h"

struct World;
struct Machinery;
class RuleOutput;

// The one real step of the player, onto `to` in HexDirection `direction`
// (for a spring jump the landing cell two cells away). Refused, with nothing
// changed, when it would leave a one-way tile across its axis or meet an
// enemy without the sword. Otherwise floes left behind crack or break, an
// enemy there is struck down, the player moves and the enemies take their
// turn, with the level's machinery (see findMachinery). Returns whether the
// player moved.
bool movePlayer(World& world, RuleOutput& out, Cell to, int direction, const Machinery& machinery);
