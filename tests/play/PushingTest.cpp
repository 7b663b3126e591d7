/*
 * Walks the player into objects and checks the tiles, turns and sounds that result. Most tests put
 * the player, the object and its target side by side in row 10 and press D, so a single key runs
 * both the push and the step after it. In these tests an accepted push lets the player follow onto
 * the source cell, while a refused one leaves the player in place. A refused push can still change
 * something: the source tile may already have taken a new group.
 */
#include "play/Pushing.h"

#include "support/PlayField.h"
#include "view/Looks.h"

namespace {

constexpr Cell start{10, 10};
constexpr Cell source{11, 10};
constexpr Cell destination{12, 10};

class Pushing : public PlayField {
protected:
    // The player at (10, 10) pushes right: from (11, 10) onto (12, 10).
    void setUpPush(const std::string& startCell, const std::string& sourceCell, const std::string& destinationCell)
    {
        // Loads a fresh level on each call, so a loop over cases starts each one without the turns
        // and sounds of the case before.
        play(fieldOf()
                 .set(start.col, start.row, startCell)
                 .set(source.col, source.row, sourceCell)
                 .set(destination.col, destination.row, destinationCell));
    }
    void push() { press(sf::Keyboard::D); }
};

struct Refusal {
    const char* name;
    const char* startCell;
    const char* sourceCell;
    const char* destinationCell;
};

// In a cell code the first digit is the height, the second the group, and the letter says what is
// there: 10c is raised ground, 01n a flat plate of group 1.
const Refusal refusals[] = {
    {"an enemy on the destination", "00b", "00z", "00O"},
    {"up a level", "00b", "00z", "10c"},
    {"onto a loaded box", "00b", "00B", "00C"},
    {"onto water", "00b", "00z", "00a"},
    {"onto a tree", "00b", "00B", "00d"},
    {"onto a closed gate", "00b", "00z", "00s"},
    {"onto a floe", "00b", "00z", "00w"},
    {"onto a spring", "00b", "00D", "00q"},
    {"onto a goal", "00b", "00z", "00o"},
    {"a sphere onto a plate of another group", "00b", "00B", "01n"},
    {"a monument onto a plate of another group", "00b", "00D", "02n"},
    {"a sphere into a receptacle of another group", "00b", "00B", "01t"},
    {"a box into a receptacle", "00b", "00z", "00t"},
    {"a loaded box into a receptacle", "10b", "00C", "00t"},
    {"onto a sphere", "00b", "00z", "00B"},
    {"onto a monument", "00b", "00B", "00D"},
    {"a box onto a box on the same level", "00b", "00z", "00z"},
    {"a raised box onto a raised box", "10b", "10z", "10z"},
};

TEST_F(Pushing, EachRefusalLeavesEverythingInPlace)
{
    for (const Refusal& c : refusals) {
        setUpPush(c.startCell, c.sourceCell, c.destinationCell);
        const int sourceKind = objectKind(source);
        const int destinationKind = objectKind(destination);
        // The tile's group must survive as well. A sphere refused by a plate of group 1 leaves the
        // source at 0, whereas a box refused by a loaded plate of group 1 turns it to 1, as a
        // later test shows.
        const int sourceGroup = at(source).group;
        push();
        EXPECT_EQ(player(), start) << c.name;
        EXPECT_EQ(turns(), 0) << c.name;
        EXPECT_EQ(objectKind(source), sourceKind) << c.name;
        EXPECT_EQ(objectKind(destination), destinationKind) << c.name;
        EXPECT_EQ(at(source).group, sourceGroup) << c.name;
        // Only the bump of a refused move.
        EXPECT_EQ(sounds(), std::vector<Effect>{Effect::Bump}) << c.name;
    }
}

TEST_F(Pushing, OntoTheBorderClampedToTheSourceFails)
{
    // Column 33 is the last one inside the border. The first D steps to column 32, the second
    // pushes the box toward column 34, which is clamped back to 33, so the box would have to land
    // on itself.
    play(fieldOf().set(31, 10, "00b").set(32, 10, "00c").set(33, 10, "00z"));
    press(sf::Keyboard::D);
    press(sf::Keyboard::D);
    EXPECT_EQ(player(), (Cell{32, 10}));
    EXPECT_EQ(objectKind({33, 10}), BoxKind);
}

TEST_F(Pushing, UpRightFromRowOneMovesTheObjectRight)
{
    // Up-right of (10, 2) is (10, 1), and the sphere there would go on to (11, 0). Row 0 is border
    // and is clamped to row 1, which leaves (11, 1), the cell to the right.
    play(fieldOf().set(10, 2, "00b").set(10, 1, "00B"));
    press(sf::Keyboard::E);
    EXPECT_EQ(player(), (Cell{10, 1}));
    EXPECT_EQ(objectKind({11, 1}), SphereKind);
}

TEST_F(Pushing, PlateOfAnotherGroupRecoloursTheSourceEvenWhenTheBoxIsRefusedLater)
{
    // The plate of group 1 holds a sphere: the box is refused after the
    // source took the plate's group.
    setUpPush("00b", "00z", "01H");
    push();
    EXPECT_EQ(objectKind(source), BoxKind);
    EXPECT_EQ(at(source).group, 1);
    EXPECT_EQ(player(), start);
}

TEST_F(Pushing, PainterRecoloursTheSourceEvenWhenThePushIsRefusedLater)
{
    setUpPush("00b", "00B", "02u");
    // The monument is set on the painter by hand, since the code 02u gives a painter with nothing
    // on it. It blocks the push, but only after the painter has acted.
    at(destination).object = makePlainObject(MonumentKind, 2);
    push();
    EXPECT_EQ(objectKind(source), SphereKind);
    EXPECT_EQ(at(source).group, 2);
    // The source tile turns to group 2 while the sphere standing on it keeps its own group 0, so
    // the two groups differ from here on.
    EXPECT_EQ(at(source).object.getGroup(), 0);
    EXPECT_EQ(turns(), 0);
}

TEST_F(Pushing, BoxGoesOntoAPlateOfAnotherGroup)
{
    setUpPush("00b", "00z", "01n");
    push();
    EXPECT_EQ(objectKind(destination), BoxKind);
    EXPECT_EQ(at(destination).group, 1);
    // The source tile takes the plate's group on an accepted push too, not just on a refused one.
    EXPECT_EQ(at(source).group, 1);
    EXPECT_EQ(sounds(), (std::vector<Effect>{Effect::Step, Effect::ClickButton}));
}

TEST_F(Pushing, PainterGivesSpheresAndMonumentsItsGroupButABoxStaysPlain)
{
    struct Case {
        const char* sourceCell;
        int kind;
        Sprite look;
    };
    const Case cases[] = {
        {"00B", SphereKind, groupSprite(Sprite::Sphere0, 2)},
        {"00D", MonumentKind, groupSprite(Sprite::Monument0, 2)},
        {"00z", BoxKind, Sprite::Box},
    };
    for (const Case& c : cases) {
        setUpPush("00b", c.sourceCell, "02u");
        push();
        ASSERT_EQ(objectKind(destination), c.kind) << c.sourceCell;
        // A plain box has no colour to change, so its group stays 0 although the tile below it is
        // of group 2.
        EXPECT_EQ(at(destination).object.getGroup(), c.kind == BoxKind ? 0 : 2) << c.sourceCell;
        EXPECT_EQ(objectSprite(at(destination)), c.look) << c.sourceCell;
        EXPECT_EQ(at(destination).group, 2);
        EXPECT_EQ(sounds(), (std::vector<Effect>{Effect::Step, Effect::Painter})) << c.sourceCell;
    }
}

TEST_F(Pushing, PushedGroupOutsideTheTexturesLooksLikeGroupZero)
{
    // No level can hold such a group; the rule is called directly.
    setUpPush("00b", "00B", "00c");
    at(source).object.group = 7;
    ASSERT_TRUE(pushObject(game->world, game->output, source, destination));
    ASSERT_EQ(objectKind(destination), SphereKind);
    // The object keeps the odd group 7. Only the choice of the sprite falls back to group 0, so
    // the push rule itself must not correct the number.
    EXPECT_EQ(at(destination).object.getGroup(), 7);
    EXPECT_EQ(objectSprite(at(destination)), Sprite::Sphere0);
}

TEST_F(Pushing, BoxPushedOntoALiftRisesOutOfALowPlayersReach)
{
    setUpPush("00b", "00z", "00r");
    push();
    EXPECT_EQ(sounds(), (std::vector<Effect>{Effect::Step, Effect::Elevator}));
    EXPECT_TRUE(at(destination).raised);
    // The box now stands one level above the player, who followed to the source cell, so this
    // second push is refused and the turn count stays at 1.
    push();
    EXPECT_EQ(player(), source);
    EXPECT_EQ(objectKind(destination), BoxKind);
    EXPECT_EQ(turns(), 1);
}

TEST_F(Pushing, BoxIsPushedOffALiftFromHighUp)
{
    play(fieldOf()
             .set(start.col, start.row, "10b")
             .set(source.col, source.row, "00r")
             .set(destination.col, destination.row, "00n"));
    // The code 00r gives an empty lift, and a lift needs a load to rise, so the box is added by
    // hand before the frame runs.
    at(source).object = makePlainObject(BoxKind, 0);
    pass();  // the loaded lift rises
    ASSERT_TRUE(at(source).raised);
    push();
    EXPECT_EQ(objectKind(destination), BoxKind);
    EXPECT_EQ(player(), source);
    // Elevator comes from the rise before the push and ClickButton from the box landing on the
    // plate. This move plays no Step.
    EXPECT_EQ(sounds(), (std::vector<Effect>{Effect::Elevator, Effect::ClickButton}));
}

TEST_F(Pushing, ObjectsGoOntoMoundsAndDestroySpawners)
{
    for (const char* destinationCell : {"00f", "00M"}) {
        setUpPush("00b", "00D", destinationCell);
        push();
        // The spawner is gone because the monument takes its place as the one object of the tile.
        EXPECT_EQ(objectKind(destination), MonumentKind) << destinationCell;
        EXPECT_EQ(player(), source);
    }
}

TEST_F(Pushing, OntoAnOpenGateTheGateKeepsItsGroup)
{
    play(fieldOf()
             .set(start.col, start.row, "00b")
             .set(source.col, source.row, "00B")
             .set(destination.col, destination.row, "01s")
             .set(5, 5, "01F"));
    // The cell 01F at (5, 5) holds this gate open. A gate on its own is closed and would refuse
    // the sphere, as in the list of refusals.
    ASSERT_EQ(at(destination).type, GateOpen);
    push();
    EXPECT_EQ(objectKind(destination), SphereKind);
    EXPECT_EQ(at(destination).group, 1);
    EXPECT_EQ(at(destination).object.getGroup(), 0);
}

TEST_F(Pushing, EnemyOnTheSourceDoesNotStopThePushAndIsStruck)
{
    setUpPush("00b", "00z", "00c");
    // An enemy on the destination refuses the push, but one on the source does not. With the sword
    // among the items, the enemy is gone once the player has stepped onto its cell.
    game->world.enemies.push_back(makeEnemy(source.col, source.row, false, Facing::Left, false));
    game->world.items[Sword] = true;
    push();
    EXPECT_EQ(objectKind(destination), BoxKind);
    EXPECT_EQ(player(), source);
    EXPECT_EQ(enemyCount(), 0);
}

class LoadedBoxes : public Pushing {};

TEST_F(LoadedBoxes, LoadedBoxPassesOnItsLoadAndStaysAsAPlainBox)
{
    // The player starts on raised ground, level with the sphere on top of the flat box, and so
    // pushes the load and not the box under it.
    play(fieldOf().set(start.col, start.row, "10b").set(source.col, source.row, "00C").set(11, 11, "10c"));
    push();
    EXPECT_EQ(objectKind(destination), SphereKind);
    EXPECT_EQ(objectKind(source), BoxKind);
    EXPECT_EQ(player(), source);
    // On the box the player stands high and steps onto raised ground.
    press(sf::Keyboard::X);
    EXPECT_EQ(player(), (Cell{11, 11}));
    EXPECT_EQ(turns(), 2);
}

TEST_F(LoadedBoxes, LoadGoesOntoAFlatBoxFromAnyHeight)
{
    setUpPush("10b", "00E", "00z");
    push();
    EXPECT_EQ(objectKind(destination), BoxWithMonument);
    EXPECT_EQ(objectKind(source), BoxKind);
    // Here the box itself stands on raised ground, so its load starts one level higher than in the
    // first push and still lands on the flat box.
    setUpPush("10b", "10C", "00z");
    push();
    EXPECT_EQ(objectKind(destination), BoxWithSphere);
    EXPECT_EQ(objectKind(source), BoxKind);
}

TEST_F(LoadedBoxes, RaisedBoxLandsOnAFlatBoxBelow)
{
    setUpPush("10b", "10z", "00z");
    push();
    // A box on raised ground is level with the top of a flat box, so it slides onto it. Two boxes
    // at the same height refuse each other.
    EXPECT_EQ(objectKind(destination), BoxWithBox);
    EXPECT_EQ(objectKind(source), NoObject);
    EXPECT_EQ(player(), source);
    // It starts 7 pixels above its old cell, as it lands on a box, and has
    // glided one frame toward the top of the box below.
    const sf::Vector2f lifted(0, 7);
    const sf::Vector2f target = positionOf(destination.col, destination.row) - lifted;
    EXPECT_EQ(loadDrawnAt(destination.col, destination.row),
              glideStep(positionOf(source.col, source.row) - lifted, target));
    // Eight more frames are enough for the glide to end exactly on its target, after which the
    // load stays there.
    for (int frame = 0; frame < 8; ++frame)
        pass();
    EXPECT_EQ(loadDrawnAt(destination.col, destination.row), target);
}

TEST_F(LoadedBoxes, LoadedBoxOnALoadedBoxIsRefused)
{
    // The target box already carries a monument, and a box has room for one load, so both keep
    // what they hold.
    setUpPush("10b", "00A", "00E");
    push();
    EXPECT_EQ(objectKind(source), BoxWithBox);
    EXPECT_EQ(objectKind(destination), BoxWithMonument);
    EXPECT_EQ(player(), start);
}

class Receptacles : public Pushing {
protected:
    // Two spheres of group 1 in front of receptacles of group 1, rows 10 and
    // 12; goals at (20, 5) and (25, 8).
    void SetUp() override
    {
        Pushing::SetUp();
        play(fieldOf()
                 .set(start.col, start.row, "00b")
                 .set(source.col, source.row, "01B")
                 .set(destination.col, destination.row, "01t")
                 .set(11, 12, "01B")
                 .set(12, 12, "01t")
                 .set(20, 5, "00o")
                 .set(25, 8, "00o"));
    }
    // Tells how the goal is drawn, not whether stepping on it would win.
    Sprite goalLook(int col, int row) { return overlaySprite(tile(col, row)); }
};

TEST_F(Receptacles, SphereOfTheGroupDropsInAndTheGoalOpensWithTheLast)
{
    ASSERT_EQ(goalLook(20, 5), Sprite::GoalClosed);
    push();
    // The sphere is used up by the receptacle, so neither cell holds an object afterwards.
    EXPECT_EQ(objectKind(destination), NoObject);
    EXPECT_EQ(objectKind(source), NoObject);
    EXPECT_EQ(player(), source);
    EXPECT_EQ(sounds(), (std::vector<Effect>{Effect::Step, Effect::Dong}));
    // The second sphere still lies at (11, 12), which keeps the goal looking closed.
    EXPECT_EQ(goalLook(20, 5), Sprite::GoalClosed);
    // Odd rows are shifted to the right, so the two down-left steps lead from (11, 10) to (10, 11)
    // and then to (10, 12), left of the second sphere.
    press(sf::Keyboard::Y);
    press(sf::Keyboard::Y);
    ASSERT_EQ(player(), (Cell{10, 12}));
    press(sf::Keyboard::D);
    EXPECT_EQ(objectKind({12, 12}), NoObject);
    // Only the first goal of the row scan shows the open look.
    EXPECT_EQ(goalLook(20, 5), Sprite::Goal);
    EXPECT_EQ(goalLook(25, 8), Sprite::GoalClosed);
    // Two pushes and the two steps between them.
    EXPECT_EQ(turns(), 4);
}

TEST_F(Receptacles, SphereOnABoxDoesNotKeepTheGoalLookingClosed)
{
    // Replaces the second loose sphere with one carried by a box. The sphere in row 10 is then the
    // last one that counts, and dropping it in opens the goal at once.
    tile(11, 12).object = makePlainObject(BoxKind, 0);
    ASSERT_TRUE(hold(tile(11, 12).object, makePlainObject(SphereKind, 1)));
    push();
    EXPECT_EQ(goalLook(20, 5), Sprite::Goal);
}

} // namespace
