// Undo over a level played for 1,000 actions: the time one undo takes, and the
// time of encoding one play state (done three times per request), against the
// time of the action itself (a step with the enemies' turn), measured in the
// same run; and the memory the history keeps per action.
// Needs no display:
//   build/tools/undo_bench
#include "play/FieldMechanics.h"
#include "play/RuleOutput.h"
#include "play/StepRequest.h"
#include "play/UndoHistory.h"
#include "world/HexDirection.h"
#include "world/World.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

namespace {

constexpr int actionsPlayed = 1000;
constexpr int ridgeRow = 12;
constexpr int ridgeStart = 6;
constexpr int ridgeEnd = 28;

// Ground with a raised ridge the player walks up and down, out of reach of
// twelve land enemies that wander at random below, and boxes and spheres
// about: every step changes the player's cell, the enemies, the counter and
// the generator.
World buildLevel()
{
    World world;
    for (Tile& tile : world.tiles)
        setTerrain(tile, Ground, false);
    for (int col = ridgeStart; col <= ridgeEnd; ++col)
        setTerrain(world.tileAt(col, ridgeRow), Ground, true);
    for (int i = 0; i < 12; ++i)
        world.enemies.push_back(makeEnemy(3 + 2 * i, i % 2 == 0 ? 6 : 18, false, Facing::Left, false));
    for (int i = 0; i < 8; ++i)
        world.tileAt(4 + 3 * i, 3).object = makePlainObject(i % 2 == 0 ? BoxKind : SphereKind, 0);
    world.playerCol = ridgeStart;
    world.playerRow = ridgeRow;
    world.moveSeed = 4711;
    world.random.seed(4711);
    return world;
}

// Right along the ridge and back.
int nextDirection(const World& world, int direction)
{
    if (direction == Right && world.playerCol == ridgeEnd)
        return Left;
    if (direction == Left && world.playerCol == ridgeStart)
        return Right;
    return direction;
}

void step(World& world, int direction)
{
    RuleOutput quiet;
    requestStep(world, quiet, clampToField(neighbour(world.playerCol, world.playerRow, direction)), direction,
                findMachinery(world));
}

// One action as the play screen records it.
void act(World& world, UndoHistory& history, int& direction)
{
    direction = nextDirection(world, direction);
    std::string before = history.stateOf(world);
    step(world, direction);
    history.record(std::move(before));
}

void playActions(World& world, UndoHistory& history)
{
    int direction = Right;
    for (int i = 0; i < actionsPlayed; ++i)
        act(world, history, direction);
}

std::size_t heapInUse() { return mallinfo2().uordblks; }

void BM_Undo(benchmark::State& state)
{
    World world = buildLevel();
    UndoHistory history;
    const std::size_t heapBefore = heapInUse();
    playActions(world, history);
    state.counters["bytes_per_action"] =
        static_cast<double>(heapInUse() - heapBefore) / static_cast<double>(actionsPlayed);
    for (auto _ : state) {
        if (history.actionCount() == 0) {
            state.PauseTiming();
            playActions(world, history);
            state.ResumeTiming();
        }
        history.undo(world);
    }
    benchmark::DoNotOptimize(world.playerCol);
}

void BM_EncodeState(benchmark::State& state)
{
    World world = buildLevel();
    UndoHistory history;
    playActions(world, history);
    for (auto _ : state)
        benchmark::DoNotOptimize(history.stateOf(world));
}

void BM_StepReference(benchmark::State& state)
{
    World world = buildLevel();
    int direction = Right;
    for (auto _ : state) {
        direction = nextDirection(world, direction);
        step(world, direction);
    }
    benchmark::DoNotOptimize(world.playerCol);
}

BENCHMARK(BM_Undo)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EncodeState)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StepReference)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
