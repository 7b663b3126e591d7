/*
 * Tests laying a plank or trap on a neighbouring cell with the right button and taking it back.
 * Each test loads a field, puts items in the player's hands if needed, presses, and then compares
 * the tile, the items and the sounds. None of these actions may move the player, and the trap
 * tests also require that no turn passes.
 */
#include "play/Items.h"

#include "support/PlayField.h"

namespace {

constexpr Cell start{10, 10};
// The right-hand neighbour of start, so the D key and a press on target concern the same cell.
constexpr Cell target{11, 10};

using PlacingItems = PlayField;

TEST_F(PlacingItems, RightPressLaysThePlankIntoWaterOrElseTheTrapOntoGround)
{
    struct Case {
        const char* targetCell;
        bool plank, trap;
        int targetAfter;
        bool plankAfter, trapAfter;
        std::vector<Effect> sounds;
    };
    const Case cases[] = {
        {"00a", true, true, Plank, false, true, {Effect::Splash}},
        {"00c", true, true, TrapClosed, true, false, {Effect::TrapPlace}},
        {"10c", true, true, TrapClosed, true, false, {Effect::TrapPlace}},
        // Placing nothing is a refused move: the figure bumps.
        {"00a", false, true, Water, false, true, {Effect::Bump}},
        {"00c", true, false, Ground, true, false, {Effect::Bump}},
        {"00y", true, true, Sanctuary, true, true, {Effect::Bump}},  // a sanctuary is no water for planks
        {"00L", true, true, Water, true, true, {Effect::Bump}},      // nor is water with a boat on it
        {"00z", true, true, Ground, true, true, {Effect::Bump}},     // nor ground with a box
        {"00d", true, true, Tree, true, true, {Effect::Bump}},
    };
    for (const Case& c : cases) {
        // The player stands high here, and the trap can be laid both on flat ground ("00c") and on
        // raised ground ("10c").
        play(fieldOf().set(start.col, start.row, "10b").set(target.col, target.row, c.targetCell));
        // Both items are written for every case, false included, so a case does not depend on what
        // the one before it left.
        game->world.items[PlankItem] = c.plank;
        game->world.items[TrapItem] = c.trap;
        pressOn(target, sf::Mouse::Right);
        EXPECT_EQ(tile(target.col, target.row).type, c.targetAfter) << c.targetCell;
        // A trap keeps the height of its ground: "10c" stays raised and "00c" stays flat. A plank
        // always ends up flat.
        EXPECT_EQ(tile(target.col, target.row).raised, c.targetCell[0] == '1' && c.targetAfter != Plank);
        EXPECT_EQ(game->world.items[PlankItem], c.plankAfter) << c.targetCell;
        EXPECT_EQ(game->world.items[TrapItem], c.trapAfter) << c.targetCell;
        EXPECT_EQ(sounds(), c.sounds) << c.targetCell;
        EXPECT_EQ(player(), start);
        EXPECT_EQ(turns(), 0);
    }
}

TEST_F(PlacingItems, LaidTrapIsSetThenTakenAgain)
{
    play(fieldOf().set(start.col, start.row, "00b"));
    game->world.items[TrapItem] = true;
    pressOn(target, sf::Mouse::Right);
    // The trap is laid closed. The first plain press opens it, and the second takes it up, which
    // leaves ground and returns the item.
    pressOn(target);
    EXPECT_EQ(tile(target.col, target.row).type, TrapOpen);
    pressOn(target);
    EXPECT_EQ(tile(target.col, target.row).type, Ground);
    EXPECT_TRUE(game->world.items[TrapItem]);
    // This list is not in the order of play: TrapPlace belongs to the first press, yet it stands
    // last.
    EXPECT_EQ(sounds(), (std::vector<Effect>{Effect::Equip, Effect::TrapSet, Effect::TrapPlace}));
    EXPECT_EQ(turns(), 0);
}

TEST_F(PlacingItems, LaidPlankIsABridgeAndCanBeTakenUpAgain)
{
    // The first D takes up the plank, leaving water and the item in hand, which is just what the
    // right press needs to lay it again.
    play(fieldOf().set(start.col, start.row, "00b").set(target.col, target.row, "00k").set(12, 10, "00a"));
    press(sf::Keyboard::D);
    ASSERT_EQ(tile(target.col, target.row).type, Water);
    ASSERT_TRUE(game->world.items[PlankItem]);
    pressOn(target, sf::Mouse::Right);
    EXPECT_EQ(tile(target.col, target.row).type, Plank);
    // The plank lies in water: it is picked up, not walked on.
    press(sf::Keyboard::D);
    EXPECT_EQ(player(), start);
    EXPECT_TRUE(game->world.items[PlankItem]);
}

} // namespace
