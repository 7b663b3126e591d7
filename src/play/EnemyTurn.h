#pragma once

struct World;
class RuleOutput;
class PathSearch;

// The enemies' answer to one real step of the player: they chase, separate,
// get trapped, spawners bring forth new ones, and an enemy on the player's
// cell loses the level.
void enemyTurn(World& world, RuleOutput& out);

// The same turn with the enemies finding their way by the given search.
void enemyTurn(World& world, RuleOutput& out, PathSearch& search);
