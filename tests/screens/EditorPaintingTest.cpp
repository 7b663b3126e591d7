/*
 * Checks what a press, the wheel or the H key does to a cell in the editor, by opening small
 * levels, choosing a brush from the palette and acting on cells by pointer position. The results
 * are read from the tiles, the list of enemies and the player's marker. A chosen brush stays
 * active, so several tests pick it once with paint and then only click further cells.
 */
#include "screens/Palette.h"
#include "screens/EditorFixture.h"
#include "world/GameObject.h"

#include <algorithm>

namespace {

using EditorPainting = EditorFixture;

// Subtracted from a tile's position to get the place of something standing one level higher, be it
// on raised ground or on a box.
const sf::Vector2f lift(0.0f, raiseOffset);

int goalCount(const Game& game)
{
    return static_cast<int>(
        std::count_if(game.tiles.begin(), game.tiles.end(), [](const Tile& t) { return t.type == Goal; }));
}

// Null means either that there is no box or that the box is empty, so a test that needs to tell
// these apart also checks the object's type.
const GameObject* heldOn(const Tile& tile)
{
    const auto* box = dynamic_cast<const Box*>(tile.object.get());
    return box ? box->held.get() : nullptr;
}

} // namespace

TEST_F(EditorPainting, EachPaletteClassOnPlainRaisedBoxCarryingAndGoalTiles)
{
    // The case's cell (10, 10) starts in group 2; the last cell read is in
    // group 1, which the load leaves as the current group.
    struct Case {
        int brush;
        const char* cell;
        int type;
        // Water, floe and boat lower the cell, while the other brushes tried on raised cells leave
        // the height alone.
        bool raised;
        int object;
        // Tells who decides the group: 2 is the cell's own, kept by player, box and enemy. 1 is
        // the current group, taken by terrain, sphere and monument, and 0 is what boat and spawner
        // set.
        int group;
        int enemies;
    };
    // In a cell code the first digit is the height and the letter the content. So a sphere on
    // "12z" goes into the raised box and gives BoxWithSphere, while a box on the same cell leaves
    // a single box.
    const Case cases[] = {
        {PlayerBrush, "02c", Ground, false, NoObject, 2, 0},
        {PlayerBrush, "12z", Ground, true, NoObject, 2, 0},
        {PlayerBrush, "02o", Ground, false, NoObject, 2, 0},
        {Water, "12z", Water, false, NoObject, 1, 0},
        {Ground, "02o", Ground, false, NoObject, 1, 0},
        {Ground, "12c", Ground, true, NoObject, 1, 0},
        {Tree, "12c", Tree, true, NoObject, 1, 0},
        {Tree, "02z", Tree, false, NoObject, 1, 0},
        {PressurePlate, "12z", PressurePlate, true, NoObject, 1, 0},
        {Goal, "02c", Goal, false, NoObject, 1, 0},
        {Goal, "12z", Goal, true, NoObject, 1, 0},
        {Floe, "12c", Floe, false, NoObject, 1, 0},
        {BoxBrush, "02c", Ground, false, BoxKind, 2, 0},
        {BoxBrush, "12c", Ground, true, BoxKind, 2, 0},
        {BoxBrush, "02z", Ground, false, BoxWithBox, 2, 0},
        {BoxBrush, "12z", Ground, true, BoxKind, 2, 0},      // no stack on a raised box
        {BoxBrush, "02o", Ground, false, BoxKind, 2, 0},
        {BoxBrush, "02n", PressurePlate, false, BoxKind, 2, 0},
        // A level file cannot hold a loaded lift, so the editor puts nothing
        // on one; a boat makes the cell water as anywhere.
        {BoxBrush, "02r", Lift, false, NoObject, 2, 0},
        {SphereBrush, "02r", Lift, false, NoObject, 2, 0},
        {MonumentBrush, "02r", Lift, false, NoObject, 2, 0},
        {BoatBrush, "02r", Water, false, BoatKind, 0, 0},
        {SphereBrush, "02c", Ground, false, SphereKind, 1, 0},
        {SphereBrush, "12z", Ground, true, BoxWithSphere, 1, 0},
        {SphereBrush, "02o", Ground, false, SphereKind, 1, 0},
        {SphereBrush, "02B", Ground, false, SphereKind, 1, 0},    // replaces the old sphere
        {SphereBrush, "02A", Ground, false, SphereKind, 1, 0},    // a loaded box is replaced
        {MonumentBrush, "02z", Ground, false, BoxWithMonument, 1, 0},
        {MonumentBrush, "12c", Ground, true, MonumentKind, 1, 0},
        {BoatBrush, "12z", Water, false, BoatKind, 0, 0},
        {BoatBrush, "02o", Water, false, BoatKind, 0, 0},
        {BoatBrush, "02n", Water, false, BoatKind, 0, 0},
        {SpawnerBrush, "12c", Ground, true, SpawnerKind, 0, 0},
        {SpawnerBrush, "02z", Ground, false, SpawnerKind, 0, 0},
        {SpawnerBrush, "02o", Ground, false, SpawnerKind, 0, 0},
        {SpawnerBrush, "02w", Water, false, SpawnerKind, 0, 0},
        {EnemyBrush, "12z", Ground, true, NoObject, 2, 1},
        {EnemyBrush, "02o", Ground, false, NoObject, 2, 1},
        {EnemyBrush, "02k", Water, false, NoObject, 2, 1},
    };
    for (const Case& c : cases) {
        // Opened anew for each row so that no brush builds on the one before. The player stands on
        // (17, 12), because a left press on the player's own cell would not paint.
        openBytes(LevelBytes("01c").set(17, 12, "01b").set(10, 10, c.cell));
        tile(10, 10).group = 2;  // most letters leave a tile's group as it was
        // The cell's group and the current group must differ, or the group column could not show
        // which one was used.
        ASSERT_EQ(game->currentGroup, 1);
        paint(c.brush, 10, 10);
        const Tile& t = tile(10, 10);
        const std::string label = "brush " + std::to_string(c.brush) + " on " + c.cell;
        EXPECT_EQ(t.type, c.type) << label;
        EXPECT_EQ(t.raised, c.raised) << label;
        EXPECT_EQ(t.objectType(), c.object) << label;
        EXPECT_EQ(t.group, c.group) << label;
        EXPECT_EQ(enemyCount(), c.enemies) << label;
        EXPECT_EQ(game->playerCol == 10 && game->playerRow == 10, c.brush == PlayerBrush) << label;
    }
}

