/*
 * Carries out the play, solve, analyse and deepen commands. Each takes an Invocation already read
 * from the command line, loads the level named by its first operand, hands the work to the replay,
 * the solver, the analysis or the deepener, and turns what comes back into printed lines and an
 * exit status. Findings go to context.out, including that no win was found, while file trouble and
 * search progress go to context.err, so a script can read the output alone. A level that cannot be
 * read ends a command with exitTrouble before any work on it starts.
 */
#include "Commands.h"
#include "SearchProgress.h"
#include "ToolFiles.h"

#include "base/FileReplace.h"
#include "levels/Replay.h"
#include "play/RuleOutput.h"
#include "world/World.h"

#include <iomanip>
#include <ostream>
#include <sstream>

namespace {

const char* stateName(LevelState state)
{
    // There is no default case, so compilers that check enum switches can point out a state added
    // later. Playing falls out to the shared return and reads as "unfinished".
    switch (state) {
    case LevelState::Won: return "won";
    case LevelState::Lost: return "lost";
    case LevelState::Playing: break;
    }
    return "unfinished";
}

// How a replay ended, as play prints it.
void printReplayEnd(const ReplayEnd& end, std::size_t actions, std::ostream& out)
{
    out << stateName(end.state) << " after " << counted(static_cast<std::size_t>(end.actionsTaken), "action") << '\n';
    // The actions count is the length of the whole sequence given, so with 10 letters given and 7
    // taken the second line reports 3. It must be at least actionsTaken, as the subtraction is
    // unsigned.
    const std::size_t untaken = actions - static_cast<std::size_t>(end.actionsTaken);
    if (untaken > 0)
        out << untaken << " more not played: the level had ended\n";
}

// The share with four places, as scripts read it.
std::string share(double value)
{
    std::ostringstream text;
    text << std::fixed << std::setprecision(4) << value;
    return text.str();
}

} // namespace

// The sequence is read before the file, so a foreign letter is reported as bad usage even when the
// level could not be read either.
int playLevel(const Invocation& invocation, const CommandContext& context)
{
    std::string complaint;
    const std::optional<std::vector<PlayAction>> actions = readSequence(invocation.operands[1], complaint);
    if (!actions)
        return badUsage(context.err, complaint);
    const std::optional<std::string> level = readLevelBytes(invocation.operands[0], context.err);
    if (!level)
        return exitTrouble;
    World world = worldInPlay(*level);
    RuleOutput quiet;
    const ReplayEnd end = replay(world, quiet, *actions);
    printReplayEnd(end, actions->size(), context.out);
    // Unfinished counts like lost here: a script gets exitClean for a win alone.
    return end.state == LevelState::Won ? exitClean : exitProblems;
}

int solveLevelFile(const Invocation& invocation, const CommandContext& context)
{
    const std::optional<std::string> level = readLevelBytes(invocation.operands[0], context.err);
    if (!level)
        return exitTrouble;
    World start = worldInPlay(*level);
    RuleOutput quiet;
    // Plays the --after actions on start itself, so the search below begins where they lead.
    // Without the option the list is empty and start stays at the level's beginning.
    const ReplayEnd end = replay(start, quiet, invocation.after);
    // Nothing is left to search once the level has ended, so even a sequence that wins returns
    // exitProblems: no solution was searched for or printed.
    if (end.state != LevelState::Playing) {
        printReplayEnd(end, invocation.after.size(), context.out);
        return exitProblems;
    }
    const SolveBounds& bounds = invocation.solveBounds;
    SearchProgress progress(context.err, bounds.maxBytes);
    const SolveResult result = solveFrom(start, bounds, &progress);
    const std::string explored = counted(result.statesExplored, "state") + " explored";
    std::ostream& out = context.out;
    if (result.solution) {
        // The letters stand alone on the first line so that they can be passed back to play as its
        // SEQUENCE; the counts follow on the second.
        out << writeSequence(*result.solution) << '\n'
            << counted(result.solution->size(), "action") << ", " << explored << '\n';
        return exitClean;
    }
    // The three endings differ in what they prove. Only an exhausted search shows that no win
    // exists; the other two say which bound cut it short, memory or the number of states. Shifting
    // maxBytes right by 20 turns bytes back into the megabytes of --max-memory: 1073741824 prints
    // as 1024.
    if (result.exhausted)
        out << "no winning sequence exists: all " << explored << '\n';
    else if (result.memoryFull)
        out << "no winning sequence found within the memory bound of " << (bounds.maxBytes >> 20) << " MB: " << explored
            << '\n';
    else
        out << "no winning sequence found within the bound: " << explored << '\n';
    return exitProblems;
}

