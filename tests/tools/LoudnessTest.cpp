/*
 * Feeds generated sine tones to the loudness meter and compares its readings with values worked
 * out beforehand. Each test builds its signal with sine, passes it to the assetgen functions and
 * allows a small tolerance in dB. The tests share no state.
 */
#include "assetgen/Loudness.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using assetgen::Samples;
using assetgen::sampleRate;

Samples sine(double hz, double amplitude, double seconds)
{
    Samples samples(static_cast<std::size_t>(seconds * sampleRate));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<float>(amplitude * std::sin(2.0 * 3.14159265358979 * hz * static_cast<double>(i) / sampleRate));
    return samples;
}

TEST(Loudness, FullScaleSineAt997HzReadsMinusThreeLufs)
{
    EXPECT_NEAR(assetgen::loudestMomentLufs(sine(997, 1.0, 2.0)), -3.01, 0.05);
    // A tenth of the amplitude is 20 dB less, so -3.01 becomes -23.01.
    EXPECT_NEAR(assetgen::loudestMomentLufs(sine(997, 0.1, 2.0)), -23.01, 0.05);
}

TEST(Loudness, PresenceRangeWeighsMoreThanRumble)
{
    const double reference = assetgen::loudestMomentLufs(sine(997, 0.1, 2.0));
    const double presence = assetgen::loudestMomentLufs(sine(4000, 0.1, 2.0)) - reference;
    const double rumble = assetgen::loudestMomentLufs(sine(30, 0.1, 2.0)) - reference;
    EXPECT_GT(presence, 2.5);
    EXPECT_LT(presence, 4.5);
    EXPECT_LT(rumble, -2.5);
}

TEST(Loudness, ShortSoundIsMeasuredAgainstTheSilenceAfterIt)
{
    // 100 ms of tone fill a quarter of the 400 ms window: 6 dB down.
    EXPECT_NEAR(assetgen::loudestMomentLufs(sine(997, 1.0, 0.1)), -3.01 - 6.02, 0.1);
}

TEST(Loudness, LoopLoudnessGatesOutItsSilentPart)
{
    Samples loop = sine(997, 0.1, 4.0);
    // Half of the loop is now silent. An ungated mean would drop by 3 dB to about -26, well
    // outside the tolerance of 0.5.
    loop.resize(loop.size() * 2, 0.0f);
    EXPECT_NEAR(assetgen::loopLoudnessLufs(loop), -23.01, 0.5);
    EXPECT_NEAR(assetgen::loopLoudnessLufs(sine(997, 0.1, 4.0)), -23.01, 0.05);
}

} // namespace
