#include "play/Items.h"

#include "play/RuleOutput.h"
#include "world/World.h"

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

void take(World& world, RuleOutput& out, Tile& tile, Item item, int leaves)
{
    world.items[item] = true;
    becomeTerrain(tile, leaves);
    out.playEffect(Effect::Equip);
}

} // namespace

void takeTool(World& world, RuleOutput& out, Tile& tile)
{
    for (const ToolPickup& pickup : toolPickups)
        if (pickup.terrain == tile.type)
            take(world, out, tile, pickup.tool, Ground);
}

void takePlank(World& world, RuleOutput& out, Tile& tile)
{
    if (!world.items[PlankItem])
        take(world, out, tile, PlankItem, Water);
}

void setTrap(RuleOutput& out, Tile& tile)
{
    becomeTerrain(tile, TrapOpen);
    out.playEffect(Effect::TrapSet);
}

void takeOrCloseTrap(World& world, RuleOutput& out, Tile& tile)
{
    if (!world.items[TrapItem]) {
        take(world, out, tile, TrapItem, Ground);
        return;
    }
    becomeTerrain(tile, TrapClosed);
    out.playEffect(Effect::TrapSet);
}

void placeItem(World& world, RuleOutput& out, Cell target)
{
    Tile& tile = world.tileAt(target);
    if (tile.object)
        return;
    if (world.items[PlankItem] && tile.type == Water) {
        world.items[PlankItem] = false;
        becomeTerrain(tile, Plank);
        out.playEffect(Effect::Splash);
    } else if (world.items[TrapItem] && tile.type == Ground) {
        world.items[TrapItem] = false;
        becomeTerrain(tile, TrapClosed);
        out.playEffect(Effect::TrapPlace);
    }
}
