/*
 * Turns the player's settings into short lines of key and value, and back again. Reading starts
 * from the defaults and lets a line that is understood overwrite one field, so a bad line costs
 * only its own value. The size a window opens at is worked out separately, from the stored size
 * and the desktop, and is not written back here.
 */
#include "base/Settings.h"

#include "base/FileAccess.h"

#include <algorithm>
#include <sstream>

namespace {

// A settings file is a few short lines; anything longer is not one.
constexpr std::size_t maxSettingsLength = 4096;

// The menu steps volumes by ten from 0 to 100; any other value was not set
// by the game.
std::optional<float> readVolume(const std::string& text)
{
    // At most three characters, all digits, so stoi can neither throw nor overflow; signs and
    // spaces are refused.
    if (text.empty() || text.size() > 3 || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const int volume = std::stoi(text);
    // 70 passes, 75 and 110 do not.
    if (volume > 100 || volume % 10 != 0)
        return std::nullopt;
    return static_cast<float>(volume);
}

std::optional<unsigned> readDimension(const std::string& text)
{
    // Five digits keep the value at 99999 or below, which stoul and unsigned both hold.
    if (text.empty() || text.size() > 5 || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return static_cast<unsigned>(std::stoul(text));
}

void readLine(Settings& settings, const std::string& key, const std::string& value)
{
    // An unknown key changes nothing, and when a key is repeated the last valid line wins.
    if (key == "effects") {
        settings.effectsVolume = readVolume(value).value_or(settings.effectsVolume);
    } else if (key == "music") {
        settings.musicVolume = readVolume(value).value_or(settings.musicVolume);
    } else if (key == "display") {
        if (value == "fullscreen" || value == "window")
            settings.display.fullScreen = value == "fullscreen";
    } else if (key == "window") {
        settings.display.windowSize = readWindowSize(value).value_or(settings.display.windowSize);
    }
}

// Drops any fraction, because readVolume accepts digits only.
int volumeText(float volume) { return static_cast<int>(volume); }

} // namespace

bool operator==(const Settings& a, const Settings& b)
{
    return a.effectsVolume == b.effectsVolume && a.musicVolume == b.musicVolume &&
           a.display.fullScreen == b.display.fullScreen && a.display.windowSize == b.display.windowSize;
}

Settings readSettings(const std::string& path)
{
    const std::optional<std::string> bytes = readRegularFile(path, maxSettingsLength);
    return bytes ? parseSettings(*bytes) : Settings{};
}

Settings parseSettings(const std::string& bytes)
{
    Settings settings;
    std::istringstream lines(bytes);
    for (std::string line; std::getline(lines, line);) {
        // getline leaves the carriage return of a Windows line ending in place, and it would spoil
        // the value.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // Only the first space splits the line; a second one stays in the value, where the number
        // readers refuse it.
        const std::size_t space = line.find(' ');
        if (space != std::string::npos)
            readLine(settings, line.substr(0, space), line.substr(space + 1));
    }
    return settings;
}

std::string settingsFileBytes(const Settings& settings)
{
    std::ostringstream out;
    out << "effects " << volumeText(settings.effectsVolume) << "\n"
        << "music " << volumeText(settings.musicVolume) << "\n"
        << "display " << (settings.display.fullScreen ? "fullscreen" : "window") << "\n";
    const sf::Vector2u window = settings.display.windowSize;
    // A size that was never chosen is left out, so reading the file back gives (0, 0) again.
    if (window.x > 0 && window.y > 0)
        out << "window " << window.x << "x" << window.y << "\n";
    return out.str();
}

std::optional<sf::Vector2u> readWindowSize(const std::string& text)
{
    const std::size_t cross = text.find('x');
    if (cross == std::string::npos)
        return std::nullopt;
    const std::optional<unsigned> width = readDimension(text.substr(0, cross));
    // A second x lands in this part, so "1280x720x2" fails on its height.
    const std::optional<unsigned> height = readDimension(text.substr(cross + 1));
    if (!width || !height || *width < smallestWindowWidth || *height < smallestWindowHeight)
        return std::nullopt;
    return sf::Vector2u(*width, *height);
}

sf::Vector2u defaultWindowSize(sf::Vector2u desktop)
{
    unsigned width = desktop.x * 4 / 5;
    unsigned height = width * 9 / 16;
    // On a wide desktop the height is the limit: 3440 x 1440 first gives 2752 x 1548, which is
    // over 1152, so the window becomes 2048 x 1152.
    if (height > desktop.y * 4 / 5) {
        height = desktop.y * 4 / 5;
        width = height * 16 / 9;
    }
    return {width, height};
}

sf::Vector2u windowSizeOn(const Display& display, sf::Vector2u desktop)
{
    const sf::Vector2u chosen = display.windowSize;
    if (chosen.x == 0 || chosen.y == 0)
        return defaultWindowSize(desktop);
    // Each side is cut on its own, so the shape can change: 1600 x 900 on a 1280 x 1024 desktop
    // opens at 1280 x 900.
    return {std::min(chosen.x, desktop.x), std::min(chosen.y, desktop.y)};
}
