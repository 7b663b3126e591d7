#pragma once

#include "Synth.h"

// Loudness as the ear weighs it: K-weighting (a shelf lifting the presence
// range and a high-pass dropping rumble) followed by mean square, in LUFS as
// loudness meters after ITU-R BS.1770 show it. A full-scale 997 Hz sine
// reads -3 LUFS.
namespace assetgen {

// A second-order filter section in direct form I.
struct Biquad {
    double b0, b1, b2, a1, a2;

    Samples apply(const Samples& input) const;
};

Samples kWeighted(const Samples& samples);
// The loudest 400 ms window; the sound is followed by silence, so a short
// click is measured as the ear meets it: a brief event in a quiet room.
double loudestMomentLufs(const Samples& samples);
// The long-term loudness of a loop: 400 ms blocks every 100 ms, read round
// the loop, with quiet blocks gated out the way meters do.
double loopLoudnessLufs(const Samples& loop);

} // namespace assetgen
