/*
 * Checks each named level file and prints what is wrong with it, one line per finding. The bytes
 * go from the reader to checkLevel, and the findings to context.out; one exit status gathers the
 * outcome of the whole run.
 */
#include "Commands.h"
#include "ToolFiles.h"

#include "levels/LevelCheck.h"
#include "levels/LevelFiles.h"

#include <algorithm>
#include <ostream>

namespace fs = std::filesystem;

namespace {

// So that "check level/*.txt" takes in every level and nothing else.
bool isLevelIndex(const fs::path& path) { return path.filename() == fs::path(levelIndexPath).filename(); }

GoalRule goalRuleFor(const fs::path& path)
{
    return path.stem().string().rfind("preset_", 0) == 0 ? GoalRule::Optional : GoalRule::Required;
}

void printProblem(std::ostream& out, const std::string& file, const LevelProblem& problem)
{
    out << file << ": ";
    if (problem.cell)
        out << "cell (" << problem.cell->col << ", " << problem.cell->row << "): ";
    if (problem.severity == Severity::Warning)
        out << "warning: ";
    out << problem.description << '\n';
}

bool isProblem(const LevelProblem& problem) { return problem.severity == Severity::Problem; }

} // namespace

int checkFiles(const Invocation& invocation, const CommandContext& context)
{
    int status = exitClean;
    for (const std::string& file : invocation.operands) {
        if (isLevelIndex(file))
            continue;
        const std::optional<std::string> bytes = readLevelBytes(file, context.err);
        if (!bytes) {
            // An unreadable file does not end the run, and its status sticks: the test below
            // raises only exitClean to exitProblems, so later problems cannot hide the trouble.
            status = exitTrouble;
            continue;
        }
        const std::vector<LevelProblem> problems = checkLevel(*bytes, goalRuleFor(file));
        for (const LevelProblem& problem : problems)
            printProblem(context.out, file, problem);
        // Warnings alone leave a file clean.
        if (std::any_of(problems.begin(), problems.end(), isProblem) && status == exitClean)
            status = exitProblems;
    }
    return status;
}
