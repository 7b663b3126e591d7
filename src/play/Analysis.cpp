#include "play/Analysis.h"

#include "base/StateStore.h"
#include "play/Successors.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <string>

namespace {

// What is known of a position in play; the last two are found going back
// from the positions that carry the first and the third.
enum Mark : std::uint8_t {
    WinsNext = 1,
    LosesNext = 2,
    // A position it leads to was not kept for the bound.
    Open = 4,
    CanWin = 8,
    // Leads to an open position, so whether it can win is not known.
    MayReachOpen = 16,
};

// The positions in play in the order they came, each with the positions its
// actions lead to (edges of position p: firstEdge[p] to firstEdge[p + 1]).
struct PositionGraph {
    StateStore positions;
    std::vector<std::uint32_t> firstEdge{0};
    std::vector<std::uint32_t> targets;
    std::vector<std::uint8_t> marks;
};

struct FirstWin {
    std::uint32_t from;
    PlayAction action;
};

// Breadth first through every position, as the solver goes, but on past
// the first win, keeping each position's successors.
class Exploration {
public:
    Exploration(const World& start, std::size_t maxStates)
        : successors(start, SuccessorGenerator::Losses::Encoded), maxStates(maxStates)
    {
        graph.positions.insert(successors.encode(start));
    }

    void run()
    {
        for (std::uint32_t position = 0; position < graph.positions.size(); ++position)
            expand(position);
    }

    PositionGraph graph;
    std::optional<FirstWin> firstWin;
    StateStore lostPositions;

private:
    void expand(std::uint32_t position)
    {
        const std::string from(graph.positions.at(position));
        std::uint8_t mark = 0;
        const std::size_t firstTarget = graph.targets.size();
        successors.forEach(from, [&](const Successor& next) {
            if (next.outcome == LevelState::Won) {
                mark |= WinsNext;
                if (!firstWin)
                    firstWin = FirstWin{position, next.action};
            } else if (next.outcome == LevelState::Lost) {
                mark |= LosesNext;
                lostPositions.insert(next.state);
            } else if (next.changed) {
                mark |= link(position, next);
            }
            return true;
        });
        // Several actions can lead to the same position.
        std::sort(graph.targets.begin() + static_cast<std::ptrdiff_t>(firstTarget), graph.targets.end());
        graph.targets.erase(std::unique(graph.targets.begin() + static_cast<std::ptrdiff_t>(firstTarget), graph.targets.end()),
                            graph.targets.end());
        graph.firstEdge.push_back(static_cast<std::uint32_t>(graph.targets.size()));
        graph.marks.push_back(mark);
    }

    // Adds the edge to the position reached, kept if new and the bound
    // allows; Open when it does not.
    std::uint8_t link(std::uint32_t position, const Successor& next)
    {
        std::optional<std::uint32_t> target = graph.positions.find(next.state);
        if (!target) {
            if (graph.positions.size() >= maxStates)
                return Open;
            target = static_cast<std::uint32_t>(graph.positions.size());
            graph.positions.insert(next.state, position, letterOf(next.action));
        }
        graph.targets.push_back(*target);
        return 0;
    }

