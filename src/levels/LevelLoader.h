#pragma once

#include <optional>
#include <string>

struct World;

// The bytes of "level/<name>.txt", or nothing when the file cannot be opened
// or the name is no plain file name.
std::optional<std::string> readLevelFile(const std::string& name);

// Replaces the field by the level's bytes: terrain, heights, groups, objects,
// enemies and the player's start; the held items are dropped and the level is
// in play again. With full the spawn rate and seed are taken over as well,
// the spawn counter starts at 0 and the random generator is reseeded with the
// seed, so a level replays the same enemy moves. `group` is the colour group
// carried from cell to cell: a valid group digit sets it, and the editor keeps
// the last one for what it places next.
void loadLevelBytes(World& world, const std::string& bytes, bool full, int& group);
