/*
 * Collects the settings in force from the game and writes them to the settings file.
 */
#include "levels/RememberedSettings.h"

#include "base/FileReplace.h"
#include "game/Game.h"

Settings currentSettings(const Game& game)
{
    return {game.soundBank.effectsVolume, game.soundBank.musicVolume, game.display};
}

bool writeSettings(const Settings& settings, const std::string& path)
{
    // The call returns a failure, so an empty result means success.
    return !replaceFileAtomically(path, settingsFileBytes(settings));
}

void rememberSettings(const Game& game) { writeSettings(currentSettings(game)); }
