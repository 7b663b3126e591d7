#include "LevelTool.h"

#include "FieldPicture.h"
#include "LevelDeepener.h"
#include "levels/Replay.h"
#include "SearchProgress.h"
#include "play/Solver.h"
#include "base/FileReplace.h"
#include "base/Version.h"
#include "levels/LevelCheck.h"
#include "levels/LevelFiles.h"
#include "play/RuleOutput.h"

#include <SFML/System/Err.hpp>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>
#include <filesystem>
#include <iomanip>
#include <limits>
#include <optional>
#include <ostream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

constexpr int exitClean = 0;
constexpr int exitProblems = 1;
constexpr int exitTrouble = 2;

constexpr const char* usage =
    "usage: quelmarsh-levels check FILE...\n"
    "       quelmarsh-levels render FILE OUT.png [--scale S]\n"
    "       quelmarsh-levels play FILE SEQUENCE\n"
    "       quelmarsh-levels solve FILE [--max-states N] [--max-memory MB] [--after SEQUENCE]\n"
    "       quelmarsh-levels analyse FILE [--max-states N]\n"
    "       quelmarsh-levels deepen FILE OUT [--rounds N] [--seed S] [--max-states N]\n"
    "       quelmarsh-levels --help | --version\n";

constexpr const char* help =
    "Checks and pictures Quelmarsh level files; needs no display and writes\n"
    "only the files it is told to write (render's picture, deepen's OUT).\n"
    "\n"
    "check FILE...\n"
    "    One line per problem: FILE: [cell (column, row):] what is wrong.\n"
    "    A line with \"warning:\" names what works as built but may surprise\n"
    "    (a plate that the row's plate scan may not reach).\n"
    "    Files named preset_* are editor presets and may do without a Goal;\n"
    "    the level index (l_summary.txt) is no level and is passed over.\n"
    "    Exit status 0 when every file is clean (warnings do not count), 1 when\n"
    "    problems were found, 2 when a file cannot be read.\n"
    "render FILE OUT.png [--scale S]\n"
    "    Draws the level's field as the play screen shows it at 1920 x 1080.\n"
    "    The atlas is assets/textures.png below the working folder, else in\n"
    "    the installed game's data, else where the build generated it.\n"
    "    S from 0 to 1 shrinks the picture for previews.\n"
    "play FILE SEQUENCE\n"
    "    Plays the level with one action per letter: w e a d y x press the\n"
    "    key toward that neighbour (up-left, up-right, left, right, down-left,\n"
    "    down-right), W E A D Y X press the right button on it (on the outer\n"
    "    ring, which lies outside the field, that does nothing). Prints won,\n"
    "    lost or unfinished and the number of actions taken; the letters after\n"
    "    the level has ended are not played. Exit status 0 only when won.\n"
    "solve FILE [--max-states N] [--max-memory MB] [--after SEQUENCE]\n"
    "    Searches a shortest winning sequence with the game's own rules and\n"
    "    prints it alone on the first line, as play takes it, and the number\n"
    "    of actions and of states explored on the second. With --after it\n"
    "    searches from where the letters of SEQUENCE lead, read as play reads\n"
    "    them, and the sequence printed goes on from there; when SEQUENCE ends\n"
    "    the level it prints won or lost and after how many actions, as play\n"
    "    does, and searches nothing. Keeps at most N\n"
    "    states (default 2000000, at most 20000000) in at most MB megabytes\n"
    "    (default 1024, at most 65536). A state takes its encoding, about 10\n"
    "    bytes and 2 or 3 more for each enemy, and 40 to 75 bytes of table\n"
    "    and links: about 100 bytes without enemies, 425 with 175. A search\n"
    "    that takes more than a few seconds reports its depth, states and\n"
    "    memory on stderr about once a second. Exit status 1 when no winning\n"
    "    sequence was found among the states kept or the level had ended.\n"
    "analyse FILE [--max-states N]\n"
    "    Explores every position reachable from the level's start, with the\n"
    "    rules and states of solve, and prints what it found, one \"key: value\"\n"
    "    a line, always these keys in this order:\n"
    "      shortest         length of a shortest winning sequence, or none\n"
    "      reachable        positions reached, the start and the ended ones\n"
    "                       included\n"
    "      won, lost        positions ended by a win, by a loss. A win changes\n"
    "                       nothing but that the level ended, so each position\n"
    "                       won from counts once, however many goals it has; a\n"
    "                       loss counts once for the player, field and enemies\n"
    "                       it leaves, whichever action led there\n"
    "      dead_ends        positions not ended from which no win can be\n"
    "                       reached (also one where no action changes anything)\n"
    "      dead_end_share   dead_ends among the positions not ended\n"
    "                       (reachable - won - lost), from 0 to 1\n"
    "      decision_points  positions the shortest sequence (the one solve\n"
    "                       prints) is played from where another action loses\n"
    "                       or leads into a dead end\n"
    "      straight_share   actions of that sequence that repeat the action\n"
    "                       before, among all its actions (0 without one)\n"
    "      complete         yes when every position fit within the bound\n"
    "    Keeps at most N positions not ended (default 200000, at most\n"
    "    20000000), each with its links, about 120 to 140 bytes on the\n"
    "    campaign's levels. With complete: no the counts are lower bounds:\n"
    "    only the positions kept count, only those proven dead are dead ends,\n"
    "    and shortest is none when no win lay among them; stderr says so too,\n"
    "    and the exit status is 1.\n"
    "\n"
    "deepen FILE OUT [--rounds N] [--seed S] [--max-states N]\n"
    "    A designer's aid that looks for a deeper arrangement of the level:\n"
    "    for N rounds (default 200) it swaps the contents of two land cells or\n"
    "    raises or lowers one, analyses the result as analyse does, and keeps\n"
    "    it when it is at least as deep: decision points count four times,\n"
    "    the shortest solution's actions once, up to 40. The land's outline\n"
    "    (cells on the field's edge or beside open water), the start, the\n"
    "    goals and the settings stay; every object and tool stays in the\n"
    "    level.\n"
    "    Only arrangements that check without problems or warnings, can be\n"
    "    won, and keep at most N positions (default 50000) count. Prints the\n"
    "    start's figures and each deeper arrangement found, and writes the\n"
    "    deepest to OUT as soon as it is found (the start when none is\n"
    "    deeper); the same S (default 1) gives the same climb. OUT may not be\n"
    "    FILE. Exit status 1 when the start itself does not count.\n";