int analyseLevelFile(const Invocation& invocation, const CommandContext& context)
{
    const std::string& file = invocation.operands[0];
    const std::optional<std::string> level = readLevelBytes(file, context.err);
    if (!level)
        return exitTrouble;
    const LevelAnalysis analysis = analyseLevel(*level, invocation.analyseMaxStates);
    // Scripts read these keys by name and order, and the help text of analyse lists and promises
    // them, so both have to change together.
    context.out << "shortest: " << (analysis.shortest ? std::to_string(*analysis.shortest) : "none") << '\n'
                << "reachable: " << analysis.reachable << '\n'
                << "won: " << analysis.won << '\n'
                << "lost: " << analysis.lost << '\n'
                << "dead_ends: " << analysis.deadEnds << '\n'
                << "dead_end_share: " << share(analysis.deadEndShare) << '\n'
                << "decision_points: " << analysis.decisionPoints << '\n'
                << "straight_share: " << share(analysis.straightShare) << '\n'
                << "complete: " << (analysis.complete ? "yes" : "no") << '\n';
    // The figures are printed in either case; an incomplete analysis differs in its "complete: no"
    // line, the note on the error stream and the exit status.
    if (analysis.complete)
        return exitClean;
    context.err << file << ": more than " << invocation.analyseMaxStates
                << " positions in play: the counts are lower bounds, dead ends only those proven\n";
    return exitProblems;
}

namespace {

// The depth must belong to a level that can be won, because shortest is dereferenced without a
// check.
void printDepth(const Depth& depth, std::ostream& out)
{
    const LevelAnalysis& analysis = depth.analysis;
    out << "shortest " << *analysis.shortest << ", decision points " << analysis.decisionPoints
        << ", dead-end share " << share(analysis.deadEndShare) << ", straight share "
        << share(analysis.straightShare) << ", positions " << analysis.reachable << '\n';
}

// Compares the files themselves, not the spelling of their paths, so a link to the level or
// "./a.txt" beside "a.txt" counts as the same file. With the error code passed in nothing is
// thrown, and a path that cannot be looked up, such as an output not created yet, gives false.
bool sameFile(const std::string& a, const std::string& b)
{
    std::error_code error;
    return std::filesystem::equivalent(a, b, error);
}

} // namespace

int deepenLevelFile(const Invocation& invocation, const CommandContext& context)
{
    const std::string& levelFile = invocation.operands[0];
    const std::string& output = invocation.operands[1];
    const DeepenSettings& settings = invocation.deepen;
    // Must come before the climb, since the first arrangement reported is written at once and
    // would replace the designer's level.
    if (sameFile(levelFile, output)) {
        context.err << output << ": is the level FILE itself; deepen writes to another file\n";
        return exitTrouble;
    }
    const std::optional<std::string> level = readLevelBytes(levelFile, context.err);
    if (!level)
        return exitTrouble;
    WriteFailure failure;
    // Written as soon as found, so a climb stopped early keeps its best.
    const auto keep = [&](const DeepenResult& deepest) {
        // After the first failed write no other is tried, so the message at the end names the
        // first cause. The climb itself goes on and its figures are still printed.
        if (!failure)
            failure = replaceFileAtomically(output, deepest.levelBytes);
    };
    // The callback gets the start as round 0 and then each deeper arrangement, printing its
    // figures before writing it.
    const std::optional<DeepenResult> deepest =
        deepenLevel(*level, settings, [&](std::size_t round, const DeepenResult& deeper) {
            context.out << (round == 0 ? std::string("start") : "round " + std::to_string(round)) << ": ";
            printDepth(deeper.depth, context.out);
            keep(deeper);
        });
    if (!deepest) {
        context.err << levelFile << ": cannot be deepened: it has problems or warnings (see check), cannot be won, or "
                    << "has more than " << settings.maxStates << " positions in play\n";
        return exitProblems;
    }
    // Checked only after the climb, because the callback has no way to stop it.
    if (failure) {
        context.err << output << ": cannot be written: " << *failure << '\n';
        return exitTrouble;
    }
    // Nothing is written here: the callback above is the one place that writes the output.
    context.out << "deepest: ";
    printDepth(deepest->depth, context.out);
    return exitClean;
}
