#pragma once

#include "base/Settings.h"

#include <optional>
#include <string>
#include <vector>

// What the command line of the game asks for.
struct CommandLine {
    enum class Action { Play, Help, Version, BadUsage };

    Action action = Action::Play;
    // Full screen or a window, asked for on this start.
    bool fullScreen = false;
    bool window = false;
    std::optional<sf::Vector2u> windowSize;
    // What is wrong, for BadUsage.
    std::string complaint;
};

// The arguments without the program name.
CommandLine readCommandLine(const std::vector<std::string>& args);

// The display a start opens on: the remembered one unless the command line
// asks for full screen or a window. A window without a size takes the
// remembered window's size, or the default one.
Display displayFor(const CommandLine& line, const Display& remembered);

extern const char* const gameHelp;
