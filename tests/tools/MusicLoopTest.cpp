/*
 * Measures the composed music loop for structure, a smooth seam, contrast between sections,
 * spectral balance and level against the effects. The tests read one shared rendering through
 * music(), and bars() cuts stretches out of it on the bar grid. The soundcheck and assetgen
 * functions turn those samples into numbers, which are held against fixed limits or against other
 * parts of the same loop.
 */
#include "SoundAnalysis.h"

#include "assetgen/AssetGenerator.h"
#include "assetgen/Loudness.h"
#include "game/SoundEffects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using assetgen::sampleRate;
using soundcheck::Samples;

const Samples& music()
{
    // Composed on the first call and kept for the rest of the run, so the tests measure the same
    // samples without composing again.
    static const Samples loop = assetgen::composeMusic();
    return loop;
}

Samples bars(int first, int count)
{
    const auto barSamples = static_cast<double>(assetgen::musicBarSeconds()) * sampleRate;
    // Both edges are rounded from the start of the loop, not from a rounded bar length, so
    // neighbouring stretches meet exactly and no error adds up. The end is clamped because
    // rounding could pass the last sample.
    const auto begin = static_cast<std::size_t>(std::lround(first * barSamples));
    const auto end = std::min(music().size(), static_cast<std::size_t>(std::lround((first + count) * barSamples)));
    return Samples(music().begin() + static_cast<long>(begin), music().begin() + static_cast<long>(end));
}

TEST(MusicLoop, SectionsFillTheLoopInWholeBars)
{
    int nextBar = 0;
    for (const assetgen::MusicSection& section : assetgen::musicSections()) {
        EXPECT_EQ(section.firstBar, nextBar) << section.name;
        nextBar += section.bars;
    }
    EXPECT_NEAR(soundcheck::secondsOf(music()), nextBar * assetgen::musicBarSeconds(), 1e-3);
    EXPECT_GE(soundcheck::secondsOf(music()), 90.0);
}

TEST(MusicLoop, SeamKeepsTheBeatWithoutAClickOrAGap)
{
    const Samples& loop = music();
    std::vector<float> steps;
    for (std::size_t i = 1; i < loop.size(); ++i)
        steps.push_back(std::fabs(loop[i] - loop[i - 1]));
    // Partial sorting puts the 99.9th percentile of the sample-to-sample steps at this index: of
    // 1,000,000 steps, the one at 999,000. The jump from the last sample back to the first may be
    // no larger, so the seam hides among steps the music makes anyway.
    std::nth_element(steps.begin(), steps.begin() + static_cast<long>(steps.size() * 999 / 1000), steps.end());
    EXPECT_LE(std::fabs(loop.front() - loop.back()), steps[steps.size() * 999 / 1000]);

    // Neither the last bar nor the first trails off into silence or bursts out.
    const int lastBar = static_cast<int>(std::lround(soundcheck::secondsOf(loop) / assetgen::musicBarSeconds())) - 1;
    const double whole = soundcheck::averageLufs(loop);
    EXPECT_NEAR(soundcheck::averageLufs(bars(0, 1)), whole, 3.0);
    EXPECT_NEAR(soundcheck::averageLufs(bars(lastBar, 1)), whole, 3.0);
}

// A section's sound is its balance across the octaves. Two halves of one
// section agree to within about half a dB; different sections must differ
// clearly more.
TEST(MusicLoop, SectionsContrastWithEachOther)
{
    const std::vector<assetgen::MusicSection> sections = assetgen::musicSections();
    ASSERT_GE(sections.size(), 2u);
    double withinSection = 0.0;
    std::vector<std::vector<double>> balances;
    for (const assetgen::MusicSection& section : sections) {
        const int half = section.bars / 2;
        // Keeps the worst mismatch between the two halves of any section; it is the yardstick for
        // the differences between sections below.
        withinSection = std::max(withinSection, soundcheck::meanDifference(
                                                    soundcheck::octaveLevels(bars(section.firstBar, half)),
                                                    soundcheck::octaveLevels(bars(section.firstBar + half, half))));
        balances.push_back(soundcheck::octaveLevels(bars(section.firstBar, section.bars)));
    }
    for (std::size_t a = 0; a < sections.size(); ++a)
        for (std::size_t b = a + 1; b < sections.size(); ++b) {
            const double between = soundcheck::meanDifference(balances[a], balances[b]);
            EXPECT_GE(between, 1.0) << sections[a].name << " and " << sections[b].name;
            EXPECT_GE(between, 2.0 * withinSection) << sections[a].name << " and " << sections[b].name;
        }
}

TEST(MusicLoop, MixIsBrightRatherThanBoomy)
{
    EXPECT_LE(soundcheck::energyShareBelow(music(), 150), 0.25);
    EXPECT_GE(1.0 - soundcheck::energyShareBelow(music(), 2000), 0.03);
}

TEST(MusicLoop, PlaysAboutSixLuBelowTheEventSounds)
{
    std::vector<double> events;
    for (const Effect effect : {Effect::Splash, Effect::Portal, Effect::Stone, Effect::Tree, Effect::Kill})
        events.push_back(assetgen::loudestMomentLufs(assetgen::synthesizeEffect(effect)));
    // Sorted, the middle one of the five is the median, so one unusually loud or quiet effect does
    // not move the target.
    std::sort(events.begin(), events.end());
    EXPECT_NEAR(assetgen::loopLoudnessLufs(music()), events[events.size() / 2] - 6.0, 1.0);
}

} // namespace
