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

// Energy per octave band, in dB of the whole: below 125 Hz, 125 to 250 Hz
// and so on up to the top of the sample rate.
std::vector<double> octaveLevels(const Samples& samples);
// Mean absolute difference of two equally long lists of levels in dB.
double meanDifference(const std::vector<double>& a, const std::vector<double>& b);
// K-weighted mean square over the whole stretch, in LUFS, nothing gated.
double averageLufs(const Samples& samples);

// A coarse spectrogram: half-octave bands from 62.5 Hz, 10 ms frames, in dB
// below the loudest cell, floored at -40 dB.
constexpr int pictureBands = 15;
constexpr double pictureFrameSeconds = 0.01;
using Picture = std::vector<std::array<double, pictureBands>>;
Picture pictureOf(const Samples& samples);
// Mean difference in dB over the cells where either sound is audible.
double distance(const Picture& a, const Picture& b);

} // namespace soundcheck
