#pragma once

#include "play/Analysis.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// A hill climb that makes a level's puzzle deeper: it swaps the contents of
// two land cells or raises or lowers one, keeps what the analysis rates at
// least as deep, and remembers the deepest layout met. The land's outline,
// the player's start, the goals and the settings stay as the designer drew
// them, and so does every object and tool (swaps only move them), so what
// comes out is the designer's level rearranged, for the designer to look at
// and choose from.
struct DeepenSettings {
    std::size_t rounds = 200;
    std::uint32_t seed = 1;
    // Positions each candidate's analysis may keep; a candidate whose
    // positions do not fit is passed over, which also keeps the levels found
    // small enough to analyse whole.
    std::size_t maxStates = 50'000;
};

// How deep a layout is: each decision point counts as much as four actions
// of the shortest solution, and actions beyond the fortieth do not count, so
// the climb prefers places to go wrong over mere length.
struct Depth {
    LevelAnalysis analysis;
    std::size_t score = 0;
};

// The analysis of a layout that passes the level checks without problems or
// warnings and can be won with every position analysed; nothing otherwise.
std::optional<Depth> depthOf(const std::string& levelBytes, std::size_t maxStates);

struct DeepenResult {
    std::string levelBytes;
    Depth depth;
};

// Called with round 0 and the start, then with the round and the new deepest
// layout each time one is found.
using DeeperFound = std::function<void(std::size_t round, const DeepenResult& deepest)>;

// Nothing when the start itself has no depth (see depthOf). Otherwise the
// deepest layout met, the start when no candidate beat it. The same seed
// gives the same climb.
std::optional<DeepenResult> deepenLevel(const std::string& levelBytes, const DeepenSettings& settings,
                                        const DeeperFound& onDeeper = {});
