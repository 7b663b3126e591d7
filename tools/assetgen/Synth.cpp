/*
 * Renders sounds from layer descriptions into a buffer of float samples. A layer starts as a tone
 * or noise, and the chained modifiers each return a changed copy, leaving the original as it was.
 * render sizes the buffer and mixes the layers in one by one; for every sample, mixLayer runs the
 * oscillator, the optional filters and the envelope, then adds the result. amplify and limitPeaks
 * change a finished buffer in place, and limiting belongs last because a later boost could lift
 * peaks over the ceiling again.
 */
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
    // The base weight keeps harmonics between the formants from vanishing. At 750 Hz the first
    // formant adds its full 1.0, for about 1.06 in total.
    float weight = 0.06f;
    for (const Formant& formant : formants) {
        const float distance = (frequency - formant.centre) / formant.width;
        weight += formant.gain * std::exp(-distance * distance);
    }
    return weight;
}

// Stops short of Nyquist so that no listed harmonic folds back as a false tone. The count is fixed
// from the pitch passed in, and a pitch already over the limit gives an empty list, hence silence
// for Saw and Voice.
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

// phase is in cycles from 0 to 1. Triangle runs from -1 at phase 0 to 1 at phase 0.5. Noise
// ignores phase and draws one random number per call.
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
    // Each harmonic follows from the two below it, sparing a sine per harmonic.
    const double angle = twoPi * static_cast<double>(phase);
    // Uses sin((n+1)a) = 2 cos(a) sin(na) - sin((n-1)a), starting from sin(0) and sin(a). Doubles
    // limit the rounding error that builds up from step to step.
    const double twiceCosine = 2.0 * std::cos(angle);
    double below = 0.0;
    double current = std::sin(angle);
    double sum = 0.0;
    for (const float weight : weights) {
        sum += weight * current;
        const double next = twiceCosine * current - below;
        below = current;
        current = next;
    }
    return static_cast<float>(sum) * 0.6f;
}

// Multiplies a smooth rise, an exponential fade counted from the end of the attack, and a straight
// release down to zero at length. With length 1 and release 0.2, the tail at t = 0.9 is 0.5. A
// decay of zero means no fade, but release must not be zero.
float envelope(const Layer& layer, float t)
{
    const float rise = t < layer.attack ? std::pow(std::sin(0.5f * 3.14159265f * t / layer.attack), 2.0f) : 1.0f;
    const float fade = layer.decay > 0 ? std::exp(-std::max(0.0f, t - layer.attack) / layer.decay) : 1.0f;
    const float tail = std::clamp((layer.length - t) / layer.release, 0.0f, 1.0f);
    return rise * fade * tail;
}

// Moves by equal ratios, as pitch is heard: halfway from 200 to 800 is 400. Equal ends return
// early, which also avoids 0/0 when both are zero.
float glide(float from, float to, float progress) { return from == to ? from : from * std::pow(to / from, progress); }

// The share of the gap to the input that the filter state closes per sample; a cutoff of zero
// gives zero.
float onePoleCoefficient(float cutoff) { return 1.0f - std::exp(-twoPi * cutoff / sampleRate); }

// A state-variable filter in trapezoidal form: stays stable while its centre
// sweeps anywhere below Nyquist. Unity gain at the centre.
class BandPass {
public:
    float process(float input, float centre, float quality)
    {
        // The tangent grows without limit towards Nyquist, so the centre is capped just below it.
        const float g = std::tan(0.5f * twoPi * std::min(centre, nyquist * 0.95f) / sampleRate);
        const float k = 1.0f / quality;
        const float a1 = 1.0f / (1.0f + g * (g + k));
        const float a2 = g * a1;
        const float a3 = g * a2;
        const float v3 = input - low_;
        const float band = a1 * band_ + a2 * v3;
        const float low = low_ + a2 * band_ + a3 * v3;
        // Both states must be updated after band and low are computed, since each of those reads
        // the two old values.
        band_ = 2.0f * band - band_;
        low_ = 2.0f * low - low_;
        // The raw band output peaks at quality, so multiplying by its inverse brings the peak back
        // to one.
        return k * band;
    }

private:
    // Carried from sample to sample, so each sound needs its own filter; mixLayer makes a new one
    // per layer.
    float band_ = 0.0f;
    float low_ = 0.0f;
};
} // namespace

