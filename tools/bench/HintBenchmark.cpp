// How long the play screen's hint takes from the request to its answer on
// every level of the index, from the level's start and from the middle of
// its stored solution (level/solutions.tsv), against a reference measured in
// the same run: loading the level for play once. The hint runs as the play
// screen runs it, on its own thread, asked for and then collected as soon as
// it is there.
// Needs no display. Run from the repository's root:
//   build/tools/hint_bench
#include "game/PlayHint.h"
#include "levels/LevelFiles.h"
#include "levels/LevelIndex.h"
#include "levels/LevelLoader.h"
#include "levels/Replay.h"
#include "play/RuleOutput.h"
#include "support/StoredSolutions.h"
#include "world/World.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <map>
#include <thread>

namespace {

std::string levelBytes(const std::string& name) { return readLevelFile(name).value_or(""); }

std::map<std::string, std::string> storedSolutions()
{
    std::map<std::string, std::string> byLevel;
    for (const StoredSolution& solution : readStoredSolutions(readWholeFile("level/solutions.tsv").value_or("")))
        byLevel[solution.level] = solution.actions;
    return byLevel;
}

// The level in play after the first half of its stored solution.
World halfwayThrough(const std::string& bytes, const std::string& letters)
{
    World world = worldInPlay(bytes);
    std::string complaint;
    const std::optional<std::vector<PlayAction>> actions = readSequence(letters.substr(0, letters.size() / 2), complaint);
    RuleOutput silent;
    if (actions)
        replay(world, silent, *actions);
    return world;
}

void hintFrom(benchmark::State& state, const World& position)
{
    PlayHint hint;
    for (auto _ : state) {
        hint.restart();
        hint.ask(position);
        while (hint.answer() == HintAnswer::Searching) {
            std::this_thread::yield();
            hint.collect(position);
        }
    }
    state.counters["answered"] = hint.answer() == HintAnswer::NextAction ? 1.0 : 0.0;
}

void loadOneReference(benchmark::State& state, const std::string& bytes)
{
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
    const std::map<std::string, std::string> solutions = storedSolutions();
    for (const std::string& name : readLevelIndex()) {
        const std::string bytes = levelBytes(name);
        const auto stored = solutions.find(name);
        const std::string letters = stored == solutions.end() ? "" : stored->second;
        benchmark::RegisterBenchmark(("HintFromStart/" + name).c_str(), hintFrom, worldInPlay(bytes))
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("HintFromMiddle/" + name).c_str(), hintFrom, halfwayThrough(bytes, letters))
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("LoadForPlayReference/" + name).c_str(), loadOneReference, bytes)
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