TEST_F(EditorPainting, NewThingsTakeTheLookOfWhereTheyStand)
{
    openBytes(LevelBytes().set(17, 12, "00b").set(5, 5, "00a").set(7, 5, "10c"));
    paint(SpawnerBrush, 5, 5);
    // The palette entry changes its picture too, following the terrain of the cell last painted:
    // water here, land after the next click.
    EXPECT_EQ(game->textureByCode[SpawnerEntry], game->texture(Sprite::SpawnerWater));
    EXPECT_EQ(tile(5, 5).object->shape.getTexture(), game->texture(Sprite::SpawnerWater));
    paint(SpawnerBrush, 7, 5);
    EXPECT_EQ(tile(7, 5).object->shape.getTexture(), game->texture(Sprite::SpawnerLand));
    EXPECT_EQ(tile(7, 5).object->pos, tile(7, 5).position - lift);

    paint(EnemyBrush, 5, 5);
    ASSERT_EQ(enemyCount(), 1);
    EXPECT_TRUE(game->enemies.back().water);
    EXPECT_EQ(game->enemies.back().shape.getTexture(), game->texture(Sprite::EnemyWater));
    // The spawner painted on this cell earlier has given way to the enemy.
    EXPECT_FALSE(tile(5, 5).object);
    clickCell(7, 5);  // the same brush on a raised cell
    ASSERT_EQ(enemyCount(), 2);
    EXPECT_FALSE(game->enemies.back().water);
    EXPECT_TRUE(game->enemies.back().raised);
    EXPECT_EQ(game->textureByCode[EnemyEntry], game->texture(Sprite::EnemyLand));
}

