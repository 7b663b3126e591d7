#pragma once

#include "support/LevelBytes.h"

// Up to 186 land enemies in rows between rocks, none of whom can ever reach
// the player, who walks a corridor below them, and no goal. Each turn every
// enemy tries a random step along its row, so a search meets new states at
// every depth and never ends by itself, and every state holds every enemy.
// With only two ways to go, a state is expanded quickly.
LevelBytes crowdedLevel(int enemies);
