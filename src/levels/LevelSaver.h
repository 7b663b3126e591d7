#pragma once

#include <string>

struct Game;

enum class SaveOutcome {
    Saved,         // the level file holds the field and the index lists it
    RefusedName,   // the name is no plain file name or is the index's: nothing changed
    NotWritten,    // the file or the index could not be written; both are as they were
};

// The 2526 bytes of the field as it is now: grid, spawn rate and seed.
std::string levelFileBytes(const Game& game);

// Writes the field into "level/<name>.txt" and lists the name in the index;
// only then does levelName become the name. A failure writes one line with
// the reason to stderr. Without an index the level is saved all the same and
// stderr says it is not listed.
SaveOutcome saveLevel(Game& game, std::string name);
