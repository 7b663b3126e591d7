#pragma once

#include "view/AtlasCells.h"
#include "world/World.h"

// Which sprite shows each thing of the world, decided from its values every
// time it is drawn; the game's frame and the level tool's picture both ask
// here, so there is one model of looks.

// The base: flat codes (and cells never given a terrain) on the flat base of
// the border or of the inner field, raised cells but lifts on the raised
// base, the rest on the normal one.
Sprite baseSprite(const Tile& tile, Cell cell);

// Codes 0 to 2 show no overlay, and a Sanctuary hides under what stands on it.
bool showsOverlay(const Tile& tile);

// Where the overlay stands: raised cells lift it, but a lift rises only
// under a load.
bool overlayRaised(const Tile& tile);

// The terrain's own sprite, or the look of the tile's group (a group outside
// 0..2 shows group 0); an open gate has one look for all groups, a lift
// shows whether it carries, a goal whether it is closed.
Sprite overlaySprite(const Tile& tile);

// The object on the tile (for a loaded Box the box); a spawner on water has
// the water look.
Sprite objectSprite(const Tile& tile);
// What a loaded Box carries.
Sprite loadSprite(const GameObject& box);

Sprite enemySprite(const Enemy& enemy);
// The enemies' own picture looks left, the player's right; a figure facing
// the other way is drawn mirrored.
bool enemyMirrored(const Enemy& enemy);
bool figureMirrored(const World& world);

// The editor's palette entry i shows the thing its brush places: the player,
// the two bases, the terrains 3 to 24 in the current group's look, the
// objects, a spawner and an enemy.
enum PaletteEntry : int {
    PlayerEntry = 0,
    BoxEntry = 25,
    SphereEntry = 26,
    MonumentEntry = 27,
    BoatEntry = 28,
    SpawnerEntry = 29,
    EnemyEntry = 30,
};
constexpr int paletteEntryCount = 31;
Sprite paletteSprite(int entry, int group);

// The icon of a held item on the play screen.
Sprite itemSprite(int item);
