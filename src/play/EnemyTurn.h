#pragma once

struct Game;

// The enemies' answer to one real step of the player: they chase, separate,
// get trapped, spawners bring forth new ones, and an enemy on the player's
// cell loses the level.
void enemyTurn(Game& game);
