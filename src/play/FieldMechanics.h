#pragma once

#include "world/Grid.h"

#include <array>
#include <cstdint>

struct World;
class RuleOutput;

// Per colour group: 0 no plate examined, 1 all examined plates pressed,
// 2 a plate found not pressed.
using GroupStates = std::array<int, 3>;

// The cells the mechanics and the spawners work on, each kind in row-major
// order, found in one scan of the field. Play never makes or takes away a
// plate, a gate or a lift (gates only open and close), and never makes a
// spawner (a push can destroy one), so what is found on a level holds for
// every position played from it.
struct Machinery {
    std::array<std::int16_t, tileCount> plates;
    std::array<std::int16_t, tileCount> gates;
    std::array<std::int16_t, tileCount> lifts;
    std::array<std::int16_t, tileCount> spawners;
    int plateCount = 0;
    int gateCount = 0;
    int liftCount = 0;
    int spawnerCount = 0;
};

Machinery findMachinery(const World& world);

// The cell of a tile index such as the machinery's lists hold.
constexpr Cell cellOfTileIndex(int index) { return {index / gridRows, index % gridRows}; }

// The plate scan. A row's scan stops at its first unpressed plate, so later
// plates of that row are not seen in this pass.
GroupStates evaluatePlates(const World& world);

// Opens the gates of fully pressed groups and closes the others, crushing
// what stands on a closing gate. At most one gate sound per pass.
void applyGateRule(World& world, RuleOutput& out, const GroupStates& states);

// What every pass of the main loop does to the field, on every screen:
// plates and gates, lifts raised exactly while loaded, and every enemy
// remembers the height it stands at.
void settleField(World& world, RuleOutput& out);
// The same pass over machinery already found, for those who settle the field
// of one level many times.
void settleField(World& world, RuleOutput& out, const Machinery& machinery);
