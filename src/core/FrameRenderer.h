#pragma once

#include <array>

struct Game;

// Per colour group: 0 no plate examined, 1 all examined plates pressed,
// 2 a plate found not pressed.
using GroupStates = std::array<int, 3>;

// The plate scan. A row's scan stops at its first unpressed plate, so later
// plates of that row are not seen in this frame.
GroupStates evaluatePlates(const Game& game);

// Opens the gates of fully pressed groups and closes the others, crushing
// what stands on a closing gate. At most one gate sound per frame.
void applyGateRule(Game& game, const GroupStates& states);

// Everything the frame does to the world besides drawing: plates and gates,
// lifts raised while loaded, enemies and the player figure gliding on.
void updateFieldMechanics(Game& game);

// Works the field and draws and shows the whole frame of the current screen.
void renderFrame(Game& game);
