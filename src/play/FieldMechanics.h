#pragma once

#include <array>

struct Game;

// Per colour group: 0 no plate examined, 1 all examined plates pressed,
// 2 a plate found not pressed.
using GroupStates = std::array<int, 3>;

// The plate scan. A row's scan stops at its first unpressed plate, so later
// plates of that row are not seen in this pass.
GroupStates evaluatePlates(const Game& game);

// Opens the gates of fully pressed groups and closes the others, crushing
// what stands on a closing gate. At most one gate sound per pass.
void applyGateRule(Game& game, const GroupStates& states);

// What every pass does to the field before it is drawn, on every screen:
// plates and gates, lifts raised while loaded, and one step of every glide
// (objects, enemies, the player's figure).
void updateFieldMechanics(Game& game);
