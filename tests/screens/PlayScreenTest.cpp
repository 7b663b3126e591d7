#include "draw/ScreenSprites.h"
#include "screens/PlayScreen.h"

#include "base/LayoutScale.h"
#include "support/FieldCorners.h"
#include "support/OnDisplay.h"
#include "support/PlayField.h"
#include "world/HexDirection.h"

namespace {

using PlayScreen = PlayField;

struct KeyCase {
    sf::Keyboard::Key key;
    int direction;
};

// W E A D Y X around S on a German keyboard.
const KeyCase keyCases[] = {
    {sf::Keyboard::W, UpLeft},    {sf::Keyboard::E, UpRight}, {sf::Keyboard::D, Right},
    {sf::Keyboard::X, DownRight}, {sf::Keyboard::Y, DownLeft}, {sf::Keyboard::A, Left},
};

TEST_F(PlayScreen, EachKeyStepsToItsNeighbourOnEvenAndOddRows)
{
    for (const Cell start : {Cell{10, 10}, Cell{10, 11}}) {
        for (const KeyCase& c : keyCases) {
            play(fieldOf().set(start.col, start.row, "00b"));
            press(c.key);
            EXPECT_EQ(player(), neighbour(start.col, start.row, c.direction))
                << "key " << c.key << " from " << cellText(start);
            EXPECT_EQ(turns(), 1);
        }
    }
}

TEST_F(PlayScreen, OtherKeysAskForNothing)
{
    play(fieldOf().set(10, 10, "00b"));
    for (sf::Keyboard::Key key : {sf::Keyboard::S, sf::Keyboard::Z, sf::Keyboard::Q, sf::Keyboard::Right})
        press(key);
    EXPECT_EQ(player(), (Cell{10, 10}));
    EXPECT_EQ(turns(), 0);
}

TEST_F(PlayScreen, KeysAreClampedToTheInnerField)
{
    struct Case {
        Cell start;
        sf::Keyboard::Key key;
        Cell expected;
    };
    const Case cases[] = {
        {{1, 10}, sf::Keyboard::A, {1, 10}},    // column 1: A targets the player's own cell
        {{10, 1}, sf::Keyboard::E, {11, 1}},    // row 1: up-right becomes right
        {{10, 1}, sf::Keyboard::W, {10, 1}},    // row 1: up-left becomes the own cell
        {{10, 22}, sf::Keyboard::Y, {9, 22}},   // row 22: down-left becomes left
        {{10, 22}, sf::Keyboard::X, {10, 22}},  // row 22: down-right becomes the own cell
        {{33, 10}, sf::Keyboard::D, {33, 10}},
    };
    for (const Case& c : cases) {
        play(fieldOf().set(c.start.col, c.start.row, "00b"));
        press(c.key);
        EXPECT_EQ(player(), c.expected) << "key " << c.key << " from " << cellText(c.start);
        EXPECT_EQ(turns(), c.expected == c.start ? 0 : 1);
    }
}

TEST_F(PlayScreen, LeftAndMiddleButtonsStepOntoTheCellPressed)
{
    for (sf::Mouse::Button button : {sf::Mouse::Left, sf::Mouse::Middle, sf::Mouse::XButton1}) {
        for (int direction = UpLeft; direction <= Left; ++direction) {
            play(fieldOf().set(10, 11, "00b"));
            const Cell target = neighbour(10, 11, direction);
            pressOn(target, button);
            EXPECT_EQ(player(), target) << "button " << button << " direction " << direction;
            EXPECT_EQ(turns(), 1);
        }
    }
}

TEST_F(PlayScreen, PressOnTheOwnCellOrFurtherAwayDoesNothing)
{
    play(fieldOf().set(10, 10, "00b"));
    for (Cell cell : {Cell{10, 10}, Cell{12, 10}, Cell{10, 8}, Cell{20, 20}})
        pressOn(cell);
    EXPECT_EQ(player(), (Cell{10, 10}));
    EXPECT_EQ(turns(), 0);
}

TEST_F(PlayScreen, NothingHappensWhileThePointerIsOutsideTheField)
{
    play(fieldOf().set(10, 10, "00b"));
    const sf::Vector2i onRightNeighbour = pointOn({11, 10});
    passAt(30, onRightNeighbour.y, scripted::mousePress(30, onRightNeighbour.y));
    passAt(30, onRightNeighbour.y, scripted::keyPress(sf::Keyboard::D));
    passAt(onRightNeighbour.x, 100, scripted::keyPress(sf::Keyboard::D));
    EXPECT_EQ(player(), (Cell{10, 10}));
    EXPECT_EQ(turns(), 0);
    EXPECT_TRUE(sounds().empty());
}

TEST_F(PlayScreen, HoverFollowsThePointerToTheStandingPoint)
{
    play(fieldOf().set(10, 10, "00b").set(4, 5, "10c"));
    const sf::Vector2i point = pointOn({4, 5});
    passAt(point.x, point.y);
    EXPECT_EQ(game->view.field.hoverPoint, positionOf(4, 5) - sf::Vector2f(0, 7));
    passAt(30, 30);
    EXPECT_EQ(game->view.field.hoverPoint, positionOf(4, 5) - sf::Vector2f(0, 7));
}

TEST_F(PlayScreen, RefusedRequestStillTurnsTheFigure)
{
    play(fieldOf().set(10, 10, "00b").set(9, 10, "10c").set(11, 10, "10c"));
    press(sf::Keyboard::A);
    EXPECT_TRUE(figure(*game).mirrored);
    press(sf::Keyboard::D);
    EXPECT_FALSE(figure(*game).mirrored);
    press(sf::Keyboard::Y);
    EXPECT_TRUE(figure(*game).mirrored);
    EXPECT_EQ(player(), (Cell{9, 11}));
    EXPECT_EQ(turns(), 1);  // only the step down-left onto plain ground
    // Mirrored about its own middle, so the figure stays on its cell.
    const PlacedSprite drawn = figure(*game);
    EXPECT_EQ(placedTransform(drawn, game->layout).transformPoint(0, 0), drawn.position + sf::Vector2f(game->layout.tileWidth, 0));
}

TEST_F(PlayScreen, RaisedTargetNeedsThePlayerToStandHigh)
{
    play(fieldOf().set(10, 10, "10b").set(11, 10, "10c").set(9, 10, "00c").set(8, 10, "10c"));
    press(sf::Keyboard::D);
    EXPECT_EQ(player(), (Cell{11, 10}));
    press(sf::Keyboard::A);
    press(sf::Keyboard::A);
    EXPECT_EQ(player(), (Cell{9, 10}));  // down is fine, up again is not
    press(sf::Keyboard::A);
    EXPECT_EQ(player(), (Cell{9, 10}));
    EXPECT_EQ(turns(), 3);
}

TEST_F(PlayScreen, EnemyOnTheTargetStopsTheRequestUnlessTheSwordIsHeld)
{
    play(fieldOf().set(10, 10, "00b").set(11, 10, "00O"));
    game->world.items[TrapItem] = true;
    press(sf::Keyboard::D);
    pressOn({11, 10}, sf::Mouse::Right);
    EXPECT_EQ(player(), (Cell{10, 10}));
    EXPECT_EQ(tile(11, 10).type, Ground);
    EXPECT_EQ(enemyCount(), 1);
    EXPECT_EQ(turns(), 0);
    game->world.items[Sword] = true;
    press(sf::Keyboard::D);
    EXPECT_EQ(player(), (Cell{11, 10}));
    EXPECT_EQ(enemyCount(), 0);
    // The two refused requests bumped.
    EXPECT_EQ(sounds(), (std::vector<Effect>{Effect::Step, Effect::Kill, Effect::Bump, Effect::Bump}));
    EXPECT_EQ(turns(), 1);
}

TEST_F(PlayScreen, RestartReloadsTheLevelAndStaysInPlay)
{
    play(fieldOf().set(10, 10, "00b").set(11, 10, "00g"));
    press(sf::Keyboard::D);
    press(sf::Keyboard::D);
    ASSERT_EQ(player(), (Cell{11, 10}));
    clickOn(game->ui.buttons[RestartButton]);
    EXPECT_EQ(game->ui.screen, Play);
    EXPECT_EQ(player(), (Cell{10, 10}));
    EXPECT_EQ(tile(11, 10).type, AxePickup);
    EXPECT_FALSE(game->world.items[Axe]);
    EXPECT_EQ(game->world.spawnCounter, 0);
    EXPECT_EQ(played(Effect::Click), 1);
}

TEST_F(PlayScreen, MenuReloadsTheLevelUnderTheMainMenu)
{
    play(fieldOf().set(10, 10, "00b").set(11, 10, "00g"));
    press(sf::Keyboard::D);
    clickOn(game->ui.buttons[MenuButton], sf::Mouse::Right);
    EXPECT_EQ(game->ui.screen, MainMenu);
    EXPECT_EQ(tile(11, 10).type, AxePickup);
    EXPECT_FALSE(game->world.items[Axe]);
}

TEST_F(PlayScreen, ButtonsAnswerOnlyToAPressOnThem)
{
    play(fieldOf().set(10, 10, "00b"));
    const sf::Vector2i menu = centreOf(game->ui.buttons[MenuButton]);
    passAt(menu.x, menu.y, scripted::mouseRelease(menu.x, menu.y));
    passAt(menu.x, menu.y, scripted::keyPress(sf::Keyboard::D));
    pressOn({11, 10});
    EXPECT_EQ(game->ui.screen, Play);
    EXPECT_EQ(played(Effect::Click), 0);
}

using Desktop2560x1440PlayScreen = OnDisplay<PlayField>;

// Below the grid is outside the field area, on this screen as on any other.
TEST_F(Desktop2560x1440PlayScreen, BelowTheGridPressesAndKeysDoNothing)
{
    play(fieldOf().set(17, 22, "00b"));
    const sf::Vector2f hover = game->view.field.hoverPoint;
    clickAt(1000, 1240);
    passAt(1000, 1240, scripted::keyPress(sf::Keyboard::D));
    EXPECT_EQ(game->view.field.hoverPoint, hover);
    EXPECT_EQ(player(), (Cell{17, 22}));
    restPointerOnField();
    press(sf::Keyboard::D);
    EXPECT_EQ(player(), (Cell{18, 22}));
}

// A press is not clamped like a key: one on the outer ring, or that picks
// no neighbour, asks for nothing, while the key toward it still clamps.
TEST_F(Desktop2560x1440PlayScreen, PressesNearTheBorderRingAskForNothing)
{
    struct Case {
        Cell player;
        sf::Vector2i point;  // near the top left of the screen, over the ring
        sf::Keyboard::Key key;
        Cell afterKey;
    };
    const Case cases[] = {
        {{2, 11}, {61, 640}, sf::Keyboard::A, {1, 11}},
        {{10, 2}, {pointOn({10, 0}).x, 121}, sf::Keyboard::W, {9, 1}},
        {{10, 1}, {pointOn({10, 0}).x, 121}, sf::Keyboard::W, {10, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(cellText(c.player));
        play(fieldOf().set(c.player.col, c.player.row, "00b"));
        clickAt(c.point.x, c.point.y);
        clickAt(c.point.x, c.point.y, sf::Mouse::Right);
        EXPECT_EQ(player(), c.player);
        EXPECT_EQ(turns(), 0);
        restPointerOnField();
        press(c.key);
        EXPECT_EQ(player(), c.afterKey);
    }
}

using Desktop1280x720PlayScreen = OnDisplay<PlayField>;

// On a small screen the field area shrinks with the grid, so every inner
// cell can still be clicked.
TEST_F(Desktop1280x720PlayScreen, ThePlayerCanBeClickedIntoEachInnerCorner)
{
    for (const CornerPoint& corner : innerCornersAt1280x720) {
        SCOPED_TRACE(cellText(corner.cell));
        const Cell start{corner.cell.col == 1 ? 2 : 32, corner.cell.row};
        play(fieldOf().set(start.col, start.row, "00b"));
        clickAt(corner.point.x, corner.point.y);
        EXPECT_EQ(player(), corner.cell);
        EXPECT_EQ(turns(), 1);
    }
}

} // namespace