// The bytes of a file, or why they cannot be had.
struct FileBytes {
    std::optional<std::string> bytes;
    std::string failure;
};

FileBytes failed(std::string why) { return {std::nullopt, std::move(why)}; }

FileBytes readFileBytes(const fs::path& path, const std::string& kind = "level file")
{
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (status.type() == fs::file_type::not_found)
        return failed("no such file");
    if (error)
        return failed(error.message());
    if (fs::is_directory(status))
        return failed("is a folder, not a " + kind);
    if (!fs::is_regular_file(status))
        return failed("is not a plain file");
    const std::uintmax_t size = fs::file_size(path, error);
    if (error)
        return failed(error.message());
    if (size > maxLevelFileLength)
        return failed("is " + std::to_string(size) + " bytes, more than the game reads");
    errno = 0;
    if (std::optional<std::string> bytes = readWholeFile(path.string()))
        return {std::move(bytes), ""};
    return failed(errno != 0 ? std::strerror(errno) : "cannot be read");
}

// The one message for a file the tool cannot use, with a hint where one helps.
void reportUnreadable(std::ostream& err, const std::string& file, const std::string& why, const std::string& hint = "")
{
    err << file << ": cannot be read" << (why.empty() ? "" : ": " + why) << hint << '\n';
}

// A level file's bytes, or nothing when it cannot be read, which is said.
std::optional<std::string> readLevelBytes(const std::string& file, std::ostream& err)
{
    FileBytes read = readFileBytes(file);
    if (!read.bytes)
        reportUnreadable(err, file, read.failure);
    return std::move(read.bytes);
}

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

