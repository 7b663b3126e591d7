#include "play/FieldMechanics.h"

#include "play/RuleOutput.h"
#include "world/World.h"

namespace {

bool plateIsPressed(const World& world, int col, int row)
{
    return world.tileAt(col, row).object || (world.playerCol == col && world.playerRow == row) ||
           enemyStandsOn(world.enemies, col, row);
}

void openGate(RuleOutput& out, Tile& gate)
{
    gate.type = GateOpen;
    out.playEffectOnce(Effect::OpenGate);
}

void crushOnGate(World& world, RuleOutput& out, Tile& gate, int col, int row)
{
    if (gate.object) {
        gate.object.reset();
        out.playEffect(Effect::Crack);
    }
    // Only the first enemy in list order is crushed; others on the cell stay.
    const auto victim = firstEnemyOn(world.enemies, col, row);
    if (victim != world.enemies.end()) {
        world.enemies.erase(victim);
        out.playEffect(Effect::Crack);
    }
}

void closeGate(World& world, RuleOutput& out, Tile& gate, int col, int row)
{
    gate.type = GateClosed;
    crushOnGate(world, out, gate, col, row);
    out.playEffectOnce(Effect::CloseGate);
}

void updateLifts(World& world)
{
    for (Tile& tile : world.tiles)
        if (tile.type == Lift)
            tile.raised = static_cast<bool>(tile.object);
}

void rememberEnemyHeights(World& world)
{
    for (Enemy& enemy : world.enemies)
        enemy.prevRaised = enemy.raised;
}

} // namespace

GroupStates evaluatePlates(const World& world)
{
    GroupStates states{};
    for (int row = 0; row < gridRows; ++row) {
        for (int col = 0; col < gridColumns; ++col) {
            const Tile& tile = world.tileAt(col, row);
            if (tile.type != PressurePlate || tile.group < 0 || tile.group > 2)
                continue;
            int& state = states[tile.group];
            if (plateIsPressed(world, col, row) && state != 2) {
                state = 1;
                continue;
            }
            state = 2;
            break;
        }
    }
    return states;
}

void applyGateRule(World& world, RuleOutput& out, const GroupStates& states)
{
    const MutedAfterFirst oneSound(out);
    for (int row = 0; row < gridRows; ++row) {
        for (int col = 0; col < gridColumns; ++col) {
            Tile& tile = world.tileAt(col, row);
            if (tile.type != GateClosed && tile.type != GateOpen)
                continue;
            // A push can give a tile any group its object carries; a gate of
            // a group without plates stays closed.
            const bool groupOpen = tile.group >= 0 && tile.group <= 2 && states[tile.group] == 1;
            if (tile.type == GateClosed && groupOpen)
                openGate(out, tile);
            else if (tile.type == GateOpen && !groupOpen)
                closeGate(world, out, tile, col, row);
        }
    }
}

void settleField(World& world, RuleOutput& out)
{
    applyGateRule(world, out, evaluatePlates(world));
    updateLifts(world);
    rememberEnemyHeights(world);
}
