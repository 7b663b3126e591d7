#pragma once

#include "game/Game.h"
#include "view/Looks.h"

#include <optional>

// The editor's palette: 31 entries along the bottom (see paletteEntry), entry
// i showing what brush i places in the current group's look.
enum Brush : int {
    PlayerBrush = PlayerEntry,
    LastTerrainBrush = Sanctuary,
    BoxBrush = BoxEntry,
    SphereBrush = SphereEntry,
    MonumentBrush = MonumentEntry,
    BoatBrush = BoatEntry,
    SpawnerBrush = SpawnerEntry,
    EnemyBrush = EnemyEntry,
};

// The entry under the pointer. Each entry answers only in a band 56 units
// wide, so where neighbouring icons overlap neither is under it.
std::optional<int> paletteEntryAt(sf::Vector2i mouse, const LayoutScale& s);

// The wheel outside the field: the selection moves by the delta cut toward
// zero and wraps around the ends.
void scrollPalette(Game& game, float delta);

// A press on an entry under the pointer selects it. Returns whether an entry
// was selected.
bool clickPalette(Game& game);
