#include "play/Boats.h"

#include "game/Game.h"
#include "play/MovePlayer.h"
#include "play/ObjectPlacement.h"

void rowBoat(Game& game, Cell to, int direction)
{
    Tile& from = game.tileAt(game.playerCol, game.playerRow);
    // The new boat starts on the old cell's position, not raised: boats are
    // only ever on water.
    placeObject(game.tileAt(to.col, to.row), std::make_unique<Boat>(game.textureByCode[BoatEntry], from.position));
    from.object.reset();
    movePlayer(game, to, direction);
    game.soundBank.playEffect(Effect::Boat);
}
