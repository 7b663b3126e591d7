#pragma once

#include <array>

// Terrain codes of a tile. GateOpen exists only between two frames' gate
// rules and is written to files as GateClosed.
enum TerrainType : int {
    None = 0,
    Water = 1,
    Ground = 2,
    Tree = 3,
    Rock = 4,
    Mound = 5,
    AxePickup = 6,
    PickaxePickup = 7,
    ShovelPickup = 8,
    SwordPickup = 9,
    Plank = 10,
    TrapClosed = 11,
    TrapOpen = 12,
    PressurePlate = 13,
    Goal = 14,
    Portal = 15,
    Spring = 16,
    Lift = 17,
    GateClosed = 18,
    Receptacle = 19,
    Painter = 20,
    OneWay = 21,
    Floe = 22,
    CrackedFloe = 23,
    Sanctuary = 24,
    GateOpen = 25,
};

constexpr int terrainCodeCount = 26;

struct TerrainInfo {
    TerrainType code;
    const char* name;
    char letter;   // content letter in level files ('0' for codes the files cannot hold)
    bool flat;     // always drawn on the flat base, never raised
    bool grouped;  // texture chosen by the tile's colour group
};

constexpr std::array<TerrainInfo, terrainCodeCount> terrainTable = {{
    {None, "None", '0', false, false},
    {Water, "Water", 'a', true, false},
    {Ground, "Ground", 'c', false, false},
    {Tree, "Tree", 'd', false, false},
    {Rock, "Rock", 'e', false, false},
    {Mound, "Mound", 'f', false, false},
    {AxePickup, "AxePickup", 'g', false, false},
    {PickaxePickup, "PickaxePickup", 'h', false, false},
    {ShovelPickup, "ShovelPickup", 'i', false, false},
    {SwordPickup, "SwordPickup", 'j', false, false},
    {Plank, "Plank", 'k', true, false},
    {TrapClosed, "TrapClosed", 'l', false, false},
    {TrapOpen, "TrapOpen", 'm', false, false},
    {PressurePlate, "PressurePlate", 'n', false, true},
    {Goal, "Goal", 'o', false, false},
    {Portal, "Portal", 'p', false, true},
    {Spring, "Spring", 'q', false, false},
    {Lift, "Lift", 'r', false, false},
    {GateClosed, "GateClosed", 's', false, true},
    {Receptacle, "Receptacle", 't', false, true},
    {Painter, "Painter", 'u', false, true},
    {OneWay, "OneWay", 'v', false, true},
    {Floe, "Floe", 'w', true, false},
    {CrackedFloe, "CrackedFloe", 'x', true, false},
    {Sanctuary, "Sanctuary", 'y', true, false},
    {GateOpen, "GateOpen", 's', false, false},
}};

constexpr bool terrainTableInCodeOrder()
{
    for (int code = 0; code < terrainCodeCount; ++code)
        if (terrainTable[code].code != code || terrainTable[code].name == nullptr)
            return false;
    return true;
}
static_assert(terrainTableInCodeOrder(), "terrainTable must list every code at its own index");

constexpr bool isTerrainCode(int code) { return code >= 0 && code < terrainCodeCount; }

// Water, Plank, Floe, CrackedFloe and Sanctuary: never raised.
constexpr bool isFlatCode(int code) { return isTerrainCode(code) && terrainTable[code].flat; }
