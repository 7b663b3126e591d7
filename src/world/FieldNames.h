#pragma once

#include "world/GameObject.h"
#include "world/TerrainType.h"

#include <array>
#include <cstddef>
#include <string>

struct Tile;
struct Enemy;

// The German names of what the field shows, for the player (Windows-1252).
// A coloured name carries the colour group of its tile or object in
// brackets: "Druckplatte (rot)".
struct FieldName {
    const char* name;
    bool coloured;
};

// By terrain code; None has no name.
constexpr std::array<FieldName, terrainCodeCount> terrainNames = {{
    {"", false},
    {"Wasser", false},
    {"Wiese", false},
    {"Baum", false},
    {"Felsen", false},
    {"Erdh\xFCgel", false},
    {"Axt", false},
    {"Spitzhacke", false},
    {"Schaufel", false},
    {"Schwert", false},
    {"Planke", false},
    {"Falle (geschlossen)", false},
    {"Falle (offen)", false},
    {"Druckplatte", true},
    {"Ziel", false},
    {"Portal", true},
    {"Sprungfeder", false},
    {"Aufzug", false},
    {"Tor", true},
    {"Schale", true},
    {"Farbfeld", true},
    {"Einbahnweg", false},
    {"Eisscholle", false},
    {"Eisscholle (gesprungen)", false},
    {"Zuflucht", false},
    // An open gate looks the same for every group.
    {"Tor (offen)", false},
}};

// By ObjectKind; a loaded Box takes the colour of what it carries.
constexpr std::array<FieldName, 9> objectNames = {{
    {"", false},
    {"Kiste", false},
    {"Kugel", true},
    {"Monument", true},
    {"Boot", false},
    {"Kiste mit Kiste", false},
    {"Kiste mit Kugel", true},
    {"Kiste mit Monument", true},
    {"Nest", false},
}};

template <std::size_t count>
constexpr bool everyEntryNamed(const std::array<FieldName, count>& names)
{
    for (const FieldName& entry : names)
        if (entry.name == nullptr)
            return false;
    return true;
}
static_assert(everyEntryNamed(terrainNames) && everyEntryNamed(objectNames), "a name is missing from a table");
static_assert(objectNames.size() == SpawnerKind + 1, "one name per object kind");

// The tools the player carries, in the order of the items: axe, pickaxe,
// shovel, sword, plank, trap.
constexpr std::array<const char*, 6> heldItemNames = {"Axt", "Spitzhacke", "Schaufel", "Schwert", "Planke", "Falle"};

constexpr const char* playerName = "Spielfigur";
constexpr const char* landEnemyName = "Kreatur";
constexpr const char* waterEnemyName = "Wasserkreatur";
constexpr const char* borderName = "Rand";
constexpr const char* raisedName = "erh\xF6ht";

// The colour of a group as a word; a group outside 0..2 looks like group 0.
constexpr std::array<const char*, 3> groupColourNames = {"rot", "blau", "gelb"};

// The name with the group's colour in brackets when it is a coloured one.
std::string nameInGroup(const FieldName& name, int group);

// What stands on a cell and the cell itself, from the top down, joined by
// "auf", with the word for raised after a raised cell ("Kiste auf
// Druckplatte (rot)", "Spielfigur auf Wiese" and ", erh\xF6ht" when high).
// The flat cells of the outer ring are the "Rand". Empty only for a cell
// without terrain and without anything on it.
std::string cellName(const Tile& tile, int col, int row, const Enemy* enemy, bool player);
