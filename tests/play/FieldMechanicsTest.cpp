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
        writeLevel("1", LevelBytes()
                            .set(17, 12, "00b")
                            .set(5, 5, "00F")
                            .set(7, 5, "00n")
                            .set(9, 5, "00s")
                            .set(11, 5, "00s"));
    }
    void standOn(int col, int row)
    {
        game->playerCol = col;
        game->playerRow = row;
    }
};

TEST_F(PlatesAndGates, GroupOpensWhenItsLastPlateIsPressed)
{
    updateFieldMechanics(*game);
    EXPECT_EQ(tile(9, 5).type, GateClosed);
    standOn(7, 5);
    updateFieldMechanics(*game);
    EXPECT_EQ(tile(9, 5).type, GateOpen);
    EXPECT_EQ(tile(11, 5).type, GateOpen);
    EXPECT_EQ(tile(9, 5).overlay.getTexture(), game->texture(Sprite::GateOpen));
    EXPECT_EQ(played(Effect::OpenGate), 1);
    EXPECT_FALSE(game->soundBank.muteOnce);
}

TEST_F(PlatesAndGates, ClosingGateCrushesTheObjectOnItOnce)
{
    standOn(7, 5);
    updateFieldMechanics(*game);
    tile(9, 5).object = std::make_unique<Box>(nullptr, tile(9, 5).position);
    standOn(7, 6);
    updateFieldMechanics(*game);
    EXPECT_EQ(tile(9, 5).type, GateClosed);
    EXPECT_EQ(tile(9, 5).overlay.getTexture(), game->groupTexture(Sprite::Gate0, 0));
    EXPECT_EQ(tile(9, 5).object, nullptr);
    EXPECT_EQ(played(Effect::Crack), 1);
    EXPECT_EQ(played(Effect::CloseGate), 1);  // two gates closed, one sound
}

TEST_F(PlatesAndGates, OnlyTheFirstEnemyOnAClosingGateIsCrushed)
{
    standOn(7, 5);
    updateFieldMechanics(*game);
    game->enemies.push_back(makeEnemy(nullptr, 9, 5, false, false, false));
    game->enemies.push_back(makeEnemy(nullptr, 9, 5, false, false, true));
    standOn(7, 6);
    updateFieldMechanics(*game);
    ASSERT_EQ(enemyCount(), 1);
    EXPECT_TRUE(game->enemies.front().water);
}

TEST_F(PlatesAndGates, SpawnerBoatOrEnemyPressesAPlate)
{
    for (int kind : {SpawnerKind, BoatKind}) {
        tile(7, 5).object = std::make_unique<GameObject>(kind, 0, nullptr, sf::Vector2f());
        EXPECT_EQ(evaluatePlates(*game)[0], 1) << kind;
        tile(7, 5).object.reset();
    }
    EXPECT_EQ(evaluatePlates(*game)[0], 2);
    game->enemies.push_back(makeEnemy(nullptr, 7, 5, false, false, false));
    EXPECT_EQ(evaluatePlates(*game)[0], 1);
}

class RowScan : public PlatesAndGates {
protected:
    // Row 5 starts with an unpressed plate of group 0, so the row's group-1
    // plate after it (also unpressed) is not seen.
    void prepareLevelFolder() override
    {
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
    const GroupStates states = evaluatePlates(*game);
    EXPECT_EQ(states[0], 2);
    EXPECT_EQ(states[1], 1);
    EXPECT_EQ(states[2], 0);
    updateFieldMechanics(*game);
    EXPECT_EQ(tile(8, 9).type, GateOpen);
}

TEST_F(RowScan, AGroupWithoutPlatesKeepsItsGatesClosed)
{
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
    EXPECT_EQ(tile(4, 6).base.getTexture(), game->texture(Sprite::RaisedBase));
    EXPECT_EQ(tile(4, 6).overlay.getPosition(), tile(4, 6).position - sf::Vector2f(0, 7));
}

using FrameMechanics = PlatesAndGates;

TEST_F(FrameMechanics, LiftIsRaisedExactlyWhileLoaded)
{
    Tile& lift = tile(12, 12);
    setTerrain(lift, Lift, false, nullptr);
    lift.object = std::make_unique<Box>(nullptr, lift.position);
    updateFieldMechanics(*game);
    EXPECT_TRUE(lift.raised);
    EXPECT_EQ(lift.overlay.getTexture(), lift.liftRaisedTexture);
    EXPECT_EQ(lift.overlay.getPosition(), lift.position - sf::Vector2f(0, 7));
    lift.object.reset();
    updateFieldMechanics(*game);
    EXPECT_FALSE(lift.raised);
    EXPECT_EQ(lift.overlay.getTexture(), game->texture(Sprite::LiftEmpty));
}

TEST_F(FrameMechanics, PlayerMarkerGlidesAndSnapsOntoItsCell)
{
    game->markerPos = pixelPosition(17, 12) + sf::Vector2f(100, 0);
    standOn(17, 12);
    const sf::Vector2f target = pixelPosition(17, 12);
    float previous = 100;
    for (int frame = 0; frame < 7; ++frame) {
        updateFieldMechanics(*game);
        const float remaining = game->markerPos.x - target.x;
        EXPECT_FLOAT_EQ(remaining, previous / 2);
        previous = remaining;
    }
    updateFieldMechanics(*game);
    EXPECT_EQ(game->markerPos, target);
    EXPECT_EQ(game->playerMarker.getPosition(), target);
}

TEST_F(FrameMechanics, EnemiesGlideAndRememberTheirHeight)
{
    game->enemies.push_back(makeEnemy(nullptr, 4, 4, false, false, false));
    Enemy& enemy = game->enemies.back();
    stepTo(enemy, 5, 4, true);
    updateFieldMechanics(*game);
    EXPECT_TRUE(enemy.prevRaised);
    EXPECT_TRUE(enemy.moving);
    for (int frame = 0; frame < 10; ++frame)
        updateFieldMechanics(*game);
    EXPECT_FALSE(enemy.moving);
    EXPECT_EQ(enemy.pos, pixelPosition(5, 4) - sf::Vector2f(0, 7));
}

} // namespace