TEST_F(EditorPainting, AStackedObjectStandsHighAndAStackOnARaisedBoxIsRefused)
{
    openBytes(LevelBytes().set(17, 12, "00b").set(5, 5, "00z").set(7, 5, "10z"));
    paint(BoxBrush, 5, 5);
    const GameObject* held = heldOn(tile(5, 5));
    // Stops the test before the null pointer would be used below.
    ASSERT_TRUE(held);
    EXPECT_EQ(held->type, BoxKind);
    // The cell is not raised, so the lift comes from the box underneath.
    EXPECT_EQ(held->pos, tile(5, 5).position - lift);
    clickCell(7, 5);
    EXPECT_EQ(tile(7, 5).objectType(), BoxKind);
    EXPECT_FALSE(heldOn(tile(7, 5)));
}

// The level is opened with two goals, and painting a third removes both. Their cells become ground
// and keep their height, as (25, 20) shows.
TEST_F(EditorPainting, AGoalMovesTheOnlyGoal)
{
    openBytes(LevelBytes().set(17, 12, "00b").set(5, 5, "00o").set(25, 20, "10o"));
    paint(Goal, 10, 10);
    EXPECT_EQ(goalCount(*game), 1);
    EXPECT_EQ(tile(10, 10).type, Goal);
    EXPECT_EQ(tile(5, 5).type, Ground);
    EXPECT_EQ(tile(25, 20).type, Ground);
    EXPECT_TRUE(tile(25, 20).raised);
    // Here the old goal and the new one are the same cell, so removing the old one must not leave
    // the field without any.
    clickCell(10, 10);  // on itself
    EXPECT_EQ(goalCount(*game), 1);
}

TEST_F(EditorPainting, ThePlayersOwnCellIgnoresTheLeftButtonButLosesItsEnemy)
{
    // Put straight into the list, since the left button places nothing on the player's cell. The
    // click with the tree then removes this enemy but leaves the ground.
    game->enemies.push_back(makeEnemy(game->texture(Sprite::EnemyLand), 17, 12, false, false, false));
    paint(Tree, 17, 12);
    EXPECT_EQ(tile(17, 12).type, Ground);
    EXPECT_EQ(enemyCount(), 0);
}

TEST_F(EditorPainting, AnyPressTakesTheFirstEnemyAndTheMiddleButtonNothingElse)
{
    openBytes(LevelBytes().set(17, 12, "00b").set(5, 5, "00O").set(6, 5, "00O").set(8, 8, "00z"));
    // Appended after the two from the level, so (5, 5) holds the first and the last enemy of the
    // list. The water flag tells which of them is left.
    game->enemies.push_back(makeEnemy(game->texture(Sprite::EnemyWater), 5, 5, false, false, true));
    clickCell(5, 5, sf::Mouse::Middle);
    ASSERT_EQ(enemyCount(), 2);
    EXPECT_EQ(game->enemies.front().col, 6);
    EXPECT_TRUE(game->enemies.back().water);  // the later one on (5, 5) stays
    EXPECT_EQ(tile(5, 5).type, Ground);
    clickCell(8, 8, sf::Mouse::Middle);
    EXPECT_EQ(tile(8, 8).objectType(), BoxKind);
}

// Each right click takes one layer: first the load, then the box. Terrain such as the tree turns
// to ground at the same height, but water stays water.
TEST_F(EditorPainting, RightClickEmptiesALoadedBoxThenClearsTheCell)
{
    openBytes(LevelBytes().set(17, 12, "00b").set(5, 5, "12C").set(7, 7, "10d").set(9, 9, "00w"));
    clickCell(5, 5, sf::Mouse::Right);
    EXPECT_EQ(tile(5, 5).objectType(), BoxKind);
    EXPECT_EQ(tile(5, 5).type, Ground);
    EXPECT_TRUE(tile(5, 5).raised);
    clickCell(5, 5, sf::Mouse::Right);
    EXPECT_FALSE(tile(5, 5).object);
    clickCell(7, 7, sf::Mouse::Right);
    EXPECT_EQ(tile(7, 7).type, Ground);
    EXPECT_TRUE(tile(7, 7).raised);
    clickCell(9, 9, sf::Mouse::Right);
    EXPECT_EQ(tile(9, 9).type, Water);
}

