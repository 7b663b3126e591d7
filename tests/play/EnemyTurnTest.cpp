#include "base/Random.h"
#include "base/TextCodec.h"
#include "levels/LevelLoader.h"
#include "play/EnemyTurn.h"
#include "play/FieldMechanics.h"
#include "support/GameHarness.h"
#include "support/LevelBytes.h"
#include "world/HexDirection.h"

#include <iterator>
#include <set>
#include <vector>

namespace {

class EnemyTurnTest : public GameHarness {
protected:
    // Loads the level for play, as the menu does.
    void play(const LevelBytes& level)
    {
        loadLevelBytes(*game, level, "t", true);
        game->screen = Play;
    }

    void putPlayer(int col, int row)
    {
        game->playerCol = col;
        game->playerRow = row;
    }

    void addEnemy(int col, int row, bool water)
    {
        game->enemies.push_back(makeEnemy(game->texture(water ? Sprite::EnemyWater : Sprite::EnemyLand), col, row,
                                          game->tileAt(col, row).raised, false, water));
    }

    const Enemy& enemy(int i) const { return *std::next(game->enemies.begin(), i); }
    Cell cellOf(int i) const { return {enemy(i).col, enemy(i).row}; }
    Cell previousCellOf(int i) const { return {enemy(i).prevCol, enemy(i).prevRow}; }

