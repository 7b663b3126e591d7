#pragma once

#include "world/Grid.h"

#include <optional>
#include <string>
#include <vector>

// A problem: the game would read the file other than meant, or the level
// cannot work as built. A warning: the level works as built, but in a way
// that may surprise its designer.
enum class Severity { Problem, Warning };

// Something a level designer must know about a level file.
struct LevelProblem {
    std::optional<Cell> cell;  // where, for a problem that has a place
    std::string description;
    Severity severity = Severity::Problem;
    // The same in German (Windows-1252), for the editor: groups by colour.
    std::string german;
};

// Presets are starting fields for the editor rather than levels to win, so
// they may do without a goal.
enum class GoalRule { Required, Optional };

// Reads the bytes as the loader does (the same letter table, group rule and
// trailer) and lists the problems: cells in file order first, then the level
// as a whole, then the settings, then unpaired spheres, gates and portals,
// then the warnings.
std::vector<LevelProblem> checkLevel(const std::string& bytes, GoalRule goalRule);

// A cell as the checks name it: "(12, 5)", column first.
std::string cellCoordinates(const Cell& cell);
