/*
 * Measures loudness in LUFS, either as the loudest moment of a short sound or as the long-term
 * level of a loop. Both first pass the samples through the two K-weighting filters, then average
 * squares over 400 ms and convert with lufs. The loop measure also drops quiet blocks in two
 * gating steps. Means stay in linear power until the end, because averaging decibel values would
 * give a different result.
 */
#include "Loudness.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace assetgen {

namespace {
constexpr double pi = 3.14159265358979323846;
constexpr std::size_t windowSamples = sampleRate * 4 / 10;
constexpr std::size_t blockHop = sampleRate / 10;
constexpr double absoluteGateLufs = -70.0;
constexpr double relativeGateLu = -10.0;

// The two stages of the K-weighting, derived for any sample rate from the
// analogue prototype the 48 kHz reference coefficients come from.
Biquad presenceShelf()
{
    constexpr double centre = 1681.974450955533;
    constexpr double gainDb = 3.999843853973347;
    constexpr double quality = 0.7071752369554196;
    // The tangent corrects for the frequency warping of the bilinear transform, so the shelf sits
    // at its intended frequency at this sample rate.
    const double k = std::tan(pi * centre / sampleRate);
    const double high = std::pow(10.0, gainDb / 20.0);
    const double band = std::pow(high, 0.4996667741545416);
    const double norm = 1.0 + k / quality + k * k;
    return {(high + band * k / quality + k * k) / norm, 2.0 * (k * k - high) / norm,
            (high - band * k / quality + k * k) / norm, 2.0 * (k * k - 1.0) / norm, (1.0 - k / quality + k * k) / norm};
}

Biquad rumbleHighPass()
{
    constexpr double corner = 38.13547087613982;
    constexpr double quality = 0.5003270373238773;
    const double k = std::tan(pi * corner / sampleRate);
    const double norm = 1.0 + k / quality + k * k;
    return {1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / norm, (1.0 - k / quality + k * k) / norm};
}

// The floor keeps the logarithm finite: silence reads about -200.7 instead of minus infinity.
double lufs(double meanSquare) { return -0.691 + 10.0 * std::log10(std::max(meanSquare, 1e-20)); }

double sumOfSquares(const Samples& samples, std::size_t first, std::size_t count)
{
    double sum = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        // The index wraps, so a block near the end continues at the loop's start. The samples must
        // not be empty, or the modulo would divide by zero.
        const double value = samples[(first + i) % samples.size()];
        sum += value * value;
    }
    return sum;
}

// Returns 0 when no block passes the gate, which lufs then turns into its floor value.
double gatedMean(const std::vector<double>& blocks, double gateLufs)
{
    double sum = 0.0;
    int count = 0;
    for (const double block : blocks)
        if (lufs(block) > gateLufs) {
            sum += block;
            ++count;
        }
    return count > 0 ? sum / count : 0.0;
}
} // namespace

Samples Biquad::apply(const Samples& input) const
{
    Samples output(input.size());
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (std::size_t i = 0; i < input.size(); ++i) {
        const double x0 = input[i];
        const double y0 = b0 * x0 + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        // The older value must be shifted before the newer one is overwritten. The history stays
        // in double, so rounding the output to float does not feed back.
        x2 = x1;
        x1 = x0;
        y2 = y1;
        y1 = y0;
        output[i] = static_cast<float>(y0);
    }
    return output;
}

Samples kWeighted(const Samples& samples) { return rumbleHighPass().apply(presenceShelf().apply(samples)); }

double loudestMomentLufs(const Samples& samples)
{
    const Samples weighted = kWeighted(samples);
    double window = 0.0;
    double loudest = 0.0;
    // Slide the window one sample at a time; it runs on past the end into silence.
    for (std::size_t end = 0; end < weighted.size(); ++end) {
        window += static_cast<double>(weighted[end]) * weighted[end];
        if (end >= windowSamples)
            window -= static_cast<double>(weighted[end - windowSamples]) * weighted[end - windowSamples];
        loudest = std::max(loudest, window);
    }
    // The divisor is the full window even for shorter sounds: 50 ms of steady tone reads about 9
    // dB below the same tone held for 400 ms.
    return lufs(loudest / windowSamples);
}

double loopLoudnessLufs(const Samples& loop)
{
    if (loop.empty())
        return lufs(0.0);
    const Samples weighted = kWeighted(loop);
    std::vector<double> blocks;
    for (std::size_t first = 0; first < weighted.size(); first += blockHop)
        blocks.push_back(sumOfSquares(weighted, first, windowSamples) / windowSamples);
    const double ungated = gatedMean(blocks, absoluteGateLufs);
    // The second gate lies 10 below the mean of the blocks above -70: a mean of -20 drops blocks
    // at or below -30. The maximum keeps the gate from sinking under -70 when the loop is nearly
    // silent.
    return lufs(gatedMean(blocks, std::max(absoluteGateLufs, lufs(ungated) + relativeGateLu)));
}

} // namespace assetgen
