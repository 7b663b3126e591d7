#pragma once

#include <SFML/System/Vector2.hpp>
#include <memory>

struct Game;
class GameObject;

// Putting things on the field the way a level load does; the editor places
// them by the same rules.

// A new object of a plain kind (Box, Sphere, Monument, Boat, Spawner) with the
// look the game shows for it now; Spheres and Monuments take the current
// group. A Spawner takes its water or land look, which then stays the one the
// game shows for spawners. Other kinds give nothing.
std::unique_ptr<GameObject> makeObject(Game& game, int kind, bool onWater, sf::Vector2f point);

// The player stands on the cell: the figure is put on its standing point at
// once, without a glide.
void placePlayer(Game& game, int col, int row);

// Enemies left of the player's column, or in it on an even row, look right.
void faceEnemiesTowardsPlayer(Game& game);
