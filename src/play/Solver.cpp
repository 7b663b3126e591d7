/*
 * Searches breadth first with the store itself as the queue: run() walks the indices in order
 * while expand() adds new states behind them, each with its parent's index and the letter of the
 * action that led there. When an action wins, sequenceTo() follows the parents back to the start
 * to rebuild the way.
 */
#include "play/Solver.h"

#include "base/StateStore.h"
#include "play/Successors.h"

#include <algorithm>

namespace {

class BreadthFirstSearch {
public:
    BreadthFirstSearch(const World& start, const SolveBounds& bounds, SearchWatch* watch)
        : successors(start), maxStates(bounds.maxStates), store(bounds.maxBytes), watch(watch)
    {
        // The start is state 0. The walks back through the parents stop at that index, so its own
        // parent and blank letter are never read.
        keep(successors.encode(start), 0, ' ');
    }

    SolveResult run()
    {
        SolveResult result;
        for (std::uint32_t state = 0; state < store.size() && !result.solution && !result.stopped; ++state) {
            result.solution = expand(state);
            if (!watch)
                continue;
            if (watch->reportDue())
                watch->report(depthOf(state), store.size(), store.bytesHeld());
            result.stopped = watch->shouldStop();
        }
        result.statesExplored = store.size();
        result.memoryFull = store.isFull();
        // A full store or a reached maxStates may have turned states away, so running out of
        // states to expand then proves nothing.
        result.exhausted = !result.solution && !result.stopped && !store.isFull() && store.size() < maxStates;
        result.bytesHeld = store.bytesHeld();
        return result;
    }

private:
    void keep(const std::string& encoded, std::uint32_t parent, char letter)
    {
        if (store.size() < maxStates)
            store.insert(encoded, parent, letter);
    }

    std::size_t depthOf(std::uint32_t state) const
    {
        std::size_t depth = 0;
        for (; state != 0; state = store.parentOf(state))
            ++depth;
        return depth;
    }

    // Tries every action from the state; the winning sequence if one wins.
    // A lost state leads nowhere, and an action that changes nothing is no
    // way to a new state.
    std::optional<std::vector<PlayAction>> expand(std::uint32_t state)
    {
        from.assign(store.at(state));
        std::optional<std::vector<PlayAction>> win;
        successors.forEach(from, [&](const Successor& next) {
            if (next.outcome == LevelState::Won) {
                win = sequenceTo(state, next.action);
                // Ends forEach early. States are expanded in order of depth, so no shorter win can
                // still turn up.
                return false;
            }
            if (next.outcome == LevelState::Playing && next.changed)
                keep(next.state, state, letterOf(next.action));
            return true;
        });
        return win;
    }

    std::vector<PlayAction> sequenceTo(std::uint32_t state, PlayAction last) const
    {
        std::vector<PlayAction> sequence{last};
        // If state 5 came from 2 and 2 from the start, this gathers the last action, then those of
        // 5 and 2; reversed, they stand in playing order.
        for (; state != 0; state = store.parentOf(state))
            sequence.push_back(*actionOfLetter(store.letterOf(state)));
        std::reverse(sequence.begin(), sequence.end());
        return sequence;
    }

    SuccessorGenerator successors;
    std::size_t maxStates;
    StateStore store;
    SearchWatch* watch;
    // The state being expanded, copied out of the store, which grows meanwhile.
    std::string from;
};

} // namespace

SolveResult solveFrom(const World& start, const SolveBounds& bounds, SearchWatch* watch)
{
    return BreadthFirstSearch(start, bounds, watch).run();
}
