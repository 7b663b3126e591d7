/*
 * Tests what opening a level does to the running game. A test builds level bytes, writes them to a
 * file in a temporary folder, opens that through openLevel and then looks at tiles, objects,
 * enemies, player, labels and the sprites drawn from them. The full flag separates two kinds of
 * load: both replace the field, but only a full one takes over the name, the settings and the
 * random generator's seed. State from an earlier load matters, because cells or a trailer that a
 * file does not supply keep their old values; many tests therefore load twice on purpose.
 */
#include "base/TextCodec.h"
#include "draw/ScreenSprites.h"
#include "levels/LevelFormat.h"
#include "screens/ScreenLayout.h"
#include "support/CapturedErrors.h"
#include "support/GameHarness.h"
#include "support/LevelBytes.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

enum EnemyKind { NoEnemy, LandEnemy, WaterEnemy };

// Levels are loaded the way the screens load them, so the labels that show
// a level's name and settings are checked too.
class LevelLoaderTest : public GameHarness {
protected:
    // Writes the file first, since openLevel goes by name. Calls without a name reuse "test" and
    // so replace the previous level's file.
    void load(const std::string& bytes, bool full = true, const std::string& name = "test")
    {
        writeLevel(name, bytes);
        openLevel(*game, name, full);
    }

    // A load with what it wrote to the error stream.
    std::string loadCapturingErrors(const std::string& name, bool full = true)
    {
        // Writes no file itself, so the name may belong to a file that is absent or must not be
        // opened.
        return errorsWrittenBy([&] { openLevel(*game, name, full); });
    }

    const GameObject& objectOn(int col, int row) { return tile(col, row).object; }

    // What a loaded box on the cell carries, or nothing.
    int heldOn(int col, int row) { return carriedKind(tile(col, row).objectType()); }

    std::string label(int button) const { return game->ui.buttons[button].labelText(); }

    // Everything a load may change, as text, so a failed comparison shows where.
    std::string world() const
    {
        // Tiles are listed in file order, so the first difference points at a cell. The state of
        // the random generator is not part of the text; a test that cares about it has to compare
        // it separately.
        std::ostringstream out;
        for (int row = 0; row < gridRows; ++row)
            for (int col = 0; col < gridColumns; ++col) {
                // The int casts print group and type as numbers even if they are stored in a
                // character-sized type.
                const Tile& t = game->world.tileAt(col, row);
                out << col << ',' << row << ':' << t.raised << int(t.group) << ' ' << int(t.type) << ' ' << t.objectType()
                    << '\n';
            }
        for (const Enemy& enemy : game->world.enemies)
            out << "enemy " << enemy.col << ',' << enemy.row << ' ' << enemy.water << '\n';
        out << "player " << game->world.playerCol << ',' << game->world.playerRow << " items";
        for (bool item : game->world.items)
            out << item;
        out << "\nname " << game->levelName << " spawn " << game->world.spawnRate << '/' << game->world.spawnCounter << " seed "
            << game->world.moveSeed << " group " << game->ui.currentGroup << '\n'
            << label(LevelSelectorButton) << '|' << game->ui.editorNameField.labelText() << '|'
            << label(SpawnRateLabelButton) << '|' << label(SeedButton) << '|'
            << toWindows1252(game->view.titleText.getString()) << '\n';
        return out.str();
    }
};

// How far a raised cell's contents are moved up the screen; subtracted from a cell's position it
// gives the expected drawing point.
const sf::Vector2f raiseLift(0.0f, raiseOffset);

} // namespace

