/*
 * Loads small fields, asks for single steps, mostly to the right from (10, 10), and checks where
 * the player ends, how many enemy turns ran, what the cells hold and which sounds played. Cells
 * are written as height, group and content, so "10b" is the player on raised ground. Tables cover
 * the terrains and the objects, and separate tests cover heights, one-ways and gates. Held items
 * and some mixes of terrain and object are written straight into the loaded world, so they must
 * come after play() and before the key press.
 */
#include "play/StepRequest.h"

#include "support/PlayField.h"

#include <vector>

namespace {

constexpr Cell start{10, 10};
constexpr Cell target{11, 10};   // to the right of the start
// Where a pushed object goes, and where a spring on the target throws the player.
constexpr Cell beyond{12, 10};

// Shared setup for the step tests: playToward() runs one whole case up to the key press, and
// held() reads back the items afterwards.
class StepRequest : public PlayField {
protected:
    // The player on plain ground, stepping right; a bare sphere far away keeps
    // the goal from being won.
    void playToward(const std::string& targetCell, const std::vector<Item>& held = {})
    {
        play(fieldOf()
                 .set(start.col, start.row, "00b")
                 .set(target.col, target.row, targetCell)
                 .set(20, 20, "00B"));
        // Handed over after loading, since the level text has no place for them here.
        for (Item item : held)
            game->world.items[item] = true;
        press(sf::Keyboard::D);
    }

