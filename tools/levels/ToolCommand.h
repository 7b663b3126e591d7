#pragma once

#include "LevelDeepener.h"
#include "play/Analysis.h"
#include "play/PlayActions.h"
#include "play/Solver.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

constexpr int exitClean = 0;
constexpr int exitProblems = 1;
constexpr int exitTrouble = 2;

// What a command line asked of a command: its operands in order (the files,
// play's SEQUENCE), and what its options set, over the commands' defaults.
struct Invocation {
    std::vector<std::string> operands;
    float scale = 1.0f;
    // Played before the command's work, which starts where they lead.
    std::vector<PlayAction> after;
    SolveBounds solveBounds;
    std::size_t analyseMaxStates = defaultAnalysisMaxStates;
    DeepenSettings deepen;
};

// Where a command reports, and where render looks for the atlas.
struct CommandContext {
    std::ostream& out;
    std::ostream& err;
    const std::vector<std::filesystem::path>& atlasPlaces;
};

// An option takes the word after it as its value; options may stand before,
// between or after the operands.
struct ToolOption {
    // As typed: "--scale".
    const char* name;
    // Its value as the usage shows it: "S".
    const char* value;
    // What a missing value is told to need: "--scale needs " + needs.
    std::string needs;
    // Sets the value on the invocation, or says what is wrong with it.
    std::function<std::optional<std::string>(const std::string& value, Invocation& into)> read;
};

// A paragraph of a command's description, or with a term, one entry of a
// list of terms (analyse's keys).
struct HelpBlock {
    const char* term;
    const char* text;
};

// One command of the level tool: everything the usage, the help, the manual
// page and the reading of a command line know of it.
struct ToolCommand {
    const char* name;
    // The operands as the usage shows them: "FILE OUT.png".
    const char* operands;
    std::size_t fewestOperands;
    std::size_t mostOperands;
    // A wrong number of operands is told to need this: "render needs " + it.
    const char* operandsNeeded;
    std::vector<ToolOption> options;
    std::vector<HelpBlock> help;
    // Does the work once the command line was read; the exit status.
    std::function<int(const Invocation&, const CommandContext&)> run;
};

// Every command, in the order the usage and the help list them.
const std::vector<ToolCommand>& toolCommands();

// The complaint and the usage on the error stream; the exit status.
int badUsage(std::ostream& err, const std::string& what);