TEST_F(LevelLoaderTest, EveryContentLetterSetsTerrainHeightGroupAndWhatStandsOnIt)
{
    // Before each case the cell is a raised plate of group 2 carrying a Sphere;
    // the case's cell is "11" + letter, so group 1 is current when it is read.
    // A letter whose terrain has no colour leaves none (0), not the 2 the
    // cell held before.
    struct Case {
        // The last byte of the cell under test; the fields below are what the cell must hold after
        // the load.
        char letter;
        int terrain;
        // The height digit is 1 in each case, so false marks terrain that is never raised: water,
        // planks, both floes and the sanctuary.
        bool raised;
        // The group the tile ends up with. It is 1 for terrain with a colour and also for ground
        // under a sphere or monument, boxed or not; a plain box or a box in a box leaves 0.
        int group;
        int object;
        // The kind inside a loaded box, NoObject for everything else.
        int held;
        EnemyKind enemy;
    };
    const Case cases[] = {
        {'a', Water, false, 0, NoObject, NoObject, NoEnemy},
        {'b', Ground, true, 0, NoObject, NoObject, NoEnemy},
        {'c', Ground, true, 0, NoObject, NoObject, NoEnemy},
        {'d', Tree, true, 0, NoObject, NoObject, NoEnemy},
        {'e', Rock, true, 0, NoObject, NoObject, NoEnemy},
        {'f', Mound, true, 0, NoObject, NoObject, NoEnemy},
        {'g', AxePickup, true, 0, NoObject, NoObject, NoEnemy},
        {'h', PickaxePickup, true, 0, NoObject, NoObject, NoEnemy},
        {'i', ShovelPickup, true, 0, NoObject, NoObject, NoEnemy},
        {'j', SwordPickup, true, 0, NoObject, NoObject, NoEnemy},
        {'k', Plank, false, 0, NoObject, NoObject, NoEnemy},
        {'l', TrapClosed, true, 0, NoObject, NoObject, NoEnemy},
        {'m', TrapOpen, true, 0, NoObject, NoObject, NoEnemy},
        {'n', PressurePlate, true, 1, NoObject, NoObject, NoEnemy},
        {'o', Goal, true, 0, NoObject, NoObject, NoEnemy},
        {'p', Portal, true, 1, NoObject, NoObject, NoEnemy},
        {'q', Spring, true, 0, NoObject, NoObject, NoEnemy},
        {'r', Lift, true, 0, NoObject, NoObject, NoEnemy},
        {'s', GateClosed, true, 1, NoObject, NoObject, NoEnemy},
        {'t', Receptacle, true, 1, NoObject, NoObject, NoEnemy},
        {'u', Painter, true, 1, NoObject, NoObject, NoEnemy},
        {'v', OneWay, true, 1, NoObject, NoObject, NoEnemy},
        {'w', Floe, false, 0, NoObject, NoObject, NoEnemy},
        {'x', CrackedFloe, false, 0, NoObject, NoObject, NoEnemy},
        {'y', Sanctuary, false, 0, NoObject, NoObject, NoEnemy},
        {'z', Ground, true, 0, BoxKind, NoObject, NoEnemy},
        {'A', Ground, true, 0, BoxWithBox, BoxKind, NoEnemy},
        {'B', Ground, true, 1, SphereKind, NoObject, NoEnemy},
        {'C', Ground, true, 1, BoxWithSphere, SphereKind, NoEnemy},
        {'D', Ground, true, 1, MonumentKind, NoObject, NoEnemy},
        {'E', Ground, true, 1, BoxWithMonument, MonumentKind, NoEnemy},
        {'F', PressurePlate, true, 1, BoxKind, NoObject, NoEnemy},
        {'G', PressurePlate, true, 1, BoxWithBox, BoxKind, NoEnemy},
        {'H', PressurePlate, true, 1, SphereKind, NoObject, NoEnemy},
        {'I', PressurePlate, true, 1, BoxWithSphere, SphereKind, NoEnemy},
        {'J', PressurePlate, true, 1, MonumentKind, NoObject, NoEnemy},
        {'K', PressurePlate, true, 1, BoxWithMonument, MonumentKind, NoEnemy},
        {'L', Water, false, 0, BoatKind, NoObject, NoEnemy},
        {'M', Ground, true, 0, SpawnerKind, NoObject, NoEnemy},
        {'N', Water, false, 0, SpawnerKind, NoObject, NoEnemy},
        {'O', Ground, true, 0, NoObject, NoObject, LandEnemy},
        {'P', Water, false, 0, NoObject, NoObject, WaterEnemy},
        // Unknown letters leave the tile as it was, without its object.
        {'0', PressurePlate, true, 2, NoObject, NoObject, NoEnemy},
        {'Q', PressurePlate, true, 2, NoObject, NoObject, NoEnemy},
        {'Z', PressurePlate, true, 2, NoObject, NoObject, NoEnemy},
        {'_', PressurePlate, true, 2, NoObject, NoObject, NoEnemy},
        {'{', PressurePlate, true, 2, NoObject, NoObject, NoEnemy},
        {'1', PressurePlate, true, 2, NoObject, NoObject, NoEnemy},
        {'\0', PressurePlate, true, 2, NoObject, NoObject, NoEnemy},
        {'\xFF', PressurePlate, true, 2, NoObject, NoObject, NoEnemy},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("letter ") + c.letter);
        // Partial loads are enough here, as only the field is compared. This first one gives the
        // cell a height, group, terrain and object that the second must replace or, for unknown
        // letters, partly keep.
        load(LevelBytes().set(5, 5, "12H"), false);
        // The letter is appended as a char, so the '\0' case really puts a NUL into the cell
        // instead of ending the text.
        load(LevelBytes().set(5, 5, std::string("11") + c.letter), false);

        const Tile& t = tile(5, 5);
        EXPECT_EQ(t.type, c.terrain);
        EXPECT_EQ(t.raised, c.raised);
        EXPECT_EQ(t.group, c.group);
        EXPECT_EQ(t.objectType(), c.object);
        EXPECT_EQ(heldOn(5, 5), c.held);
        if (t.object) {
            EXPECT_EQ(objectDrawnAt(5, 5), standingPointOf(5, 5));
            // A box and a box in a box have no colour and report group 0, whatever group was
            // current. A box around a sphere or monument reports the group of what it carries.
            EXPECT_EQ(t.object.getGroup(), c.object == BoxKind || c.object == BoxWithBox ? 0 : c.group);
        }

        // Stops the test on a wrong count, because front() on an empty list is undefined.
        ASSERT_EQ(enemyCount(), c.enemy == NoEnemy ? 0 : 1);
        if (c.enemy != NoEnemy) {
            const Enemy& enemy = game->world.enemies.front();
            EXPECT_EQ(enemy.col, 5);
            EXPECT_EQ(enemy.row, 5);
            EXPECT_EQ(enemy.water, c.enemy == WaterEnemy);
            // A land enemy takes the height of its cell, raised here by the digit 1. The water
            // enemy's cell has the same digit but stays flat.
            EXPECT_EQ(enemy.raised, c.enemy == LandEnemy);
            EXPECT_EQ(enemySprite(enemy), c.enemy == WaterEnemy ? Sprite::EnemyWater : Sprite::EnemyLand);
        }
        if (c.letter == 'b') {
            EXPECT_EQ(game->world.playerCol, 5);
            EXPECT_EQ(game->world.playerRow, 5);
        }
    }
}

