#pragma once

#include "play/PlayActions.h"

#include <cstddef>
#include <optional>
#include <vector>

struct World;

// Watches a running search: it can stop the search (a hint no longer wanted,
// an edit that makes a check stale) and hear how far it got.
class SearchWatch {
public:
    virtual ~SearchWatch() = default;
    // Asked after every explored state; true ends the search at once.
    virtual bool shouldStop() { return false; }
    // Asked after every explored state; cheap.
    virtual bool reportDue() { return false; }
    virtual void report(std::size_t /*depth*/, std::size_t /*states*/, std::size_t /*bytes*/) {}
};

struct SolveResult {
    // A shortest winning sequence, never empty.
    std::optional<std::vector<PlayAction>> solution;
    // Distinct states the search reached and kept, the start included.
    std::size_t statesExplored = 0;
    // No solution, and every reachable state was explored: none exists.
    bool exhausted = false;
    // The kept states filled the memory they were given.
    bool memoryFull = false;
    // Heap memory of the kept states, their table and their links.
    std::size_t bytesHeld = 0;
    // The watch stopped the search before it ended.
    bool stopped = false;
};

// A kept state costs its encoding (about 10 bytes, and 2 or 3 more for each
// enemy) and 40 to 75 bytes of table and links, so the memory bound is the
// one that holds on levels with many enemies.
constexpr std::size_t defaultMaxStates = 2'000'000;
constexpr std::size_t largestMaxStates = 20'000'000;
constexpr std::size_t defaultMaxMegabytes = 1024;
constexpr std::size_t largestMaxMegabytes = 65536;

struct SolveBounds {
    std::size_t maxStates = defaultMaxStates;
    std::size_t maxBytes = defaultMaxMegabytes << 20;
};

// Breadth first through the level's states, from the world as it stands in
// play (the world itself is left as it was), trying every key and right press toward each neighbour
// inside the field with the game's own rules, so the first win found is a
// shortest one. Equal states are explored once; a lost state leads nowhere.
// States are kept while both bounds allow; those kept are still explored to
// the end, so a win found then is still a shortest one. With a watch, a
// long search reports on it and can be stopped.
SolveResult solveFrom(const World& start, const SolveBounds& bounds, SearchWatch* watch = nullptr);
