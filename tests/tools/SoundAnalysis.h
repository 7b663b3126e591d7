#pragma once

#include "assetgen/Synth.h"

#include <array>
#include <vector>

// Measurements of generated sounds that stand in for listening: where their
// energy lies in frequency and time, and how far apart two sounds are.
namespace soundcheck {

using assetgen::Samples;

double secondsOf(const Samples& samples);
double peakOf(const Samples& samples);
// Share of all energy below the frequency, from averaged windowed spectra.
double energyShareBelow(const Samples& samples, double hz);
// How strong the sound is above the frequency at its start: the loudest 5 ms
// of the high-passed sound in the first seconds against the loudest 5 ms of the whole.
double attackShareAbove(const Samples& samples, double hz, double seconds);
// When the sound first comes within 6 dB of its loudest 10 ms (K-weighted).
double mainHitSeconds(const Samples& samples);

// A coarse spectrogram: half-octave bands from 62.5 Hz, 20 ms frames, in dB
// below the loudest cell, floored at -40 dB.
constexpr int pictureBands = 15;
using Picture = std::vector<std::array<double, pictureBands>>;
Picture pictureOf(const Samples& samples);
// Mean difference in dB over the cells where either sound is audible.
double distance(const Picture& a, const Picture& b);

} // namespace soundcheck
