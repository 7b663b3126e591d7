#pragma once

#include "game/AtlasCells.h"

struct Game;

// Entries of Game::textureByCode that own a texture (in Game::codeTextures),
// with the atlas sprite each shows, in ascending order of entry.
struct CodeSprite {
    int entry;
    Sprite sprite;
};

inline constexpr CodeSprite ownCodeSprites[] = {
    {0, Sprite::Player},        {1, Sprite::WaterBase},   {2, Sprite::NormalBase},
    {3, Sprite::Tree},          {4, Sprite::Rock},        {5, Sprite::Mound},
    {6, Sprite::AxePickup},     {7, Sprite::PickaxePickup}, {8, Sprite::ShovelPickup},
    {9, Sprite::SwordPickup},   {10, Sprite::Plank},      {11, Sprite::TrapClosed},
    {12, Sprite::TrapOpen},     {14, Sprite::Goal},       {16, Sprite::Spring},
    {17, Sprite::LiftLoaded},   {22, Sprite::Floe},       {23, Sprite::CrackedFloe},
    {24, Sprite::Sanctuary},    {25, Sprite::Box},        {28, Sprite::Boat},
};

// Entries of textureByCode that show the look of the current colour group,
// with the sprite of group 0 (groups 1 and 2 follow it in the atlas table).
struct GroupedEntry {
    int entry;
    Sprite groupZero;
};

inline constexpr GroupedEntry groupedEntries[] = {
    {13, Sprite::Plate0},      {15, Sprite::Portal0},  {18, Sprite::Gate0},     {19, Sprite::Receptacle0},
    {20, Sprite::Painter0},    {21, Sprite::OneWay0},  {26, Sprite::Sphere0},   {27, Sprite::Monument0},
};

// Own entries ascend; grouped entries start at group 0 and have three looks.
constexpr bool textureEntryTablesAreConsistent()
{
    int previous = -1;
    for (const CodeSprite& own : ownCodeSprites) {
        if (own.entry <= previous)
            return false;
        previous = own.entry;
    }
    for (const GroupedEntry& grouped : groupedEntries)
        if (static_cast<int>(grouped.groupZero) + 2 >= spriteCount)
            return false;
    return true;
}
static_assert(textureEntryTablesAreConsistent(), "texture entry tables out of order");

// Points every entry of textureByCode at its start-up texture: the own ones,
// group 0 of the grouped ones, the land looks of spawner and enemy.
void pointTextureTable(Game& game);

// What is placed next takes this colour group: Game::currentGroup, and the
// grouped entries of textureByCode (plates, portals, gates, receptacles,
// painters, one-ways, spheres, monuments) and of the editor's palette show
// that group's look. Loads, the design button and the menu's editor button
// all set the group here, so the palette always shows what a click places.
void useGroup(Game& game, int group);
