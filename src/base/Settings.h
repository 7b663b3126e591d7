#pragma once

#include <SFML/System/Vector2.hpp>
#include <optional>
#include <string>

// What the player chose, kept beside the game's other files between runs.
constexpr const char* settingsPath = "settings.txt";

// Full screen at the desktop's size, or a window of its own size.
struct Display {
    bool fullScreen = true;
    // Kept while in full screen too, so that switching back finds the
    // window as it was; (0, 0) until the player chose one.
    sf::Vector2u windowSize;
};

struct Settings {
    float effectsVolume = 50.0f;
    float musicVolume = 50.0f;
    Display display;
};

bool operator==(const Settings& a, const Settings& b);

// A missing, unreadable or garbled file gives the defaults: volumes 50, full
// screen. A line that is not understood leaves the default of what it would
// have set, so a file cut short keeps what it still holds.
Settings readSettings(const std::string& path = settingsPath);
Settings parseSettings(const std::string& bytes);
std::string settingsFileBytes(const Settings& settings);

// Smaller windows would shrink the smallest captions below legibility.
constexpr unsigned smallestWindowWidth = 640;
constexpr unsigned smallestWindowHeight = 360;

// "1280x720": width and height as whole numbers, at least the smallest window.
std::optional<sf::Vector2u> readWindowSize(const std::string& text);

// About 80 % of the desktop at 16:9, the shape the screens are drawn for.
sf::Vector2u defaultWindowSize(sf::Vector2u desktop);

// The size a window opens at: the chosen one, or the default when none was
// chosen, shrunk to the desktop where it would not fit.
sf::Vector2u windowSizeOn(const Display& display, sf::Vector2u desktop);
