#include "game/LevelInPlay.h"
#include "play/Outcome.h"
#include "support/GameHarness.h"
#include "support/LevelBytes.h"

namespace {

class OutcomeTest : public GameHarness {};

TEST_F(OutcomeTest, TheGoalWinsOnlyWhileNoBareSphereIsLeftInsideTheBorder)
{
    struct Case {
        const char* what;
        int col;
        int row;
        const char* cell;
        bool expectWon;
    };
    const Case cases[] = {
        {"no sphere", 5, 5, "00c", true},
        {"a sphere on a box", 5, 5, "00C", true},
        {"a bare sphere", 5, 5, "00B", false},
        {"a bare sphere in the last column", 33, 22, "00B", false},
        {"a bare sphere on the border", 0, 5, "00B", true},
        {"a sphere on a plate", 7, 7, "00H", false},
    };
    for (const Case& c : cases) {
        loadLevelBytes(*game, LevelBytes().set(3, 3, "00o").set(4, 3, "00b").set(c.col, c.row, c.cell), "t", true);
        const int winsBefore = played(Effect::Win);
        winCheck(game->world, game->output);
        EXPECT_EQ(levelState(game->world), c.expectWon ? LevelState::Won : LevelState::Playing) << c.what;
        EXPECT_EQ(played(Effect::Win) - winsBefore, c.expectWon ? 1 : 0) << c.what;
        EXPECT_EQ(game->world.playerCol, 4) << c.what;
    }
}

TEST_F(OutcomeTest, AnEnemyOnThePlayersCellLosesTheLevel)
{
    loadLevelBytes(*game, LevelBytes().set(4, 3, "00b").set(6, 3, "00O"), "t", true);
    lossCheck(game->world, game->output);
    EXPECT_EQ(levelState(game->world), LevelState::Playing);
    EXPECT_EQ(played(Effect::Fail), 0);
    game->world.enemies.front().col = 4;
    lossCheck(game->world, game->output);
    EXPECT_EQ(levelState(game->world), LevelState::Lost);
    EXPECT_EQ(played(Effect::Fail), 1);
}

} // namespace
