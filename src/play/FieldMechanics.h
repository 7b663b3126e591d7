#pragma once

#include <array>

struct World;
class RuleOutput;

// Per colour group: 0 no plate examined, 1 all examined plates pressed,
// 2 a plate found not pressed.
using GroupStates = std::array<int, 3>;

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
