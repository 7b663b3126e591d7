// Speed of one enemy turn with 100 enemies: the game's search against the
// literal search, which clears every cell for each enemy and scans every cell
// for each one it expands, measured in the same run. On an open field
// every enemy finds the player; on the other the player stands high where
// land enemies cannot climb, so every search runs through the whole field.
// Needs no display:
//   build/tools/enemy_turn_bench
#include "play/EnemyPath.h"
#include "play/EnemyTurn.h"
#include "play/FieldMechanics.h"
#include "support/LiteralPathSearch.h"
#include "play/RuleOutput.h"
#include "world/World.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int enemiesOnField = 100;
constexpr Cell playerCell{17, 12};

enum class Field { Open, PlayerOutOfReach };

// Ground everywhere, and 100 land enemies spread over it on every third
// column of every second row.
World buildField(Field field)
{
    World world;
    for (Tile& tile : world.tiles)
        setTerrain(tile, Ground, false);
    world.playerCol = playerCell.col;
    world.playerRow = playerCell.row;
    world.moveSeed = 4711;
    world.random.seed(4711);
    if (field == Field::PlayerOutOfReach)
        world.tileAt(playerCell).raised = true;
    for (int row = 2; row < gridRows - 2; row += 2)
        for (int col = 2; col < gridColumns - 2; col += 3)
            if (static_cast<int>(world.enemies.size()) < enemiesOnField && Cell{col, row} != playerCell)
                world.enemies.push_back(makeEnemy(col, row, false, Facing::Left, false));
    return world;
}

// Every turn starts from the same field.
template <typename Search>
void timeTurns(benchmark::State& state, Field field)
{
    const World start = buildField(field);
    World world = start;
    const Machinery machinery = findMachinery(start);
    RuleOutput quiet;
    for (auto _ : state) {
        Search search;
        enemyTurn(world, quiet, search, machinery);
        state.PauseTiming();
        world = start;
        state.ResumeTiming();
    }
}

void BM_EnemyTurnGameSearch(benchmark::State& state, Field field) { timeTurns<EnemyPathSearch>(state, field); }
void BM_EnemyTurnLiteralReference(benchmark::State& state, Field field)
{
    timeTurns<LiteralPathSearch>(state, field);
}

BENCHMARK_CAPTURE(BM_EnemyTurnGameSearch, OpenField, Field::Open)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_EnemyTurnLiteralReference, OpenField, Field::Open)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_EnemyTurnGameSearch, PlayerOutOfReach, Field::PlayerOutOfReach)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_EnemyTurnLiteralReference, PlayerOutOfReach, Field::PlayerOutOfReach)
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
