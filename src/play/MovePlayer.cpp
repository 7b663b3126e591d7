#include "play/MovePlayer.h"

#include "game/Game.h"
#include "play/EnemyTurn.h"
#include "play/OneWayAxis.h"
#include "play/TerrainChange.h"

namespace {

// A floe cracks under the player's last step and gives way under the next.
void crackFloeBehind(Game& game, Tile& left)
{
    if (left.type == Floe) {
        becomeTerrain(game, left, CrackedFloe);
        game.soundBank.playEffect(Effect::Crack);
    } else if (left.type == CrackedFloe) {
        becomeTerrain(game, left, Water);
        game.soundBank.playEffect(Effect::CrackBig);
    }
}

void strikeEnemyOn(Game& game, Cell cell)
{
    const auto victim = firstEnemyOn(game.enemies, cell.col, cell.row);
    if (victim == game.enemies.end())
        return;
    game.enemies.erase(victim);
    game.soundBank.playEffect(Effect::Kill);
}

void playArrivalSound(Game& game, const Tile& arrived)
{
    if (arrived.type == Ground || arrived.type == OneWay)
        game.soundBank.playEffect(Effect::Step);
    else if (arrived.type == Sanctuary)
        game.soundBank.playEffect(Effect::Choir);
}

} // namespace

bool movePlayer(Game& game, Cell to, int direction)
{
    Tile& left = game.tileAt(game.playerCol, game.playerRow);
    const Tile& entered = game.tileAt(to.col, to.row);
    if (left.type == OneWay && !runsAlongOneWay(left.group, direction))
        return false;
    if (enemyStandsOn(game.enemies, to.col, to.row) && !game.items[Sword])
        return false;
    crackFloeBehind(game, left);
    strikeEnemyOn(game, to);
    if (entered.type == PressurePlate || left.type == PressurePlate)
        game.soundBank.playEffect(Effect::ClickButton);
    game.playerCol = to.col;
    game.playerRow = to.row;
    playArrivalSound(game, entered);
    // The figure glides there as frames are drawn.
    enemyTurn(game);
    return true;
}
