#pragma once

#include "play/PlayActions.h"

#include <cstddef>
#include <optional>
#include <vector>

struct World;

// What every position reachable from a start says about a level, for its
// designer. Positions are the solver's: the same actions from the same
// generator, the same state identity, breadth first in the same order.
//
// A win or a loss ends the level, and the position it ends in counts as a
// position of its own beside those still in play. A win changes nothing but
// that the level ended, so a position ended by a win is identified by the
// position in play it was won from; a position ended by a loss by the state
// the losing action left (player, field, enemies), whichever position and
// action led there.
struct LevelAnalysis {
    // Length of a shortest winning sequence.
    std::optional<std::size_t> shortest;
    // The first shortest one found, the one the solver finds (empty if none).
    std::vector<PlayAction> shortestSequence;
    // Positions reached, the start and the ended ones included.
    std::size_t reachable = 0;
    // Positions ended by a win, by a loss.
    std::size_t won = 0, lost = 0;
    // Positions in play from which no win can be reached: nothing but
    // actions that change nothing, losses and other dead ends.
    std::size_t deadEnds = 0;
    // Positions on the shortest sequence (those its actions are played from)
    // where another action loses or leads into a dead end.
    std::size_t decisionPoints = 0;
    // Dead ends among the positions in play (reachable - won - lost); 0
    // when there are none in play.
    double deadEndShare = 0.0;
    // Actions of the shortest sequence that repeat the action before, among
    // all its actions; 0 without a sequence.
    double straightShare = 0.0;
    // Every reachable position in play was kept and explored. When not, the
    // counts are lower bounds: only positions kept count, and only those
    // proven dead (no win among everything reachable from them, all of it
    // explored) are dead ends; shortest is then none when no win lay among
    // the positions kept.
    bool complete = false;
};

constexpr std::size_t defaultAnalysisMaxStates = 200'000;

// Keeps at most `maxStates` positions in play, as the solver does, the start
// included; ended positions are counted beside them.
LevelAnalysis analyseFrom(const World& start, std::size_t maxStates);
