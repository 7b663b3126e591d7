#pragma once

#include "Synth.h"

#include "game/SoundEffects.h"

#include <SFML/Graphics/Image.hpp>

#include <filesystem>
#include <string>
#include <vector>

// Paints and synthesises every picture and sound the game reads. Everything
// is computed from fixed tables and seeds, so each run gives identical files.
namespace assetgen {

sf::Image paintAtlas();
sf::Image paintLogo();
sf::Image paintCloseCross();
sf::Image paintSearchIcon();
// The game's icon for the desktop's menus, 256 x 256: the player on a tile.
sf::Image paintDesktopIcon();

// Loudness of the loudest 400 ms of an effect, in LUFS. Clicks and steps come
// often and sit below the events; the end of a level stands out a little.
constexpr double interfaceLoudnessLufs = -24.0;
constexpr double eventLoudnessLufs = -20.0;
constexpr double outcomeLoudnessLufs = -19.0;
// The music plays under everything, a clear step below the events.
constexpr double musicLoudnessLufs = eventLoudnessLufs - 6.0;

Samples synthesizeEffect(Effect effect);
// The music's form: sections in playing order, placed in whole bars.
struct MusicSection {
    const char* name;
    int firstBar;
    int bars;
};

std::vector<MusicSection> musicSections();
float musicBarSeconds();
// One seamless loop: its last sample flows into its first.
Samples composeMusic();

// Writes assets/ and sounds/ below root, creating the folders if needed.
void writeAllAssets(const std::filesystem::path& root);
// Writes one of those files, named by its path below root ("sounds/step.wav");
// false when the generator makes no file of that name.
bool writeAsset(const std::filesystem::path& root, const std::string& name);

} // namespace assetgen
