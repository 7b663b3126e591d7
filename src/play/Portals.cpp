/*
 * Steps the player onto a portal through the normal move, then scans the field for another portal
 * of the same group and rewrites the player's cell to it.
 */
#include "play/Portals.h"

#include "play/MovePlayer.h"
#include "play/RuleOutput.h"
#include "world/World.h"

#include <optional>

namespace {

std::optional<Cell> lastPartner(const World& world, RuleOutput& out, Cell entered)
{
    const int group = world.tileAt(entered).group;
    std::optional<Cell> partner;
    for (int row = 0; row < gridRows; ++row) {
        for (int col = 0; col < gridColumns; ++col) {
            const Tile& tile = world.tileAt(col, row);
            if (tile.type != Portal || tile.group != group || Cell{col, row} == entered)
                continue;
            // Empty only at the first match, so the effect plays once even when later matches
            // replace the partner.
            if (!partner)
                out.playEffect(Effect::Portal);
            partner = Cell{col, row};
        }
    }
    return partner;
}

} // namespace

void enterPortal(World& world, RuleOutput& out, Cell portal, int direction, const Machinery& machinery)
{
    if (!movePlayer(world, out, portal, direction, machinery))
        return;
    // The enemies have had their turn; the teleport is not another one.
    if (const std::optional<Cell> partner = lastPartner(world, out, portal)) {
        world.playerCol = partner->col;
        world.playerRow = partner->row;
    }
    // Reached without a partner too, as long as the step succeeded.
    out.figureJumps();
}
