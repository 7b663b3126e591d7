#pragma once

#include "play/Analysis.h"
#include "play/Outcome.h"
#include "play/PlayActions.h"
#include "play/Solver.h"

#include <optional>
#include <string>
#include <vector>

struct World;
class RuleOutput;

// The world of a fresh game with the level's bytes loaded for play, as the
// menu's "Level spielen" does, and the first pass's mechanics settled, so
// plates and gates stand as the player first sees them.
World worldInPlay(const std::string& bytes);
// The same onto a world that held another level before, as the play screen
// loads one level after another: what the file does not set (the cells a
// short file leaves out) stays as that level left it.
void loadForPlay(World& world, const std::string& bytes);

// The search from the level as the play screen starts it.
SolveResult solveLevel(const std::string& bytes, const SolveBounds& bounds, SearchWatch* watch = nullptr);

// Every position reachable from the level as the play screen starts it.
LevelAnalysis analyseLevel(const std::string& bytes, std::size_t maxStates);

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
ReplayEnd replay(World& world, RuleOutput& out, const std::vector<PlayAction>& actions);
