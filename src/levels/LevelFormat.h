#pragma once

#include "world/Grid.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>

// The bytes of a level file: the grid, 840 cells of three characters in
// row-major order, then the spawn-rate character and five seed digits.
namespace levelFormat {

constexpr std::size_t cellLength = 3;
constexpr std::size_t gridLength = static_cast<std::size_t>(tileCount) * cellLength;  // 2520
constexpr std::size_t trailerLength = 6;
constexpr std::size_t fileLength = gridLength + trailerLength;  // 2526

// The file is row-major while Game::tiles is column-major.
constexpr std::size_t cellOffset(int col, int row)
{
    return static_cast<std::size_t>(row * gridColumns + col) * cellLength;
}

} // namespace levelFormat

// What a content letter puts on its tile besides the terrain.
enum class Occupant { Nothing, Player, Enemy };

// What a content letter means. The letters that only set terrain are the
// letter column of terrainTable; LevelFormat.cpp lists those that also place
// an object, an enemy or the player's start. The flat rule (never raised)
// follows from the terrain code.
struct ContentLetter {
    char letter;
    int terrain;       // terrain code the reader sets
    int objectKind;    // ObjectKind built on the tile; 5..7 are a Box and the object it holds
    Occupant occupant; // Enemy: a water enemy on Water, a land enemy otherwise
    // The saver writes this letter for its object kind also when the tile's
    // terrain is one that no letter of the kind names.
    bool anyTerrain;
};

// The reader's view of a content letter: what it sets, or nothing for "0"
// and every byte outside the table (the tile is then left as it was).
std::optional<ContentLetter> readContentLetter(char letter);

// What the saver knows about a tile.
struct CellContent {
    int terrain;
    int objectKind;
    bool player;  // the tile is the player's cell
    bool enemy;   // some enemy stands on the tile
};

// The letter the saver writes; "0" for what the format cannot hold.
char contentLetterFor(const CellContent& cell);

struct LevelSettings {
    int spawnRate;
    int moveSeed;
};

// Settings that the trailer can hold as digits: the seed taken modulo 100000
// into 0..99999 and the spawn rate clamped to 0..9. Values the editor makes
// pass unchanged; others remain only from a start-up whose level "1" failed
// (the seed then still holds the clock) or from a hand-made file.
LevelSettings fitToTrailer(const LevelSettings& settings);

// Spawn character and five seed digits as the saver writes them.
std::array<char, levelFormat::trailerLength> encodeTrailer(const LevelSettings& settings);
LevelSettings decodeTrailer(const std::array<char, levelFormat::trailerLength>& trailer);

// The group a cell's group character sets, or nothing for a character other
// than "0", "1" or "2" (which leaves the current group as it is).
std::optional<int> readGroupDigit(char group);

struct CellChars {
    char raised;
    char group;
    char letter;
};

// A bounds-checked view of a level file's bytes. It never reads outside them.
class LevelView {
public:
    explicit LevelView(const std::string& bytes) : bytes(bytes) {}
    explicit LevelView(std::string&&) = delete;  // the view must not outlive its bytes

    // The three characters of a cell, or nothing when the data ends before
    // the cell's last character.
    std::optional<CellChars> cell(int col, int row) const;

    // The settings in the last six bytes, or nothing when there are fewer.
    std::optional<LevelSettings> trailer() const;
    // Those six bytes as they are.
    std::optional<std::array<char, levelFormat::trailerLength>> trailerBytes() const;

private:
    const std::string& bytes;
};
