/*
 * Loads the effects and the music, plays them and counts the effects asked for. Volume changes all
 * pass through setVolumes, which keeps the stored values and the audio objects equal. The muteOnce
 * flag, set by playEffectOnce, stops every effect until a caller clears it.
 */
#include "game/SoundBank.h"

#include "base/WavHeader.h"

#include <optional>
#include <string>

namespace {

// A sound file the audio library may be given, positioned at its start; a
// missing one or one whose header does not hold up is named on the error
// stream and that sound stays silent.
std::unique_ptr<RegularFile> openPlayableWav(const std::string& path)
{
    std::unique_ptr<RegularFile> file = RegularFile::open(path);
    if (!file) {
        reportUnloadedFile(path, notARegularFile);
        return nullptr;
    }
    if (const std::optional<std::string> fault = wavHeaderFault(*file)) {
        reportUnloadedFile(path, *fault);
        return nullptr;
    }
    // The header check has read from the file, so the audio library needs it rewound.
    file->seek(0);
    return file;
}

constexpr const char* unreadableSound = "not a sound the game can read";

void loadEffect(sf::SoundBuffer& buffer, const std::string& path)
{
    // The buffer takes in all samples during the load, so the file may close on return, unlike the
    // music's.
    const std::unique_ptr<RegularFile> file = openPlayableWav(path);
    if (file && !buffer.loadFromStream(*file))
        reportUnloadedFile(path, unreadableSound);
}

// The exact comparisons rely on multiples of ten: from 50, five steps up reach 100 and a sixth
// changes nothing.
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
        loadEffect(buffers[id], effectFiles[id]);
    for (int id = 0; id < effectCount; ++id)
        sounds[id].setBuffer(buffers[id]);
    musicSource = openPlayableWav(musicFile);
    if (musicSource && !music.openFromStream(*musicSource)) {
        reportUnloadedFile(musicFile, unreadableSound);
        // startMusic tests this pointer, so dropping it keeps a track that failed to open from
        // being played.
        musicSource.reset();
    }
    music.setLoop(true);
    setVolumes(effectsVolume, musicVolume);
}

void SoundBank::playEffect(Effect effect)
{
    if (muteOnce)
        return;
    const int id = static_cast<int>(effect);
    // Counted in both modes, but not while muted.
    ++playCounts[id];
    if (mode == Mode::Audible)
        sounds[id].play();
}

void SoundBank::playEffectOnce(Effect effect)
{
    if (muteOnce)
        return;
    // Has to come before the flag is set, or playEffect would return without playing.
    playEffect(effect);
    muteOnce = true;
}

void SoundBank::setVolumes(float effects, float musicTrack)
{
    effectsVolume = effects;
    for (sf::Sound& sound : sounds)
        sound.setVolume(effectsVolume);
    musicVolume = musicTrack;
    music.setVolume(musicVolume);
}

void SoundBank::stepEffectsVolume(int direction)
{
    setVolumes(steppedVolume(effectsVolume, direction), musicVolume);
}

void SoundBank::stepMusicVolume(int direction) { setVolumes(effectsVolume, steppedVolume(musicVolume, direction)); }

void SoundBank::startMusic()
{
    if (mode == Mode::Audible && musicSource)
        music.play();
}
