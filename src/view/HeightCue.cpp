/*
 * Decides whether a low cell shows a given cliff piece and where that piece is drawn. Both steps
 * start from the same CliffPiece: neighbourOf turns it into a direction for the height test, and
 * cliffPieceArea gives its rectangle for drawing.
 */
#include "view/HeightCue.h"

#include "world/HexDirection.h"

namespace {

// The neighbour whose height each piece shows.
constexpr int neighbourOf(CliffPiece piece)
{
    switch (piece) {
    case CliffPiece::UnderUpLeft: return UpLeft;
    case CliffPiece::UnderUpRight: return UpRight;
    case CliffPiece::BesideLeft: return Left;
    case CliffPiece::BesideRight: return Right;
    case CliffPiece::Count: break;
    }
    // Direction 0 makes neighbour() return the cell itself, already known to be low, so Count
    // never shows a piece.
    return 0;
}

} // namespace

bool showsCliffPiece(const World& world, Cell cell, CliffPiece piece)
{
    if (world.tileAt(cell).raised)
        return false;
    const Cell high = neighbour(cell.col, cell.row, neighbourOf(piece));
    // Border cells have neighbours outside the grid, so the range test must come before tileAt.
    return isInGrid(high.col, high.row) && world.tileAt(high).raised;
}

PlacedSprite cliffPieceSprite(sf::Vector2f cellPosition, CliffPiece piece, const LayoutScale& layout)
{
    const CliffPieceArea& area = cliffPieceArea(piece);
    const float unitX = layout.tileWidth / static_cast<float>(atlasCellSize);
    const float unitY = layout.tileHeight / static_cast<float>(atlasCellSize);
    const sf::Vector2f position(cellPosition.x + static_cast<float>(area.drawnLeft) * unitX,
                                cellPosition.y + static_cast<float>(area.drawnTop) * unitY);
    return PlacedSprite{Sprite::Cliff, position, false, {area.left, area.top, area.width, area.height}};
}
