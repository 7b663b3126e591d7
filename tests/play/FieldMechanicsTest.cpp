/*
 * Sets up small fields and checks what the per-frame update makes of them: pressed plates open
 * gates, lifts follow their load, and the player marker and enemies glide to their cells. The
 * tests change tiles, enemies or the player's cell directly and then call updateFieldMechanics,
 * because a gate, lift or drawn position follows such a change only in that call. evaluatePlates
 * is also asked on its own, which shows a group's state apart from the gates that obey it.
 */
#include "draw/ScreenSprites.h"
#include "game/LevelInPlay.h"
#include "play/FieldMechanics.h"

#include "support/GameHarness.h"
#include "support/LevelBytes.h"

namespace {

// Row 5: plates of group 0 at (5,5) with a Box and at (7,5) empty; a gate of
// group 0 at (9,5). The player starts at (17,12).
class PlatesAndGates : public GameHarness {
protected:
    void prepareLevelFolder() override
    {
        // The second gate at (11,5) is in the same group, so an opening or closing moves two gates
        // at once. A sound count of 1 therefore shows that they share one sound.
        writeLevel("1", LevelBytes()
                            .set(17, 12, "00b")
                            .set(5, 5, "00F")
                            .set(7, 5, "00n")
                            .set(9, 5, "00s")
                            .set(11, 5, "00s"));
    }
    // Writes the cell without making a move, so no turn passes and no step rule applies.
    void standOn(int col, int row)
    {
        game->world.playerCol = col;
        game->world.playerRow = row;
    }
};

TEST_F(PlatesAndGates, GroupOpensWhenItsLastPlateIsPressed)
{
    // The box presses (5,5), but (7,5) is still free, and one free plate is enough to keep the
    // group closed.
    updateFieldMechanics(*game);
    EXPECT_EQ(tile(9, 5).type, GateClosed);
    standOn(7, 5);
    updateFieldMechanics(*game);
    EXPECT_EQ(tile(9, 5).type, GateOpen);
    EXPECT_EQ(tile(11, 5).type, GateOpen);
    EXPECT_EQ(overlaySprite(tile(9, 5)), Sprite::GateOpen);
    EXPECT_EQ(played(Effect::OpenGate), 1);
    // The flag that silences the second gate must not outlive the update, or it would still be set
    // for a later sound.
    EXPECT_FALSE(game->assets.soundBank.muteOnce);
}

TEST_F(PlatesAndGates, ClosingGateCrushesTheObjectOnItOnce)
{
    standOn(7, 5);
    updateFieldMechanics(*game);
    // The box goes onto the gate while it is open. Leaving (7,5) frees that plate, so the next
    // update closes the gate over the box.
    tile(9, 5).object = makePlainObject(BoxKind, 0);
    standOn(7, 6);
    updateFieldMechanics(*game);
    EXPECT_EQ(tile(9, 5).type, GateClosed);
    EXPECT_EQ(overlaySprite(tile(9, 5)), Sprite::Gate0);
    EXPECT_FALSE(tile(9, 5).object);
    EXPECT_EQ(played(Effect::Crack), 1);
    EXPECT_EQ(played(Effect::CloseGate), 1);  // two gates closed, one sound
}

TEST_F(PlatesAndGates, OnlyTheFirstEnemyOnAClosingGateIsCrushed)
{
    standOn(7, 5);
    updateFieldMechanics(*game);
    // The land enemy is first in the list and the water enemy second, so the water flag of the one
    // left over tells which was crushed.
    game->world.enemies.push_back(makeEnemy(9, 5, false, Facing::Left, false));
    game->world.enemies.push_back(makeEnemy(9, 5, false, Facing::Left, true));
    standOn(7, 6);
    updateFieldMechanics(*game);
    ASSERT_EQ(enemyCount(), 1);
    EXPECT_TRUE(game->world.enemies.front().water);
}

TEST_F(PlatesAndGates, SpawnerBoatOrEnemyPressesAPlate)
{
    for (int kind : {SpawnerKind, BoatKind}) {
        tile(7, 5).object = makePlainObject(kind, 0);
        // State 1 means that the plates are pressed. With the object gone the state is 2 again, so
        // each kind is tested by itself.
        EXPECT_EQ(evaluatePlates(game->world)[0], 1) << kind;
        tile(7, 5).object.reset();
    }
    EXPECT_EQ(evaluatePlates(game->world)[0], 2);
    game->world.enemies.push_back(makeEnemy(7, 5, false, Facing::Left, false));
    EXPECT_EQ(evaluatePlates(game->world)[0], 1);
}

class RowScan : public PlatesAndGates {
protected:
    // Row 5 starts with an unpressed plate of group 0, so the row's group-1
    // plate after it (also unpressed) is not seen.
    void prepareLevelFolder() override
    {
        // The box on (4,8) presses the other plate of group 1. If the scan went on past (3,5), the
        // free plate at (6,5) would make the state of group 1 a 2 and its gate would stay shut.
        writeLevel("1", LevelBytes()
                            .set(17, 12, "00b")
                            .set(3, 5, "00n")
                            .set(6, 5, "01n")
                            .set(4, 8, "01F")
                            .set(8, 9, "01s"));
    }
};

TEST_F(RowScan, StopsAtTheFirstUnpressedPlateOfARow)
{
    const GroupStates states = evaluatePlates(game->world);
    EXPECT_EQ(states[0], 2);
    EXPECT_EQ(states[1], 1);
    // No plate of group 2 exists, and 0 keeps that apart from both pressed and unpressed.
    EXPECT_EQ(states[2], 0);
    updateFieldMechanics(*game);
    EXPECT_EQ(tile(8, 9).type, GateOpen);
}

TEST_F(RowScan, AGroupWithoutPlatesKeepsItsGatesClosed)
{
    // Both plates of group 1 are removed, which gives it state 0. The gate was closed already, so
    // no closing sound is due.
    tile(4, 8).type = Ground;
    tile(6, 5).type = Ground;
    updateFieldMechanics(*game);
    EXPECT_EQ(tile(8, 9).type, GateClosed);
    EXPECT_EQ(played(Effect::CloseGate), 0);
}

class OpenAndClose : public PlatesAndGates {
protected:
    // Group 0's gate at (2,3) closes while group 1's gate at (4,6) opens.
    void prepareLevelFolder() override
    {
        // The order within row 10 matters: the pressed group-1 plate at column 8 is read before
        // the free plate at column 9 ends the row.
        writeLevel("1", LevelBytes()
                            .set(17, 12, "00b")
                            .set(2, 3, "00s")
                            .set(4, 6, "01s")
                            .set(8, 10, "01F")
                            .set(9, 10, "00n"));
    }
};

TEST_F(OpenAndClose, OnlyTheFirstGateInRowOrderIsHeard)
{
    // Group 0 has a free plate, so its gate must be opened by hand to have something to close. Row
    // 3 comes before row 6, so the closing is heard and the opening is not.
    tile(2, 3).type = GateOpen;
    updateFieldMechanics(*game);
    EXPECT_EQ(tile(2, 3).type, GateClosed);
    EXPECT_EQ(tile(4, 6).type, GateOpen);
    EXPECT_EQ(played(Effect::CloseGate), 1);
    EXPECT_EQ(played(Effect::OpenGate), 0);
}

TEST_F(OpenAndClose, RaisedGateKeepsItsHeightLook)
{
    tile(4, 6).raised = true;
    updateFieldMechanics(*game);
    EXPECT_EQ(baseSprite(tile(4, 6), {4, 6}), Sprite::RaisedBase);
    // Height is drawn as a shift of 7 pixels upward, which the gate must keep after it changes to
    // open.
    EXPECT_EQ(overlayDrawnAt(4, 6), positionOf(4, 6) - sf::Vector2f(0, 7));
}

using FrameMechanics = PlatesAndGates;

TEST_F(FrameMechanics, LiftIsRaisedExactlyWhileLoaded)
{
    Tile& lift = tile(12, 12);
    setTerrain(lift, Lift, false);
    lift.object = makePlainObject(BoxKind, 0);
    updateFieldMechanics(*game);
    EXPECT_TRUE(lift.raised);
    EXPECT_EQ(overlaySprite(lift), Sprite::LiftLoaded);
    EXPECT_EQ(overlayDrawnAt(12, 12), positionOf(12, 12) - sf::Vector2f(0, 7));
    lift.object.reset();
    updateFieldMechanics(*game);
    EXPECT_FALSE(lift.raised);
    EXPECT_EQ(overlaySprite(lift), Sprite::LiftEmpty);
    EXPECT_EQ(overlayDrawnAt(12, 12), positionOf(12, 12));
}

TEST_F(FrameMechanics, PlayerMarkerGlidesAndSnapsOntoItsCell)
{
    game->view.field.markerPos = positionOf(17, 12) + sf::Vector2f(100, 0);
    standOn(17, 12);
    const sf::Vector2f target = positionOf(17, 12);
    float previous = 100;
    // The distance halves in each update: 100, 50, 25, 12.5 and so on down to 0.78125 after seven.
    for (int frame = 0; frame < 7; ++frame) {
        updateFieldMechanics(*game);
        const float remaining = game->view.field.markerPos.x - target.x;
        EXPECT_FLOAT_EQ(remaining, previous / 2);
        previous = remaining;
    }
    // Halving alone would leave 0.390625 and never arrive; the eighth update puts the marker
    // exactly on the cell.
    updateFieldMechanics(*game);
    EXPECT_EQ(game->view.field.markerPos, target);
    EXPECT_EQ(figure(*game).position, target);
}

TEST_F(FrameMechanics, EnemiesGlideAndRememberTheirHeight)
{
    game->world.enemies.push_back(makeEnemy(4, 4, false, Facing::Left, false));
    Enemy& enemy = game->world.enemies.back();
    updateFieldMechanics(*game);
    EXPECT_EQ(enemyPoint(game->view.field, enemy, game->layout), positionOf(4, 4)) << "a new enemy stands still";
    // The step goes to a raised cell, so the resting point is 7 pixels above the position of
    // (5,4). One update must not reach it, while ten more must.
    stepTo(enemy, 5, 4, true);
    updateFieldMechanics(*game);
    EXPECT_TRUE(enemy.prevRaised);
    const sf::Vector2f rest = positionOf(5, 4) - sf::Vector2f(0, 7);
    EXPECT_NE(enemyPoint(game->view.field, enemy, game->layout), rest) << "still on its way";
    for (int frame = 0; frame < 10; ++frame)
        updateFieldMechanics(*game);
    EXPECT_EQ(enemyPoint(game->view.field, enemy, game->layout), rest);
}

} // namespace
