/*
 * Builds the table that describes the level tool's commands and turns option values into settings.
 * Small factory functions make the options; each option carries a read function that checks the
 * typed text and either stores the value in the Invocation or returns a complaint. The command's
 * run function later gets that same Invocation, so an option and its command meet only in the
 * field they share. The table is made once, at the first call of toolCommands, and is constant
 * from then on.
 */
#include "Commands.h"

#include "levels/Replay.h"

#include <exception>
#include <limits>

// The level tool's commands. A command is one entry here: its usage, its
// help (which the manual page shows too), its options and what it runs.

namespace {

// A whole number from 1 to the largest, digits only.
std::optional<std::size_t> readWholeNumber(const std::string& text, std::size_t largest)
{
    // The digits-only test turns away signs, spaces and fractions, which std::stoull would partly
    // accept: "-1" would wrap round to a huge number. The limit of ten characters keeps the
    // conversion from overflowing and still fits 4294967295, the largest seed. Leading zeros count
    // as characters, so "007" is 7 but eleven digits are refused whatever their value.
    if (text.empty() || text.size() > 10 || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const std::size_t number = std::stoull(text);
    // Zero is refused here for every option built on this function, so the setters never see it.
    if (number < 1 || number > largest)
        return std::nullopt;
    return number;
}

// Makes an option that takes a whole number from 1 to largest and passes it to set. The upper
// bound must have at most ten digits, or readWholeNumber refuses values the message allows.
ToolOption wholeNumberOption(const char* name, const char* value, const std::string& what, std::size_t largest,
                             std::function<void(Invocation&, std::size_t)> set)
{
    // One text serves both a missing value and a wrong one, so the two complaints agree: "--seed
    // needs a whole number from 1 to 4294967295".
    const std::string needs = what + " from 1 to " + std::to_string(largest);
    // The lambda outlives this call inside the command table, so it captures by value. The name is
    // copied as a bare pointer and therefore has to be a string literal or live as long as the
    // table.
    return {name, value, needs,
            [name, needs, largest, set](const std::string& text, Invocation& into) -> std::optional<std::string> {
                // The number is checked before set is called, so a refused value leaves the
                // Invocation as it was.
                const std::optional<std::size_t> number = readWholeNumber(text, largest);
                if (!number)
                    return std::string(name) + " needs " + needs;
                set(into, *number);
                // An empty result means success here; a string is the complaint.
                return std::nullopt;
            }};
}

// Shared by solve, analyse and deepen, which take the same range but store the number in different
// fields; the caller's set chooses the field.
ToolOption maxStatesOption(std::function<void(Invocation&, std::size_t)> set)
{
    return wholeNumberOption("--max-states", "N", "a whole number", largestMaxStates, std::move(set));
}

// A number in (0, 1] and nothing after it.
std::optional<float> readScale(const std::string& text)
{
    // std::stof throws when the text does not start with a number or the number is out of range
    // for a float. Both end as nothing, like a value outside the range.
    try {
        std::size_t used = 0;
        const float scale = std::stof(text, &used);
        // The used count has to reach the end of the text: "0.5x" stops after 3 of 4 characters
        // and is refused. The comparisons also turn away "nan", for which both are false, and
        // "inf", which is above 1.
        if (used == text.size() && scale > 0.0f && scale <= 1.0f)
            return scale;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

// Has its own complaint instead of the whole-number one, because the lower bound is excluded: 0 is
// refused while 1 is accepted.
ToolOption scaleOption()
{
    return {"--scale", "S", "a number", [](const std::string& text, Invocation& into) -> std::optional<std::string> {
                const std::optional<float> scale = readScale(text);
                // The scale already in the Invocation stays unchanged when the text is refused.
                if (!scale)
                    return "--scale takes a number greater than 0 and at most 1, not \"" + text + "\"";
                into.scale = *scale;
                return std::nullopt;
            }};
}

// The letters read as play reads its own.
ToolOption afterOption()
{
    // The complaint of readSequence is handed on as it is, so a foreign letter is named in the
    // same words as for play's own operand.
    return {"--after", "SEQUENCE", "a SEQUENCE",
            [](const std::string& text, Invocation& into) -> std::optional<std::string> {
                std::string complaint;
                std::optional<std::vector<PlayAction>> actions = readSequence(text, complaint);
                if (!actions)
                    return complaint;
                // Replaces the whole list, so a sequence read later does not add to an earlier
                // one. The optional is not const so that the actions can be moved out.
                into.after = std::move(*actions);
                return std::nullopt;
            }};
}

// The upper operand count for a command that takes any number of files; no real count can exceed
// it.
constexpr std::size_t anyNumber = std::numeric_limits<std::size_t>::max();

// Each entry follows the member order of ToolCommand: name, operands, fewest and most operands,
// what is needed, options, help, run. The operand counts are more than help: playLevel and
// deepenLevelFile use operands[1] without a check and rely on the 2 given here, as solveLevelFile
// and analyseLevelFile rely on the 1 for operands[0].
std::vector<ToolCommand> makeCommands()
{
    // The defaults and limits in the help are plain text, while the complaints take their limits
    // from the constants, so a changed constant needs its help text changed too. --max-memory is
    // typed in megabytes but stored in bytes: 1024 shifted left by 20 gives 1073741824, and
    // solveLevelFile shifts it back to print it. The seed's cast to 32 bits loses nothing, because
    // its option accepts no number above the 32-bit maximum. A help block with a null term is a
    // paragraph; one with a term is a list entry.
    return {
        {"check", "FILE...", 1, anyNumber, "at least one FILE", {},
         {{nullptr, "One line per problem: FILE: [cell (column, row):] what is wrong. A line with \"warning:\" "
                    "names what works as built but may surprise (a plate that the row's plate scan may not "
                    "reach). Files named preset_* are editor presets and may do without a Goal; the level index "
                    "(l_summary.txt) is no level and is passed over, so check level/*.txt checks every level of "
                    "a folder."},
          {nullptr, "Exit status 0 when every file is clean (warnings do not count), 1 when problems were found, "
                    "2 when a file cannot be read."}},
         checkFiles},
        {"render", "FILE OUT.png", 2, 2, "a level FILE and an OUT.png", {scaleOption()},
         {{nullptr, "Draws the level's field as the play screen shows it at 1920 x 1080 into a PNG picture; S "
                    "from 0 to 1 shrinks it for previews. The atlas is assets/textures.png below the working "
                    "folder, else in the installed game's data (share/quelmarsh of the prefix the tool is "
                    "installed in), else where the build that made the tool generated it; when none of them has "
                    "it, every place looked at is named. Only a new or a plain file is replaced, and only once "
                    "the picture is written and read back whole."},
          {nullptr, "Exit status 2 when the level cannot be read, no atlas is found or the picture cannot be "
                    "written."}},
         renderLevel},
        {"play", "FILE SEQUENCE", 2, 2, "a level FILE and a SEQUENCE", {},
         {{nullptr, "Plays the level with one action per letter: w e a d y x press the key toward that neighbour "
                    "(up-left, up-right, left, right, down-left, down-right), W E A D Y X press the right button "
                    "on it (on the outer ring, which lies outside the field, that does nothing). Prints won, lost "
                    "or unfinished and the number of actions taken; the letters after the level has ended are not "
                    "played."},
          {nullptr, "Exit status 0 only when won."}},
         playLevel},
        {"solve", "FILE", 1, 1, "one level FILE",
         {maxStatesOption([](Invocation& into, std::size_t count) { into.solveBounds.maxStates = count; }),
          wholeNumberOption("--max-memory", "MB", "a number of megabytes", largestMaxMegabytes,
                            [](Invocation& into, std::size_t megabytes) { into.solveBounds.maxBytes = megabytes << 20; }),
          afterOption()},
         {{nullptr, "Searches breadth first, with the game's own rules, for a shortest winning sequence and prints "
                    "it alone on the first line, as play takes it, and the number of actions and of states "
                    "explored on the second. With --after it searches from where the letters of SEQUENCE lead, "
                    "read as play reads them, and the sequence printed goes on from there; when SEQUENCE ends the "
                    "level it prints won or lost and after how many actions, as play does, and searches nothing."},
          {nullptr, "Keeps at most N states (default 2000000, at most 20000000) in at most MB megabytes (default "
                    "1024, at most 65536). A state takes its encoding, about 10 bytes and 2 or 3 more for each "
                    "enemy, and 40 to 75 bytes of table and links: 85 to 130 bytes on the campaign's levels, about "
                    "425 with 175 enemies. A search that takes more than a few seconds reports its depth, states "
                    "and memory on stderr about once a second."},
          {nullptr, "Exit status 1 when no winning sequence was found among the states kept or the level had "
                    "ended."}},
         solveLevelFile},
        {"analyse", "FILE", 1, 1, "one level FILE",
         {maxStatesOption([](Invocation& into, std::size_t count) { into.analyseMaxStates = count; })},
         {{nullptr, "Explores every position reachable from the level's start, with the rules and states of solve, "
                    "and prints what it found, one \"key: value\" a line, always these keys in this order:"},
          {"shortest", "length of a shortest winning sequence, or none"},
          {"reachable", "positions reached, the start and the ended ones included"},
          {"won, lost", "positions ended by a win, by a loss. A win changes nothing but that the level ended, so "
                        "each position won from counts once, however many goals it has; a loss counts once for "
                        "the player, field and enemies it leaves, whichever action led there"},
          {"dead_ends", "positions not ended from which no win can be reached (also one where no action changes "
                        "anything)"},
          {"dead_end_share", "dead_ends among the positions not ended (reachable minus won and lost), from 0 to 1"},
          {"decision_points", "positions the shortest sequence (the one solve prints) is played from where another "
                              "action loses or leads into a dead end"},
          {"straight_share", "actions of that sequence that repeat the action before, among all its actions (0 "
                             "without one)"},
          {"complete", "yes when every position fit within the bound"},
          {nullptr, "Keeps at most N positions not ended (default 200000, at most 20000000), each with its links, "
                    "about 120 to 140 bytes on the campaign's levels. With complete: no the counts are lower "
                    "bounds: only the positions kept count, only those proven dead are dead ends, and shortest is "
                    "none when no win lay among them; stderr says so too."},
          {nullptr, "Exit status 1 when not every position fit within the bound."}},
         analyseLevelFile},
        {"deepen", "FILE OUT", 2, 2, "a level FILE and an OUT file",
         {wholeNumberOption("--rounds", "N", "a whole number", largestMaxStates,
                            [](Invocation& into, std::size_t rounds) { into.deepen.rounds = rounds; }),
          wholeNumberOption("--seed", "S", "a whole number", std::numeric_limits<std::uint32_t>::max(),
                            [](Invocation& into, std::size_t seed) { into.deepen.seed = static_cast<std::uint32_t>(seed); }),
          maxStatesOption([](Invocation& into, std::size_t count) { into.deepen.maxStates = count; })},
         {{nullptr, "A designer's aid that looks for a deeper arrangement of the level: for N rounds (default 200) "
                    "it swaps the contents of two land cells or raises or lowers one, analyses the result as "
                    "analyse does, and keeps it when it is at least as deep: decision points count four times, "
                    "the shortest solution's actions once, up to 40. The land's outline (cells on the field's edge "
                    "or beside open water), the start, the goals and the settings stay; every object and tool "
                    "stays in the level."},
          {nullptr, "Only arrangements that check without problems or warnings, can be won, and keep at most N "
                    "positions (default 50000) count. Prints the start's figures and each deeper arrangement "
                    "found, and writes the deepest to OUT as soon as it is found (the start when none is deeper); "
                    "the same S (default 1) gives the same climb. OUT may not be FILE."},
          {nullptr, "Exit status 1 when the start itself does not count."}},
         deepenLevelFile},
    };
}

} // namespace

const std::vector<ToolCommand>& toolCommands()
{
    // A local static is built at the first call, and only once even if threads call together. It
    // does not depend on the order in which other files set up their globals, and the returned
    // reference stays valid until the program ends.
    static const std::vector<ToolCommand> commands = makeCommands();
    return commands;
}
