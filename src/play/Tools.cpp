/*
 * Finds the tile's terrain in a small table and, if the tool is held and the heights agree, turns
 * the tile into Ground and plays the row's sound.
 */
#include "play/Tools.h"

#include "game/Game.h"
#include "play/Heights.h"
#include "play/TerrainChange.h"

namespace {

struct ToolUse {
    int terrain;
    Item tool;
    Effect sound;
};

constexpr ToolUse toolUses[] = {
    {Tree, Axe, Effect::Tree},
    {Rock, Pickaxe, Effect::Stone},
    {Mound, Shovel, Effect::Shovel},
};

} // namespace

void useTool(Game& game, Tile& tile)
{
    for (const ToolUse& use : toolUses) {
        if (use.terrain != tile.type)
            continue;
        // Each terrain has a single row, so a failed condition can end the search here.
        if (!game.items[use.tool] || tile.raised != standsHigh(game))
            return;
        becomeTerrain(game, tile, Ground);
        game.soundBank.playEffect(use.sound);
        return;
    }
}