TEST_F(LevelLoaderTest, ObjectsTakeTheirTexturesAndStandOnTheirCell)
{
    // The first digit is the height, the second the group. "02B" is thus a sphere of group 2 on
    // low ground, and "12C" a box on raised ground holding a sphere of group 2.
    load(LevelBytes()
             .set(3, 3, "11z")
             .set(4, 3, "02B")
             .set(5, 3, "01D")
             .set(6, 3, "10L")
             .set(7, 3, "10M")
             .set(8, 3, "00N")
             .set(9, 3, "12C"));
    // Stops here if an object is missing, since the checks below read each cell's object without
    // asking again.
    for (int col = 3; col <= 9; ++col)
        ASSERT_TRUE(tile(col, 3).object) << col;

    EXPECT_EQ(objectSprite(tile(3, 3)), Sprite::Box);
    EXPECT_EQ(objectDrawnAt(3, 3), positionOf(3, 3) - raiseLift);
    EXPECT_EQ(objectSprite(tile(4, 3)), Sprite::Sphere2);
    EXPECT_EQ(objectOn(4, 3).group, 2);
    EXPECT_EQ(objectSprite(tile(5, 3)), Sprite::Monument1);
    EXPECT_EQ(objectSprite(tile(6, 3)), Sprite::Boat);
    EXPECT_EQ(objectDrawnAt(6, 3), positionOf(6, 3));  // water is never raised
    EXPECT_EQ(objectSprite(tile(7, 3)), Sprite::SpawnerLand);
    EXPECT_EQ(objectDrawnAt(7, 3), positionOf(7, 3) - raiseLift);
    EXPECT_EQ(objectSprite(tile(8, 3)), Sprite::SpawnerWater);
    ASSERT_EQ(heldOn(9, 3), SphereKind);
    EXPECT_EQ(loadSprite(objectOn(9, 3)), Sprite::Sphere2);
    // The box itself answers with the group of the sphere inside it.
    EXPECT_EQ(objectOn(9, 3).getGroup(), 2);
}

