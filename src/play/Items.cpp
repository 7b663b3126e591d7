/*
 * Moves items between the field and the player's item flags, changing the tile's terrain and
 * playing a sound with each exchange. Callers choose the function by the kind of tile, but
 * takeTool and placeItem also look at the terrain themselves and do nothing when none fits.
 */
#include "play/Items.h"

#include "game/Game.h"
#include "play/TerrainChange.h"

namespace {

struct ToolPickup {
    int terrain;
    Item tool;
};

constexpr ToolPickup toolPickups[] = {
    {AxePickup, Axe},
    {PickaxePickup, Pickaxe},
    {ShovelPickup, Shovel},
    {SwordPickup, Sword},
};

// The terrain in leaves replaces the item: Ground under tools and traps, Water under a plank.
void take(Game& game, Tile& tile, Item item, int leaves)
{
    game.items[item] = true;
    becomeTerrain(game, tile, leaves);
    game.soundBank.playEffect(Effect::Equip);
}

} // namespace

void takeTool(Game& game, Tile& tile)
{
    for (const ToolPickup& pickup : toolPickups)
        if (pickup.terrain == tile.type)
            take(game, tile, pickup.tool, Ground);
}

void takePlank(Game& game, Tile& tile)
{
    if (!game.items[PlankItem])
        take(game, tile, PlankItem, Water);
}

void setTrap(Game& game, Tile& tile)
{
    becomeTerrain(game, tile, TrapOpen);
    game.soundBank.playEffect(Effect::TrapSet);
}

void takeOrCloseTrap(Game& game, Tile& tile)
{
    if (!game.items[TrapItem]) {
        take(game, tile, TrapItem, Ground);
        return;
    }
    becomeTerrain(game, tile, TrapClosed);
    game.soundBank.playEffect(Effect::TrapSet);
}

void placeItem(Game& game, Cell target)
{
    Tile& tile = game.tileAt(target.col, target.row);
    if (tile.object)
        return;
    // The terrain decides between the two: with both held, Water gets the plank and Ground the
    // trap. The flag is cleared, so one item is laid once.
    if (game.items[PlankItem] && tile.type == Water) {
        game.items[PlankItem] = false;
        becomeTerrain(game, tile, Plank);
        game.soundBank.playEffect(Effect::Splash);
    } else if (game.items[TrapItem] && tile.type == Ground) {
        game.items[TrapItem] = false;
        becomeTerrain(game, tile, TrapClosed);
        game.soundBank.playEffect(Effect::TrapPlace);
    }
}
