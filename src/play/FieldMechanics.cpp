/*
 * Finds the plates, gates, lifts and spawners of a field and brings gates, lifts and remembered
 * enemy heights up to date. One scan yields lists of tile indexes; settleField then works out
 * every group's state before it moves a gate, and lifts and enemy heights follow. Lists passed in
 * must come from the same level, since they are not searched for again.
 */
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

// Object and enemy are handled separately, so a gate closing on both removes both.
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

GroupStates evaluatePlatesOf(const World& world, const Machinery& machinery)
{
    GroupStates states{};
    int skippedRow = -1;
    for (int i = 0; i < machinery.plateCount; ++i) {
        const Cell cell = cellOfTileIndex(machinery.plates[i]);
        const Tile& tile = world.tileAt(cell);
        // One remembered row is enough to skip the rest of it because the plates come in row-major
        // order; groups outside 0 to 2 have no slot in states.
        if (cell.row == skippedRow || tile.group < 0 || tile.group > 2)
            continue;
        int& state = states[tile.group];
        // State 2 is final, and a pressed plate of a failed group ends its row too. If group 0
        // failed in row 3, its pressed plate in row 5 hides the plates after it; a group with
        // plates only there keeps 0 and its gates close.
        if (plateIsPressed(world, cell.col, cell.row) && state != 2) {
            state = 1;
            continue;
        }
        state = 2;
        skippedRow = cell.row;
    }
    return states;
}

void applyGateRuleOf(World& world, RuleOutput& out, const GroupStates& states, const Machinery& machinery)
{
    const MutedAfterFirst oneSound(out);
    for (int i = 0; i < machinery.gateCount; ++i) {
        const Cell cell = cellOfTileIndex(machinery.gates[i]);
        Tile& tile = world.tileAt(cell);
        // A push can give a tile any group its object carries; a gate of a
        // group without plates stays closed.
        const bool groupOpen = tile.group >= 0 && tile.group <= 2 && states[tile.group] == 1;
        if (tile.type == GateClosed && groupOpen)
            openGate(out, tile);
        else if (tile.type == GateOpen && !groupOpen)
            closeGate(world, out, tile, cell.col, cell.row);
    }
}

void updateLifts(World& world, const Machinery& machinery)
{
    // Only an object loads a lift, not the player or an enemy. The type is not checked again, so a
    // wrong index would overwrite another tile's height.
    for (int i = 0; i < machinery.liftCount; ++i) {
        Tile& tile = world.tiles[machinery.lifts[i]];
        tile.raised = static_cast<bool>(tile.object);
    }
}

// Separation sends an enemy back at prevRaised. The enemy's own height is copied, not the tile's,
// so a lift moved in this pass does not alter it.
void rememberEnemyHeights(World& world)
{
    for (Enemy& enemy : world.enemies)
        enemy.prevRaised = enemy.raised;
}

} // namespace

Machinery findMachinery(const World& world)
{
    // Only the counts start at zero; entries past a count are uninitialised and must not be read.
    Machinery found;
    for (int row = 0; row < gridRows; ++row) {
        for (int col = 0; col < gridColumns; ++col) {
            const int index = tileIndex(col, row);
            if (world.tiles[index].objectType() == SpawnerKind)
                found.spawners[found.spawnerCount++] = static_cast<std::int16_t>(index);
            switch (world.tiles[index].type) {
            case PressurePlate: found.plates[found.plateCount++] = static_cast<std::int16_t>(index); break;
            case GateClosed:
            case GateOpen: found.gates[found.gateCount++] = static_cast<std::int16_t>(index); break;
            case Lift: found.lifts[found.liftCount++] = static_cast<std::int16_t>(index); break;
            default: break;
            }
        }
    }
    return found;
}

// A row's scan stops at its first unpressed plate: the row's later plates
// are passed over.
GroupStates evaluatePlates(const World& world) { return evaluatePlatesOf(world, findMachinery(world)); }

void applyGateRule(World& world, RuleOutput& out, const GroupStates& states)
{
    applyGateRuleOf(world, out, states, findMachinery(world));
}

void settleField(World& world, RuleOutput& out) { settleField(world, out, findMachinery(world)); }

void settleField(World& world, RuleOutput& out, const Machinery& machinery)
{
    applyGateRuleOf(world, out, evaluatePlatesOf(world, machinery), machinery);
    updateLifts(world, machinery);
    rememberEnemyHeights(world);
}
