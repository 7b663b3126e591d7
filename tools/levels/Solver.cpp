#include "Solver.h"

#include "Replay.h"
#include "SearchProgress.h"
#include "StateStore.h"
#include "game/Game.h"
#include "play/Outcome.h"
#include "play/PlayState.h"
#include "play/PlayerMarker.h"
#include "play/Spawning.h"
#include "world/HexDirection.h"

#include <algorithm>

namespace {

constexpr RequestKind requestKinds[] = {RequestKind::Step, RequestKind::Placement};

// Toward the outer ring a key is clamped onto the player's own cell or onto
// another neighbour, whose own letter does the same, and a right press asks
// for nothing. So the search keeps to the inner field.
bool aimsInsideField(const Game& game, PlayAction action)
{
    const Cell aim = neighbour(game.playerCol, game.playerRow, action.direction);
    return clampToField(aim) == aim;
}

class BreadthFirstSearch {
public:
    BreadthFirstSearch(Game& game, const SolveBounds& bounds, SearchProgress* progress)
        : game(game), codec(game), maxStates(bounds.maxStates), startsWithSpawner(spawnerLeft(game)),
          store(bounds.maxBytes), progress(progress)
    {
        keep(encodeRules(), 0, ' ');
    }

    SolveResult run()
    {
        SolveResult result;
        for (std::uint32_t state = 0; state < store.size() && !result.solution; ++state) {
            result.solution = expand(state);
            if (progress && progress->isDue())
                progress->report(depthOf(state), store.size(), store.bytesHeld());
        }
        result.statesExplored = store.size();
        result.memoryFull = store.isFull();
        result.exhausted = !result.solution && !store.isFull() && store.size() < maxStates;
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

    // The state with two things set alike that the rules never read, so
    // that they do not tell equal states apart: the figure's facing, which
    // only shows where the player last asked to go, and the spawn counter
    // once no spawner is left.
    std::string encodeRules()
    {
        turnFigure(game, Right);
        if (!startsWithSpawner || !spawnerLeft(game))
            game.spawnCounter = 0;
        return codec.encode(game);
    }

    void restore(const std::string& state)
    {
        codec.restore(game, state);
        // The state does not hold the screen: a level ended by the last try
        // is played on from the state before it.
        game.screen = Play;
    }

    // Tries every action from the state; the winning sequence if one wins.
    std::optional<std::vector<PlayAction>> expand(std::uint32_t state)
    {
        const std::string from(store.at(state));
        bool gameIsAtState = false;
        for (const RequestKind kind : requestKinds) {
            for (int direction = UpLeft; direction <= Left; ++direction) {
                const PlayAction action{direction, kind};
                if (!gameIsAtState)
                    restore(from);
                gameIsAtState = true;
                if (!aimsInsideField(game, action))
                    continue;
                playAction(game, action);
                const LevelState outcome = levelState(game);
                if (outcome == LevelState::Won)
                    return sequenceTo(state, action);
                gameIsAtState = outcome == LevelState::Playing && !keepReached(state, from, action);
            }
        }
        return std::nullopt;
    }

    // Keeps the state the action led to from `from`, unless that is `from`
    // itself. Returns whether it led anywhere else.
    bool keepReached(std::uint32_t state, const std::string& from, PlayAction action)
    {
        const std::string reached = encodeRules();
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

    Game& game;
    PlayStateCodec codec;
    std::size_t maxStates;
    // Play never makes a spawner, so without one at the start there is none
    // to look for.
    bool startsWithSpawner;
    StateStore store;
    SearchProgress* progress;
};

} // namespace

SolveResult solveLevel(const std::string& bytes, const std::string& name, const SolveBounds& bounds,
                       SearchProgress* progress)
{
    Game game{Headless{}};
    startPlaying(game, bytes, name);
    return BreadthFirstSearch(game, bounds, progress).run();
}
