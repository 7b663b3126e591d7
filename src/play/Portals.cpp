#include "play/Portals.h"

#include "game/Game.h"
#include "play/MovePlayer.h"
#include "play/PlayerMarker.h"

#include <optional>

namespace {

std::optional<Cell> lastPartner(Game& game, Cell entered)
{
    const int group = game.tileAt(entered.col, entered.row).group;
    std::optional<Cell> partner;
    for (int row = 0; row < gridRows; ++row) {
        for (int col = 0; col < gridColumns; ++col) {
            const Tile& tile = game.tileAt(col, row);
            if (tile.type != Portal || tile.group != group || Cell{col, row} == entered)
                continue;
            if (!partner)
                game.soundBank.playEffect(Effect::Portal);
            partner = Cell{col, row};
        }
    }
    return partner;
}

} // namespace

void enterPortal(Game& game, Cell portal, int direction)
{
    if (!movePlayer(game, portal, direction))
        return;
    // The enemies have had their turn; the teleport is not another one.
    if (const std::optional<Cell> partner = lastPartner(game, portal)) {
        game.playerCol = partner->col;
        game.playerRow = partner->row;
    }
    placeFigureAtOnce(game);
}
