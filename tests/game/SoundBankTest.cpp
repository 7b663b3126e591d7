/*
 * Checks how SoundBank counts plays, mutes further effects and steps its volumes. Most tests use a
 * silent bank, which still counts plays and so needs no sound files; the last one loads real
 * effects and reads the state of the SFML sounds.
 */
#include "game/SoundBank.h"

#include "support/TempWorkDir.h"

#include <gtest/gtest.h>

namespace {

TEST(SoundBank, PlayEffectOnceMutesTheRestOfTheLoop)
{
    SoundBank bank(SoundBank::Mode::Silent);
    bank.playEffectOnce(Effect::CloseGate);
    bank.playEffectOnce(Effect::CloseGate);
    // The first call set muteOnce, which blocks every effect and not just the repeated one. It
    // also blocks plain playEffect, and it lasts until the caller clears the flag.
    bank.playEffectOnce(Effect::OpenGate);
    bank.playEffect(Effect::Crack);
    EXPECT_EQ(bank.timesPlayed(Effect::CloseGate), 1);
    EXPECT_EQ(bank.timesPlayed(Effect::OpenGate), 0);
    EXPECT_EQ(bank.timesPlayed(Effect::Crack), 0);
    EXPECT_TRUE(bank.muteOnce);
    bank.muteOnce = false;
    bank.playEffect(Effect::Crack);
    EXPECT_EQ(bank.timesPlayed(Effect::Crack), 1);
}

TEST(SoundBank, PlayEffectLeavesTheFlagAlone)
{
    SoundBank bank(SoundBank::Mode::Silent);
    bank.playEffect(Effect::Click);
    bank.playEffect(Effect::Click);
    EXPECT_FALSE(bank.muteOnce);
    EXPECT_EQ(bank.timesPlayed(Effect::Click), 2);
}

TEST(SoundBank, VolumesStayOnTheTensFromZeroToHundred)
{
    SoundBank bank(SoundBank::Mode::Silent);
    for (int press = 0; press < 5; ++press)
        bank.stepMusicVolume(+1);
    EXPECT_FLOAT_EQ(bank.musicVolume, 100.0f);
    bank.stepMusicVolume(+1);
    EXPECT_FLOAT_EQ(bank.musicVolume, 100.0f);
    // One press more than needed: from 50 five steps reach 0, and the sixth must stay there.
    for (int press = 0; press < 6; ++press)
        bank.stepEffectsVolume(-1);
    EXPECT_FLOAT_EQ(bank.effectsVolume, 0.0f);
    EXPECT_FLOAT_EQ(bank.musicVolume, 100.0f);
}

TEST(SoundBank, AudibleBankLoadsAndPlaysTheGeneratedEffects)
{
    // Reads the generated effects and plays them through the null audio device.
    const TempWorkDir workDir;
    SoundBank bank(SoundBank::Mode::Audible);
    bank.playEffect(Effect::Win);
    EXPECT_EQ(bank.sound(Effect::Win).getStatus(), sf::Sound::Playing);
    EXPECT_FLOAT_EQ(bank.sound(Effect::Win).getVolume(), 50.0f);
    EXPECT_TRUE(bank.backgroundMusic().getLoop());
    bank.stepEffectsVolume(+1);
    // Dong has not been played, so the step from 50 to 60 must reach all loaded sounds, not only
    // the one playing.
    EXPECT_FLOAT_EQ(bank.sound(Effect::Dong).getVolume(), 60.0f);
}

} // namespace
