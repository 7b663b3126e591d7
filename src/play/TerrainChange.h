#pragma once

struct Game;
struct Tile;

// The tile becomes the terrain: it keeps its height (flat codes end flat) and
// shows the terrain's own overlay; Water and Ground show only their base.
void becomeTerrain(Game& game, Tile& tile, int code);
