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
    const sf::Vector2f oldPosition = tile(11, 10).position;
    press(sf::Keyboard::D);
    EXPECT_EQ(player(), (Cell{12, 10}));
    EXPECT_EQ(tile(11, 10).object, nullptr);
    ASSERT_EQ(tile(12, 10).objectType(), BoatKind);
    EXPECT_EQ(tile(12, 10).object->target, tile(12, 10).standingPoint());
    EXPECT_NE(tile(12, 10).object->pos, tile(12, 10).standingPoint());  // still on its way from the old cell
    EXPECT_LT(tile(12, 10).object->pos.x, tile(12, 10).position.x);
    EXPECT_GT(tile(12, 10).object->pos.x, oldPosition.x);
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
    EXPECT_EQ(turns(), 4);
}

TEST_F(Rowing, RowedBoatClearsTheWaterCellsGroup)
{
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