TEST_F(LevelLoaderTest, WaterAndGroundShowNoOverlayOtherTerrainsTheirOwnOrGroupTexture)
{
    struct Case {
        std::string cell;
        std::optional<Sprite> overlay;
    };
    // A missing overlay is expected for plain water and ground and also when an object or enemy
    // stands on them. "12H" shows that a sphere does not hide the plate's own overlay.
    const Case cases[] = {
        {"00a", std::nullopt},
        {"10c", std::nullopt},
        {"10b", std::nullopt},
        {"10z", std::nullopt},
        {"00L", std::nullopt},
        {"00N", std::nullopt},
        {"10O", std::nullopt},
        {"00P", std::nullopt},
        {"10d", Sprite::Tree},
        {"00k", Sprite::Plank},
        {"01n", Sprite::Plate1},
        {"12H", Sprite::Plate2},
        {"02v", Sprite::OneWay2},
        {"00y", Sprite::Sanctuary},
    };
    for (const Case& c : cases) {
        // Rock everywhere gives the cell an overlay beforehand, so an empty result proves that the
        // second load removed it.
        load(LevelBytes("00e"), false);
        load(LevelBytes().set(6, 6, c.cell), false);
        const Tile& t = tile(6, 6);
        EXPECT_EQ(showsOverlay(t) ? std::optional<Sprite>(overlaySprite(t)) : std::nullopt, c.overlay) << c.cell;
    }
}

TEST_F(LevelLoaderTest, GroupDigitOutsideZeroToTwoKeepsTheCurrentGroup)
{
    // "02c" makes group 2 current although ground itself shows no group. The '7' and the 'x' after
    // it are no group digits, so the plate and the sphere both fall back to 2.
    load(LevelBytes().set(1, 1, "02c").set(2, 1, "07n").set(3, 1, "0xB"));
    ASSERT_TRUE(tile(3, 1).object);
    EXPECT_EQ(tile(2, 1).group, 2);
    EXPECT_EQ(overlaySprite(tile(2, 1)), Sprite::Plate2);
    EXPECT_EQ(objectOn(3, 1).group, 2);
    EXPECT_EQ(objectSprite(tile(3, 1)), Sprite::Sphere2);
}

TEST_F(LevelLoaderTest, CurrentGroupIsTheLastValidGroupDigit)
{
    struct Case {
        LevelBytes level;
        int group;
    };
    // Cells are read in file order, so (34, 23) is the last to set the group. In the third level
    // its digit 7 is invalid and the 2 from the cell before it stays. The plain level's cells have
    // the digit 0.
    const Case cases[] = {
        {LevelBytes(), 0},
        {LevelBytes().set(34, 23, "01c"), 1},
        {LevelBytes().set(33, 23, "02c").set(34, 23, "07c"), 2},
    };
    for (const Case& c : cases) {
        load(c.level);
        EXPECT_EQ(game->ui.currentGroup, c.group);
        // What is placed next shows that group.
        EXPECT_EQ(paletteSprite(PressurePlate, game->ui.currentGroup), groupSprite(Sprite::Plate0, c.group));
        EXPECT_EQ(paletteSprite(Portal, game->ui.currentGroup), groupSprite(Sprite::Portal0, c.group));
        EXPECT_EQ(paletteSprite(SphereEntry, game->ui.currentGroup), groupSprite(Sprite::Sphere0, c.group));
        EXPECT_EQ(paletteSprite(MonumentEntry, game->ui.currentGroup), groupSprite(Sprite::Monument0, c.group));
    }
}

