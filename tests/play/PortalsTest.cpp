/*
 * Walks the player onto a portal and checks where the player ends up, the sounds, the turns and
 * the drawn position. The cases cover several partners, no partner and a refused step.
 */
#include "draw/ScreenSprites.h"
#include "play/Portals.h"

#include "support/PlayField.h"

namespace {

constexpr Cell start{10, 10};
constexpr Cell portal{11, 10};

using Portals = PlayField;

TEST_F(Portals, OfTwoPartnersTheLaterOneInTheRowScanWins)
{
    // The scan goes row by row, so (3, 15) comes after (30, 3) although its column is smaller. A
    // scan by columns would end at (30, 3) instead.
    play(fieldOf()
             .set(start.col, start.row, "00b")
             .set(portal.col, portal.row, "01p")
             .set(30, 3, "01p")
             .set(3, 15, "11p")
             .set(30, 20, "00p"));  // another group: no partner
    press(sf::Keyboard::D);
    EXPECT_EQ(player(), (Cell{3, 15}));
    EXPECT_EQ(sounds(), std::vector<Effect>{Effect::Portal});
    EXPECT_EQ(turns(), 1);
    // Placed at once, on the raised partner's standing point.
    const sf::Vector2f point = positionOf(3, 15) - sf::Vector2f(0, 7);
    EXPECT_EQ(game->view.field.markerPos, point);
    EXPECT_EQ(figureRestingPoint(game->world, game->layout), point);
    EXPECT_EQ(figure(*game).position, point);
}

TEST_F(Portals, WithoutAPartnerThePlayerStaysOnThePortal)
{
    play(fieldOf().set(start.col, start.row, "00b").set(portal.col, portal.row, "01p").set(30, 3, "02p"));
    press(sf::Keyboard::D);
    EXPECT_EQ(player(), portal);
    EXPECT_TRUE(sounds().empty());
    EXPECT_EQ(turns(), 1);
    // This portal lies flat, so the marker is not lifted by 7 pixels as on the raised partner.
    EXPECT_EQ(game->view.field.markerPos, positionOf(portal.col, portal.row));
}

TEST_F(Portals, NoTeleportWhenTheStepOntoThePortalIsRefused)
{
    // Group 0 one-way: entered down-right, left only up-left or down-right.
    play(fieldOf()
             .set(9, 9, "00b")
             .set(start.col, start.row, "00v")
             .set(portal.col, portal.row, "00p")
             .set(5, 5, "00p"));
    press(sf::Keyboard::X);
    ASSERT_EQ(player(), start);
    press(sf::Keyboard::D);
    EXPECT_EQ(player(), start);
    // The one turn is the step down-right onto the one-way cell; the refused step adds none.
    EXPECT_EQ(turns(), 1);
    EXPECT_EQ(played(Effect::Portal), 0);
}

} // namespace
