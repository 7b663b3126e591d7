#pragma once

#include "play/PlayState.h"

#include <optional>
#include <string>
#include <vector>

struct World;

// The play states before each action of the level in play, newest last, so
// that actions can be taken back one by one down to the level's start. An
// action is a request that changed the play state or ended the level; those
// kept are the ones taken, and their number is what a win counts.
class UndoHistory {
public:
    // A level was loaded: nothing to take back.
    void clear();

    // The state of the world as it is now. The first state asked for after a
    // load also becomes the reference the others are encoded against.
    std::string stateOf(const World& world);
    void record(std::string before);

    // Restores the state before the last action, with the level in play,
    // and forgets it; false when there is none.
    bool undo(World& world);

    int actionCount() const { return static_cast<int>(states.size()); }

private:
    std::optional<PlayStateCodec> codec;
    std::vector<std::string> states;
};