TEST_F(LevelLoaderTest, PlayerStartPutsPlayerAndMarkerOnTheStandingPoint)
{
    load(LevelBytes().set(9, 4, "10b"));
    EXPECT_EQ(game->world.playerCol, 9);
    EXPECT_EQ(game->world.playerRow, 4);
    // The start cell has the height digit 1, so the standing point lies above the cell's flat
    // position. Marker, resting point and drawn figure must agree on it, or the player would seem
    // to jump after loading.
    const sf::Vector2f standing = positionOf(9, 4) - raiseLift;
    EXPECT_EQ(game->view.field.markerPos, standing);
    EXPECT_EQ(figureRestingPoint(game->world, game->layout), standing);
    EXPECT_EQ(figure(*game).position, standing);

    load(LevelBytes());
    EXPECT_EQ(game->world.playerCol, 9) << "a level without start keeps the player";
    EXPECT_EQ(game->world.playerRow, 4);

    // (30, 2) is cell 2 * 35 + 30 = 100 and (2, 3) is cell 107. The second is read later despite
    // its smaller column, so reading column by column would pick the wrong start.
    load(LevelBytes().set(30, 2, "00b").set(2, 3, "00b"));
    EXPECT_EQ(game->world.playerCol, 2) << "the last start in file order wins";
    EXPECT_EQ(game->world.playerRow, 3);
}

TEST_F(LevelLoaderTest, EnemiesReplaceThePreviousOnesInFileOrder)
{
    // The enemies are set in a different order from the one expected below, which follows their
    // cells in the file: 65, 73 and 176.
    const LevelBytes level = LevelBytes().set(3, 2, "10O").set(1, 5, "00P").set(30, 1, "00O");
    load(level);
    // The same level again: enemies that were appended instead of replaced would make six.
    load(level);
    ASSERT_EQ(enemyCount(), 3);
    const std::vector<std::pair<int, int>> expected = {{30, 1}, {3, 2}, {1, 5}};
    auto enemy = game->world.enemies.begin();
    for (const auto& [col, row] : expected) {
        EXPECT_EQ(enemy->col, col);
        EXPECT_EQ(enemy->row, row);
        EXPECT_EQ(enemyPoint(game->view.field, *enemy, game->layout), enemyRestingPoint(*enemy, game->layout))
            << "a loaded enemy does not glide";
        ++enemy;
    }
}

TEST_F(LevelLoaderTest, EnemiesFaceThePlayerByColumnAndRowParity)
{
    struct Case {
        int col, row;
        bool mirrored;
    };
    // The player stands at (10, 10). Enemies to the left of that column are mirrored and those to
    // the right are not; in the same column an even row is mirrored and an odd one is not.
    const Case cases[] = {
        {10, 4, true},   // same column, even row
        {10, 5, false},  // same column, odd row
        {9, 7, true},    // left of the player
        {11, 6, false},  // right of the player
        {10, 12, true},
        {3, 13, true},
    };
    LevelBytes level;
    for (const Case& c : cases)
        level.set(c.col, c.row, "00O");
    // Four of the six enemies stand in rows above the player and are read first. Their direction
    // must follow the final start position, not the player's position at the time they were read.
    level.set(10, 10, "00b");  // after some of the enemies in file order
    load(level);

    ASSERT_EQ(enemyCount(), 6);
    for (const Enemy& enemy : game->world.enemies) {
        // The list is in file order while the table is not: (11, 6) is read before (9, 7). Each
        // enemy is therefore matched by its cell, not by its index.
        const auto found = std::find_if(std::begin(cases), std::end(cases),
                                        [&](const Case& c) { return c.col == enemy.col && c.row == enemy.row; });
        ASSERT_NE(found, std::end(cases));
        EXPECT_EQ(enemyMirrored(enemy), found->mirrored) << enemy.col << "," << enemy.row;
        const PlacedSprite drawn{enemySprite(enemy), enemyPoint(game->view.field, enemy, game->layout), enemyMirrored(enemy)};
        // Mirroring flips the picture within its own cell: the sprite's local left edge lands one
        // tile width to the right of its position. Without that shift the flipped picture would
        // cover the neighbouring cell.
        EXPECT_EQ(placedTransform(drawn, game->layout).transformPoint(0, 0).x - drawn.position.x,
                  found->mirrored ? game->layout.tileWidth : 0.0f);
    }
}

