#pragma once

#include <string>

struct World;

enum class SaveOutcome {
    Saved,         // the level file holds the field; the title should show the name
    RefusedName,   // the name is no plain file name or is the index's: nothing changed
    NotWritten,    // the file could not be written; the old one, if any, is untouched
};

// The 2526 bytes of the field as it is now: grid, spawn rate and seed.
std::string levelFileBytes(const World& world);

// Writes the field into "level/<name>.txt" and lists the name in the index.
// Failures write "Could not load level" to stderr; a failed index update
// still counts as saved.
SaveOutcome saveLevelFile(const World& world, const std::string& name);