Layer Layer::shaped(float attackSeconds, float decaySeconds) const
{
    Layer copy = *this;
    // The floor of half a millisecond keeps a layer from jumping straight to full level, which
    // would click.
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

// mixLayer skips this filter unless fromHz is above zero; the band filter follows the same rule.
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

Layer Layer::bandpassed(float fromHz, float toHz, float quality) const
{
    Layer copy = *this;
    copy.bandFrom = fromHz;
    copy.bandTo = toHz;
    copy.bandQuality = quality;
    return copy;
}

// Depth acts on pitch for tones but on loudness for noise: 0.02 bends a tone by 2 percent each
// way, while 0.4 moves noise between 0.6 and full level.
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

// Adds to what out already holds and wraps past its end to the beginning, so a tail can run over
// into the start of a loop. The same seed repeats the same noise.
void mixLayer(Samples& out, const Layer& layer, std::uint32_t noiseSeed)
{
    if (out.empty())
        return;
    Xorshift random(noiseSeed);
    const std::vector<float> weights = harmonicWeights(layer.wave, layer.pitchFrom);
    // A decaying layer stops once it has faded far below the last bit of a sample.
    constexpr float silentAfterDecays = 14.0f;
    // With attack 0.01 and decay 0.1, a layer of 3 seconds stops after 1.41.
    const float audible = layer.decay > 0 ? layer.attack + layer.decay * silentAfterDecays : layer.length;
    const long count = std::lround(std::min(layer.length, audible) * sampleRate);
    std::size_t index = static_cast<std::size_t>(std::lround(layer.start * sampleRate)) % out.size();
    const float highpassCoefficient = onePoleCoefficient(layer.highpass);
    float phase = 0.0f;
    float lowpassState = 0.0f;
    float highpassState = 0.0f;
    BandPass bandPass;
    for (long i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / sampleRate;
        const float progress = t / layer.length;
        const float wobble = layer.wobbleRate > 0 ? std::sin(twoPi * layer.wobbleRate * t) : 0.0f;
        float pitch = glide(layer.pitchFrom, layer.pitchTo, progress);
        if (layer.wave != Wave::Noise)
            pitch *= 1.0f + layer.wobbleDepth * wobble;
        // Adding up phase keeps the wave continuous while the pitch glides or wobbles; computing
        // it from t and the current pitch would make it jump.
        phase += pitch / sampleRate;
        // Triangle relies on a phase within one cycle, and a small value also keeps float
        // precision on long layers.
        phase -= std::floor(phase);
        float value = oscillate(layer.wave, phase, weights, random);
        if (layer.lowpassFrom > 0) {
            lowpassState += onePoleCoefficient(glide(layer.lowpassFrom, layer.lowpassTo, progress)) * (value - lowpassState);
            value = lowpassState;
        }
        if (layer.highpass > 0) {
            // Tracks the slow part of the signal, then subtracts it to leave the highs.
            highpassState += highpassCoefficient * (value - highpassState);
            value -= highpassState;
        }
        if (layer.bandFrom > 0)
            value = bandPass.process(value, glide(layer.bandFrom, layer.bandTo, progress), layer.bandQuality);
        if (layer.wave == Wave::Noise)
            value *= 1.0f - layer.wobbleDepth * (0.5f + 0.5f * wobble);
        out[index] += value * envelope(layer, t) * layer.gain;
        if (++index == out.size())
            index = 0;
    }
}

Samples render(const std::vector<Layer>& layers, std::uint32_t noiseSeed)
{
    float end = 0.0f;
    for (const Layer& layer : layers)
        end = std::max(end, layer.start + layer.length);
    // Start and length are rounded separately in mixLayer and may together come out one sample
    // longer than the rounded end; the extra sample absorbs that. An empty list gives a single
    // silent sample.
    Samples out(static_cast<std::size_t>(std::lround(end * sampleRate)) + 1, 0.0f);
    for (const Layer& layer : layers)
        mixLayer(out, layer, noiseSeed++);
    return out;
}

void amplify(Samples& samples, double decibels)
{
    // 20 decibels is a factor of 10, and -6 is about one half.
    const auto factor = static_cast<float>(std::pow(10.0, decibels / 20.0));
    for (float& sample : samples)
        sample *= factor;
}

void limitPeaks(Samples& samples, float ceiling)
{
    // One millisecond of samples on each side.
    constexpr long reach = sampleRate / 1000;
    const long size = static_cast<long>(samples.size());
    std::vector<float> needed(samples.size());
    // Capped at 1, so quiet samples are not raised; the tiny floor avoids dividing by zero on
    // silence. A sample of 2.0 under a ceiling of 0.9 needs 0.45.
    for (long i = 0; i < size; ++i)
        needed[static_cast<std::size_t>(i)] = std::min(1.0f, ceiling / std::max(std::fabs(samples[static_cast<std::size_t>(i)]), 1e-9f));
    // The lowest gain needed nearby, then averaged over the same span: every
    // peak is covered by gains no higher than its own, so none exceeds the ceiling.
    std::vector<float> held(samples.size());
    for (long i = 0; i < size; ++i)
        held[static_cast<std::size_t>(i)] = *std::min_element(needed.begin() + std::max(0L, i - reach), needed.begin() + std::min(size, i + reach + 1));
    for (long i = 0; i < size; ++i) {
        float sum = 0.0f;
        // Past either end the edge gain is repeated, so the divisor stays right for the whole
        // buffer.
        for (long j = i - reach; j <= i + reach; ++j)
            sum += held[static_cast<std::size_t>(std::clamp(j, 0L, size - 1))];
        samples[static_cast<std::size_t>(i)] *= sum / (2 * reach + 1);
    }
}

// Note 69 is 440 Hz and 12 notes double it, so 81 gives 880.
float midiToHz(int note) { return 440.0f * std::pow(2.0f, (note - 69) / 12.0f); }

} // namespace assetgen