TEST_F(LevelLoaderTest, GoalIsClosedWhileAnySphereIsLeftAnywhereInTheFile)
{
    struct Case {
        std::string other;
        bool closed;
    };
    // Spheres count on ground, on a plate and inside a box. Monuments and boxes without a sphere
    // leave the goal open.
    const Case cases[] = {
        {"00B", true}, {"00C", true}, {"00H", true}, {"00I", true},
        {"00D", false}, {"00A", false}, {"00c", false},
    };
    for (const Case& c : cases) {
        // The goal is cell 72 and the other object cell 720, so the goal's look cannot be settled
        // when its own cell is read.
        load(LevelBytes().set(2, 2, "00o").set(20, 20, c.other));
        EXPECT_EQ(overlaySprite(tile(2, 2)), c.closed ? Sprite::GoalClosed : Sprite::Goal) << c.other;
    }
}

TEST_F(LevelLoaderTest, LoadDropsTheToolsHeld)
{
    // All tools are held beforehand, and the load is a partial one, so dropping them does not
    // depend on the full flag.
    game->world.items.fill(true);
    load(LevelBytes(), false);
    for (bool item : game->world.items)
        EXPECT_FALSE(item);
}

TEST_F(LevelLoaderTest, FullLoadTakesOverNameTitleLabelsAndSettings)
{
    // Neither value is what the load should leave, so the checks below can tell a reset from a
    // field that was never touched.
    game->world.spawnCounter = 2;
    game->world.random.state = 999;
    load(LevelBytes().trailer('9', "42767"), true, "Gr\xFCn 1");

    EXPECT_EQ(game->levelName, "Gr\xFCn 1");
    // The title is an SFML string, so it is converted back to the Windows-1252 bytes that level
    // names use; \xFC is the u with two dots.
    EXPECT_EQ(toWindows1252(game->view.titleText.getString()), "Gr\xFCn 1");
    EXPECT_EQ(label(LevelSelectorButton), "Gr\xFCn 1");
    EXPECT_EQ(game->ui.editorNameField.labelText(), "Gr\xFCn 1");
    EXPECT_EQ(game->world.spawnRate, 9);
    EXPECT_EQ(game->world.moveSeed, 42767);
    EXPECT_EQ(game->world.spawnCounter, 0);
    // The generator's state becomes the seed itself, which makes enemy moves repeatable from the
    // first draw.
    EXPECT_EQ(game->world.random.state, 42767u);
    EXPECT_EQ(label(SpawnRateLabelButton), "Spawnrate:\n\nJeden 9. Zug");
    EXPECT_EQ(label(SeedButton), "Seed f\xFCr Bewegung: 42767");
}

TEST_F(LevelLoaderTest, SeedLabelShowsTheSeedInDecimalOrFiveZeros)
{
    struct Case {
        std::string trailer;
        int seed;
        std::string label;
    };
    // The seed is shown without leading zeros, "00042" as 42, except that zero itself appears as
    // five digits.
    const Case cases[] = {
        {"300042", 42, "Seed f\xFCr Bewegung: 42"},
        {"300000", 0, "Seed f\xFCr Bewegung: 00000"},
        {"110000", 10000, "Seed f\xFCr Bewegung: 10000"},
    };
    for (const Case& c : cases) {
        load(LevelBytes().trailer(c.trailer[0], c.trailer.substr(1)));
        EXPECT_EQ(game->world.moveSeed, c.seed);
        EXPECT_EQ(label(SeedButton), c.label);
    }
}

TEST_F(LevelLoaderTest, OneExtraByteShiftsTheTrailer)
{
    load(LevelBytes().trailer('9', "42767").bytes() + "\n");
    // The last six bytes are now "42767\n". The spawn rate becomes 4, and the line break counts as
    // 10 - 48 = -38, so the seed is 27670 - 38 = 27632.
    EXPECT_EQ(game->world.spawnRate, 4);
    EXPECT_EQ(game->world.moveSeed, 2 * 10000 + 7 * 1000 + 6 * 100 + 7 * 10 + ('\n' - '0'));
}

