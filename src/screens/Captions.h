#pragma once

#include <optional>
#include <string>

// Texts built from values, in Windows-1252.
std::string spawnRateCaption(int spawnRate);
std::string seedCaption(int moveSeed);
std::string effectsVolumeCaption(float volume);
std::string musicVolumeCaption(float volume);

// Under "GESCHAFFT!": the actions this win took, and the level's best.
std::string actionCountCaption(int actions);
std::string bestCountCaption(int best);
// The menu's line for a level won in `best` actions, or not won yet.
std::string progressCaption(std::optional<int> best);
// The menu's line under the level selector while it shows a level that is
// not the loaded one.
std::string selectorHintCaption();
