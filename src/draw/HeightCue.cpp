/*
 * Decides which cliff pieces a low cell shows for its raised neighbours, and builds the shape of
 * one piece. cliffPieceShape does not repeat the test of showsCliffPiece, so that has to be asked
 * first.
 */
#include "draw/HeightCue.h"

#include "base/LayoutScale.h"
#include "game/Game.h"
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
    return 0;
}

} // namespace

bool showsCliffPiece(const Game& game, int col, int row, CliffPiece piece)
{
    if (game.tileAt(col, row).raised)
        return false;
    const Cell high = neighbour(col, row, neighbourOf(piece));
    // The bounds check comes first, as a cell on the edge can have its neighbour outside the grid,
    // and tileAt is then not called for it.
    return isInGrid(high.col, high.row) && game.tileAt(high.col, high.row).raised;
}

sf::RectangleShape cliffPieceShape(const Game& game, sf::Vector2f cellPosition, CliffPiece piece)
{
    const CliffPieceArea& area = cliffPieceArea(piece);
    // Screen pixels per atlas pixel: with a tile drawn at twice atlasCellSize, a piece 16 wide in
    // the atlas becomes 32 wide, and its drawn offset doubles too.
    const float unitX = layout().tileWidth / static_cast<float>(atlasCellSize);
    const float unitY = layout().tileHeight / static_cast<float>(atlasCellSize);
    sf::RectangleShape shape({static_cast<float>(area.width) * unitX, static_cast<float>(area.height) * unitY});
    shape.setTexture(game.texture(Sprite::Cliff));
    shape.setTextureRect({area.left, area.top, area.width, area.height});
    shape.setPosition(cellPosition.x + static_cast<float>(area.drawnLeft) * unitX,
                      cellPosition.y + static_cast<float>(area.drawnTop) * unitY);
    return shape;
}
