#include "play/Solver.h"

#include "base/StateStore.h"
#include "play/Outcome.h"
#include "play/PlayState.h"
#include "play/RuleOutput.h"
#include "world/HexDirection.h"

#include <algorithm>

namespace {

constexpr RequestKind requestKinds[] = {RequestKind::Step, RequestKind::Placement};

// Toward the outer ring a key is clamped onto the player's own cell or onto
// another neighbour, whose own letter does the same, and a right press asks
// for nothing. So the search keeps to the inner field.
bool aimsInsideField(const World& world, PlayAction action)
{
    const Cell aim = neighbour(world.playerCol, world.playerRow, action.direction);
    return clampToField(aim) == aim;
}

class BreadthFirstSearch {
public:
    BreadthFirstSearch(const World& start, const SolveBounds& bounds, SearchWatch* watch)
        : world(start), codec(start), maxStates(bounds.maxStates), store(bounds.maxBytes), watch(watch)
    {
        keep(codec.encodeForRules(world), 0, ' ');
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

    void restore(const std::string& state)
    {
        codec.restore(world, state);
        // The state does not hold the level's end: a level ended by the last
        // try is played on from the state before it.
        world.state = LevelState::Playing;
    }

    // Tries every action from the state; the winning sequence if one wins.
    std::optional<std::vector<PlayAction>> expand(std::uint32_t state)
    {
        const std::string from(store.at(state));
        bool worldIsAtState = false;
        for (const RequestKind kind : requestKinds) {
            for (int direction = UpLeft; direction <= Left; ++direction) {
                const PlayAction action{direction, kind};
                if (!worldIsAtState)
                    restore(from);
                worldIsAtState = true;
                if (!aimsInsideField(world, action))
                    continue;
                playAction(world, quiet, action);
                const LevelState outcome = levelState(world);
                if (outcome == LevelState::Won)
                    return sequenceTo(state, action);
                worldIsAtState = outcome == LevelState::Playing && !keepReached(state, from, action);
            }
        }
        return std::nullopt;
    }

    // Keeps the state the action led to from `from`, unless that is `from`
    // itself. Returns whether it led anywhere else.
    bool keepReached(std::uint32_t state, const std::string& from, PlayAction action)
    {
        const std::string reached = codec.encodeForRules(world);
        if (reached == from)
            return false;
        keep(reached, state, letterOf(action));
        return true;
    }

    std::vector<PlayAction> sequenceTo(std::uint32_t state, PlayAction last) const
    {
        std::vector<PlayAction> sequence{last};
        for (; state != 0; state = store.parentOf(state))
            sequence.push_back(*actionOfLetter(store.letterOf(state)));
        std::reverse(sequence.begin(), sequence.end());
        return sequence;
    }

    // The search's own copy, restored to each state it explores.
    World world;
    PlayStateCodec codec;
    // The search hears and shows nothing.
    RuleOutput quiet;
    std::size_t maxStates;
    StateStore store;
    SearchWatch* watch;
};

} // namespace

SolveResult solveFrom(const World& start, const SolveBounds& bounds, SearchWatch* watch)
{
    return BreadthFirstSearch(start, bounds, watch).run();
}
