#pragma once

#include "Synth.h"

// Struck and plucked sounds built from sine partials; shared by the effects
// and the music so chimes and marimbas sound alike everywhere.
namespace assetgen {

// Frequency ratio to the note, level, and how long it rings as a share of the note length.
struct Partial {
    float ratio, gain, ring;
};

using Timbre = std::vector<Partial>;

extern const Timbre bellTimbre;
extern const Timbre chimeTimbre;
extern const Timbre marimbaTimbre;
extern const Timbre metalTimbre;
extern const Timbre steelPanTimbre;
extern const Timbre bassTimbre;
extern const Timbre woodBlockTimbre;

void addStruck(std::vector<Layer>& layers, const Timbre& timbre, float start, float pitch, float length, float gain);

} // namespace assetgen
