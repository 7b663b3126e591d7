/*
 * Plays the same random levels and walks on two screen sizes and expects the enemies to stand on
 * the same cells after every turn. Each run starts a new game, puts the player directly on each
 * cell of the walk and lets the enemies take their turn.
 */
#include "game/LevelInPlay.h"
#include "play/EnemyTurn.h"
#include "play/FieldMechanics.h"
#include "play/RandomField.h"
#include "support/GameHarness.h"

#include <sstream>
#include <vector>

namespace {

class EnemiesOnEveryScreen : public GameHarness {
protected:
    Headless setup() const override
    {
        Headless headless = GameHarness::setup();
        headless.width = screenSize.x;
        headless.height = screenSize.y;
        headless.level.clear();
        return headless;
    }

    // Where the enemies stand after each turn, played on a screen of the
    // given size.
    std::vector<std::string> moves(sf::Vector2f size, const LevelBytes& level, const std::vector<Cell>& walk)
    {
        // Must come before startGame, because setup reads the size from this field.
        screenSize = size;
        startGame();
        // The player's cell is set before loading because the loader turns the enemies toward the
        // player.
        game->world.playerCol = walk.front().col;
        game->world.playerRow = walk.front().row;
        loadLevelBytes(*game, level, "t", true);
        game->ui.screen = Play;
        std::vector<std::string> turns;
        for (const Cell player : walk) {
            game->world.playerCol = player.col;
            game->world.playerRow = player.row;
            enemyTurn(game->world, game->output);
            updateFieldMechanics(*game);
            std::ostringstream cells;
            // Written in list order, so a changed order of enemies fails the comparison too; w
            // marks a water enemy, l a land one.
            for (const Enemy& e : game->world.enemies)
                cells << e.col << ',' << e.row << (e.water ? 'w' : 'l') << ' ';
            turns.push_back(cells.str());
        }
        return turns;
    }

    sf::Vector2f screenSize{1920.0f, 1080.0f};
};

TEST_F(EnemiesOnEveryScreen, TheSameLevelGivesTheSameEnemyMovesAt1920x1080And1280x1024)
{
    RandomField random(5318008u);
    for (int field = 0; field < 24; ++field) {
        // Even fields pass 0 as the ground percentage, odd ones 60.
        const LevelBytes level = random.level(4, field % 2 == 0 ? 0 : 60);
        // Level and walk are drawn once per field and shared by both runs, so only the screen size
        // differs.
        const std::vector<Cell> walk = random.walk(8);
        EXPECT_EQ(moves({1920.0f, 1080.0f}, level, walk), moves({1280.0f, 1024.0f}, level, walk)) << "field " << field;
    }
}

} // namespace
