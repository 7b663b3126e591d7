#pragma once

#include "play/PlayActions.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

struct SolveResult {
    // A shortest winning sequence, never empty.
    std::optional<std::vector<PlayAction>> solution;
    // Distinct states the search reached and kept, the start included.
    std::size_t statesExplored = 0;
    // No solution, and every reachable state was explored: none exists.
    bool exhausted = false;
    // Heap memory of the kept states and their links.
    std::size_t bytesHeld = 0;
};

// A kept state takes about 80 bytes with its share of the table and links,
// so even the largest bound keeps the search within about 2 GB.
constexpr std::size_t defaultMaxStates = 2'000'000;
constexpr std::size_t largestMaxStates = 20'000'000;

// Breadth first through the level's states, from the level as the play
// screen starts it, trying every key and right press toward each neighbour
// inside the field with the game's own rules, so the first win found is a
// shortest one. Equal states are explored once; a lost state leads nowhere.
// At most maxStates are kept; those kept are still explored to the end, so a
// win found then is still a shortest one.
SolveResult solveLevel(const std::string& bytes, std::size_t maxStates);
