#include "play/FieldMechanics.h"

#include "game/Game.h"

namespace {

bool plateIsPressed(const Game& game, int col, int row)
{
    return game.tileAt(col, row).object || (game.playerCol == col && game.playerRow == row) ||
           enemyStandsOn(game.enemies, col, row);
}

void openGate(Game& game, Tile& gate)
{
    applyHeightLook(gate);
    gate.type = GateOpen;
    gate.overlay.setTexture(game.texture(Sprite::GateOpen), false);
    game.soundBank.playEffectOnce(Effect::OpenGate);
}

void crushOnGate(Game& game, Tile& gate, int col, int row)
{
    if (gate.object) {
        gate.object.reset();
        game.soundBank.playEffect(Effect::Crack);
    }
    // Only the first enemy in list order is crushed; others on the cell stay.
    const auto victim = firstEnemyOn(game.enemies, col, row);
    if (victim != game.enemies.end()) {
        game.enemies.erase(victim);
        game.soundBank.playEffect(Effect::Crack);
    }
}

// The gate shows its own group; the texture table keeps showing the group the
// editor places next.
void closeGate(Game& game, Tile& gate, int col, int row)
{
    const sf::Texture* closed = game.groupTexture(Sprite::Gate0, gate.group);
    applyHeightLook(gate);
    gate.type = GateClosed;
    gate.overlay.setTexture(closed, false);
    crushOnGate(game, gate, col, row);
    game.soundBank.playEffectOnce(Effect::CloseGate);
}

void updateLift(Tile& tile)
{
    tile.raised = static_cast<bool>(tile.object);
    if (tile.raised) {
        tile.overlay.setPosition(tile.standingPoint());
        tile.overlay.setTexture(tile.liftRaisedTexture, false);
    } else {
        tile.overlay.setPosition(tile.position);
        tile.overlay.setTexture(tile.liftEmptyTexture, false);
    }
}

void updateLifts(Game& game)
{
    for (Tile& tile : game.tiles)
        if (tile.type == Lift)
            updateLift(tile);
}

// Objects head for where their cell's overlay stands, so a loaded lift
// carries its object up.
void glideObjects(Game& game)
{
    for (Tile& tile : game.tiles)
        if (tile.object)
            tile.object->glideTo(tile.overlay.getPosition());
}

void glideEnemies(Game& game)
{
    for (Enemy& enemy : game.enemies) {
        enemy.prevRaised = enemy.raised;
        if (enemy.moving) {
            if (hasArrived(enemy.pos, enemy.target))
                enemy.moving = false;
            enemy.pos = glideStep(enemy.pos, enemy.target);
            enemy.shape.setPosition(enemy.pos);
        }
    }
}

void glidePlayerMarker(Game& game)
{
    const Tile& tile = game.tileAt(game.playerCol, game.playerRow);
    game.markerTarget = standingPoint(pixelPosition(game.playerCol, game.playerRow), tile.raised);
    game.markerPos = glideStep(game.markerPos, game.markerTarget);
    game.playerMarker.setPosition(game.markerPos);
}

} // namespace

GroupStates evaluatePlates(const Game& game)
{
    GroupStates states{};
    for (int row = 0; row < gridRows; ++row) {
        for (int col = 0; col < gridColumns; ++col) {
            const Tile& tile = game.tileAt(col, row);
            if (tile.type != PressurePlate || tile.group < 0 || tile.group > 2)
                continue;
            int& state = states[tile.group];
            if (plateIsPressed(game, col, row) && state != 2) {
                state = 1;
                continue;
            }
            state = 2;
            break;
        }
    }
    return states;
}

void applyGateRule(Game& game, const GroupStates& states)
{
    for (int row = 0; row < gridRows; ++row) {
        for (int col = 0; col < gridColumns; ++col) {
            Tile& tile = game.tileAt(col, row);
            if (tile.type != GateClosed && tile.type != GateOpen)
                continue;
            // A push can give a tile any group its object carries; a gate of
            // a group without plates stays closed.
            const bool groupOpen = tile.group >= 0 && tile.group <= 2 && states[tile.group] == 1;
            if (tile.type == GateClosed && groupOpen)
                openGate(game, tile);
            else if (tile.type == GateOpen && !groupOpen)
                closeGate(game, tile, col, row);
        }
    }
}

void updateFieldMechanics(Game& game)
{
    applyGateRule(game, evaluatePlates(game));
    game.soundBank.muteOnce = false;
    updateLifts(game);
    glideObjects(game);
    glideEnemies(game);
    glidePlayerMarker(game);
}
