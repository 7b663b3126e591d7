/*
 * Presses keys on a small hex field and checks where player and boat end up, how many turns count
 * and which sounds play. The Rowing tests start with the player already aboard, while the last
 * test sets up its own field without a boat.
 */
#include "play/Boats.h"

#include "support/PlayField.h"

namespace {

using Boats = PlayField;

// Ground at (10, 10), a boat at (11, 10), water to (13, 10), ground beyond.
class Rowing : public PlayField {
protected:
    void SetUp() override
    {
        PlayField::SetUp();
        play(fieldOf("00a").set(10, 10, "00b").set(11, 10, "00L").set(14, 10, "00c"));
        // Boards the boat, so each Rowing test begins at (11, 10) with one turn already counted.
        press(sf::Keyboard::D);
    }
};

TEST_F(Rowing, StepOntoABoatIsAnOrdinaryStep)
{
    EXPECT_EQ(player(), (Cell{11, 10}));
    EXPECT_EQ(turns(), 1);
    EXPECT_TRUE(sounds().empty());
}

TEST_F(Rowing, RowingBuildsANewBoatAheadAndDestroysTheOldOne)
{
    const sf::Vector2f oldPosition = positionOf(11, 10);
    press(sf::Keyboard::D);
    EXPECT_EQ(player(), (Cell{12, 10}));
    EXPECT_FALSE(tile(11, 10).object);
    ASSERT_EQ(tile(12, 10).objectType(), BoatKind);
    EXPECT_NE(objectDrawnAt(12, 10), standingPointOf(12, 10));  // still on its way from the old cell
    EXPECT_LT(objectDrawnAt(12, 10).x, positionOf(12, 10).x);
    EXPECT_GT(objectDrawnAt(12, 10).x, oldPosition.x);
    // Eight frames are enough for the new boat to finish its slide.
    for (int frame = 0; frame < 8; ++frame)
        pass();
    EXPECT_EQ(objectDrawnAt(12, 10), standingPointOf(12, 10));
    // Exactly one sound, since boarding in SetUp was silent.
    EXPECT_EQ(sounds(), std::vector<Effect>{Effect::Boat});
    EXPECT_EQ(turns(), 2);
}

TEST_F(Rowing, BoatStaysWhereThePlayerStepsAshore)
{
    press(sf::Keyboard::D);
    press(sf::Keyboard::D);
    press(sf::Keyboard::D);
    EXPECT_EQ(player(), (Cell{14, 10}));
    EXPECT_EQ(tile(13, 10).objectType(), BoatKind);
    // Boarding, two strokes to (12, 10) and (13, 10), and the step ashore make four.
    EXPECT_EQ(turns(), 4);
}

TEST_F(Rowing, RowedBoatClearsTheWaterCellsGroup)
{
    // Set to a nonzero group first, or the check for 0 could pass without the stroke clearing
    // anything.
    tile(12, 10).group = 2;
    press(sf::Keyboard::D);
    EXPECT_EQ(tile(12, 10).group, 0);
}

TEST_F(Boats, WithoutABoatWaterStopsThePlayer)
{
    play(fieldOf("00a").set(10, 10, "00b"));
    press(sf::Keyboard::D);
    EXPECT_EQ(player(), (Cell{10, 10}));
    EXPECT_EQ(turns(), 0);
}

} // namespace