    SuccessorGenerator successors;
    std::size_t maxStates;
};

// For each position, the positions that lead to it.
struct Predecessors {
    std::vector<std::uint32_t> first;
    std::vector<std::uint32_t> sources;
};

Predecessors predecessorsOf(const PositionGraph& graph)
{
    const std::size_t count = graph.marks.size();
    Predecessors before{std::vector<std::uint32_t>(count + 1, 0), std::vector<std::uint32_t>(graph.targets.size())};
    for (const std::uint32_t target : graph.targets)
        ++before.first[target + 1];
    std::partial_sum(before.first.begin(), before.first.end(), before.first.begin());
    std::vector<std::uint32_t> filled(before.first.begin(), before.first.end() - 1);
    for (std::uint32_t source = 0; source < count; ++source)
        for (std::uint32_t edge = graph.firstEdge[source]; edge < graph.firstEdge[source + 1]; ++edge)
            before.sources[filled[graph.targets[edge]]++] = source;
    return before;
}

// Gives `reached` to every position marked `seed` and to every position
// that leads to one.
void markBackward(const Predecessors& before, std::vector<std::uint8_t>& marks, Mark seed, Mark reached)
{
    std::vector<std::uint32_t> waiting;
    for (std::uint32_t position = 0; position < marks.size(); ++position) {
        if (marks[position] & seed) {
            marks[position] |= reached;
            waiting.push_back(position);
        }
    }
    while (!waiting.empty()) {
        const std::uint32_t position = waiting.back();
        waiting.pop_back();
        for (std::uint32_t i = before.first[position]; i < before.first[position + 1]; ++i) {
            std::uint8_t& mark = marks[before.sources[i]];
            if (!(mark & reached)) {
                mark |= reached;
                waiting.push_back(before.sources[i]);
            }
        }
    }
}

// Proven dead: no win, and everything reachable from it was explored.
bool isDeadEnd(std::uint8_t mark) { return !(mark & (CanWin | MayReachOpen)); }

bool offersTrouble(const PositionGraph& graph, std::uint32_t position)
{
    if (graph.marks[position] & LosesNext)
        return true;
    for (std::uint32_t edge = graph.firstEdge[position]; edge < graph.firstEdge[position + 1]; ++edge)
        if (isDeadEnd(graph.marks[graph.targets[edge]]))
            return true;
    return false;
}

// The positions the first winning sequence is played from, start first.
std::vector<std::uint32_t> pathTo(const StateStore& positions, std::uint32_t last)
{
    std::vector<std::uint32_t> path{last};
    for (; last != 0; last = positions.parentOf(last))
        path.push_back(positions.parentOf(last));
    std::reverse(path.begin(), path.end());
    return path;
}

std::vector<PlayAction> actionsAlong(const StateStore& positions, const std::vector<std::uint32_t>& path, PlayAction last)
{
    std::vector<PlayAction> actions;
    for (std::size_t i = 1; i < path.size(); ++i)
        actions.push_back(*actionOfLetter(positions.letterOf(path[i])));
    actions.push_back(last);
    return actions;
}

double straightShareOf(const std::vector<PlayAction>& actions)
{
    std::size_t repeats = 0;
    for (std::size_t i = 1; i < actions.size(); ++i)
        repeats += letterOf(actions[i]) == letterOf(actions[i - 1]);
    return actions.empty() ? 0.0 : static_cast<double>(repeats) / static_cast<double>(actions.size());
}

void describeShortest(const PositionGraph& graph, const FirstWin& win, LevelAnalysis& analysis)
{
    const std::vector<std::uint32_t> path = pathTo(graph.positions, win.from);
    analysis.shortestSequence = actionsAlong(graph.positions, path, win.action);
    analysis.shortest = analysis.shortestSequence.size();
    analysis.straightShare = straightShareOf(analysis.shortestSequence);
    analysis.decisionPoints = static_cast<std::size_t>(std::count_if(
        path.begin(), path.end(), [&](std::uint32_t position) { return offersTrouble(graph, position); }));
}

std::size_t countMarked(const std::vector<std::uint8_t>& marks, bool (*test)(std::uint8_t))
{
    return static_cast<std::size_t>(std::count_if(marks.begin(), marks.end(), test));
}

} // namespace

LevelAnalysis analyseFrom(const World& start, std::size_t maxStates)
{
    Exploration exploration(start, maxStates);
    exploration.run();
    PositionGraph& graph = exploration.graph;
    const Predecessors before = predecessorsOf(graph);
    markBackward(before, graph.marks, WinsNext, CanWin);
    markBackward(before, graph.marks, Open, MayReachOpen);

    LevelAnalysis analysis;
    const std::size_t inPlay = graph.marks.size();
    analysis.won = countMarked(graph.marks, [](std::uint8_t mark) { return (mark & WinsNext) != 0; });
    analysis.lost = exploration.lostPositions.size();
    analysis.reachable = inPlay + analysis.won + analysis.lost;
    analysis.deadEnds = countMarked(graph.marks, isDeadEnd);
    analysis.deadEndShare = static_cast<double>(analysis.deadEnds) / static_cast<double>(inPlay);
    analysis.complete = countMarked(graph.marks, [](std::uint8_t mark) { return (mark & Open) != 0; }) == 0;
    if (exploration.firstWin)
        describeShortest(graph, *exploration.firstWin, analysis);
    return analysis;
}