int checkFiles(const std::vector<std::string>& files, std::ostream& out, std::ostream& err)
{
    int status = exitClean;
    for (const std::string& file : files) {
        if (isLevelIndex(file))
            continue;
        const std::optional<std::string> bytes = readLevelBytes(file, err);
        if (!bytes) {
            status = exitTrouble;
            continue;
        }
        const std::vector<LevelProblem> problems = checkLevel(*bytes, goalRuleFor(file));
        for (const LevelProblem& problem : problems)
            printProblem(out, file, problem);
        // Warnings alone leave a file clean.
        if (std::any_of(problems.begin(), problems.end(), isProblem) && status == exitClean)
            status = exitProblems;
    }
    return status;
}

int badUsage(std::ostream& err, const std::string& what)
{
    err << "quelmarsh-levels: " << what << '\n' << usage;
    return exitTrouble;
}

constexpr const char* atlasFile = "assets/textures.png";

struct RenderRequest {
    std::string level;
    std::string picture;
    float scale = 1.0f;
};

// A number in (0, 1] and nothing after it.
std::optional<float> readScale(const std::string& text)
{
    try {
        std::size_t used = 0;
        const float scale = std::stof(text, &used);
        if (used == text.size() && scale > 0.0f && scale <= 1.0f)
            return scale;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

// A command's operands: its files in order, and the values of its one option
// in order, which may stand before, between or after the files.
struct Operands {
    std::vector<std::string> files;
    std::vector<std::string> optionValues;
    // The option came last, without a value.
    bool valueMissing = false;
};

Operands splitOperands(const std::vector<std::string>& operands, const std::string& option)
{
    Operands split;
    for (std::size_t i = 0; i < operands.size(); ++i) {
        if (operands[i] != option)
            split.files.push_back(operands[i]);
        else if (i + 1 < operands.size())
            split.optionValues.push_back(operands[++i]);
        else
            split.valueMissing = true;
    }
    return split;
}

// FILE and OUT.png in this order, with --scale S before, between or after them.
std::optional<RenderRequest> readRenderRequest(const std::vector<std::string>& operands, std::string& complaint)
{
    const Operands split = splitOperands(operands, "--scale");
    RenderRequest request;
    for (const std::string& value : split.optionValues) {
        const std::optional<float> scale = readScale(value);
        if (!scale) {
            complaint = "--scale takes a number greater than 0 and at most 1, not \"" + value + "\"";
            return std::nullopt;
        }
        request.scale = *scale;
    }
    if (split.valueMissing) {
        complaint = "--scale needs a number";
        return std::nullopt;
    }
    if (split.files.size() != 2) {
        complaint = "render needs a level FILE and an OUT.png";
        return std::nullopt;
    }
    request.level = split.files[0];
    request.picture = split.files[1];
    return request;
}

// Only a new file or a plain one is replaced by the picture: a FIFO would
// hold the tool forever, a device swallow the picture and report success.
std::optional<std::string> refusedPictureFile(const std::string& path)
{
    std::error_code error;
    const fs::file_status status = fs::symlink_status(path, error);
    if (status.type() == fs::file_type::not_found || fs::is_regular_file(status))
        return std::nullopt;
    return std::string("is not a plain file");
}

// The image encoder does not notice when the disk takes only part of the
// picture, so what it wrote is read back, without the loader's own
// complaints, and compared.
bool holdsPicture(const std::string& path, const sf::Image& picture)
{
    std::streambuf* const complaints = sf::err().rdbuf(nullptr);
    sf::Image written;
    const bool loaded = written.loadFromFile(path);
    sf::err().rdbuf(complaints);
    sf::err().clear();
    const std::size_t bytes = static_cast<std::size_t>(picture.getSize().x) * picture.getSize().y * 4;
    return loaded && written.getSize() == picture.getSize() &&
           (bytes == 0 || std::memcmp(written.getPixelsPtr(), picture.getPixelsPtr(), bytes) == 0);
}

WriteFailure writePicture(const sf::Image& picture, const std::string& path)
{
    if (!picture.saveToFile(path))
        return std::string("the picture cannot be encoded");
    if (!holdsPicture(path, picture))
        return std::string("the picture was written incompletely (is the disk full?)");
    return std::nullopt;
}

// The atlas from the first place that holds one the tool can read; when
// none does, every place is named with why it did not serve.
std::optional<sf::Image> findAtlas(const std::vector<fs::path>& places, std::ostream& err)
{
    std::string tried;
    for (const fs::path& place : places) {
        const FileBytes bytes = readFileBytes(place, "picture");
        sf::Image atlas;
        if (bytes.bytes && atlas.loadFromMemory(bytes.bytes->data(), bytes.bytes->size()))
            return atlas;
        tried += "  " + place.string() + ": " + (bytes.bytes ? "not a picture" : bytes.failure) + "\n";
    }
    err << "quelmarsh-levels: no atlas " << atlasFile << " found; looked at\n" << tried;
    return std::nullopt;
}

int renderLevel(const RenderRequest& request, const std::vector<fs::path>& places, std::ostream& err)
{
    if (const std::optional<std::string> refused = refusedPictureFile(request.picture)) {
        err << request.picture << ": cannot be written: " << *refused << '\n';
        return exitTrouble;
    }
    const std::optional<std::string> level = readLevelBytes(request.level, err);
    if (!level)
        return exitTrouble;
    const std::optional<sf::Image> atlas = findAtlas(places, err);
    if (!atlas)
        return exitTrouble;
    sf::Image picture = paintLevel(*level, *atlas);
    if (request.scale < 1.0f)
        picture = shrinkPicture(picture, request.scale);
    const WriteFailure failed = replaceFileThrough(
        request.picture, [&](const std::string& temporary) { return writePicture(picture, temporary); });
    if (failed) {
        err << request.picture << ": cannot be written: " << *failed << '\n';
        return exitTrouble;
    }
    return exitClean;
}

std::string counted(std::size_t count, const std::string& thing)
{
    return std::to_string(count) + " " + thing + (count == 1 ? "" : "s");
}

const char* stateName(LevelState state)
{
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
    const std::size_t untaken = actions - static_cast<std::size_t>(end.actionsTaken);
    if (untaken > 0)
        out << untaken << " more not played: the level had ended\n";
}

int playLevel(const std::string& file, const std::vector<PlayAction>& actions, std::ostream& out, std::ostream& err)
{
    const std::optional<std::string> level = readLevelBytes(file, err);
    if (!level)
        return exitTrouble;
    World world = worldInPlay(*level);
    RuleOutput quiet;
    const ReplayEnd end = replay(world, quiet, actions);
    printReplayEnd(end, actions.size(), out);
    return end.state == LevelState::Won ? exitClean : exitProblems;
}

struct SolveRequest {
    std::string level;
    SolveBounds bounds;
    // Played before the search, which starts where they lead.
    std::vector<PlayAction> after;
};

struct AnalyseRequest {
    std::string level;
    std::size_t maxStates = defaultAnalysisMaxStates;
};

struct DeepenRequest {
    std::string level;
    std::string output;
    DeepenSettings settings;
};

constexpr const char* afterOption = "--after";

// Takes --after and its SEQUENCE, read as play reads its own, out of the
// operands; the others are left for the options in common.
std::optional<std::vector<std::string>> takeAfter(const std::vector<std::string>& operands,
                                                  std::vector<PlayAction>& after, std::string& complaint)
{
    std::vector<std::string> rest;
    for (std::size_t i = 0; i < operands.size(); ++i) {
        if (operands[i] != afterOption) {
            rest.push_back(operands[i]);
            continue;
        }
        if (i + 1 >= operands.size()) {
            complaint = std::string(afterOption) + " needs a SEQUENCE";
            return std::nullopt;
        }
        std::optional<std::vector<PlayAction>> actions = readSequence(operands[++i], complaint);
        if (!actions)
            return std::nullopt;
        after = std::move(*actions);
    }
    return rest;
}

// A whole number from 1 to the largest, digits only.
std::optional<std::size_t> readWholeNumber(const std::string& text, std::size_t largest)
{
    if (text.empty() || text.size() > 10 || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const std::size_t number = std::stoull(text);
    if (number < 1 || number > largest)
        return std::nullopt;
    return number;
}

template <typename Request>
struct NumberOption {
    const char* name;
    std::size_t largest;
    const char* what;
    void (*set)(Request& request, std::size_t value);
};

const NumberOption<SolveRequest> solveOptions[] = {
    {"--max-states", largestMaxStates, "a whole number",
     [](SolveRequest& request, std::size_t count) { request.bounds.maxStates = count; }},
    {"--max-memory", largestMaxMegabytes, "a number of megabytes",
     [](SolveRequest& request, std::size_t megabytes) { request.bounds.maxBytes = megabytes << 20; }},
};

const NumberOption<AnalyseRequest> analyseOptions[] = {
    {"--max-states", largestMaxStates, "a whole number",
     [](AnalyseRequest& request, std::size_t count) { request.maxStates = count; }},
};

const NumberOption<DeepenRequest> deepenOptions[] = {
    {"--rounds", largestMaxStates, "a whole number",
     [](DeepenRequest& request, std::size_t rounds) { request.settings.rounds = rounds; }},
    {"--seed", std::numeric_limits<std::uint32_t>::max(), "a whole number",
     [](DeepenRequest& request, std::size_t seed) { request.settings.seed = static_cast<std::uint32_t>(seed); }},
    {"--max-states", largestMaxStates, "a whole number",
     [](DeepenRequest& request, std::size_t count) { request.settings.maxStates = count; }},
};

template <typename Request, std::size_t count>
const NumberOption<Request>* optionNamed(const NumberOption<Request> (&options)[count], const std::string& name)
{
    for (const NumberOption<Request>& option : options)
        if (name == option.name)
            return &option;
    return nullptr;
}

// The command's options, which may stand before, between or after its
// files, set on the request; the files go to `files` and must be
// `fileCount`, else the complaint is `wrongFiles`.
template <typename Request, std::size_t count>
std::optional<Request> readOptions(const NumberOption<Request> (&options)[count], const std::vector<std::string>& operands,
                                   std::size_t fileCount, const std::string& wrongFiles,
                                   std::vector<std::string>& files, std::string& complaint)
{
    Request request;
    for (std::size_t i = 0; i < operands.size(); ++i) {
        const NumberOption<Request>* option = optionNamed(options, operands[i]);
        if (!option) {
            files.push_back(operands[i]);
            continue;
        }
        const std::optional<std::size_t> value =
            i + 1 < operands.size() ? readWholeNumber(operands[++i], option->largest) : std::nullopt;
        if (!value) {
            complaint = std::string(option->name) + " needs " + option->what + " from 1 to " +
                        std::to_string(option->largest);
            return std::nullopt;
        }
        option->set(request, *value);
    }
    if (files.size() != fileCount) {
        complaint = wrongFiles;
        return std::nullopt;
    }
    return request;
}

// One level FILE with the command's options.
template <typename Request, std::size_t count>
std::optional<Request> readLevelRequest(const std::string& command, const NumberOption<Request> (&options)[count],
                                        const std::vector<std::string>& operands, std::string& complaint)
{
    std::vector<std::string> files;
    std::optional<Request> request =
        readOptions(options, operands, 1, command + " needs one level FILE", files, complaint);
    if (request)
        request->level = files[0];
    return request;
}

std::optional<DeepenRequest> readDeepenRequest(const std::vector<std::string>& operands, std::string& complaint)
{
    std::vector<std::string> files;
    std::optional<DeepenRequest> request =
        readOptions(deepenOptions, operands, 2, "deepen needs a level FILE and an OUT file", files, complaint);
    if (request) {
        request->level = files[0];
        request->output = files[1];
    }
    return request;
}

int solveFile(const SolveRequest& request, std::ostream& out, std::ostream& err)
{
    const std::optional<std::string> level = readLevelBytes(request.level, err);
    if (!level)
        return exitTrouble;
    World start = worldInPlay(*level);
    RuleOutput quiet;
    const ReplayEnd end = replay(start, quiet, request.after);
    if (end.state != LevelState::Playing) {
        printReplayEnd(end, request.after.size(), out);
        return exitProblems;
    }
    SearchProgress progress(err, request.bounds.maxBytes);
    const SolveResult result = solveFrom(start, request.bounds, &progress);
    const std::string explored = counted(result.statesExplored, "state") + " explored";
    if (result.solution) {
        out << writeSequence(*result.solution) << '\n'
            << counted(result.solution->size(), "action") << ", " << explored << '\n';
        return exitClean;
    }
    if (result.exhausted)
        out << "no winning sequence exists: all " << explored << '\n';
    else if (result.memoryFull)
        out << "no winning sequence found within the memory bound of " << (request.bounds.maxBytes >> 20)
            << " MB: " << explored << '\n';
    else
        out << "no winning sequence found within the bound: " << explored << '\n';
    return exitProblems;
}

// The share with four places, as scripts read it.
std::string share(double value)
{
    std::ostringstream text;
    text << std::fixed << std::setprecision(4) << value;
    return text.str();
}

int analyseFile(const AnalyseRequest& request, std::ostream& out, std::ostream& err)
{
    const std::optional<std::string> level = readLevelBytes(request.level, err);
    if (!level)
        return exitTrouble;
    const LevelAnalysis analysis = analyseLevel(*level, request.maxStates);
    out << "shortest: " << (analysis.shortest ? std::to_string(*analysis.shortest) : "none") << '\n'
        << "reachable: " << analysis.reachable << '\n'
        << "won: " << analysis.won << '\n'
        << "lost: " << analysis.lost << '\n'
        << "dead_ends: " << analysis.deadEnds << '\n'
        << "dead_end_share: " << share(analysis.deadEndShare) << '\n'
        << "decision_points: " << analysis.decisionPoints << '\n'
        << "straight_share: " << share(analysis.straightShare) << '\n'
        << "complete: " << (analysis.complete ? "yes" : "no") << '\n';
    if (analysis.complete)
        return exitClean;
    err << request.level << ": more than " << request.maxStates
        << " positions in play: the counts are lower bounds, dead ends only those proven\n";
    return exitProblems;
}

void printDepth(const Depth& depth, std::ostream& out)
{
    const LevelAnalysis& analysis = depth.analysis;
    out << "shortest " << *analysis.shortest << ", decision points " << analysis.decisionPoints
        << ", dead-end share " << share(analysis.deadEndShare) << ", straight share "
        << share(analysis.straightShare) << ", positions " << analysis.reachable << '\n';
}

bool sameFile(const std::string& a, const std::string& b)
{
    std::error_code error;
    return fs::equivalent(a, b, error);
}

int deepenFile(const DeepenRequest& request, std::ostream& out, std::ostream& err)
{
    if (sameFile(request.level, request.output)) {
        err << request.output << ": is the level FILE itself; deepen writes to another file\n";
        return exitTrouble;
    }
    const std::optional<std::string> level = readLevelBytes(request.level, err);
    if (!level)
        return exitTrouble;
    WriteFailure failure;
    // Written as soon as found, so a climb stopped early keeps its best.
    const auto keep = [&](const DeepenResult& deepest) {
        if (!failure)
            failure = replaceFileAtomically(request.output, deepest.levelBytes);
    };
    const std::optional<DeepenResult> deepest =
        deepenLevel(*level, request.settings, [&](std::size_t round, const DeepenResult& deeper) {
            out << (round == 0 ? std::string("start") : "round " + std::to_string(round)) << ": ";
            printDepth(deeper.depth, out);
            keep(deeper);
        });
    if (!deepest) {
        err << request.level << ": cannot be deepened: it has problems or warnings (see check), cannot be won, or "
            << "has more than " << request.settings.maxStates << " positions in play\n";
        return exitProblems;
    }
    if (failure) {
        err << request.output << ": cannot be written: " << *failure << '\n';
        return exitTrouble;
    }
    out << "deepest: ";
    printDepth(deepest->depth, out);
    return exitClean;
}

} // namespace

std::vector<fs::path> atlasPlaces(const fs::path& tool)
{
    std::vector<fs::path> places{atlasFile};
    if (!tool.empty())
        places.push_back((tool.parent_path() / QUELMARSH_TOOL_TO_DATA / atlasFile).lexically_normal());
    places.push_back(fs::path(QUELMARSH_SOURCE_DIR) / atlasFile);
    return places;
}

int runLevelTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    std::error_code error;
    return runLevelTool(args, out, err, atlasPlaces(fs::read_symlink("/proc/self/exe", error)));
}

int runLevelTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                 const std::vector<fs::path>& places)
{
    if (args.empty())
        return badUsage(err, "no command given");
    const std::string& command = args[0];
    const std::vector<std::string> operands(args.begin() + 1, args.end());
    if (command == "--help" || command == "-h" || command == "help") {
        out << usage << '\n' << help;
        return exitClean;
    }
    if (command == "--version") {
        out << "quelmarsh-levels " << gameVersion() << '\n';
        return exitClean;
    }
    if (command == "check") {
        if (operands.empty())
            return badUsage(err, "check needs at least one FILE");
        return checkFiles(operands, out, err);
    }
    if (command == "render") {
        std::string complaint;
        const std::optional<RenderRequest> request = readRenderRequest(operands, complaint);
        return request ? renderLevel(*request, places, err) : badUsage(err, complaint);
    }
    if (command == "play") {
        if (operands.size() != 2)
            return badUsage(err, "play needs a level FILE and a SEQUENCE");
        std::string complaint;
        const std::optional<std::vector<PlayAction>> actions = readSequence(operands[1], complaint);
        return actions ? playLevel(operands[0], *actions, out, err) : badUsage(err, complaint);
    }
    if (command == "solve") {
        std::string complaint;
        std::vector<PlayAction> after;
        const std::optional<std::vector<std::string>> rest = takeAfter(operands, after, complaint);
        std::optional<SolveRequest> request =
            rest ? readLevelRequest(command, solveOptions, *rest, complaint) : std::nullopt;
        if (request)
            request->after = std::move(after);
        return request ? solveFile(*request, out, err) : badUsage(err, complaint);
    }
    if (command == "analyse") {
        std::string complaint;
        const std::optional<AnalyseRequest> request = readLevelRequest(command, analyseOptions, operands, complaint);
        return request ? analyseFile(*request, out, err) : badUsage(err, complaint);
    }
    if (command == "deepen") {
        std::string complaint;
        const std::optional<DeepenRequest> request = readDeepenRequest(operands, complaint);
        return request ? deepenFile(*request, out, err) : badUsage(err, complaint);
    }
    return badUsage(err, "unknown command \"" + command + "\"");
}