TEST_F(EditorPainting, EnemiesFaceThePlayerWhenPlacedAndWhenThePlayerMoves)
{
    struct Case {
        int col, row;
        bool mirrored;
    };
    // The player is on (17, 12). An enemy to the left or exactly in line is mirrored, one to the
    // right is not. (17, 11) counts as right because odd rows are shifted by half a column.
    const Case cases[] = {{10, 10, true}, {20, 10, false}, {17, 10, true}, {17, 11, false}};
    pickBrush(EnemyBrush);
    for (const Case& c : cases) {
        clickCell(c.col, c.row);
        EXPECT_EQ(isMirrored(game->enemies.back().shape), c.mirrored) << c.col << "," << c.row;
    }
    // Moves the player to the left of the four enemies, so those that were mirrored have to turn
    // round.
    paint(PlayerBrush, 5, 5);
    for (const Enemy& enemy : game->enemies)
        EXPECT_FALSE(isMirrored(enemy.shape)) << enemy.col << "," << enemy.row;
    EXPECT_EQ(game->markerPos, tile(5, 5).position);
    EXPECT_EQ(tile(17, 12).type, Ground);  // the cell left keeps its terrain
}

TEST_F(EditorPainting, RaiseToggleSkipsWaterAndTheFlatTiles)
{
    struct Case {
        const char* cell;
        bool raisedAfter;
    };
    const Case cases[] = {
        {"00c", true}, {"10c", false}, {"00d", true}, {"00n", true}, {"00o", true},
        {"00a", false}, {"00k", false}, {"00w", false}, {"00x", false}, {"00y", false},
    };
    for (const Case& c : cases) {
        openBytes(LevelBytes().set(17, 12, "00b").set(10, 10, c.cell));
        // One wheel event toggles once, whatever its size or direction: -3 here, 1 and 0.5 in the
        // next test.
        passOnCell(10, 10, scripted::wheel(-3.0f));
        EXPECT_EQ(tile(10, 10).raised, c.raisedAfter) << c.cell;
        // Checked for the refused cells as well: the overlay belongs at the standing point whether
        // or not the height changed.
        EXPECT_EQ(tile(10, 10).overlay.getPosition(), tile(10, 10).standingPoint()) << c.cell;
    }
}

TEST_F(EditorPainting, RaisingCarriesThePlayerAndTheEnemyAndEmptiesALoadedBox)
{
    openBytes(LevelBytes().set(17, 12, "00b").set(5, 5, "00A").set(7, 7, "10A").set(9, 9, "00O"));
    passOnCell(17, 12, scripted::keyPress(sf::Keyboard::H));
    EXPECT_TRUE(tile(17, 12).raised);
    EXPECT_EQ(game->markerPos, tile(17, 12).position - lift);
    // Position and target move together, so the marker has no distance left to travel after the
    // lift.
    EXPECT_EQ(game->markerTarget, game->markerPos);

    // Raising takes the load off, which fits the rule that a raised box carries no second box.
    passOnCell(5, 5, scripted::wheel(1.0f));
    EXPECT_EQ(tile(5, 5).objectType(), BoxKind);
    passOnCell(7, 7, scripted::wheel(1.0f));  // lowering keeps the load
    EXPECT_EQ(tile(7, 7).objectType(), BoxWithBox);

    passOnCell(9, 9, scripted::wheel(0.5f));
    const Enemy& enemy = game->enemies.front();
    EXPECT_TRUE(enemy.raised);
    // The enemy's target has to be lifted along with its raised flag, or it would head for the
    // cell's old height.
    EXPECT_EQ(enemy.target, tile(9, 9).position - lift);
}
