#pragma once

#include "play/Outcome.h"
#include "play/PlayActions.h"

#include <optional>
#include <string>
#include <vector>

struct Game;

// Loads the level's bytes for play as the menu's "Level spielen" does, and
// draws the first frame's mechanics, so plates and gates stand as the player
// first sees them.
void startPlaying(Game& game, const std::string& bytes, const std::string& name);

// A written sequence, one letter per action (w e a d y x for a key press,
// capitals for a right press toward the same neighbour), or nothing with the
// complaint naming the first foreign letter.
std::optional<std::vector<PlayAction>> readSequence(const std::string& letters, std::string& complaint);
std::string writeSequence(const std::vector<PlayAction>& actions);

struct ReplayEnd {
    LevelState state;
    int actionsTaken;
};

// Plays the actions in order until the level is won or lost or they run out.
ReplayEnd replay(Game& game, const std::vector<PlayAction>& actions);
