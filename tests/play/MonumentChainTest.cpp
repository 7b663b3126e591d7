/*
 * Tests that pushing one monument moves the others of its group the same way. Each test places the
 * player beside a monument, presses a key once and reads the objects on the field afterwards. The
 * pushed monument decides whether a chain starts at all; after that each of the others moves or
 * stays according to its own surroundings.
 */
#include "play/MonumentChain.h"

#include "support/PlayField.h"

namespace {

// Monuments of group 0 all over the field, one of group 1, and a box that
// holds a group-0 monument.
LevelBytes monumentField()
{
    return fieldOf()
        .set(5, 5, "00D")
        .set(6, 5, "00D")     // right behind the first: moves only if the one ahead went first
        .set(1, 7, "00D")     // column 1
        .set(7, 1, "00D")     // row 1
        .set(7, 22, "00D")
        .set(33, 3, "00D")    // cannot go further right
        .set(20, 15, "01D")   // another group
        .set(8, 14, "00E");
}

using MonumentChain = PlayField;

TEST_F(MonumentChain, PushRightMovesTheGroupAheadFirstAndSkipsColumnOne)
{
    // The pushed monument is in group 0, so the group-1 monument at (20,15) has to stay.
    play(monumentField().set(10, 10, "00b").set(11, 10, "00D"));
    press(sf::Keyboard::D);
    EXPECT_EQ(player(), (Cell{11, 10}));
    EXPECT_EQ(turns(), 1);
    // Most moves are checked at both ends, the cell reached and the cell left. The box at (8,14)
    // gives its monument out to (9,14) and stays behind as a plain box.
    const struct {
        Cell cell;
        int kind;
    } expected[] = {
        {{12, 10}, MonumentKind}, {{11, 10}, NoObject},
        {{7, 5}, MonumentKind},   {{6, 5}, MonumentKind}, {{5, 5}, NoObject},
        {{1, 7}, MonumentKind},   {{2, 7}, NoObject},
        {{8, 1}, MonumentKind},   {{7, 1}, NoObject},
        {{8, 22}, MonumentKind},  {{33, 3}, MonumentKind},
        {{20, 15}, MonumentKind}, {{21, 15}, NoObject},
        {{8, 14}, BoxKind},       {{9, 14}, MonumentKind},
    };
    for (const auto& e : expected)
        EXPECT_EQ(objectKind(e.cell), e.kind) << cellText(e.cell);
}

TEST_F(MonumentChain, PushLeftScansRowsUpwardAndSkipsRowOne)
{
    play(monumentField().set(12, 10, "00b").set(11, 10, "00D"));
    press(sf::Keyboard::A);
    EXPECT_EQ(player(), (Cell{11, 10}));
    // Here (5,5) has to leave before (6,5) can follow. The monument at (33,3), stuck when pushed
    // right, now goes to (32,3), while (7,1) stays because of its row.
    const struct {
        Cell cell;
        int kind;
    } expected[] = {
        {{10, 10}, MonumentKind}, {{11, 10}, NoObject},
        {{4, 5}, MonumentKind},   {{5, 5}, MonumentKind}, {{6, 5}, NoObject},
        {{1, 7}, MonumentKind},   // clamped onto itself: stays
        {{7, 1}, MonumentKind},   {{6, 1}, NoObject},
        {{6, 22}, MonumentKind},  {{7, 22}, NoObject},
        {{32, 3}, MonumentKind},
        {{20, 15}, MonumentKind},
        {{7, 14}, MonumentKind},  {{8, 14}, BoxKind},
    };
    for (const auto& e : expected)
        EXPECT_EQ(objectKind(e.cell), e.kind) << cellText(e.cell);
}

TEST_F(MonumentChain, BlockedMonumentStaysAndTheOthersStillMove)
{
    // The tree at (6,5) stops only the monument at (5,5); the one at (5,8) has free ground and
    // reaches (6,8).
    play(fieldOf().set(10, 10, "00b").set(11, 10, "00D").set(5, 5, "00D").set(6, 5, "00d").set(5, 8, "00D"));
    press(sf::Keyboard::D);
    EXPECT_EQ(objectKind({5, 5}), MonumentKind);
    EXPECT_EQ(objectKind({6, 8}), MonumentKind);
    EXPECT_EQ(player(), (Cell{11, 10}));
}

TEST_F(MonumentChain, MonumentTakenByABoxStartsNoChain)
{
    // The monument is pushed from a high cell onto a box on low ground and ends up inside it. The
    // push succeeds, yet (5,5) must not follow.
    play(fieldOf().set(10, 10, "10b").set(11, 10, "10D").set(12, 10, "00z").set(5, 5, "00D"));
    press(sf::Keyboard::D);
    EXPECT_EQ(objectKind({12, 10}), BoxWithMonument);
    EXPECT_EQ(objectKind({5, 5}), MonumentKind);
    EXPECT_EQ(objectKind({6, 5}), NoObject);
}

TEST_F(MonumentChain, RefusedPushMovesNoMonument)
{
    // Water behind the pushed monument refuses the push, so neither the group nor the turn count
    // may change.
    play(fieldOf().set(10, 10, "00b").set(11, 10, "00D").set(12, 10, "00a").set(5, 5, "00D"));
    press(sf::Keyboard::D);
    EXPECT_EQ(objectKind({11, 10}), MonumentKind);
    EXPECT_EQ(objectKind({5, 5}), MonumentKind);
    EXPECT_EQ(turns(), 0);
}

} // namespace
