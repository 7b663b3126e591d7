#pragma once

#include "play/SoundEffects.h"
#include "world/Grid.h"

// What the rules give out besides the world they change: the effects to be
// heard, and where a thing comes from that appears on a cell other than by
// a glide of its own, for the pictures. This one hears and shows nothing, as
// a solver or a benchmark wants; the game's plays the sounds and tells its
// pictures.
class RuleOutput {
public:
    virtual ~RuleOutput() = default;

    // Plays the effect unless the output is muted for the rest of a loop.
    virtual void playEffect(Effect) {}
    // For loops that may fire the same effect many times in one pass: plays
    // it once and mutes the output until the loop ends (see MutedAfterFirst).
    virtual void playEffectOnce(Effect) {}
    virtual void endMute() {}

    // A new object arrives on `to`, or as its load onto a box there, coming
    // from the standing point of `from`, raised or not.
    virtual void objectArrives(Cell /*to*/, Cell /*from*/, bool /*high*/, bool /*asLoad*/) {}
    // The player's figure is put on its cell at once instead of gliding.
    virtual void figureJumps() {}
};

// For the scope of a loop whose effects sound once: whatever leaves the
// loop, the output is no longer muted after it.
class MutedAfterFirst {
public:
    explicit MutedAfterFirst(RuleOutput& out) : out(out) {}
    ~MutedAfterFirst() { out.endMute(); }
    MutedAfterFirst(const MutedAfterFirst&) = delete;
    MutedAfterFirst& operator=(const MutedAfterFirst&) = delete;

private:
    RuleOutput& out;
};
