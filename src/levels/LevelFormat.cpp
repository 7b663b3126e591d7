#include "levels/LevelFormat.h"

#include "world/GameObject.h"
#include "world/TerrainType.h"

#include <algorithm>
#include <iterator>

namespace {

// Letters that place an object, an enemy or the player's start. An object's
// letter names the terrain it comes back on: Ground, PressurePlate or Water.
constexpr ContentLetter placedLetters[] = {
    {'b', Ground, NoObject, Occupant::Player, false},
    {'z', Ground, BoxKind, Occupant::Nothing, true},
    {'A', Ground, BoxWithBox, Occupant::Nothing, true},
    {'B', Ground, SphereKind, Occupant::Nothing, true},
    {'C', Ground, BoxWithSphere, Occupant::Nothing, true},
    {'D', Ground, MonumentKind, Occupant::Nothing, true},
    {'E', Ground, BoxWithMonument, Occupant::Nothing, true},
    {'F', PressurePlate, BoxKind, Occupant::Nothing, false},
    {'G', PressurePlate, BoxWithBox, Occupant::Nothing, false},
    {'H', PressurePlate, SphereKind, Occupant::Nothing, false},
    {'I', PressurePlate, BoxWithSphere, Occupant::Nothing, false},
    {'J', PressurePlate, MonumentKind, Occupant::Nothing, false},
    {'K', PressurePlate, BoxWithMonument, Occupant::Nothing, false},
    {'L', Water, BoatKind, Occupant::Nothing, true},
    {'M', Ground, SpawnerKind, Occupant::Nothing, false},
    {'N', Water, SpawnerKind, Occupant::Nothing, true},
    {'O', Ground, NoObject, Occupant::Enemy, false},
    {'P', Water, NoObject, Occupant::Enemy, false},
};

template <typename Predicate>
std::optional<ContentLetter> findPlaced(Predicate predicate)
{
    const auto found = std::find_if(std::begin(placedLetters), std::end(placedLetters), predicate);
    if (found == std::end(placedLetters))
        return std::nullopt;
    return *found;
}

// Codes 1..24 are held by their own letter: "0" (None) leaves a tile alone,
// and an open gate is saved with the letter of a closed one.
std::optional<ContentLetter> findTerrainLetter(char letter)
{
    for (int code = Water; code <= Sanctuary; ++code)
        if (terrainTable[code].letter == letter)
            return ContentLetter{letter, code, NoObject, Occupant::Nothing, false};
    return std::nullopt;
}

char objectLetter(int objectKind, int terrain)
{
    auto letter = findPlaced([&](const ContentLetter& c) { return c.objectKind == objectKind && c.terrain == terrain; });
    if (!letter)
        letter = findPlaced([&](const ContentLetter& c) { return c.objectKind == objectKind && c.anyTerrain; });
    return letter ? letter->letter : '0';
}

std::optional<ContentLetter> occupantLetter(int terrain, Occupant occupant)
{
    return findPlaced([&](const ContentLetter& c) {
        return c.objectKind == NoObject && c.terrain == terrain && c.occupant == occupant;
    });
}

// Only the low byte of '0' + value is kept; unsigned arithmetic keeps that
// defined for every int.
char digitByte(int value)
{
    return static_cast<char>(static_cast<unsigned char>(static_cast<unsigned>(value) + static_cast<unsigned>('0')));
}

// Bytes count as signed on every platform, so a stray high byte decodes alike.
int digitValue(char byte) { return static_cast<signed char>(byte) - '0'; }

} // namespace

std::optional<ContentLetter> readContentLetter(char letter)
{
    if (auto placed = findPlaced([&](const ContentLetter& c) { return c.letter == letter; }))
        return placed;
    return findTerrainLetter(letter);
}

char contentLetterFor(const CellContent& cell)
{
    if (cell.objectKind != NoObject)
        return objectLetter(cell.objectKind, cell.terrain);
    // The player's start wins over an enemy on the same tile.
    if (cell.player)
        if (const auto letter = occupantLetter(cell.terrain, Occupant::Player))
            return letter->letter;
    if (cell.enemy)
        if (const auto letter = occupantLetter(cell.terrain, Occupant::Enemy))
            return letter->letter;
    return isTerrainCode(cell.terrain) ? terrainTable[cell.terrain].letter : '0';
}

LevelSettings fitToTrailer(const LevelSettings& settings)
{
    constexpr int seedRange = 100000;
    return {std::clamp(settings.spawnRate, 0, 9), (settings.moveSeed % seedRange + seedRange) % seedRange};
}

std::array<char, levelFormat::trailerLength> encodeTrailer(const LevelSettings& settings)
{
    const int s = settings.moveSeed;
    return {digitByte(settings.spawnRate),
            digitByte((s - s % 10000) / 10000),
            digitByte((s - s % 1000) % 10000 / 1000),
            digitByte((s - s % 100) % 1000 / 100),
            digitByte((s - s % 10) % 100 / 10),
            digitByte(s % 10)};
}

LevelSettings decodeTrailer(const std::array<char, levelFormat::trailerLength>& trailer)
{
    int seed = 0;
    for (std::size_t i = 1; i < trailer.size(); ++i)
        seed = seed * 10 + digitValue(trailer[i]);
    return {digitValue(trailer[0]), seed};
}

std::optional<int> readGroupDigit(char group)
{
    if (group < '0' || group > '2')
        return std::nullopt;
    return group - '0';
}

std::optional<CellChars> LevelView::cell(int col, int row) const
{
    if (!isInGrid(col, row))
        return std::nullopt;
    // Short files are read as far as they go: a cell that is wholly or partly
    // missing is reported missing, and the loader then treats it like an
    // unknown letter (the tile keeps terrain and flags and has no object).
    const std::size_t offset = levelFormat::cellOffset(col, row);
    if (bytes.size() < offset + levelFormat::cellLength)
        return std::nullopt;
    return CellChars{bytes[offset], bytes[offset + 1], bytes[offset + 2]};
}

std::optional<LevelSettings> LevelView::trailer() const
{
    const auto last = trailerBytes();
    return last ? std::optional<LevelSettings>(decodeTrailer(*last)) : std::nullopt;
}

std::optional<std::array<char, levelFormat::trailerLength>> LevelView::trailerBytes() const
{
    // Taken from the end whenever there are six bytes, even when they overlap
    // the grid of a short file; with fewer the settings stay as they were.
    if (bytes.size() < levelFormat::trailerLength)
        return std::nullopt;
    std::array<char, levelFormat::trailerLength> last{};
    std::copy(bytes.end() - levelFormat::trailerLength, bytes.end(), last.begin());
    return last;
}
