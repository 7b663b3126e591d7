/*
 * Drives the field's pictures through simulated frames and checks where objects, loads, enemies
 * and the player's figure are drawn. A test changes the world, announces arrivals or jumps in the
 * view where needed, then runs a pass and compares positions with resting points or with one
 * glideStep. The order matters: catchUp must see a change before glide moves anything towards it.
 * World and view persist between passes within a test, and the fixture builds fresh ones for each.
 */
#include "play/RuleOutput.h"
#include "view/FieldView.h"

#include <gtest/gtest.h>

namespace {

const LayoutScale designSize = computeLayout(1920.0f, 1080.0f);

// A world and the pictures of it, as the main loop keeps them: every pass
// takes in what changed, then glides.
class FieldViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Level ground everywhere gives each cell a resting point without the raised offset. The
        // pass afterwards lets the view take in this start, so that later changes count as
        // changes.
        for (Tile& tile : world.tiles)
            setTerrain(tile, Ground, false);
        forgetField(view);
        pass();
    }

    void pass()
    {
        catchUp(view, world, designSize);
        glide(view, world, designSize);
    }

    sf::Vector2f at(Cell cell) const { return pixelPosition(designSize, cell); }
    sf::Vector2f objectAt(Cell cell) const { return objectPoint(view, world, cell, designSize); }

    World world;
    FieldView view;
};

TEST_F(FieldViewTest, AnObjectThatArrivesGlidesFromWhereItCameAndSnaps)
{
    const Cell from{5, 5};
    const Cell to{6, 5};
    world.tileAt(to).object = makePlainObject(SphereKind, 1);
    view.arrivals.push_back({to, from, false, false});
    pass();
    EXPECT_EQ(objectAt(to), glideStep(at(from), at(to)));
    // A column is 56 pixels wide here, so the distance shrinks through 28, 14, 7, 3.5, 1.75 and
    // 0.875 before it snaps. The arrival may start the glide only once; restarting it on each pass
    // would never reach the target.
    for (int frame = 0; frame < 7; ++frame)
        pass();
    EXPECT_EQ(objectAt(to), at(to));
}

TEST_F(FieldViewTest, AnObjectThatAppearsUnannouncedStandsWhereItStands)
{
    world.tileAt(7, 7).raised = true;
    world.tileAt(7, 7).object = makePlainObject(BoxKind, 0);
    pass();
    // No arrival was announced, so there is no starting point to glide from. The object is at its
    // raised height, 7 pixels up, after a single pass.
    EXPECT_EQ(objectAt({7, 7}), at({7, 7}) - sf::Vector2f(0, 7));
}

TEST_F(FieldViewTest, ALoadGoesAboveItsBoxWhichStaysWhereItIs)
{
    const Cell box{8, 8};
    world.tileAt(box).object = makePlainObject(BoxKind, 0);
    pass();
    ASSERT_TRUE(hold(world.tileAt(box).object, makePlainObject(MonumentKind, 2)));
    view.arrivals.push_back({box, {9, 8}, true, true});
    pass();
    // The arrival concerns the load alone. The box under it must not be dragged along from the
    // neighbouring cell.
    EXPECT_EQ(objectAt(box), at(box));
    EXPECT_EQ(loadPoint(view, world, box, designSize),
              glideStep(at({9, 8}) - sf::Vector2f(0, 7), at(box) - sf::Vector2f(0, 7)));
    dropHeld(world.tileAt(box).object);
    pass();
    EXPECT_EQ(objectAt(box), at(box)) << "the box that lost its load stays";
}

TEST_F(FieldViewTest, ALiftCarriesItsObjectUp)
{
    const Cell lift{10, 10};
    setTerrain(world.tileAt(lift), Lift, false);
    world.tileAt(lift).object = makePlainObject(BoxKind, 0);
    pass();
    EXPECT_EQ(objectAt(lift), at(lift));
    world.tileAt(lift).raised = true;
    pass();
    // Raising moves the resting point up by 7 pixels, and one pass covers half of that.
    EXPECT_EQ(objectAt(lift), at(lift) - sf::Vector2f(0, 3.5f));
}

TEST_F(FieldViewTest, EnemiesGlideAsThemselvesWhileOthersComeAndGo)
{
    world.enemies.push_back(makeEnemy(3, 3, false, Facing::Left, false));
    world.enemies.push_back(makeEnemy(5, 3, false, Facing::Left, false));
    pass();
    stepTo(world.enemies[1], 6, 3, false);
    // Erasing the first enemy moves the second to index 0, and the newcomer takes over index 1 and
    // the erased one's cell. Pictures matched by index or by place would glide from the wrong
    // point.
    world.enemies.erase(world.enemies.begin());
    world.enemies.push_back(makeEnemy(3, 3, false, Facing::Left, false));
    pass();
    EXPECT_EQ(enemyPoint(view, world.enemies[0], designSize), glideStep(at({5, 3}), at({6, 3})));
    EXPECT_EQ(enemyPoint(view, world.enemies[1], designSize), at({3, 3})) << "a new enemy appears at once";
}

TEST_F(FieldViewTest, SettlingPutsEverythingWhereItRests)
{
    world.enemies.push_back(makeEnemy(3, 3, false, Facing::Left, false));
    world.tileAt(6, 5).object = makePlainObject(BoxKind, 0);
    view.arrivals.push_back({{6, 5}, {5, 5}, false, false});
    pass();
    stepTo(world.enemies[0], 4, 3, true);
    world.playerCol = 20;
    // Called without a pass after the last changes, so settle itself has to take them in as well
    // as finish the glides.
    settle(view, world, designSize);
    EXPECT_EQ(objectAt({6, 5}), at({6, 5}));
    EXPECT_EQ(enemyPoint(view, world.enemies[0], designSize), at({4, 3}) - sf::Vector2f(0, 7));
    EXPECT_EQ(view.markerPos, figureRestingPoint(world, designSize));
}

TEST_F(FieldViewTest, TheFigureJumpsOnlyWhenTold)
{
    world.playerCol = 12;
    world.playerRow = 12;
    pass();
    // An untouched World still has the player at the start, which is where the marker rested after
    // SetUp.
    EXPECT_EQ(view.markerPos, glideStep(figureRestingPoint(World{}, designSize), at({12, 12})));
    world.playerCol = 20;
    view.figureJumps = true;
    pass();
    EXPECT_EQ(view.markerPos, at({20, 12}));
}

TEST_F(FieldViewTest, APassSettlesTheRulesBetweenTakingInAndGliding)
{
    const Cell lift{10, 10};
    setTerrain(world.tileAt(lift), Lift, false);
    world.tileAt(lift).object = makePlainObject(BoxKind, 0);
    RuleOutput quiet;
    // The box is taken in while the lift is still low, then the rules raise the lift, then the
    // glide runs. Had the rules come first, the box would have appeared at full height without
    // rising.
    runFieldPass(view, world, quiet, designSize);
    EXPECT_TRUE(world.tileAt(lift).raised);
    EXPECT_EQ(objectAt(lift), at(lift) - sf::Vector2f(0, 3.5f)) << "it appeared low and rises";
}

} // namespace
