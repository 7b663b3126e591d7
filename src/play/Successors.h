#pragma once

#include "play/FieldMechanics.h"
#include "play/Outcome.h"
#include "play/PlayActions.h"
#include "play/PlayState.h"
#include "play/RuleOutput.h"
#include "world/World.h"

#include <string>

// What one action does to a position, as a search sees it.
struct Successor {
    PlayAction action;
    // Won or Lost: the action ended the level.
    LevelState outcome;
    // The position reached, encoded for the rules; valid until the next
    // successor is visited. After a loss it is the position the loss left
    // only for a generator that encodes losses; meaningless after a win.
    const std::string& state;
    // Whether the position reached differs from the one the action was
    // played from (a step into a wall changes nothing).
    bool changed;
};

// Plays every action a search tries from a position, with the game's own
// rules: each key and each right press toward a neighbour inside the field.
// Toward the outer ring a key is clamped onto the player's own cell or onto
// another neighbour, whose own letter does the same, and a right press asks
// for nothing, so nothing is lost by keeping to the inner field.
class SuccessorGenerator {
public:
    // A search that only looks for a win needs no state after a loss; one
    // that tells lost positions apart asks for them.
    enum class Losses { Unencoded, Encoded };

    explicit SuccessorGenerator(const World& start, Losses losses = Losses::Unencoded)
        : world(start), codec(start), machinery(findMachinery(start)), encodeLosses(losses == Losses::Encoded)
    {
    }

    // The start's position, encoded as the successors are.
    std::string encode(const World& position) const { return codec.encodeForRules(position); }

    // Calls `visit(const Successor&)` for each action from the position
    // `from` (encoded by this generator), keys first, each kind in the
    // letters' order; stops early when `visit` returns false.
    template <typename Visit>
    void forEach(const std::string& from, Visit&& visit)
    {
        bool worldIsAtFrom = false;
        for (const RequestKind kind : {RequestKind::Step, RequestKind::Placement}) {
            for (int direction = UpLeft; direction <= Left; ++direction) {
                const PlayAction action{direction, kind};
                if (!worldIsAtFrom)
                    restore(from);
                worldIsAtFrom = true;
                if (!aimsInsideField(action))
                    continue;
                playAction(world, quiet, action, machinery);
                const LevelState outcome = levelState(world);
                bool changed = true;
                if (outcome == LevelState::Playing || (outcome == LevelState::Lost && encodeLosses))
                    codec.encodeForRules(world, reached);
                if (outcome == LevelState::Playing)
                    changed = reached != from;
                standsAt(outcome == LevelState::Playing ? &reached : nullptr);
                worldIsAtFrom = outcome == LevelState::Playing && !changed;
                if (!visit(Successor{action, outcome, reached, changed}))
                    return;
            }
        }
    }

private:
    bool aimsInsideField(PlayAction action) const;
    void restore(const std::string& state);
    // Remembers where the world stands: at that encoding, or unknown.
    void standsAt(const std::string* state);

    // The generator's own copy, restored to each position it plays from.
    World world;
    PlayStateCodec codec;
    // Play keeps the plates, gates and lifts where they are.
    Machinery machinery;
    bool encodeLosses;
    // A search hears and shows nothing.
    RuleOutput quiet;
    std::string reached;
    // The encoding the world stands at, so that a restore writes only the
    // tiles that differ; empty when that is not known (the level ended).
    std::string worldAt;
};