    bool lost() const
    {
        return game->screen == Result && game->resultText.getString() == toDisplayString("VERLOREN!") &&
               game->resultText.getFillColor() == sf::Color::Red;
    }
};

// Fields below are trees (closed to land enemies) with corridors of ground
// unless they say otherwise.
const std::string tree = "00d";

TEST_F(EnemyTurnTest, AnEnemyNextToThePlayerStepsOntoItAndTheLevelIsLost)
{
    struct Case {
        int enemyCol;
        bool expectLost;
    };
    for (const Case c : {Case{14, true}, Case{13, false}}) {
        play(LevelBytes().set(15, 10, "00b").set(c.enemyCol, 10, "00O"));
        const int failsBefore = played(Effect::Fail);
        enemyTurn(*game);
        EXPECT_EQ(cellOf(0), (Cell{c.enemyCol + 1, 10})) << c.enemyCol;
        EXPECT_EQ(lost(), c.expectLost) << c.enemyCol;
        EXPECT_EQ(played(Effect::Fail) - failsBefore, c.expectLost ? 1 : 0);
    }
}

TEST_F(EnemyTurnTest, AnEnemyOnThePlayersCellDoesNotActAndLosesTheLevel)
{
    play(LevelBytes().set(15, 10, "00b"));
    addEnemy(15, 10, false);
    enemyTurn(*game);
    EXPECT_EQ(cellOf(0), (Cell{15, 10}));
    EXPECT_FALSE(enemy(0).moving);
    EXPECT_TRUE(lost());
}

// The player stands high where a land enemy cannot climb; the enemies are far
// from each other, from the player and from the field's edge.
LevelBytes unreachablePlayer(const std::string& seed)
{
    return LevelBytes("00c", '3', seed).set(15, 10, "10b").set(7, 11, "00O").set(23, 11, "00O");
}

TEST_F(EnemyTurnTest, SeedZeroKeepsBlockedEnemiesStillButStillDrawsTheirDirections)
{
    play(unreachablePlayer("00000"));
    for (int turn = 0; turn < 5; ++turn) {
        enemyTurn(*game);
        EXPECT_EQ(cellOf(0), (Cell{7, 11}));
        EXPECT_EQ(previousCellOf(0), (Cell{7, 11}));
        EXPECT_EQ(cellOf(1), (Cell{23, 11}));
    }
    const std::uint32_t afterTurns = random15::state();
    random15::seed(0);
    for (int draw = 0; draw < 2 * 5; ++draw)
        random15::next();
    EXPECT_EQ(afterTurns, random15::state());
}

TEST_F(EnemyTurnTest, ANonZeroSeedWalksBlockedEnemiesOneNeighbourATurnTheSameOnEveryLoad)
{
    std::vector<Cell> firstWalk;
    for (int load = 0; load < 2; ++load) {
        play(unreachablePlayer("04711"));
        std::vector<Cell> walk;
        for (int turn = 0; turn < 6; ++turn) {
            const Cell before[] = {cellOf(0), cellOf(1)};
            enemyTurn(*game);
            for (int i = 0; i < 2; ++i) {
                EXPECT_NE(directionTowards(before[i], cellOf(i)), 0) << "turn " << turn;
                EXPECT_EQ(previousCellOf(i), before[i]);
                walk.push_back(cellOf(i));
            }
        }
        if (load == 0)
            firstWalk = walk;
        else
            EXPECT_EQ(walk, firstWalk);
    }
}

// A corridor of water along row 10 toward the player on a cracked floe at
// (17, 10): a cracked floe and a boat lie in the water enemy's way. A land
// enemy comes down from row 5 on ground.
LevelBytes waterCorridor()
{
    LevelBytes level;
    for (int col = 10; col <= 16; ++col)
        level.set(col, 10, "00a");
    return level.set(10, 10, "00P").set(11, 10, "00x").set(12, 10, "00L").set(17, 10, "00x").set(17, 5, "00O");
}

TEST_F(EnemyTurnTest, WaterEnemiesActTwiceLandEnemiesOnce)
{
    play(waterCorridor());
    putPlayer(17, 10);
    enemyTurn(*game);
    ASSERT_EQ(enemyCount(), 2);
    EXPECT_EQ(cellOf(0).row, 6);
    EXPECT_EQ(previousCellOf(0), (Cell{17, 5}));
    EXPECT_NE(directionTowards({17, 5}, cellOf(0)), 0);
    EXPECT_EQ(cellOf(1), (Cell{12, 10}));
    EXPECT_EQ(previousCellOf(1), (Cell{11, 10}));
}

TEST_F(EnemyTurnTest, AWaterEnemyBreaksACrackedFloeAndSinksABoat)
{
    play(waterCorridor());
    putPlayer(17, 10);
    enemyTurn(*game);
    EXPECT_EQ(tile(11, 10).type, Water);
    EXPECT_FALSE(tile(11, 10).raised);
    EXPECT_EQ(tile(12, 10).object, nullptr);
    EXPECT_EQ(played(Effect::CrackBig), 2);
    // A land enemy on a cracked floe leaves it whole.
    EXPECT_EQ(tile(17, 10).type, CrackedFloe);
}

// Two enemies at (13, 9) and (13, 10) whose only way to the player at
// (15, 10) leads over (14, 10).
LevelBytes sharedWay()
{
    return LevelBytes(tree).set(13, 9, "00O").set(13, 10, "00O").set(14, 10, "00c").set(15, 10, "00b");
}

TEST_F(EnemyTurnTest, OfTwoEnemiesHeadingForOneCellTheLaterGoesBack)
{
    play(sharedWay());
    enemyTurn(*game);
    EXPECT_EQ(cellOf(0), (Cell{14, 10}));
    EXPECT_EQ(cellOf(1), (Cell{13, 10}));
    EXPECT_TRUE(enemy(1).moving);
    EXPECT_EQ(enemy(1).target, pixelPosition(13, 10));
    EXPECT_FALSE(lost());
}

TEST_F(EnemyTurnTest, EnemiesThatCanOnlyGoBackOntoEachOthersCellStayTogether)
{
    // Both stand where they came from, walled in by trees, seed 0.
    play(LevelBytes(tree).set(10, 10, "00O").set(20, 10, "00b"));
    addEnemy(10, 10, false);
    enemyTurn(*game);
    ASSERT_EQ(enemyCount(), 2);
    EXPECT_EQ(cellOf(0), (Cell{10, 10}));
    EXPECT_EQ(cellOf(1), (Cell{10, 10}));
}

// A land enemy at (10, 10) passes over a cracked floe at (11, 10) on which a
// water enemy, later in the list, sits stranded.
LevelBytes strandedWaterEnemy(const std::string& landEnemyCell)
{
    return LevelBytes(tree).set(10, 10, landEnemyCell).set(11, 10, "00x").set(12, 10, "00c").set(13, 10, "00b");
}

TEST_F(EnemyTurnTest, AnEnemyStandingStillMakesTheArrivingOneGoBackEvenWhenEarlierInTheList)
{
    play(strandedWaterEnemy("00O"));
    addEnemy(11, 10, true);
    enemyTurn(*game);
    EXPECT_EQ(cellOf(0), (Cell{10, 10}));
    EXPECT_EQ(cellOf(1), (Cell{11, 10}));
    EXPECT_EQ(tile(11, 10).type, CrackedFloe);
}

TEST_F(EnemyTurnTest, AnEnemySentBackKeepsTheHeightOfTheCellItReturnsTo)
{
    play(strandedWaterEnemy("10O"));
    addEnemy(11, 10, true);
    const sf::Vector2f raisedPoint = standingPoint(pixelPosition(10, 10), true);
    for (int turn = 0; turn < 2; ++turn) {
        updateFieldMechanics(*game);  // the frame between two turns
        enemyTurn(*game);
        EXPECT_EQ(cellOf(0), (Cell{10, 10}));
        EXPECT_TRUE(enemy(0).raised) << "turn " << turn;
        EXPECT_EQ(enemy(0).target, raisedPoint) << "turn " << turn;
    }
}

TEST_F(EnemyTurnTest, AnEnemyStepsUpOntoABoxAndStandsHigh)
{
    play(LevelBytes().set(10, 10, "10O").set(11, 10, "00z").set(12, 10, "00b"));
    enemyTurn(*game);
    EXPECT_EQ(cellOf(0), (Cell{11, 10}));
    EXPECT_TRUE(enemy(0).raised);
    EXPECT_EQ(enemy(0).target, standingPoint(pixelPosition(11, 10), true));
}

TEST_F(EnemyTurnTest, ArmedTrapsCatchEnemiesAndCloseWithOneSound)
{
    // From the left over a flat trap, from the right over a raised one.
    play(LevelBytes(tree)
             .set(12, 10, "00O").set(13, 10, "00m").set(14, 10, "00c").set(15, 10, "00b")
             .set(16, 10, "10c").set(17, 10, "10m").set(18, 10, "10O"));
    enemyTurn(*game);
    EXPECT_EQ(enemyCount(), 0);
    EXPECT_EQ(tile(13, 10).type, TrapClosed);
    EXPECT_FALSE(tile(13, 10).raised);
    EXPECT_EQ(tile(17, 10).type, TrapClosed);
    EXPECT_TRUE(tile(17, 10).raised);
    EXPECT_EQ(played(Effect::TrapCatch), 1);
    EXPECT_FALSE(game->soundBank.muteOnce);
}

TEST_F(EnemyTurnTest, SpawnersActInTheFirstTurnAfterALoadThenEverySpawnRateTurns)
{
    struct Case {
        char rate;
        std::set<int> spawnTurns;
    };
    const Case cases[] = {
        {'3', {1, 4, 7}},
        {'2', {1, 3, 5, 7}},
        {'1', {1, 2, 3, 4, 5, 6, 7}},
        {'0', {1, 2, 3, 4, 5, 6, 7}},
    };
    for (const Case& c : cases) {
        play(LevelBytes("00c", c.rate).set(5, 5, "00M").set(28, 18, "00b"));
        const int soundsBefore = played(Effect::Spawn);
        std::set<int> spawnTurns;
        for (int turn = 1; turn <= 7; ++turn) {
            const int before = enemyCount();
            enemyTurn(*game);
            if (enemyCount() > before)
                spawnTurns.insert(turn);
        }
        EXPECT_EQ(spawnTurns, c.spawnTurns) << "rate " << c.rate;
        EXPECT_EQ(played(Effect::Spawn) - soundsBefore, static_cast<int>(c.spawnTurns.size()));
    }
}

TEST_F(EnemyTurnTest, ANewEnemyFitsItsSpawnersTerrainAndWaitsForTheNextTurn)
{
    LevelBytes level("00c");
    for (int col = 3; col <= 7; ++col)
        level.set(col, 15, "00a");
    play(level.set(5, 5, "00M").set(5, 15, "00N").set(28, 18, "00b"));
    enemyTurn(*game);
    ASSERT_EQ(enemyCount(), 2);
    EXPECT_EQ(cellOf(0), (Cell{5, 5}));
    EXPECT_FALSE(enemy(0).water);
    EXPECT_EQ(cellOf(1), (Cell{5, 15}));
    EXPECT_TRUE(enemy(1).water);
    for (const Enemy& e : game->enemies) {
        EXPECT_FALSE(e.moving);
        EXPECT_TRUE(isMirrored(e.shape));
    }
    EXPECT_EQ(played(Effect::Spawn), 1);
    EXPECT_FALSE(game->soundBank.muteOnce);
}

TEST_F(EnemyTurnTest, ASpawnerUnderAnEnemySpawnsNothing)
{
    // The enemy on the spawner at (5, 5) is walled in; the spawner at (9, 5) is free.
    play(LevelBytes(tree).set(5, 5, "00M").set(9, 5, "00M").set(20, 10, "00b"));
    addEnemy(5, 5, false);
    enemyTurn(*game);
    ASSERT_EQ(enemyCount(), 2);
    EXPECT_EQ(cellOf(0), (Cell{5, 5}));
    EXPECT_EQ(cellOf(1), (Cell{9, 5}));
}

// At the field's edge the clamp turns a direction, so the way the search took
// onto the player at (1, 9) cannot be traced back: either no neighbour
// qualifies, or only the player's own cell does, which would be walked round
// forever. The enemy then has no way, and with seed 0 it stays.
TEST_F(EnemyTurnTest, AWayThatCannotBeTracedBackAtTheEdgeLeavesTheEnemyWithoutAWay)
{
    struct Case {
        const char* playerCell;
        const char* enemyCell;
    };
    for (const Case c : {Case{"00v", "00c"}, Case{"00c", "00v"}}) {
        play(LevelBytes(tree).set(1, 9, c.playerCell).set(1, 10, c.enemyCell));
        putPlayer(1, 9);
        addEnemy(1, 10, false);
        enemyTurn(*game);
        EXPECT_EQ(cellOf(0), (Cell{1, 10})) << c.playerCell;
        EXPECT_EQ(previousCellOf(0), (Cell{1, 10}));
        EXPECT_FALSE(lost());
    }
}

} // namespace
