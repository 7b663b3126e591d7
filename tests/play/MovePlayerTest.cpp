/*
 * Tests what a player's step does to the cells it leaves and enters, to enemies in the way and to
 * the turn count. Most tests go through key presses, so the enemies' reply and the sounds are
 * included. The last one calls movePlayer directly to see its own answer.
 */
#include "play/MovePlayer.h"

#include "play/FieldMechanics.h"
#include "support/PlayField.h"
#include "view/Looks.h"
#include "world/HexDirection.h"

namespace {

constexpr Cell start{10, 10};
constexpr Cell target{11, 10};

using MovePlayer = PlayField;

TEST_F(MovePlayer, FloeCracksOnTheFirstDepartureAndBreaksOnTheSecond)
{
    play(fieldOf().set(start.col, start.row, "00b").set(target.col, target.row, "00w"));
    press(sf::Keyboard::D);
    press(sf::Keyboard::A);
    EXPECT_EQ(tile(target.col, target.row).type, CrackedFloe);
    EXPECT_EQ(sounds(), (std::vector<Effect>{Effect::Step, Effect::Crack}));
    press(sf::Keyboard::D);
    // The return to start is the second departure, which turns the cracked floe into flat water.
    press(sf::Keyboard::A);
    EXPECT_EQ(tile(target.col, target.row).type, Water);
    EXPECT_FALSE(tile(target.col, target.row).raised);
    EXPECT_FALSE(showsOverlay(tile(target.col, target.row)));
    // Water now bars the way, so this fifth press is refused and the count stays at the four moves
    // made.
    press(sf::Keyboard::D);
    EXPECT_EQ(player(), start);
    EXPECT_EQ(turns(), 4);
}

TEST_F(MovePlayer, PlateClicksWhenSteppedOnAndOff)
{
    play(fieldOf().set(start.col, start.row, "00b").set(target.col, target.row, "00n"));
    press(sf::Keyboard::D);
    press(sf::Keyboard::D);
    // Two moves give three sounds: one click for entering the plate, one for leaving it, and a
    // single step.
    EXPECT_EQ(sounds(), (std::vector<Effect>{Effect::Step, Effect::ClickButton, Effect::ClickButton}));
    EXPECT_EQ(turns(), 2);
}

TEST_F(MovePlayer, SanctuaryIsReachedOnlyByBoatAndGreetsWithTheChoir)
{
    // All but the start is water, the boat or the sanctuary, so the first D boards the boat and
    // the second sails to (12,10).
    play(fieldOf("00a").set(start.col, start.row, "00b").set(target.col, target.row, "00L").set(12, 10, "00y"));
    press(sf::Keyboard::D);
    press(sf::Keyboard::D);
    EXPECT_EQ(player(), (Cell{12, 10}));
    EXPECT_EQ(sounds(), (std::vector<Effect>{Effect::Boat, Effect::Choir}));
}

TEST_F(MovePlayer, SwordStrikesTheFirstEnemyOnTheCellAndTheOtherStillWins)
{
    play(fieldOf().set(start.col, start.row, "00b").set(target.col, target.row, "00O"));
    // The level's own land enemy comes first in the list, so the sword takes it and leaves this
    // water enemy.
    game->world.enemies.push_back(makeEnemy(target.col, target.row, false, Facing::Left, true));
    game->world.items[Sword] = true;
    press(sf::Keyboard::D);
    EXPECT_EQ(player(), target);
    ASSERT_EQ(enemyCount(), 1);
    EXPECT_TRUE(game->world.enemies.front().water);
    // The enemy left on the player's cell ends the level in the same turn.
    EXPECT_EQ(game->ui.screen, Result);
    EXPECT_EQ(sounds(), (std::vector<Effect>{Effect::Step, Effect::Fail, Effect::Kill}));
}

TEST_F(MovePlayer, RefusedWithoutTheSwordOrAcrossAOneWayExit)
{
    play(fieldOf().set(start.col, start.row, "00b").set(target.col, target.row, "00O"));
    EXPECT_FALSE(movePlayer(game->world, game->output, target, Right, findMachinery(game->world)));
    tile(start.col, start.row).type = OneWay;  // group 0: up-left and down-right only
    game->world.items[Sword] = true;
    // The sword would clear the enemy, but the one-way cell under the player still forbids leaving
    // to the right.
    EXPECT_FALSE(movePlayer(game->world, game->output, target, Right, findMachinery(game->world)));
    EXPECT_EQ(player(), start);
    EXPECT_EQ(enemyCount(), 1);
    EXPECT_EQ(turns(), 0);
    // A refusal by movePlayer itself is silent.
    EXPECT_TRUE(sounds().empty());
    // The target is still (11,10); only the direction differs, and it alone decides whether the
    // one-way cell lets the player out.
    EXPECT_TRUE(movePlayer(game->world, game->output, target, DownRight, findMachinery(game->world)));
    EXPECT_EQ(player(), target);
    EXPECT_EQ(enemyCount(), 0);
    EXPECT_EQ(turns(), 1);
}

} // namespace
