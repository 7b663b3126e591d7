// What solving costs for every level of the index: states explored, time,
// and the memory the kept states take (peak_MB is the whole process's peak
// so far), against a reference measured in the same run: loading the level
// for play once. What a kept state costs with 0, 20 and 175 enemies is
// measured on generated levels whose enemies can never reach the player
// (tests/support/CrowdedLevel), over their first states. Without enemies
// that level has only the player's corridor, a few dozen states, so the
// blocks the store starts with dominate its bytes_per_state; the campaign's
// larger levels show what a state costs there.
// Needs no display. Run from the repository's root:
//   build/tools/solver_bench
// A level that finds no solution within the default bound reports 0 actions.
// Analyse/ explores every position of each level within the analysis's
// default bound, as the level tool's analyse does (complete is 1 when all
// fit); the test suite analyses only the levels that fit a smaller bound.
#include "levels/LevelIndex.h"
#include "levels/LevelLoader.h"
#include "levels/Replay.h"
#include "play/Analysis.h"
#include "play/Solver.h"
#include "play/PlayState.h"
#include "support/CrowdedLevel.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <sys/resource.h>

namespace {

std::string levelBytes(const std::string& name) { return readLevelFile(name).value_or(""); }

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
        result = solveLevel(bytes, SolveBounds{});
    const double states = static_cast<double>(result.statesExplored);
    state.counters["states"] = states;
    state.counters["actions"] = result.solution ? static_cast<double>(result.solution->size()) : 0.0;
    state.counters["states_per_s"] = benchmark::Counter(states, benchmark::Counter::kIsRate);
    state.counters["bytes_per_state"] = static_cast<double>(result.bytesHeld) / states;
    state.counters["held_MB"] = static_cast<double>(result.bytesHeld) / (1024.0 * 1024.0);
    state.counters["peak_MB"] = peakMegabytes();
}

void analyseOne(benchmark::State& state, const std::string& name)
{
    const std::string bytes = levelBytes(name);
    LevelAnalysis analysis;
    for (auto _ : state)
        analysis = analyseLevel(bytes, defaultAnalysisMaxStates);
    const double positions = static_cast<double>(analysis.reachable);
    state.counters["reachable"] = positions;
    state.counters["complete"] = analysis.complete ? 1.0 : 0.0;
    state.counters["shortest"] = static_cast<double>(analysis.shortest.value_or(0));
    state.counters["positions_per_s"] = benchmark::Counter(positions, benchmark::Counter::kIsRate);
    state.counters["peak_MB"] = peakMegabytes();
}

constexpr std::size_t crowdedStates = 20000;

void solveCrowded(benchmark::State& state, int enemies)
{
    const std::string bytes = crowdedLevel(enemies);
    SolveResult result;
    for (auto _ : state)
        result = solveLevel(bytes, SolveBounds{crowdedStates});
    const World world = worldInPlay(bytes);
    const double states = static_cast<double>(result.statesExplored);
    state.counters["states"] = states;
    state.counters["states_per_s"] = benchmark::Counter(states, benchmark::Counter::kIsRate);
    state.counters["bytes_per_state"] = static_cast<double>(result.bytesHeld) / states;
    state.counters["encoded_bytes"] = static_cast<double>(PlayStateCodec(world).encodeForRules(world).size());
}

void loadOneReference(benchmark::State& state, const std::string& name)
{
    const std::string bytes = levelBytes(name);
    for (auto _ : state)
        benchmark::DoNotOptimize(worldInPlay(bytes));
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
        benchmark::RegisterBenchmark(("Analyse/" + name).c_str(), analyseOne, name)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
        benchmark::RegisterBenchmark(("LoadForPlayReference/" + name).c_str(), loadOneReference, name)
            ->Unit(benchmark::kMicrosecond);
    }
    for (const int enemies : {0, 20, 175})
        benchmark::RegisterBenchmark(("SolveCrowded/" + std::to_string(enemies)).c_str(), solveCrowded, enemies)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
