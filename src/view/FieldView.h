#pragma once

#include "base/LayoutScale.h"
#include "view/FieldGeometry.h"
#include "view/FigureNudge.h"
#include "view/HeightCue.h"
#include "view/Looks.h"
#include "view/PlacedSprite.h"
#include "world/World.h"

class RuleOutput;

#include <SFML/System/Vector2.hpp>
#include <array>
#include <cstdint>
#include <vector>

// What drawing keeps of the field besides the world: where each object, each
// enemy and the player's figure is drawn while it glides toward where it
// rests, and where the rules said new things come from.
struct FieldView {
    struct ObjectGlide {
        GameObject shown;       // the object these places belong to
        sf::Vector2f pos;       // the object, or the box under a load
        sf::Vector2f loadPos;   // what a Box carries
    };
    struct EnemyGlide {
        std::uint32_t id;
        sf::Vector2f pos;
    };
    struct Arrival {
        Cell to;
        Cell from;
        bool high;
        bool asLoad;
    };

    std::array<ObjectGlide, tileCount> objects{};
    std::vector<EnemyGlide> enemies;  // in the order of the world's list
    sf::Vector2f markerPos;
    // Since the last catch-up: objects that came from elsewhere, and whether
    // the figure is to be put on its cell at once.
    std::vector<Arrival> arrivals;
    bool figureJumps = false;
    // The highlight of the cell under the pointer, away until the pointer
    // comes over a cell.
    sf::Vector2f hoverPoint{-100.0f, -100.0f};
    // The figure leaning toward a cell it could not enter.
    FigureNudge nudge;
};

// Where the figure, an enemy and what stands on a cell rest.
sf::Vector2f figureRestingPoint(const World& world, const LayoutScale& layout);
sf::Vector2f enemyRestingPoint(const Enemy& enemy, const LayoutScale& layout);
sf::Vector2f cellStandingPoint(const World& world, Cell cell, const LayoutScale& layout);

// A new field: whatever stands on it appears where it stands, as a load
// puts it there, and the figure is put on its cell at once.
void forgetField(FieldView& view);

// Takes in what changed since the last pass, before the field mechanics of
// this one: objects that arrived from elsewhere start there, other new ones
// and new enemies where they stand, and a figure that jumped on its cell.
void catchUp(FieldView& view, const World& world, const LayoutScale& layout);

// One step of every glide toward where things rest now.
void glide(FieldView& view, const World& world, const LayoutScale& layout);

// What every pass of the main loop does to the field before it is drawn, on
// every screen: the pictures take in what changed, the rules settle plates,
// gates and lifts, and everything glides one step.
void runFieldPass(FieldView& view, World& world, RuleOutput& out, const LayoutScale& layout);

// Everything rests where it stands, with no glide left.
void settle(FieldView& view, const World& world, const LayoutScale& layout);

// Where the object on a cell, its load and an enemy are drawn now; something
// the view has not taken in yet is drawn where it rests.
sf::Vector2f objectPoint(const FieldView& view, const World& world, Cell cell, const LayoutScale& layout);
sf::Vector2f loadPoint(const FieldView& view, const World& world, Cell cell, const LayoutScale& layout);
sf::Vector2f enemyPoint(const FieldView& view, const Enemy& enemy, const LayoutScale& layout);

// The figure where it glides, leaning toward a cell it could not enter.
PlacedSprite figureSprite(const FieldView& view, const World& world, const LayoutScale& layout);

// The sprites of one cell in drawing order: base, the heights around it,
// overlay, the object and its load, then the enemies standing there in list
// order.
template <typename Visit>
void forEachCellSprite(const FieldView& view, const World& world, const LayoutScale& layout, Cell cell, Visit visit)
{
    const Tile& tile = world.tileAt(cell);
    const sf::Vector2f position = pixelPosition(layout, cell);
    visit(PlacedSprite{baseSprite(tile, cell), position});
    for (int piece = 0; piece < cliffPieceCount; ++piece)
        if (showsCliffPiece(world, cell, static_cast<CliffPiece>(piece)))
            visit(cliffPieceSprite(position, static_cast<CliffPiece>(piece), layout));
    if (showsOverlay(tile))
        visit(PlacedSprite{overlaySprite(tile), standingPoint(position, overlayRaised(tile))});
    if (tile.object) {
        visit(PlacedSprite{objectSprite(tile), objectPoint(view, world, cell, layout)});
        if (isLoadedBox(tile.object.type))
            visit(PlacedSprite{loadSprite(tile.object), loadPoint(view, world, cell, layout)});
    }
    for (const Enemy& enemy : world.enemies)
        if (enemy.col == cell.col && enemy.row == cell.row)
            visit(PlacedSprite{enemySprite(enemy), enemyPoint(view, enemy, layout), enemyMirrored(enemy)});
}

// The whole field row by row, as the play screen draws it under the figure.
template <typename Visit>
void forEachFieldSprite(const FieldView& view, const World& world, const LayoutScale& layout, Visit visit)
{
    for (int row = 0; row < gridRows; ++row)
        for (int col = 0; col < gridColumns; ++col)
            forEachCellSprite(view, world, layout, Cell{col, row}, visit);
}
