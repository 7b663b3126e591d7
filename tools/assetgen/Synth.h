#pragma once

#include <cstdint>
#include <vector>

// A tiny additive and subtractive synthesiser: sounds are lists of layers,
// each a tone or noise with its own envelope, pitch glide, filter and wobble.
namespace assetgen {

constexpr int sampleRate = 22050;
// Mono samples in -1..1.
using Samples = std::vector<float>;

enum class Wave { Sine, Triangle, Saw, Voice, Noise };

struct Layer {
    Wave wave = Wave::Sine;
    float start = 0.0f;  // seconds
    float length = 0.1f; // seconds
    float gain = 1.0f;
    float pitchFrom = 440.0f; // Hz; the pitch glides exponentially to pitchTo
    float pitchTo = 440.0f;
    float attack = 0.004f;  // seconds of fade-in
    float decay = 0.0f;     // time constant of the exponential fade; 0 holds the level
    float release = 0.008f; // seconds of fade-out before the end, so nothing clicks
    float lowpassFrom = 0.0f; // cutoff sweep in Hz; 0 leaves the sound open
    float lowpassTo = 0.0f;
    float highpass = 0.0f;
    float bandFrom = 0.0f; // resonant band-pass centre sweep in Hz; 0 leaves the sound open
    float bandTo = 0.0f;
    float bandQuality = 1.0f;
    float wobbleRate = 0.0f;  // Hz; vibrato on tones, tremolo on noise
    float wobbleDepth = 0.0f;

    Layer shaped(float attackSeconds, float decaySeconds) const;
    Layer released(float seconds) const;
    Layer lowpassed(float fromHz, float toHz) const;
    Layer highpassed(float cutoffHz) const;
    Layer bandpassed(float fromHz, float toHz, float quality) const;
    Layer wobbling(float rateHz, float depth) const;
};

Layer tone(Wave wave, float start, float length, float pitchFrom, float pitchTo, float gain);
Layer noise(float start, float length, float gain);

// Adds the layer into out. Samples past the end wrap round to the beginning,
// which is what makes a music loop seamless.
void mixLayer(Samples& out, const Layer& layer, std::uint32_t noiseSeed);
// Mixes all layers into a buffer just long enough to hold them.
Samples render(const std::vector<Layer>& layers, std::uint32_t noiseSeed);
void amplify(Samples& samples, double decibels);
// Pulls peaks above the ceiling down with a gain that dips over a couple of
// milliseconds around them, too briefly to hear on a transient.
void limitPeaks(Samples& samples, float ceiling);

float midiToHz(int note);

} // namespace assetgen
