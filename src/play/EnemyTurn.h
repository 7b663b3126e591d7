#pragma once

struct Game;
class PathFrontier;

// The enemies' answer to one real step of the player: they chase, separate,
// get trapped, spawners bring forth new ones, and an enemy on the player's
// cell loses the level.
void enemyTurn(Game& game);

// The same turn with the searches drawing their next cell from the given
// frontier.
void enemyTurn(Game& game, PathFrontier& frontier);
