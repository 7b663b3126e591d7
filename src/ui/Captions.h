#pragma once

#include <string>

// Texts built from values, in Windows-1252.
std::string spawnRateCaption(int spawnRate);
std::string seedCaption(int moveSeed);
std::string effectsVolumeCaption(float volume);
std::string musicVolumeCaption(float volume);
