// Undo over a level played for 1,000 actions: the time one undo takes, and the
// time of encoding one play state (done three times per request), against the
// time of the action itself (a step with the enemies' turn), measured in the
// same run; and the memory the history keeps per action.
// Run from the repository's root on a display (the Game's texts still ask
// for a graphics context):
//   tests/with_display.sh 1920x1080 build/tools/undo_bench
#include "game/Game.h"
#include "base/Random.h"
#include "play/StepRequest.h"
#include "play/UndoHistory.h"
#include "world/HexDirection.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <memory>

namespace {

constexpr int actionsPlayed = 1000;
constexpr int ridgeRow = 12;
constexpr int ridgeStart = 6;
constexpr int ridgeEnd = 28;

// Ground with a raised ridge the player walks up and down, out of reach of
// twelve land enemies that wander at random below, and boxes and spheres
// about: every step changes the player's cell, the enemies, the counter and
// the generator.
std::unique_ptr<Game> buildLevel()
{
    auto game = std::make_unique<Game>(Headless{});
    for (Tile& tile : game->tiles)
        setTerrain(tile, Ground, false, nullptr);
    for (int col = ridgeStart; col <= ridgeEnd; ++col)
        setTerrain(game->tileAt(col, ridgeRow), Ground, true, nullptr);
    for (int i = 0; i < 12; ++i)
        game->enemies.push_back(makeEnemy(nullptr, 3 + 2 * i, i % 2 == 0 ? 6 : 18, false, false, false));
    for (int i = 0; i < 8; ++i)
        game->tileAt(4 + 3 * i, 3).object = makePlainObject(i % 2 == 0 ? BoxKind : SphereKind, 0, nullptr, {});
    game->playerCol = ridgeStart;
    game->playerRow = ridgeRow;
    game->screen = Play;
    game->moveSeed = 4711;
    random15::seed(4711);
    return game;
}

// Right along the ridge and back.
int nextDirection(const Game& game, int direction)
{
    if (direction == Right && game.playerCol == ridgeEnd)
        return Left;
    if (direction == Left && game.playerCol == ridgeStart)
        return Right;
    return direction;
}

// One action as the play screen records it.
void act(Game& game, UndoHistory& history, int& direction)
{
    direction = nextDirection(game, direction);
    std::string before = history.stateOf(game);
    requestStep(game, clampToField(neighbour(game.playerCol, game.playerRow, direction)), direction);
    history.record(std::move(before));
}

void playActions(Game& game, UndoHistory& history)
{
    int direction = Right;
    for (int i = 0; i < actionsPlayed; ++i)
        act(game, history, direction);
}

std::size_t heapInUse() { return mallinfo2().uordblks; }

void BM_Undo(benchmark::State& state)
{
    const std::unique_ptr<Game> game = buildLevel();
    UndoHistory& history = *game->undoHistory;
    const std::size_t heapBefore = heapInUse();
    playActions(*game, history);
    state.counters["bytes_per_action"] =
        static_cast<double>(heapInUse() - heapBefore) / static_cast<double>(actionsPlayed);
    for (auto _ : state) {
        if (history.actionCount() == 0) {
            state.PauseTiming();
            playActions(*game, history);
            state.ResumeTiming();
        }
        history.undo(*game);
    }
    benchmark::DoNotOptimize(game->playerCol);
}

void BM_EncodeState(benchmark::State& state)
{
    const std::unique_ptr<Game> game = buildLevel();
    UndoHistory& history = *game->undoHistory;
    playActions(*game, history);
    for (auto _ : state)
        benchmark::DoNotOptimize(history.stateOf(*game));
}

void BM_StepReference(benchmark::State& state)
{
    const std::unique_ptr<Game> game = buildLevel();
    int direction = Right;
    for (auto _ : state) {
        direction = nextDirection(*game, direction);
        requestStep(*game, clampToField(neighbour(game->playerCol, game->playerRow, direction)), direction);
    }
    benchmark::DoNotOptimize(game->playerCol);
}

BENCHMARK(BM_Undo)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EncodeState)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StepReference)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