    // Lists the items in the order of their numbers. The comparison with heldAfter is ordered too,
    // so expected lists must follow the same order, as {Pickaxe, Shovel} does.
    std::vector<Item> held() const
    {
        std::vector<Item> items;
        for (int i = 0; i < itemCount; ++i)
            if (game->world.items[i])
                items.push_back(static_cast<Item>(i));
        return items;
    }
};

// One row of the step table. ends also fixes the expected turns: start means none, another cell
// means one. targetAfter is the terrain after the step, which can change even though the player
// stays.
struct StepCase {
    const char* name;
    const char* targetCell;
    std::vector<Item> held;
    Cell ends;
    int targetAfter;
    std::vector<Effect> sounds;
    std::vector<Item> heldAfter;
};

// Every terrain the files can hold, stepped toward from plain ground by a
// player standing low. Where the player ends up, one enemy turn has run;
// where the player stays, none; where nothing changed, the figure bumped.
const std::vector<StepCase> stepCases = {
    {"water without a boat", "00a", {}, start, Water, {Effect::Bump}, {}},
    {"water with a boat", "00L", {}, target, Water, {}, {}},
    {"sanctuary without a boat", "00y", {}, start, Sanctuary, {Effect::Bump}, {}},
    {"ground", "00c", {}, target, Ground, {Effect::Step}, {}},
    {"tree without the axe", "00d", {Pickaxe, Shovel}, start, Tree, {Effect::Bump}, {Pickaxe, Shovel}},
    {"tree with the axe", "00d", {Axe}, start, Ground, {Effect::Tree}, {Axe}},
    {"rock without the pickaxe", "00e", {Axe}, start, Rock, {Effect::Bump}, {Axe}},
    {"rock with the pickaxe", "00e", {Pickaxe}, start, Ground, {Effect::Stone}, {Pickaxe}},
    {"mound without the shovel", "00f", {Axe}, start, Mound, {Effect::Bump}, {Axe}},
    {"mound with the shovel", "00f", {Shovel}, start, Ground, {Effect::Shovel}, {Shovel}},
    {"axe lying there", "00g", {}, start, Ground, {Effect::Equip}, {Axe}},
    {"pickaxe lying there", "00h", {}, start, Ground, {Effect::Equip}, {Pickaxe}},
    {"shovel lying there", "00i", {}, start, Ground, {Effect::Equip}, {Shovel}},
    {"sword lying there", "00j", {}, start, Ground, {Effect::Equip}, {Sword}},
    {"axe lying there, one held", "00g", {Axe}, start, Ground, {Effect::Equip}, {Axe}},
    {"plank", "00k", {}, start, Water, {Effect::Equip}, {PlankItem}},
    {"plank, one held", "00k", {PlankItem}, start, Plank, {Effect::Bump}, {PlankItem}},
    {"closed trap", "00l", {}, start, TrapOpen, {Effect::TrapSet}, {}},
    {"set trap", "00m", {}, start, Ground, {Effect::Equip}, {TrapItem}},
    {"set trap, one held", "00m", {TrapItem}, start, TrapClosed, {Effect::TrapSet}, {TrapItem}},
    {"pressure plate", "00n", {}, target, PressurePlate, {Effect::ClickButton}, {}},
    {"goal while a sphere is left", "00o", {}, start, Goal, {Effect::Bump}, {}},
    {"portal without a partner", "00p", {}, target, Portal, {}, {}},
    {"spring", "00q", {}, beyond, Spring, {Effect::Step, Effect::Spring}, {}},
    {"lift", "00r", {}, target, Lift, {}, {}},
    {"closed gate", "00s", {}, start, GateClosed, {Effect::Bump}, {}},
    {"receptacle", "00t", {}, start, Receptacle, {Effect::Bump}, {}},
    {"painter", "00u", {}, target, Painter, {}, {}},
    {"one-way across its axis", "00v", {}, start, OneWay, {Effect::Bump}, {}},
    {"one-way along its axis", "02v", {}, target, OneWay, {Effect::Step}, {}},
    {"floe", "00w", {}, target, Floe, {}, {}},
    {"cracked floe", "00x", {}, target, CrackedFloe, {}, {}},
};

TEST_F(StepRequest, EveryTerrainOfTheStepTable)
{
    for (const StepCase& c : stepCases) {
        playToward(c.targetCell, c.held);
        EXPECT_EQ(player(), c.ends) << c.name;
        // Cutting, digging and picking up leave the player on the start and cost no turn. "tree
        // with the axe" ends with Ground on the target and a turn count of 0.
        EXPECT_EQ(turns(), c.ends == start ? 0 : 1) << c.name;
        EXPECT_EQ(at(target).type, c.targetAfter) << c.name;
        EXPECT_EQ(sounds(), c.sounds) << c.name;
        // Tools are not used up: the axe that cut the tree is still held. A second plank or trap
        // is not picked up, so the list stays as it was.
        EXPECT_EQ(held(), c.heldAfter) << c.name;
    }
}

TEST_F(StepRequest, NoTerrainAndUnknownCodesStopThePlayer)
{
    // The cast gives the list a single element type, without which the loop over it would not
    // compile.
    for (int code : {static_cast<int>(None), 26, 99}) {
        play(fieldOf().set(start.col, start.row, "00b"));
        // Written straight into the loaded tile, past the letters of the level text.
        at(target).type = code;
        press(sf::Keyboard::D);
        EXPECT_EQ(player(), start) << code;
        EXPECT_EQ(turns(), 0) << code;
        EXPECT_EQ(sounds(), std::vector<Effect>{Effect::Bump}) << code;
    }
}

TEST_F(StepRequest, ToolsWorkOnlyAtEqualHeight)
{
    struct Case {
        const char* startCell;
        const char* treeCell;
        bool cuts;
    };
    // Equal height is what counts, not low ground: the axe cuts from raised to raised as well as
    // from low to low.
    const Case cases[] = {
        {"00b", "00d", true},
        {"10b", "10d", true},
        {"10b", "00d", false},  // from high up, not on a tree below
        {"00b", "10d", false},  // a low player never reaches a raised tree
    };
    for (const Case& c : cases) {
        play(fieldOf().set(start.col, start.row, c.startCell).set(target.col, target.row, c.treeCell));
        game->world.items[Axe] = true;
        press(sf::Keyboard::D);
        EXPECT_EQ(at(target).type, c.cuts ? Ground : Tree) << c.startCell << " " << c.treeCell;
        // Cutting changes the terrain and leaves the height alone, so a raised tree becomes raised
        // ground.
        EXPECT_EQ(at(target).raised, c.treeCell[0] == '1');
        EXPECT_EQ(player(), start);
    }
}

TEST_F(StepRequest, PlayerOnAPlainBoxCannotCutATreeBelow)
{
    // The first step goes from raised ground onto a box in a low cell. The box lifts the player
    // above the tree beyond, which stands on low ground.
    play(fieldOf()
             .set(start.col, start.row, "10b")
             .set(target.col, target.row, "00z")
             .set(beyond.col, beyond.row, "00d"));
    game->world.items[Axe] = true;
    press(sf::Keyboard::D);
    // Without this position the second press would prove nothing, so the test ends here if the
    // climb failed.
    ASSERT_EQ(player(), target);
    press(sf::Keyboard::D);
    EXPECT_EQ(at(beyond).type, Tree);
}

// A box on a mound below: from high up it is climbed onto (or its load
// pushed on), dug or not.
TEST_F(StepRequest, HighPlayerClimbsOntoABoxOnAMoundBelow)
{
    for (bool shovel : {false, true}) {
        play(fieldOf().set(start.col, start.row, "10b").set(target.col, target.row, "00f"));
        // The level text gives the mound, and the box is then put on top of it by hand.
        at(target).object = makePlainObject(BoxKind, 0);
        game->world.items[Shovel] = shovel;
        press(sf::Keyboard::D);
        EXPECT_EQ(player(), target) << shovel;
        EXPECT_EQ(objectKind(target), BoxKind);
        // Holds with the shovel too: for a high player climbing comes before digging.
        EXPECT_EQ(at(target).type, Mound);
        EXPECT_EQ(turns(), 1);
    }
}

TEST_F(StepRequest, HighPlayerPushesTheLoadOffABoxOnAMound)
{
    play(fieldOf().set(start.col, start.row, "10b").set(target.col, target.row, "00f"));
    GameObject box = makePlainObject(BoxKind, 0);
    // The sphere is loaded onto the box before the box is assigned to the tile. The assert keeps a
    // refused load from turning this into the case of a plain box.
    ASSERT_TRUE(hold(box, makePlainObject(SphereKind, 0)));
    at(target).object = box;
    press(sf::Keyboard::D);
    EXPECT_EQ(player(), target);
    EXPECT_EQ(objectKind(target), BoxKind);
    // One press does both: the sphere moves on to the next cell, and the player stands on the box
    // it left behind.
    EXPECT_EQ(objectKind(beyond), SphereKind);
}

TEST_F(StepRequest, LowPlayerOnlyDigsAMoundWithABox)
{
    // The same mound and box as for the high player, but from low ground the shovel is what takes
    // effect.
    play(fieldOf().set(start.col, start.row, "00b").set(target.col, target.row, "00f"));
    at(target).object = makePlainObject(BoxKind, 0);
    game->world.items[Shovel] = true;
    press(sf::Keyboard::D);
    EXPECT_EQ(at(target).type, Ground);
    // Only the mound goes. The box is neither pushed nor removed by that press, and no turn runs.
    EXPECT_EQ(objectKind(target), BoxKind);
    EXPECT_EQ(player(), start);
    EXPECT_EQ(turns(), 0);
}

TEST_F(StepRequest, OneWayIsEnteredAcrossItsAxisOnlyByDroppingOntoIt)
{
    // Group 0 runs from up-left to down-right, so a step to the right goes across it. From raised
    // ground onto a low one-way it is a drop and allowed.
    play(fieldOf().set(start.col, start.row, "10b").set(target.col, target.row, "00v"));
    press(sf::Keyboard::D);
    EXPECT_EQ(player(), target);
    EXPECT_EQ(sounds(), std::vector<Effect>{Effect::Step});
    // With both cells raised there is no drop left, and the same step is refused.
    play(fieldOf().set(start.col, start.row, "10b").set(target.col, target.row, "10v"));
    press(sf::Keyboard::D);
    EXPECT_EQ(player(), start);
}

TEST_F(StepRequest, OneWayIsLeftOnlyAlongItsAxis)
{
    // Group 0: up-left and down-right. Entered down-right from (9, 9).
    play(fieldOf().set(9, 9, "00b").set(start.col, start.row, "00v"));
    press(sf::Keyboard::X);
    ASSERT_EQ(player(), start);
    // These four keys are the directions off the axis of group 0. Only W and X run along it.
    for (sf::Keyboard::Key across : {sf::Keyboard::D, sf::Keyboard::A, sf::Keyboard::E, sf::Keyboard::Y})
        press(across);
    EXPECT_EQ(player(), start);
    // The one turn is the entry; the four refused keys added none.
    EXPECT_EQ(turns(), 1);
    press(sf::Keyboard::X);
    // Down-right keeps the column when leaving an even row and adds one when leaving an odd row,
    // hence (9, 9) to (10, 10) to (10, 11).
    EXPECT_EQ(player(), (Cell{10, 11}));
    EXPECT_EQ(turns(), 2);
}

// Fixture for stepping from a pressure plate onto an open gate. The group of the plate under the
// player is all that differs between its tests.
class OpenGate : public StepRequest {
protected:
    // The player steps onto a plate of the given group at (10, 10); the gate
    // of group 0 at (11, 10) is held open by the box on a plate of group 0.
    void stepOntoPlateOfGroup(char group)
    {
        play(fieldOf()
                 .set(9, 10, "00b")
                 .set(start.col, start.row, std::string("0") + group + "n")
                 .set(target.col, target.row, "00s")
                 .set(5, 5, "00F"));
        press(sf::Keyboard::D);
        ASSERT_EQ(player(), start);
        // The gate must be open before the second press, or a refusal could come from a closed
        // gate instead of the plate.
        ASSERT_EQ(at(target).type, GateOpen);
        // The step under test, off the plate and onto the gate.
        press(sf::Keyboard::D);
    }
};

TEST_F(OpenGate, StepOffThePlateOntoItsOwnGateIsRefused)
{
    stepOntoPlateOfGroup('0');
    EXPECT_EQ(player(), start);
    // Only the step onto the plate counted, although the box elsewhere still weighs on a plate of
    // the gate's group.
    EXPECT_EQ(turns(), 1);
}

TEST_F(OpenGate, GateOfAnotherGroupIsEntered)
{
    stepOntoPlateOfGroup('1');
    EXPECT_EQ(player(), target);
    EXPECT_EQ(turns(), 2);
    // One click comes with stepping onto the plate, the other with leaving it for the gate.
    EXPECT_EQ(sounds(), (std::vector<Effect>{Effect::ClickButton, Effect::ClickButton}));
}

// One row of the object rules. high is the height of the start, targetRaised that of the target
// and the cell beyond. The last two fields say what each of those cells holds afterwards, so a
// push shows as a kind that moved from one to the other.
struct ObjectCase {
    bool high;
    bool targetRaised;
    char letter;
    Cell ends;
    int targetKindAfter;
    int beyondKindAfter;
};

// The object rules, low and high. The cell beyond the target is ground at
// the target's height. Every case that ends elsewhere ran one enemy turn.
const ObjectCase objectCases[] = {
    {false, false, 'c', target, NoObject, NoObject},
    {false, false, 'z', target, NoObject, BoxKind},
    {false, false, 'B', target, NoObject, SphereKind},
    {false, false, 'D', target, NoObject, MonumentKind},
    {false, false, 'A', start, BoxWithBox, NoObject},
    {false, false, 'C', start, BoxWithSphere, NoObject},
    {false, false, 'E', start, BoxWithMonument, NoObject},
    {false, false, 'M', start, SpawnerKind, NoObject},
    {true, false, 'c', target, NoObject, NoObject},
    {true, false, 'z', target, BoxKind, NoObject},  // climbs onto the box
    {true, false, 'B', start, SphereKind, NoObject},
    {true, false, 'D', start, MonumentKind, NoObject},
    {true, false, 'A', target, BoxKind, BoxKind},
    {true, false, 'C', target, BoxKind, SphereKind},
    {true, false, 'E', target, BoxKind, MonumentKind},
    {true, false, 'M', start, SpawnerKind, NoObject},
    {true, true, 'c', target, NoObject, NoObject},
    {true, true, 'z', target, NoObject, BoxKind},
    {true, true, 'B', target, NoObject, SphereKind},
    {true, true, 'D', target, NoObject, MonumentKind},
    {true, true, 'C', target, BoxKind, SphereKind},
};

TEST_F(StepRequest, ObjectRulesForAPlayerStandingLowAndHigh)
{
    for (const ObjectCase& c : objectCases) {
        const std::string height = c.targetRaised ? "1" : "0";
        // For {true, false, 'A'} the cells are "10b", "00A" and "00c". The upper box is pushed on
        // to the cell beyond, and the player ends on the lower one. From "00b" the same target is
        // refused.
        play(fieldOf()
                 .set(start.col, start.row, c.high ? "10b" : "00b")
                 .set(target.col, target.row, height + "0" + c.letter)
                 .set(beyond.col, beyond.row, height + "0c"));
        press(sf::Keyboard::D);
        const std::string name =
            std::string(c.high ? "high" : "low") + (c.targetRaised ? " raised " : " flat ") + c.letter;
        EXPECT_EQ(player(), c.ends) << name;
        // A refused push costs no turn.
        EXPECT_EQ(turns(), c.ends == start ? 0 : 1) << name;
        EXPECT_EQ(objectKind(target), c.targetKindAfter) << name;
        EXPECT_EQ(objectKind(beyond), c.beyondKindAfter) << name;
    }
}

TEST_F(StepRequest, BoatOnGroundIsNeitherPushedNorEntered)
{
    play(fieldOf().set(start.col, start.row, "00b"));
    // Placed by hand, because the letter 'L' would bring water along with the boat.
    at(target).object = makePlainObject(BoatKind, 0);
    press(sf::Keyboard::D);
    EXPECT_EQ(player(), start);
    EXPECT_EQ(objectKind(target), BoatKind);
    EXPECT_EQ(turns(), 0);
}

TEST_F(StepRequest, StandingOnAPlainBoxCountsAsHigh)
{
    // From raised ground onto a box in a low cell, then on to raised ground. The last step is open
    // only to a player who counts as high, as low ground never leads up.
    play(fieldOf()
             .set(start.col, start.row, "10b")
             .set(target.col, target.row, "00z")
             .set(beyond.col, beyond.row, "10c"));
    press(sf::Keyboard::D);
    ASSERT_EQ(player(), target);
    press(sf::Keyboard::D);
    EXPECT_EQ(player(), beyond);
    EXPECT_EQ(turns(), 2);
}

} // namespace
