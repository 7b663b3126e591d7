/*
 * Turns a cell's column, row, terrain code and height into the positions and textures of its two
 * rectangles, the base and the overlay. placeTile stores the textures and leaves position and size
 * to fitTileToLayout. setTerrain and applyHeightLook choose among the stored base textures, so
 * placeTile has to run before them.
 */
#include "world/Tile.h"

#include "base/LayoutScale.h"
#include "world/GameObject.h"

#include <cmath>

// Defaulted here and not in the header, because deleting the unique_ptr's object needs the
// complete GameObject, which the header only declares.
Tile::Tile() = default;
Tile::~Tile() = default;

sf::Vector2f Tile::standingPoint() const { return ::standingPoint(position, raised); }

int Tile::objectType() const { return object ? object->type : 0; }

sf::Vector2f pixelPosition(int col, int row)
{
    const LayoutScale& s = layout();
    float x = std::trunc(static_cast<float>(col) * s.columnPitch + s.gridOriginX);
    // Odd rows sit half a column further right. With a pitch of 45 and an origin of 10, column 2
    // starts at 100 in row 0 and at trunc(122.5) = 122 in row 1.
    if (row % 2 == 1)
        x = std::trunc(s.columnPitch * 0.5f + x);
    const float y = std::trunc(static_cast<float>(row) * s.rowPitch + s.gridOriginY);
    return {x, y};
}

sf::Vector2f standingPoint(sf::Vector2f position, bool raised)
{
    return raised ? sf::Vector2f(position.x, position.y - raiseOffset) : position;
}

void placeTile(Tile& tile, int col, int row, const TileTextures& textures)
{
    tile.flatBaseTexture = textures.flatBase;
    tile.normalBaseTexture = textures.normalBase;
    tile.raisedBaseTexture = textures.raisedBase;
    tile.liftEmptyTexture = textures.liftEmpty;
    tile.liftRaisedTexture = textures.liftRaised;
    tile.base.setTexture(tile.flatBaseTexture, false);
    tile.overlay.setTexture(nullptr);
    // Must come before fitTileToLayout, which takes any difference between the two positions for a
    // lifted overlay and would carry an old lift over.
    tile.overlay.setPosition(tile.position);
    fitTileToLayout(tile, col, row);
}

void fitTileToLayout(Tile& tile, int col, int row)
{
    // The overlay of a raised cell stands a few raw pixels higher, at any scale.
    const bool overlayLifted = tile.overlay.getPosition() != tile.position;
    // Overwrites the position the lift was measured against, so the comparison has to stay above.
    tile.position = pixelPosition(col, row);
    const sf::Vector2f size(layout().tileWidth, layout().tileHeight);
    tile.base.setPosition(tile.position);
    tile.base.setSize(size);
    tile.overlay.setPosition(standingPoint(tile.position, overlayLifted));
    tile.overlay.setSize(size);
}

void setTerrain(Tile& tile, int code, bool raised, const sf::Texture* overlayTexture)
{
    tile.raised = raised;
    if (isFlatCode(code)) {
        tile.base.setTexture(tile.flatBaseTexture, false);
        tile.raised = false;
        tile.overlay.setPosition(tile.position);
    } else if (raised && code != Lift) {
        tile.base.setTexture(tile.raisedBaseTexture, false);
        tile.overlay.setPosition(tile.standingPoint());
    } else {
        // A raised lift keeps its flag but is drawn low until something stands on it.
        tile.base.setTexture(tile.normalBaseTexture, false);
        tile.overlay.setPosition(tile.position);
    }
    // With None the old type and overlay texture stay, although the base and height above have
    // already changed.
    if (code != None) {
        tile.type = code;
        tile.overlay.setTexture(overlayTexture, false);
    }
}

bool showsOverlay(const Tile& tile) { return tile.type > Ground && !(tile.type == Sanctuary && tile.object); }

// Goes by the raised flag alone, so a raised Lift, which setTerrain draws low, is drawn high here.
void applyHeightLook(Tile& tile)
{
    tile.base.setTexture(tile.raised ? tile.raisedBaseTexture : tile.normalBaseTexture, false);
    tile.overlay.setPosition(tile.standingPoint());
}