TEST_F(LevelLoaderTest, PartialLoadKeepsNameSettingsLabelsAndGenerator)
{
    // A full load first gives name, labels and settings known values that differ from those in the
    // second file.
    load(LevelBytes().trailer('5', "12345"), true, "kept");
    game->world.spawnCounter = 2;
    game->world.random.state = 999;

    // The field of this file is used, while its trailer and name must leave no trace.
    load(LevelBytes().set(4, 4, "00d").trailer('9', "42767"), false, "preset_1");
    EXPECT_EQ(tile(4, 4).type, Tree);
    EXPECT_EQ(game->levelName, "kept");
    EXPECT_EQ(game->world.spawnRate, 5);
    EXPECT_EQ(game->world.moveSeed, 12345);
    EXPECT_EQ(game->world.spawnCounter, 2);
    EXPECT_EQ(game->world.random.state, 999u);
    EXPECT_EQ(label(LevelSelectorButton), "kept");
    EXPECT_EQ(game->ui.editorNameField.labelText(), "kept");
    EXPECT_EQ(label(SpawnRateLabelButton), "Spawnrate:\n\nJeden 5. Zug");
    EXPECT_EQ(label(SeedButton), "Seed f\xFCr Bewegung: 12345");
    EXPECT_EQ(toWindows1252(game->view.titleText.getString()), "kept");
}

TEST_F(LevelLoaderTest, FullLoadTwiceGivesTheSameFieldAndRandomSequence)
{
    writeLevel("twice", LevelBytes().set(3, 2, "10O").set(1, 5, "00P").set(7, 7, "11H").trailer('3', "12345").bytes());
    // Takes five numbers from the game's own generator and so changes its state; the second load
    // has to seed it anew to repeat them.
    const auto firstDraws = [this] {
        std::vector<int> draws;
        for (int i = 0; i < 5; ++i)
            draws.push_back(game->world.random.next());
        return draws;
    };
    openLevel(*game, "twice", true);
    // The text is taken before the draws and without the generator, which is why the sequence is
    // compared on its own below.
    const std::string firstWorld = world();
    const std::vector<int> first = firstDraws();
    openLevel(*game, "twice", true);
    EXPECT_EQ(world(), firstWorld);
    EXPECT_EQ(firstDraws(), first);
}

TEST_F(LevelLoaderTest, MissingFileReportsAndChangesNothing)
{
    // Sets an object, an enemy, a start, settings and a name, so that a load which clears or
    // resets something before finding the file missing shows up in the comparison.
    load(LevelBytes().set(3, 3, "10O").set(5, 5, "12H").set(9, 9, "00b").trailer('5', "12345"), true, "before");
    game->world.items[Sword] = true;
    const std::string before = world();

    // Tried with both kinds of load, as each has to stop before it touches the world.
    EXPECT_EQ(loadCapturingErrors("absent"), "Could not load level");
    EXPECT_EQ(loadCapturingErrors("absent", false), "Could not load level");
    EXPECT_EQ(world(), before);
    EXPECT_EQ(enemyCount(), 1);
}

TEST_F(LevelLoaderTest, NamesThatCouldLeaveTheLevelFolderAreTreatedAsMissing)
{
    namespace fs = std::filesystem;
    // The enemy and the trailer differ from the level loaded below, so opening any of these files
    // would change the world's text.
    const std::string reachable = LevelBytes().set(4, 4, "00O").trailer('9', "11111").bytes();
    // Files those names would reach if they were opened.
    std::ofstream(workDir.path() / "1.txt", std::ios::binary) << reachable;
    fs::create_directories(workDir.levelDir() / "a");
    std::ofstream(workDir.levelDir() / "a" / "b.txt", std::ios::binary) << reachable;
    writeLevel("..\\x", reachable);
    writeLevel("x\ny", reachable);
    writeLevel("x\x7F", reachable);
    // A name cut at its NUL byte would open "level/x".
    std::ofstream(workDir.levelDir() / "x", std::ios::binary) << reachable;

    load(LevelBytes().set(3, 3, "10O"), true, "before");
    const std::string before = world();
    // "../1" would reach 1.txt beside the level folder and "a/b" the file in its subfolder. The
    // explicit length 3 keeps the NUL and the "y" behind it.
    const std::string names[] = {"a/b", "..\\x", "x\ny", std::string("x\0y", 3), "../1", "x\x7F"};
    for (const std::string& name : names) {
        EXPECT_EQ(loadCapturingErrors(name), "Could not load level") << name;
        EXPECT_EQ(world(), before) << name;
    }
}

