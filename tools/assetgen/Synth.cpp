#include "Synth.h"

#include "Canvas.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {
constexpr float twoPi = 6.28318531f;
constexpr float nyquist = sampleRate * 0.5f;
constexpr int maxHarmonics = 24;

// Strength of each harmonic of an open "aah", shaped by three vowel formants.
float vowelWeight(float frequency)
{
    struct Formant {
        float centre, width, gain;
    };
    constexpr Formant formants[] = {{750, 130, 1.0f}, {1150, 160, 0.55f}, {2800, 260, 0.2f}};
    float weight = 0.06f;
    for (const Formant& formant : formants) {
        const float distance = (frequency - formant.centre) / formant.width;
        weight += formant.gain * std::exp(-distance * distance);
    }
    return weight;
}

std::vector<float> harmonicWeights(Wave wave, float pitch)
{
    std::vector<float> weights;
    for (int harmonic = 1; harmonic <= maxHarmonics && harmonic * pitch < nyquist * 0.9f; ++harmonic) {
        const float frequency = harmonic * pitch;
        weights.push_back(wave == Wave::Voice ? vowelWeight(frequency) / std::sqrt(static_cast<float>(harmonic))
                                              : 1.0f / harmonic);
    }
    return weights;
}

float oscillate(Wave wave, float phase, const std::vector<float>& weights, Xorshift& random)
{
    switch (wave) {
    case Wave::Sine:
        return std::sin(twoPi * phase);
    case Wave::Triangle:
        return 1.0f - 4.0f * std::fabs(phase - 0.5f);
    case Wave::Noise:
        return random.unit() * 2.0f - 1.0f;
    case Wave::Saw:
    case Wave::Voice:
        break;
    }
    // Summed harmonics stay free of aliasing, which keeps buzzy tones soft.
    float sum = 0.0f;
    for (std::size_t harmonic = 0; harmonic < weights.size(); ++harmonic)
        sum += weights[harmonic] * std::sin(twoPi * phase * static_cast<float>(harmonic + 1));
    return sum * 0.6f;
}

float envelope(const Layer& layer, float t)
{
    const float rise = t < layer.attack ? std::pow(std::sin(0.5f * 3.14159265f * t / layer.attack), 2.0f) : 1.0f;
    const float fade = layer.decay > 0 ? std::exp(-std::max(0.0f, t - layer.attack) / layer.decay) : 1.0f;
    const float tail = std::clamp((layer.length - t) / layer.release, 0.0f, 1.0f);
    return rise * fade * tail;
}

float glide(float from, float to, float progress) { return from * std::pow(to / from, progress); }

float onePoleCoefficient(float cutoff) { return 1.0f - std::exp(-twoPi * cutoff / sampleRate); }
} // namespace

Layer Layer::shaped(float attackSeconds, float decaySeconds) const
{
    Layer copy = *this;
    copy.attack = std::max(attackSeconds, 0.0005f);
    copy.decay = decaySeconds;
    return copy;
}

Layer Layer::released(float seconds) const
{
    Layer copy = *this;
    copy.release = seconds;
    return copy;
}

Layer Layer::lowpassed(float fromHz, float toHz) const
{
    Layer copy = *this;
    copy.lowpassFrom = fromHz;
    copy.lowpassTo = toHz;
    return copy;
}

Layer Layer::highpassed(float cutoffHz) const
{
    Layer copy = *this;
    copy.highpass = cutoffHz;
    return copy;
}

Layer Layer::wobbling(float rateHz, float depth) const
{
    Layer copy = *this;
    copy.wobbleRate = rateHz;
    copy.wobbleDepth = depth;
    return copy;
}

Layer tone(Wave wave, float start, float length, float pitchFrom, float pitchTo, float gain)
{
    Layer layer;
    layer.wave = wave;
    layer.start = start;
    layer.length = length;
    layer.pitchFrom = pitchFrom;
    layer.pitchTo = pitchTo;
    layer.gain = gain;
    return layer;
}

Layer noise(float start, float length, float gain) { return tone(Wave::Noise, start, length, 1.0f, 1.0f, gain); }

void mixLayer(Samples& out, const Layer& layer, std::uint32_t noiseSeed)
{
    if (out.empty())
        return;
    Xorshift random(noiseSeed);
    const std::vector<float> weights = harmonicWeights(layer.wave, layer.pitchFrom);
    const long first = std::lround(layer.start * sampleRate);
    const long count = std::lround(layer.length * sampleRate);
    const float highpassCoefficient = onePoleCoefficient(layer.highpass);
    float phase = 0.0f;
    float lowpassState = 0.0f;
    float highpassState = 0.0f;
    for (long i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / sampleRate;
        const float progress = t / layer.length;
        const float wobble = std::sin(twoPi * layer.wobbleRate * t);
        float pitch = glide(layer.pitchFrom, layer.pitchTo, progress);
        if (layer.wave != Wave::Noise)
            pitch *= 1.0f + layer.wobbleDepth * wobble;
        phase += pitch / sampleRate;
        phase -= std::floor(phase);
        float value = oscillate(layer.wave, phase, weights, random);
        if (layer.lowpassFrom > 0) {
            lowpassState += onePoleCoefficient(glide(layer.lowpassFrom, layer.lowpassTo, progress)) * (value - lowpassState);
            value = lowpassState;
        }
        if (layer.highpass > 0) {
            highpassState += highpassCoefficient * (value - highpassState);
            value -= highpassState;
        }
        if (layer.wave == Wave::Noise)
            value *= 1.0f - layer.wobbleDepth * (0.5f + 0.5f * wobble);
        const std::size_t index = static_cast<std::size_t>(first + i) % out.size();
        out[index] += value * envelope(layer, t) * layer.gain;
    }
}

Samples render(const std::vector<Layer>& layers, std::uint32_t noiseSeed)
{
    float end = 0.0f;
    for (const Layer& layer : layers)
        end = std::max(end, layer.start + layer.length);
    Samples out(static_cast<std::size_t>(std::lround(end * sampleRate)) + 1, 0.0f);
    for (const Layer& layer : layers)
        mixLayer(out, layer, noiseSeed++);
    return out;
}

void normalise(Samples& samples, float peak)
{
    float loudest = 0.0f;
    for (const float sample : samples)
        loudest = std::max(loudest, std::fabs(sample));
    if (loudest <= 0.0f)
        return;
    for (float& sample : samples)
        sample *= peak / loudest;
}

float midiToHz(int note) { return 440.0f * std::pow(2.0f, (note - 69) / 12.0f); }

} // namespace assetgen
