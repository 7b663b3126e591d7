#pragma once

#include <array>

// Every sprite of the atlas "assets/textures.png" (7 x 8 cells of 64 x 64),
// with the top-left corner of its cell. The game cuts its textures from these
// cells and the asset generator paints them; both read this one table.
enum class Sprite {
    Player, WaterBase, NormalBase,
    Tree, Rock, Mound,
    AxePickup, PickaxePickup, ShovelPickup, SwordPickup,
    Plank, TrapClosed, TrapOpen, Goal, Spring, LiftLoaded,
    Floe, CrackedFloe, Sanctuary, Box, Boat,
    EnemyLand, EnemyWater,
    SpawnerLand, SpawnerWater,
    Portal0, Portal1, Portal2,
    Receptacle0, Receptacle1, Receptacle2,
    Painter0, Painter1, Painter2,
    OneWay0, OneWay1, OneWay2,
    Sphere0, Sphere1, Sphere2,
    Monument0, Monument1, Monument2,
    Plate0, Plate1, Plate2,
    Gate0, Gate1, Gate2,
    Hover, GateOpen, LiftEmpty, BorderBase, RaisedBase, GoalClosed,
    Cliff,
    Count
};

constexpr int atlasCellSize = 64;
constexpr int atlasColumns = 7;
constexpr int atlasRows = 8;
constexpr int spriteCount = static_cast<int>(Sprite::Count);

struct AtlasCell {
    Sprite sprite;
    int left, top;
};

constexpr std::array<AtlasCell, spriteCount> atlasCells = {{
    {Sprite::Player, 320, 448},       {Sprite::WaterBase, 384, 128},   {Sprite::NormalBase, 320, 128},
    {Sprite::Tree, 192, 64},          {Sprite::Rock, 256, 64},         {Sprite::Mound, 128, 64},
    {Sprite::AxePickup, 0, 0},        {Sprite::PickaxePickup, 64, 0},  {Sprite::ShovelPickup, 128, 0},
    {Sprite::SwordPickup, 192, 0},    {Sprite::Plank, 192, 320},       {Sprite::TrapClosed, 384, 192},
    {Sprite::TrapOpen, 320, 192},     {Sprite::Goal, 320, 64},         {Sprite::Spring, 320, 320},
    {Sprite::LiftLoaded, 64, 64},     {Sprite::Floe, 192, 256},        {Sprite::CrackedFloe, 128, 256},
    {Sprite::Sanctuary, 256, 320},    {Sprite::Box, 0, 384},           {Sprite::Boat, 384, 320},
    {Sprite::EnemyLand, 0, 192},      {Sprite::EnemyWater, 64, 192},
    {Sprite::SpawnerLand, 0, 256},    {Sprite::SpawnerWater, 64, 256},
    {Sprite::Portal0, 0, 320},        {Sprite::Portal1, 64, 320},      {Sprite::Portal2, 128, 320},
    {Sprite::Receptacle0, 256, 256},  {Sprite::Receptacle1, 320, 256}, {Sprite::Receptacle2, 384, 256},
    {Sprite::Painter0, 256, 384},     {Sprite::Painter1, 320, 384},    {Sprite::Painter2, 384, 384},
    {Sprite::OneWay0, 0, 448},        {Sprite::OneWay1, 64, 448},      {Sprite::OneWay2, 128, 448},
    {Sprite::Sphere0, 64, 384},       {Sprite::Sphere1, 128, 384},     {Sprite::Sphere2, 192, 384},
    {Sprite::Monument0, 128, 192},    {Sprite::Monument1, 192, 192},   {Sprite::Monument2, 256, 192},
    {Sprite::Plate0, 256, 0},         {Sprite::Plate1, 320, 0},        {Sprite::Plate2, 384, 0},
    {Sprite::Gate0, 0, 128},          {Sprite::Gate1, 64, 128},        {Sprite::Gate2, 128, 128},
    {Sprite::Hover, 256, 448},        {Sprite::GateOpen, 192, 128},    {Sprite::LiftEmpty, 0, 64},
    {Sprite::BorderBase, 192, 448},   {Sprite::RaisedBase, 256, 128},  {Sprite::GoalClosed, 384, 64},
    {Sprite::Cliff, 384, 448},
}};

// Each sprite at its own index, and every cell inside the atlas.
constexpr bool atlasTableIsConsistent()
{
    for (int i = 0; i < spriteCount; ++i) {
        const AtlasCell& cell = atlasCells[i];
        if (static_cast<int>(cell.sprite) != i || cell.left % atlasCellSize != 0 || cell.top % atlasCellSize != 0 ||
            cell.left < 0 || cell.left >= atlasColumns * atlasCellSize || cell.top < 0 ||
            cell.top >= atlasRows * atlasCellSize)
            return false;
    }
    return true;
}
static_assert(atlasTableIsConsistent(), "atlasCells must follow the order of Sprite and stay inside the atlas");

constexpr const AtlasCell& atlasCell(Sprite sprite) { return atlasCells[static_cast<int>(sprite)]; }

// Sprites of the three colour groups follow each other in the enum.
constexpr Sprite groupSprite(Sprite groupZero, int group)
{
    return static_cast<Sprite>(static_cast<int>(groupZero) + group);
}

// The pieces of the Cliff sprite, drawn on a low cell beside high ground: the
// cliff faces under its two upper edges and the shades along its two sides.
// Each lies in its own part of the sprite's cell and is drawn with its top
// left at an offset from the low cell's, both in atlas units; the offsets are
// whole units, so a piece samples its pixels as the cell under it does.
enum class CliffPiece { UnderUpLeft, UnderUpRight, BesideLeft, BesideRight, Count };

struct CliffPieceArea {
    CliffPiece piece;
    int left, top, width, height;
    int drawnLeft, drawnTop;
};

constexpr int cliffPieceCount = static_cast<int>(CliffPiece::Count);

constexpr std::array<CliffPieceArea, cliffPieceCount> cliffPieceAreas = {{
    {CliffPiece::UnderUpLeft, 0, 0, 32, 36, 0, 0},
    {CliffPiece::UnderUpRight, 32, 0, 32, 36, 32, 0},
    {CliffPiece::BesideLeft, 0, 36, 16, 28, 0, 12},
    {CliffPiece::BesideRight, 48, 36, 16, 28, 48, 12},
}};

constexpr bool overlaps(const CliffPieceArea& a, const CliffPieceArea& b)
{
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

// In order, inside the cell, apart from each other, and drawn inside the low cell.
constexpr bool cliffPiecesAreConsistent()
{
    for (int i = 0; i < cliffPieceCount; ++i) {
        const CliffPieceArea& area = cliffPieceAreas[i];
        if (static_cast<int>(area.piece) != i || area.left < 0 || area.top < 0 ||
            area.left + area.width > atlasCellSize || area.top + area.height > atlasCellSize ||
            area.drawnLeft < 0 || area.drawnTop < 0 || area.drawnLeft + area.width > atlasCellSize ||
            area.drawnTop + area.height > atlasCellSize)
            return false;
        for (int j = i + 1; j < cliffPieceCount; ++j)
            if (overlaps(area, cliffPieceAreas[j]))
                return false;
    }
    return true;
}
static_assert(cliffPiecesAreConsistent(), "cliff pieces must lie apart inside the cell, in the order of CliffPiece");

constexpr const CliffPieceArea& cliffPieceArea(CliffPiece piece) { return cliffPieceAreas[static_cast<int>(piece)]; }
