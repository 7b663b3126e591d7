#include "game/Game.h"
#include "play/EnemySeparation.h"
#include "world/HexDirection.h"

#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <sstream>
#include <vector>

namespace {

// The separation as the rules state it: each enemy compared with the cell
// every other enemy was last seen on, pair by pair, sweep after sweep, with
// the game's end for sweeps that find enemies together but move nobody.
void separateLiterally(std::list<Enemy>& enemies)
{
    std::vector<Cell> seen(enemies.size());
    for (bool firstSweep = true;; firstSweep = false) {
        bool matched = false;
        bool moved = false;
        std::size_t i = 0;
        for (Enemy& enemy : enemies) {
            for (std::size_t j = 0; j < seen.size(); ++j) {
                if (j == i || seen[j] != Cell{enemy.col, enemy.row})
                    continue;
                matched = true;
                moved = moved || enemy.col != enemy.prevCol || enemy.row != enemy.prevRow;
                enemy.col = enemy.prevCol;
                enemy.row = enemy.prevRow;
                enemy.raised = enemy.prevRaised;
                enemy.target = standingPoint(pixelPosition(enemy.col, enemy.row), enemy.prevRaised);
                enemy.moving = true;
            }
            seen[i++] = {enemy.col, enemy.row};
        }
        if (!matched || (!moved && !firstSweep))
            return;
    }
}

std::string describe(const std::list<Enemy>& enemies)
{
    std::ostringstream out;
    for (const Enemy& e : enemies)
        out << e.col << ',' << e.row << " raised " << e.raised << " moving " << e.moving << " to " << e.target.x
            << ',' << e.target.y << '\n';
    return out.str();
}

// Crowds of enemies on a few cells next to each other, each one either still
// or just arrived from a neighbour, some of them at the field's corner (0, 0)
// where the sweeps' memory starts.
TEST(EnemySeparation, SeparatesCrowdsExactlyAsThePairwiseSweeps)
{
    std::mt19937 random(7411u);
    const auto pick = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    const auto owner = std::make_unique<Game>(Headless{});
    Game& game = *owner;
    int sentBack = 0;
    for (int crowd = 0; crowd < 400; ++crowd) {
        game.enemies.clear();
        const Cell corner = pick(0, 3) == 0 ? Cell{0, 0} : Cell{10, 10};
        const int count = pick(2, 12);
        for (int i = 0; i < count; ++i) {
            const Cell from{corner.col + pick(0, 2), corner.row + pick(0, 2)};
            const Cell to = pick(0, 2) == 0 ? from : clampToField(neighbour(from.col, from.row, pick(UpLeft, Left)));
            Enemy enemy = makeEnemy(nullptr, from.col, from.row, pick(0, 1) == 1, false, false);
            enemy.prevRaised = enemy.raised;
            stepTo(enemy, to.col, to.row, pick(0, 1) == 1);
            enemy.moving = false;
            game.enemies.push_back(enemy);
        }
        std::list<Enemy> expected = game.enemies;
        separateLiterally(expected);
        separateEnemies(game);
        ASSERT_EQ(describe(game.enemies), describe(expected)) << "crowd " << crowd;
        for (const Enemy& e : game.enemies)
            sentBack += e.moving;
    }
    // Plenty of enemies were sent back.
    EXPECT_GT(sentBack, 400);
}

} // namespace
