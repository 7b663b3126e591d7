/*
 * Loads the effects and the looping music and plays them, keeping two volumes that are stepped
 * separately. In Silent mode the constructor returns before any file is read, and playEffect then
 * still counts the effect without starting a sound.
 */
#include "core/SoundBank.h"

namespace {

// Compares for exact equality, so the volume has to be a multiple of ten to stop at the ends: 90
// goes up to 100 and then stays.
float steppedVolume(float volume, int direction)
{
    if (direction > 0 && volume != 100.0f)
        return volume + 10.0f;
    if (direction < 0 && volume != 0.0f)
        return volume - 10.0f;
    return volume;
}

} // namespace

SoundBank::SoundBank(Mode mode) : mode(mode)
{
    if (mode == Mode::Silent)
        return;
    for (int id = 0; id < effectCount; ++id)
        buffers[id].loadFromFile(effectFiles[id]);
    for (int id = 0; id < effectCount; ++id)
        sounds[id].setBuffer(buffers[id]);
    music.openFromFile(musicFile);
    music.setLoop(true);
    for (sf::Sound& sound : sounds)
        sound.setVolume(effectsVolume);
    music.setVolume(musicVolume);
}

void SoundBank::playEffect(Effect effect)
{
    if (muteOnce)
        return;
    const int id = static_cast<int>(effect);
    ++playCounts[id];
    if (mode == Mode::Audible)
        sounds[id].play();
}

void SoundBank::playEffectOnce(Effect effect)
{
    if (muteOnce)
        return;
    playEffect(effect);
    // Set after the call, since playEffect returns early while muteOnce is true; from then on
    // plain playEffect calls are dropped as well, uncounted.
    muteOnce = true;
}

void SoundBank::stepEffectsVolume(int direction)
{
    effectsVolume = steppedVolume(effectsVolume, direction);
    for (sf::Sound& sound : sounds)
        sound.setVolume(effectsVolume);
}

void SoundBank::stepMusicVolume(int direction)
{
    musicVolume = steppedVolume(musicVolume, direction);
    music.setVolume(musicVolume);
}

void SoundBank::startMusic()
{
    if (mode == Mode::Audible)
        music.play();
}
