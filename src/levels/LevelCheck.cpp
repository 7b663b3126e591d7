#include "levels/LevelCheck.h"

#include "levels/LevelFormat.h"
#include "world/GameObject.h"
#include "world/TerrainType.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>

namespace {

constexpr int groupCount = 3;

using CellsByGroup = std::array<std::vector<Cell>, groupCount>;

struct GroupedCell {
    Cell cell;
    int group;
};

// What the loader would build, as far as the checks need it.
struct Survey {
    std::vector<Cell> playerStarts;
    bool hasGoal = false;
    CellsByGroup bareSpheres;
    CellsByGroup receptacles;
    CellsByGroup closedGates;
    CellsByGroup plates;
    CellsByGroup portals;
    std::vector<GroupedCell> platesInFileOrder;
};

// Bytes as a designer can find them in a text editor: quoted, with every
// byte that is not a visible character written as \xNN.
std::string shownBytes(const char* first, const char* last)
{
    std::string shown = "\"";
    for (const char* byte = first; byte != last; ++byte) {
        const auto value = static_cast<unsigned char>(*byte);
        if (value > ' ' && value < 127 && *byte != '"' && *byte != '\\') {
            shown += *byte;
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", value);
            shown += escaped;
        }
    }
    return shown + "\"";
}

std::string shownByte(const char& byte) { return shownBytes(&byte, &byte + 1); }

// Where the loaded cell's content counts for the pairings. The group is the
// loader's current group: grouped terrain and Spheres take it, whatever the
// tile's group was before.
void record(Survey& survey, const ContentLetter& content, Cell cell, int group)
{
    if (content.occupant == Occupant::Player)
        survey.playerStarts.push_back(cell);
    if (content.objectKind == SphereKind)
        survey.bareSpheres[group].push_back(cell);
    switch (content.terrain) {
    case Goal: survey.hasGoal = true; break;
    case Receptacle: survey.receptacles[group].push_back(cell); break;
    case GateClosed: survey.closedGates[group].push_back(cell); break;
    case PressurePlate:
        survey.plates[group].push_back(cell);
        survey.platesInFileOrder.push_back({cell, group});
        break;
    case Portal: survey.portals[group].push_back(cell); break;
    default: break;
    }
}

// A lift stands high only while an object is on it, and the file has no
// letter for a loaded lift: a raised one comes back low.
void checkLiftHeight(const CellChars& chars, const ContentLetter& content, Cell cell,
                     std::vector<LevelProblem>& problems)
{
    if (content.terrain == Lift && chars.raised == '1')
        problems.push_back({cell, "raised Lift: a lift stands high only under an object, which a level file "
                                  "cannot put on it, so it comes back low"});
}

// The grid in file order, with the problems of single cells. A cell the file
// is too short for is left out: the size problem covers it.
Survey surveyCells(const LevelView& level, std::vector<LevelProblem>& problems)
{
    Survey survey;
    // Before the first valid group digit the loader keeps the group the game
    // had; a file that starts with a broken one is reported anyway.
    int group = 0;
    for (int row = 0; row < gridRows; ++row) {
        for (int col = 0; col < gridColumns; ++col) {
            const std::optional<CellChars> chars = level.cell(col, row);
            if (!chars)
                continue;
            const Cell cell{col, row};
            if (const std::optional<int> digit = readGroupDigit(chars->group))
                group = *digit;
            else
                problems.push_back({cell, "group character " + shownByte(chars->group) + " is not 0, 1 or 2"});
            if (const std::optional<ContentLetter> content = readContentLetter(chars->letter)) {
                record(survey, *content, cell, group);
                checkLiftHeight(*chars, *content, cell, problems);
            } else if (chars->letter != terrainTable[None].letter)
                problems.push_back({cell, shownByte(chars->letter) + " is not a content letter"});
        }
    }
    return survey;
}

void checkLevelAsAWhole(const Survey& survey, GoalRule goalRule, std::vector<LevelProblem>& problems)
{
    const std::size_t starts = survey.playerStarts.size();
    if (starts == 0)
        problems.push_back({std::nullopt, "no player start (\"b\")"});
    if (starts > 1)
        for (const Cell& cell : survey.playerStarts)
            problems.push_back({cell, "one of " + std::to_string(starts) + " player starts; the game takes the last"});
    if (!survey.hasGoal && goalRule == GoalRule::Required)
        problems.push_back({std::nullopt, "no Goal (\"o\")"});
}

void checkSettings(const LevelView& level, std::vector<LevelProblem>& problems)
{
    const auto trailer = level.trailerBytes();
    if (!trailer)
        return;
    const int spawnRate = decodeTrailer(*trailer).spawnRate;
    if (spawnRate < 1 || spawnRate > 9)
        problems.push_back({std::nullopt, "spawn rate " + shownByte((*trailer)[0]) + " is not 1 to 9"});
    const char* seed = trailer->data() + 1;
    const char* seedEnd = trailer->data() + trailer->size();
    if (!std::all_of(seed, seedEnd, [](char byte) { return byte >= '0' && byte <= '9'; }))
        problems.push_back({std::nullopt, "seed " + shownBytes(seed, seedEnd) + " is not five digits"});
}

bool comesFirstInFile(const Cell& a, const Cell& b) { return a.row != b.row ? a.row < b.row : a.col < b.col; }

// One problem for each cell of `lonely` whose group has fewer than `needed`
// cells in `partners`, in file order.
void checkPairing(const CellsByGroup& lonely, const CellsByGroup& partners, std::size_t needed,
                  const std::string& what, const std::string& missing, std::vector<LevelProblem>& problems)
{
    std::vector<std::pair<Cell, int>> unpaired;
    for (int group = 0; group < groupCount; ++group)
        if (partners[group].size() < needed)
            for (const Cell& cell : lonely[group])
                unpaired.push_back({cell, group});
    std::sort(unpaired.begin(), unpaired.end(),
              [](const auto& a, const auto& b) { return comesFirstInFile(a.first, b.first); });
    for (const auto& [cell, group] : unpaired)
        problems.push_back(
            {cell, what + " of group " + std::to_string(group) + " has no " + missing + " of its group"});
}

std::string cellName(const Cell& cell)
{
    return "(" + std::to_string(cell.col) + ", " + std::to_string(cell.row) + ")";
}

// The plates of a row are scanned left to right only up to the first one not
// pressed. A plate after one of another group is then not looked at, and its
// group's gates go by the group's other plates alone. Levels may rely on
// that; the designer is told which earlier plate can hide it.
void warnAboutPlatesHiddenInTheirRow(const std::vector<GroupedCell>& plates, std::vector<LevelProblem>& problems)
{
    for (std::size_t i = 0; i < plates.size(); ++i) {
        const GroupedCell& plate = plates[i];
        for (std::size_t earlier = i; earlier-- > 0 && plates[earlier].cell.row == plate.cell.row;) {
            const GroupedCell& other = plates[earlier];
            if (other.group == plate.group)
                continue;
            const std::string group = "group " + std::to_string(plate.group);
            problems.push_back({plate.cell,
                                "pressure plate of " + group + " stands after the plate of group " +
                                    std::to_string(other.group) + " at " + cellName(other.cell) +
                                    " in its row: while that plate is not pressed, this one is not looked at, "
                                    "and the gates of " + group + " follow the group's other plates alone",
                                Severity::Warning});
            break;
        }
    }
}

} // namespace

std::vector<LevelProblem> checkLevel(const std::string& bytes, GoalRule goalRule)
{
    std::vector<LevelProblem> problems;
    if (bytes.size() != levelFormat::fileLength)
        problems.push_back({std::nullopt, "size is " + std::to_string(bytes.size()) + " bytes, a level file has " +
                                              std::to_string(levelFormat::fileLength)});
    const LevelView level(bytes);
    const Survey survey = surveyCells(level, problems);
    checkLevelAsAWhole(survey, goalRule, problems);
    checkSettings(level, problems);
    // Winning waits only for bare Spheres; one held by a Box does not count.
    checkPairing(survey.bareSpheres, survey.receptacles, 1, "Sphere", "Receptacle", problems);
    checkPairing(survey.closedGates, survey.plates, 1, "closed gate", "pressure plate", problems);
    // A portal moves the player to another portal of its group.
    checkPairing(survey.portals, survey.portals, 2, "Portal", "partner", problems);
    warnAboutPlatesHiddenInTheirRow(survey.platesInFileOrder, problems);
    return problems;
}
