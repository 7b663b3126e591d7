// What solving costs for every level of the index: states explored, time,
// and the memory the kept states take (peak_MB is the whole process's peak
// so far), against a reference measured in the same run: loading the level
// for play once. And what a state costs on an open field with 0, 20 and 175
// enemies: the time and the bytes of encoding one state after a few steps,
// as the search keeps it.
// Needs no display. Run from the repository's root:
//   build/tools/solver_bench
// A level that finds no solution within the default bound reports 0 actions.
#include "levels/LevelFiles.h"
#include "levels/LevelFormat.h"
#include "levels/LevelIndex.h"
#include "levels/Replay.h"
#include "levels/Solver.h"
#include "play/PlayState.h"
#include "play/RuleOutput.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <sys/resource.h>

namespace {

std::string levelBytes(const std::string& name)
{
    const std::optional<std::string> path = levelFilePath(name);
    return path ? readWholeFile(*path).value_or("") : "";
}

double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

void solveOne(benchmark::State& state, const std::string& name)
{
    const std::string bytes = levelBytes(name);
    SolveResult result;
    for (auto _ : state)
        result = solveLevel(bytes, defaultMaxStates);
    const double states = static_cast<double>(result.statesExplored);
    state.counters["states"] = states;
    state.counters["actions"] = result.solution ? static_cast<double>(result.solution->size()) : 0.0;
    state.counters["states_per_s"] = benchmark::Counter(states, benchmark::Counter::kIsRate);
    state.counters["bytes_per_state"] = static_cast<double>(result.bytesHeld) / states;
    state.counters["held_MB"] = static_cast<double>(result.bytesHeld) / (1024.0 * 1024.0);
    state.counters["peak_MB"] = peakMegabytes();
}

void loadOneReference(benchmark::State& state, const std::string& name)
{
    const std::string bytes = levelBytes(name);
    for (auto _ : state)
        benchmark::DoNotOptimize(worldInPlay(bytes));
}

// Ground everywhere, the player on a plateau in the middle that land enemies
// cannot climb, and land enemies on every second column of every second row
// around it until there are as many as asked. The enemies wander at random
// (seed 12345), so nearly every state is new.
std::string openFieldWithEnemies(int enemies)
{
    std::string bytes(levelFormat::gridLength, ' ');
    int placed = 0;
    for (int row = 0; row < gridRows; ++row) {
        for (int col = 0; col < gridColumns; ++col) {
            const bool plateau = std::abs(col - 17) <= 5 && std::abs(row - 12) <= 3;
            const bool enemy = !plateau && row % 2 == 1 && col % 2 == 1 && placed < enemies;
            placed += enemy;
            const char* cell = Cell{col, row} == Cell{17, 12} ? "10b" : plateau ? "10c" : enemy ? "00O" : "00c";
            bytes.replace(levelFormat::cellOffset(col, row), levelFormat::cellLength, cell);
        }
    }
    const auto trailer = encodeTrailer({9, 12345});
    return bytes.append(trailer.begin(), trailer.end());
}

void stateOfOpenField(benchmark::State& state, int enemies)
{
    const std::string bytes = openFieldWithEnemies(enemies);
    World world = worldInPlay(bytes);
    const PlayStateCodec codec(world);
    RuleOutput quiet;
    for (const char letter : std::string("dxaw"))
        playAction(world, quiet, *actionOfLetter(letter));
    std::string encoded;
    for (auto _ : state)
        encoded = codec.encodeForRules(world);
    state.counters["enemies"] = static_cast<double>(world.enemies.size());
    state.counters["encoded_bytes"] = static_cast<double>(encoded.size());
}

} // namespace

int main(int argc, char** argv)
{
    // The Game's silent sound bank still opens the audio library; the null
    // device keeps it from looking for a sound card.
    setenv("ALSOFT_DRIVERS", "null", 0);
    benchmark::Initialize(&argc, argv);
    for (const std::string& name : readLevelIndex()) {
        benchmark::RegisterBenchmark(("Solve/" + name).c_str(), solveOne, name)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
        benchmark::RegisterBenchmark(("LoadForPlayReference/" + name).c_str(), loadOneReference, name)
            ->Unit(benchmark::kMicrosecond);
    }
    for (const int enemies : {0, 20, 175})
        benchmark::RegisterBenchmark(("StateOfAnOpenField/" + std::to_string(enemies)).c_str(), stateOfOpenField,
                                     enemies)
            ->Unit(benchmark::kMicrosecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
