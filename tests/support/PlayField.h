#pragma once

#include "game/SoundEffects.h"
#include "support/GameHarness.h"
#include "support/LevelBytes.h"
#include "world/Grid.h"

#include <array>
#include <ostream>
#include <string>
#include <vector>

// A level in play: written in the level file format, loaded as the play
// screen loads it, and worked through the play screen with scripted keys and
// presses while the pointer rests over the field.
class PlayField : public GameHarness {
protected:
    void prepareLevelFolder() override { writeLevel("1", LevelBytes()); }

    // Loads the level for play under the name and runs one pass without
    // input, so plates, gates and lifts are settled as in the first frame.
    void play(const std::string& level, const std::string& name = "play");

    // One pass with the pointer back over the field, where keys are taken.
    void restPointerOnField();
    void press(sf::Keyboard::Key key);
    void pressOn(Cell cell, sf::Mouse::Button button = sf::Mouse::Left);
    // A written sequence, as a player enters it: each lowercase letter of
    // w e a d y x presses its key with the pointer resting over the field,
    // each capital the right button on that neighbour of the player.
    void enter(const std::string& letters);

    Cell player() const { return {game->playerCol, game->playerRow}; }
    // Enemy turns since the level was loaded; counts up to 8 on a level whose
    // spawn rate is 9 (see fieldOf).
    int turns() const { return game->spawnCounter; }
    // The effects played since the level was loaded, in id order, each as
    // often as it was played.
    std::vector<Effect> sounds() const;
    int objectKind(Cell cell) const { return game->tileAt(cell.col, cell.row).objectType(); }
    const Tile& at(Cell cell) const { return game->tileAt(cell.col, cell.row); }
    Tile& at(Cell cell) { return game->tileAt(cell.col, cell.row); }

private:
    std::array<int, effectCount> playedBefore{};
};

// A field of plain ground (or the given cell) at spawn rate 9, so that a
// test's turns never wrap the spawn counter.
LevelBytes fieldOf(const std::string& cell = "00c");

// The bytes of a level shipped with the game, from the repository's level/.
std::string shippedLevel(const std::string& name);

// A point in the window that picks the cell.
sf::Vector2i pointOn(Cell cell);

inline std::string cellText(Cell cell) { return std::to_string(cell.col) + "," + std::to_string(cell.row); }

inline void PrintTo(Cell cell, std::ostream* out) { *out << "(" << cellText(cell) << ")"; }
void PrintTo(Effect effect, std::ostream* out);
