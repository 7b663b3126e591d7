/*
 * Carries out the player's step and hands over to the enemies. Both refusals come before the first
 * change, so a false return leaves the world as it was. After them the old tile cracks, an enemy
 * on the new cell is struck, sounds play and the position changes, all before enemyTurn.
 */
#include "play/MovePlayer.h"

#include "play/EnemyTurn.h"
#include "play/OneWayAxis.h"
#include "play/RuleOutput.h"
#include "world/World.h"

namespace {

// A floe cracks under the player's last step and gives way under the next.
void crackFloeBehind(RuleOutput& out, Tile& left)
{
    if (left.type == Floe) {
        becomeTerrain(left, CrackedFloe);
        out.playEffect(Effect::Crack);
    } else if (left.type == CrackedFloe) {
        becomeTerrain(left, Water);
        out.playEffect(Effect::CrackBig);
    }
}

void strikeEnemyOn(World& world, RuleOutput& out, Cell cell)
{
    // At most one enemy falls per step; a second one on the cell survives the stroke.
    const auto victim = firstEnemyOn(world.enemies, cell.col, cell.row);
    if (victim == world.enemies.end())
        return;
    world.enemies.erase(victim);
    out.playEffect(Effect::Kill);
}

void playArrivalSound(RuleOutput& out, const Tile& arrived)
{
    if (arrived.type == Ground || arrived.type == OneWay)
        out.playEffect(Effect::Step);
    else if (arrived.type == Sanctuary)
        out.playEffect(Effect::Choir);
}

} // namespace

bool movePlayer(World& world, RuleOutput& out, Cell to, int direction, const Machinery& machinery)
{
    Tile& left = world.tileAt(world.playerCol, world.playerRow);
    const Tile& entered = world.tileAt(to);
    // Only the tile being left is tested here. A one-way tile of group 2, for instance, lets the
    // player out in directions 3 and 6.
    if (left.type == OneWay && !runsAlongOneWay(left.group, direction))
        return false;
    if (enemyStandsOn(world.enemies, to.col, to.row) && !world.items[Sword])
        return false;
    crackFloeBehind(out, left);
    strikeEnemyOn(world, out, to);
    if (entered.type == PressurePlate || left.type == PressurePlate)
        out.playEffect(Effect::ClickButton);
    // The position must be set before enemyTurn, which chases the player there and checks that
    // cell for a loss.
    world.playerCol = to.col;
    world.playerRow = to.row;
    playArrivalSound(out, entered);
    // The figure glides there as frames are drawn.
    enemyTurn(world, out, machinery);
    return true;
}
