/*
 * Paints the sprite sheet by giving each cell of the atlas table its own small canvas.
 * spritePainters first builds a lookup from sprite to paint function; paintAtlas then walks the
 * cells, paints each one separately and copies it to its place. A sprite used in the table
 * therefore needs an entry in one of the two painter lists, or the generator stops with an
 * exception.
 */
#include "AssetGenerator.h"
#include "SpritePainters.h"

#include "view/AtlasCells.h"

#include <functional>
#include <stdexcept>
#include <utility>

namespace assetgen {

namespace {
using Painter = std::function<void(Canvas&)>;
using GroupPainter = void (*)(Canvas&, int);

// The array is indexed by the numeric value of Sprite. Slots that neither list fills keep an empty
// function, which paintAtlas detects.
std::array<Painter, spriteCount> spritePainters()
{
    std::array<Painter, spriteCount> painters;
    const std::pair<Sprite, Painter> single[] = {
        {Sprite::Player, paintPlayer},           {Sprite::WaterBase, paintWaterBase},
        {Sprite::NormalBase, paintNormalBase},   {Sprite::RaisedBase, paintRaisedBase},
        {Sprite::BorderBase, paintBorderBase},   {Sprite::Tree, paintTree},
        {Sprite::Rock, paintRock},               {Sprite::Mound, paintMound},
        {Sprite::AxePickup, paintAxe},           {Sprite::PickaxePickup, paintPickaxe},
        {Sprite::ShovelPickup, paintShovel},     {Sprite::SwordPickup, paintSword},
        {Sprite::Plank, paintPlank},             {Sprite::TrapClosed, paintTrapClosed},
        {Sprite::TrapOpen, paintTrapOpen},       {Sprite::Goal, paintGoal},
        {Sprite::GoalClosed, paintGoalClosed},   {Sprite::Spring, paintSpring},
        {Sprite::LiftEmpty, paintLiftEmpty},     {Sprite::LiftLoaded, paintLiftLoaded},
        {Sprite::Floe, paintFloe},               {Sprite::CrackedFloe, paintCrackedFloe},
        {Sprite::Sanctuary, paintSanctuary},     {Sprite::Box, paintBox},
        {Sprite::Boat, paintBoat},               {Sprite::EnemyLand, paintEnemyLand},
        {Sprite::EnemyWater, paintEnemyWater},   {Sprite::SpawnerLand, paintSpawnerLand},
        {Sprite::SpawnerWater, paintSpawnerWater}, {Sprite::Hover, paintHover},
        {Sprite::GateOpen, paintGateOpen},     {Sprite::Cliff, paintCliff},
    };
    for (const auto& [sprite, painter] : single)
        painters[static_cast<std::size_t>(sprite)] = painter;

    // Each entry names the first sprite of a set of three that share one painter and differ by
    // group number.
    const std::pair<Sprite, GroupPainter> grouped[] = {
        {Sprite::Portal0, paintPortal},   {Sprite::Receptacle0, paintReceptacle}, {Sprite::Painter0, paintPainter},
        {Sprite::OneWay0, paintOneWay},   {Sprite::Sphere0, paintSphere},         {Sprite::Monument0, paintMonument},
        {Sprite::Plate0, paintPlate},     {Sprite::Gate0, paintGate},
    };
    // Each group gets a wrapper that fixes its number, so grouped painters fit the same
    // one-argument form. The wrapper copies the painter pointer because it outlives this local
    // table.
    for (const auto& [firstSprite, painter] : grouped)
        for (int group = 0; group < 3; ++group)
            painters[static_cast<std::size_t>(groupSprite(firstSprite, group))] = [painter = painter, group](Canvas& canvas) {
                painter(canvas, group);
            };
    return painters;
}
} // namespace

sf::Image paintAtlas()
{
    sf::Image atlas;
    // Areas that no cell covers stay transparent.
    atlas.create(atlasColumns * atlasCellSize, atlasRows * atlasCellSize, sf::Color::Transparent);
    const auto painters = spritePainters();
    for (const AtlasCell& cell : atlasCells) {
        const Painter& paint = painters[static_cast<std::size_t>(cell.sprite)];
        // Calling an empty function would throw a less telling error, so the gap is reported here.
        if (!paint)
            throw std::logic_error("atlas sprite without a painter");
        // A fresh canvas per cell starts empty and drops whatever is painted past its edge, so no
        // sprite can spill into its neighbour.
        Canvas canvas(atlasCellSize, atlasCellSize);
        paint(canvas);
        canvas.pasteInto(atlas, cell.left, cell.top);
    }
    return atlas;
}

} // namespace assetgen
