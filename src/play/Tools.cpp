#include "play/Tools.h"

#include "play/Heights.h"
#include "play/RuleOutput.h"
#include "world/World.h"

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

void useTool(World& world, RuleOutput& out, Tile& tile)
{
    for (const ToolUse& use : toolUses) {
        if (use.terrain != tile.type)
            continue;
        if (!world.items[use.tool] || tile.raised != standsHigh(world))
            return;
        becomeTerrain(tile, Ground);
        out.playEffect(use.sound);
        return;
    }
}
