#pragma once

#include "base/Settings.h"

struct Game;

// The settings in force: the sound bank's volumes and the game's display.
Settings currentSettings(const Game& game);

// Replaces the file in one step, so that a crash leaves the old settings or
// the new ones, never half of them. False when it could not be written.
bool writeSettings(const Settings& settings, const std::string& path = settingsPath);

// Called whenever the player changed a setting. A file that cannot be
// written costs only the memory of this change: the game goes on as set.
void rememberSettings(const Game& game);
