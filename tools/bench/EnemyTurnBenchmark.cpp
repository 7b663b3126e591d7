// Speed of one enemy turn with 100 enemies: the game's search against the
// literal search, which clears every cell for each enemy and scans every cell
// for each one it expands, measured in the same run. On an open field
// every enemy finds the player; on the other the player stands high where
// land enemies cannot climb, so every search runs through the whole field.
// Run from the repository's root on a display (the Game's texts still ask
// for a graphics context):
//   tests/with_display.sh 1920x1080 build/tools/enemy_turn_bench
#include "game/Game.h"
#include "base/Random.h"
#include "play/EnemyTurn.h"
#include "play/LiteralPathSearch.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int enemiesOnField = 100;
constexpr Cell playerCell{17, 12};

enum class Field { Open, PlayerOutOfReach };

// Ground everywhere, and 100 land enemies spread over it on every third
// column of every second row.
std::unique_ptr<Game> buildField(Field field)
{
    auto game = std::make_unique<Game>(Headless{});
    for (Tile& tile : game->tiles)
        setTerrain(tile, Ground, false, nullptr);
    game->playerCol = playerCell.col;
    game->playerRow = playerCell.row;
    game->screen = Play;
    game->moveSeed = 4711;
    random15::seed(4711);
    if (field == Field::PlayerOutOfReach)
        game->tileAt(playerCell.col, playerCell.row).raised = true;
    for (int row = 2; row < gridRows - 2; row += 2)
        for (int col = 2; col < gridColumns - 2; col += 3)
            if (static_cast<int>(game->enemies.size()) < enemiesOnField && Cell{col, row} != playerCell)
                game->enemies.push_back(makeEnemy(nullptr, col, row, false, false, false));
    return game;
}

// Every turn starts from the same field, seed and screen.
void timeTurns(benchmark::State& state, Field field, void (*turn)(Game&))
{
    const std::unique_ptr<Game> game = buildField(field);
    const std::list<Enemy> start = game->enemies;
    const std::uint32_t seed = random15::state();
    for (auto _ : state) {
        turn(*game);
        state.PauseTiming();
        game->enemies = start;
        game->screen = Play;
        game->spawnCounter = 0;
        random15::setState(seed);
        state.ResumeTiming();
    }
}

void gameSearch(Game& game) { enemyTurn(game); }

void literalSearch(Game& game)
{
    LiteralPathSearch search;
    enemyTurn(game, search);
}

void BM_EnemyTurnGameSearch(benchmark::State& state, Field field) { timeTurns(state, field, gameSearch); }
void BM_EnemyTurnLiteralReference(benchmark::State& state, Field field) { timeTurns(state, field, literalSearch); }

BENCHMARK_CAPTURE(BM_EnemyTurnGameSearch, OpenField, Field::Open)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_EnemyTurnLiteralReference, OpenField, Field::Open)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_EnemyTurnGameSearch, PlayerOutOfReach, Field::PlayerOutOfReach)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_EnemyTurnLiteralReference, PlayerOutOfReach, Field::PlayerOutOfReach)
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