TEST_F(LevelLoaderTest, FolderInPlaceOfALevelFileIsTreatedAsMissing)
{
    // On Linux a folder can be opened for reading and only the read itself fails, so a successful
    // open does not prove that there is a level.
    std::filesystem::create_directories(workDir.levelDir() / "folder.txt");
    load(LevelBytes().set(3, 3, "10O"), true, "before");
    const std::string before = world();
    EXPECT_EQ(loadCapturingErrors("folder"), "Could not load level");
    EXPECT_EQ(world(), before);
}

TEST_F(LevelLoaderTest, EmptyFileKeepsTerrainAndSettingsButDropsObjectsAndEnemies)
{
    // Gives the cell at (5, 5) terrain, height, group and an object, of which only the object may
    // go.
    load(LevelBytes().set(5, 5, "12H").set(3, 3, "10O").trailer('5', "12345"), true, "before");
    game->world.spawnCounter = 2;
    // With no cells and no trailer there is nothing to take over, yet the load counts as
    // successful, unlike that of a missing file.
    load(std::string(), true, "empty");

    EXPECT_EQ(tile(5, 5).type, PressurePlate);
    EXPECT_TRUE(tile(5, 5).raised);
    EXPECT_EQ(tile(5, 5).group, 2);
    EXPECT_EQ(tile(5, 5).objectType(), NoObject);
    EXPECT_EQ(enemyCount(), 0);
    EXPECT_EQ(game->world.spawnRate, 5);
    EXPECT_EQ(game->world.moveSeed, 12345);
    // The seed is kept from the earlier level, but the generator still starts again from it and
    // the spawn counter returns to 0.
    EXPECT_EQ(game->world.random.state, 12345u);
    EXPECT_EQ(game->world.spawnCounter, 0);
    EXPECT_EQ(game->levelName, "empty");
}

TEST_F(LevelLoaderTest, ShortFileReadsTheCellsThatAreWhollyThere)
{
    // Raised plates of group 2 on the whole grid make an unread cell easy to tell from the low
    // ground of the short file.
    LevelBytes plates;
    for (int row = 0; row < gridRows; ++row)
        for (int col = 0; col < gridColumns; ++col)
            plates.set(col, row, "12n");
    load(plates.trailer('5', "12345"));

    // 1000 bytes end one byte into the cell of column 18, row 9.
    load(LevelBytes().bytes().substr(0, 1000));
    // Column 17, row 9 is cell 332, the last whole one. Cell 333 has only its height byte, and
    // that must not be applied on its own.
    EXPECT_EQ(tile(17, 9).type, Ground);
    EXPECT_FALSE(tile(17, 9).raised);
    EXPECT_EQ(tile(18, 9).type, PressurePlate);
    EXPECT_TRUE(tile(18, 9).raised);
    EXPECT_EQ(tile(34, 23).type, PressurePlate);
    // The trailer is the last six bytes there are: "0c00c0".
    EXPECT_EQ(game->world.spawnRate, 0);
    EXPECT_EQ(game->world.moveSeed, 510510);

    // Restores the plates and also the settings 5 and 12345, because the trailer set above is
    // still part of this level.
    load(plates);
    // Five bytes are one whole cell and two bytes of the next, too few for a trailer.
    load(std::string("00c00"));
    EXPECT_EQ(tile(0, 0).type, Ground);
    EXPECT_EQ(tile(1, 0).type, PressurePlate);
    EXPECT_EQ(game->world.spawnRate, 5) << "fewer than six bytes keep the settings";
    EXPECT_EQ(game->world.moveSeed, 12345);
}

TEST_F(LevelLoaderTest, LongFileReadsTheGridFromTheStartAndTheTrailerFromTheEnd)
{
    // Cuts off the normal trailer, so that the filler follows the last cell directly.
    const std::string grid = LevelBytes().set(34, 23, "10d").bytes().substr(0, levelFormat::gridLength);
    // 2520 + 474 + 6 bytes make 3000. Read as cells, the filler would be water enemies, so the
    // enemy count of 0 shows that reading stops at the end of the grid.
    load(grid + std::string(474, 'P') + "712345");
    EXPECT_EQ(tile(34, 23).type, Tree);
    EXPECT_TRUE(tile(34, 23).raised);
    EXPECT_EQ(enemyCount(), 0);
    EXPECT_EQ(game->world.spawnRate, 7);
    EXPECT_EQ(game->world.moveSeed, 12345);
}
