#pragma once

struct World;
struct Machinery;
class RuleOutput;
class PathSearch;

// The enemies' answer to one real step of the player: they chase, separate,
// get trapped, spawners bring forth new ones, and an enemy on the player's
// cell loses the level.
void enemyTurn(World& world, RuleOutput& out);
// The same with the level's machinery already found (see findMachinery).
void enemyTurn(World& world, RuleOutput& out, const Machinery& machinery);

// The same turn with the enemies finding their way by the given search.
void enemyTurn(World& world, RuleOutput& out, PathSearch& search, const Machinery& machinery);
