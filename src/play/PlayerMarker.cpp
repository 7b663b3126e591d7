/*
 * Keeps the player's marker in line with the game state, mirroring it by direction and setting it
 * on the height of its tile.
 */
#include "play/PlayerMarker.h"

#include "game/Game.h"
#include "world/HexDirection.h"

void turnFigure(Game& game, int direction)
{
    const bool facesLeft = direction == UpLeft || direction == DownLeft || direction == Left;
    setMirrored(game.playerMarker, facesLeft);
}

void placeFigureAtOnce(Game& game)
{
    const Tile& tile = game.tileAt(game.playerCol, game.playerRow);
    const sf::Vector2f point = standingPoint(pixelPosition(game.playerCol, game.playerRow), tile.raised);
    // Position and target change together, so no distance is left between them.
    game.markerPos = point;
    game.markerTarget = point;
    game.playerMarker.setPosition(point);
}
