#include "SoundAnalysis.h"

#include "assetgen/AssetGenerator.h"
#include "assetgen/Loudness.h"
#include "play/SoundEffects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

namespace {

using soundcheck::Samples;

const std::array<Samples, effectCount>& effects()
{
    static const std::array<Samples, effectCount> all = [] {
        std::array<Samples, effectCount> made;
        for (int effect = 0; effect < effectCount; ++effect)
            made[static_cast<std::size_t>(effect)] = assetgen::synthesizeEffect(static_cast<Effect>(effect));
        return made;
    }();
    return all;
}

const Samples& effectSamples(Effect effect) { return effects()[static_cast<std::size_t>(effect)]; }

std::string nameOf(int effect) { return effectFiles[static_cast<std::size_t>(effect)]; }

bool isInterfaceSound(Effect effect)
{
    return effect == Effect::Click || effect == Effect::ClickButton || effect == Effect::Step || effect == Effect::Bump;
}

bool endsTheLevel(Effect effect) { return effect == Effect::Win || effect == Effect::Fail; }

// Loudest 400 ms: the events of play at -20 LUFS, the frequent clicks,
// steps and bumps 4 LU below them, the end of a level 1 LU above.
double expectedLufs(Effect effect)
{
    if (isInterfaceSound(effect))
        return -24.0;
    return endsTheLevel(effect) ? -19.0 : -20.0;
}

TEST(EffectSounds, EachReachesTheLoudnessOfItsKind)
{
    for (int index = 0; index < effectCount; ++index) {
        const auto effect = static_cast<Effect>(index);
        EXPECT_NEAR(assetgen::loudestMomentLufs(effectSamples(effect)), expectedLufs(effect), 0.3) << nameOf(index);
    }
}

TEST(EffectSounds, WinningSoundsAtLeastAsLoudAsLosing)
{
    EXPECT_GE(assetgen::loudestMomentLufs(effectSamples(Effect::Win)),
              assetgen::loudestMomentLufs(effectSamples(Effect::Fail)) - 0.05);
}

TEST(EffectSounds, EachHitsWithinThirtyMilliseconds)
{
    for (int index = 0; index < effectCount; ++index)
        EXPECT_LE(soundcheck::mainHitSeconds(effects()[static_cast<std::size_t>(index)]), 0.03) << nameOf(index);
}

TEST(EffectSounds, EachStartsWithABrightAttack)
{
    // Laptop speakers hardly play the bass: the start must carry above 1 kHz.
    for (int index = 0; index < effectCount; ++index)
        EXPECT_GE(soundcheck::attackShareAbove(effects()[static_cast<std::size_t>(index)], 1000, 0.03), 0.2)
            << nameOf(index);
}

TEST(EffectSounds, NoneHasMostOfItsEnergyInTheBass)
{
    for (int index = 0; index < effectCount; ++index)
        EXPECT_LE(soundcheck::energyShareBelow(effects()[static_cast<std::size_t>(index)], 150), 0.5) << nameOf(index);
}

struct ClosestPair {
    double distance = 1e9;
    int first = 0, second = 0;
};

// The two effects whose pictures lie closest over their first seconds.
ClosestPair closestPair(double seconds)
{
    const auto frames = static_cast<std::size_t>(seconds / soundcheck::pictureFrameSeconds);
    std::vector<soundcheck::Picture> pictures;
    for (const Samples& samples : effects()) {
        soundcheck::Picture picture = soundcheck::pictureOf(samples);
        picture.resize(std::min(picture.size(), frames));
        pictures.push_back(picture);
    }
    ClosestPair closest;
    for (int a = 0; a < effectCount; ++a)
        for (int b = a + 1; b < effectCount; ++b) {
            const double distance = soundcheck::distance(pictures[static_cast<std::size_t>(a)], pictures[static_cast<std::size_t>(b)]);
            if (distance < closest.distance)
                closest = {distance, a, b};
        }
    return closest;
}

// The alike pairs of the first effect set (stone and shovel, stone and the big
// crack, splash and the big crack) measured 5.2 to 5.7 dB at the onset and
// 4.8 dB overall; pairs the ear tells apart at once sit well above 8.
TEST(EffectSounds, EveryPairDiffersFromItsFirstTenthOfASecond)
{
    const ClosestPair closest = closestPair(0.1);
    EXPECT_GE(closest.distance, 8.0) << nameOf(closest.first) << " and " << nameOf(closest.second);
}

TEST(EffectSounds, EveryPairDiffersOverItsWholeLength)
{
    const ClosestPair closest = closestPair(2.0);
    EXPECT_GE(closest.distance, 8.0) << nameOf(closest.first) << " and " << nameOf(closest.second);
}

} // namespace
