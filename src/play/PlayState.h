#pragma once

#include "world/Grid.h"
#include "world/Tile.h"

#include <array>
#include <string>
#include <vector>

struct World;

// Remembers the level as loaded; encodes the world in play relative to it.
//
// A state holds everything play can change and nothing else: the player's
// cell, facing and held items; the tiles that differ from the level as
// loaded, each in a few bytes; every enemy in list order in two bytes, three
// when its last step or height is not where it stands; the spawn counter;
// the random generator's state. Equal states give equal strings, so a state
// can be compared and hashed as it is.
//
// Left out is what play does not change (the level's settings), whether the
// level has ended (restoring keeps that as it is: a won request changes no
// state, so it is no action to count or take back), and what only the
// pictures hold: restoring puts every figure and object where it rests.
class PlayStateCodec {
public:
    explicit PlayStateCodec(const World& levelStart);

    // Everything, so that undo gives back exactly what the player saw.
    std::string encode(const World& world) const;
    // Only what the rules read on: the facings, the goals' look, where an
    // enemy alone on its cell came from, the spawn counter once no spawner
    // is left and the random generator under seed 0 are written alike, so
    // that states the rules cannot tell apart are one state for a search.
    std::string encodeForRules(const World& world) const;
    // The same into a string whose memory is used again, for a search that
    // encodes millions of states.
    void encodeForRules(const World& world, std::string& into) const;

    // Takes a string this codec encoded; the world becomes exactly what it
    // was then (for a string of encodeForRules, with those things alike).
    void restore(World& world, const std::string& state) const;
    // The same for a world that stands exactly where the string `current`
    // (of encodeForRules) leaves it, but for the goals' looks, which no rule
    // reads: only the tiles that either string holds are written.
    void restore(World& world, const std::string& current, const std::string& state) const;

private:
    enum class Detail { Everything, RulesOnly };
    void encode(const World& world, Detail detail, std::string& into) const;
    bool spawnerLeft(const World& world) const;
    // Everything but the tiles that the string leaves as loaded.
    void restoreOnto(World& world, const std::string& state) const;

    std::array<Tile, tileCount> startTiles;
    // Play never makes a spawner, so these are the only cells to look at.
    std::vector<int> startSpawners;
};
