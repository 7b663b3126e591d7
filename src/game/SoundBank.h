#pragma once

#include "base/FileAccess.h"
#include "game/SoundEffects.h"

#include <SFML/Audio/Music.hpp>
#include <SFML/Audio/Sound.hpp>
#include <SFML/Audio/SoundBuffer.hpp>
#include <array>
#include <memory>

class SoundBank {
public:
    // A silent bank loads nothing and plays nothing but still counts what the
    // rules asked for, so tools can run turns without a sound device.
    enum class Mode { Audible, Silent };

    explicit SoundBank(Mode mode = Mode::Audible);
    SoundBank(const SoundBank&) = delete;
    SoundBank& operator=(const SoundBank&) = delete;

    // Plays the effect unless muteOnce is set.
    void playEffect(Effect effect);
    // For loops that may fire the same effect many times in one pass: plays
    // it once and sets muteOnce; the caller clears the flag after the loop.
    void playEffectOnce(Effect effect);

    // Both volumes at once, 0..100, applied to every sound and the music.
    void setVolumes(float effects, float musicTrack);
    // +1 or -1: ten steps up or down, staying within 0..100.
    void stepEffectsVolume(int direction);
    void stepMusicVolume(int direction);

    void startMusic();

    int timesPlayed(Effect effect) const { return playCounts[static_cast<int>(effect)]; }
    const sf::Sound& sound(Effect effect) const { return sounds[static_cast<int>(effect)]; }
    const sf::Music& backgroundMusic() const { return music; }

    bool muteOnce = false;
    float effectsVolume = 50.0f;
    float musicVolume = 50.0f;

private:
    Mode mode;
    std::array<sf::SoundBuffer, effectCount> buffers;
    std::array<sf::Sound, effectCount> sounds;
    std::unique_ptr<RegularFile> musicSource;  // the music streams from it while it plays
    sf::Music music;
    std::array<int, effectCount> playCounts{};
};
