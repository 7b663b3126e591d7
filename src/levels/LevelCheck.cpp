#include "levels/LevelCheck.h"

#include "levels/LevelFormat.h"
#include "world/FieldNames.h"
#include "world/GameObject.h"
#include "world/TerrainType.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <iterator>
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

// Every finding the checks report, in the order of their wordings.
enum class Finding {
    FileSize,
    GroupCharacter,
    ContentLetter,
    RaisedLift,
    NoPlayerStart,
    SeveralPlayerStarts,
    NoGoal,
    SpawnRate,
    Seed,
    SphereWithoutReceptacle,
    GateWithoutPlate,
    PortalWithoutPartner,
    PlateHiddenInItsRow,
    Count
};

// The level tool speaks English, the editor German (Windows-1252).
struct Wording {
    const char* english;
    const char* german;
};

// By Finding. {N} stands for argument N; {cN} for argument N, a group digit,
// as the colour the editor shows for that group.
constexpr Wording wordings[] = {
    {"size is {0} bytes, a level file has {1}", "Die Datei hat {0} Bytes, eine Leveldatei hat {1}"},
    {"group character {0} is not 0, 1 or 2", "Gruppenzeichen {0} ist nicht 0, 1 oder 2"},
    {"{0} is not a content letter", "{0} ist kein Inhaltsbuchstabe"},
    {"raised Lift: a lift stands high only under an object, which a level file cannot put on it, so it comes "
     "back low",
     "Aufzug erh\xF6ht: Ohne Last kommt er niedrig zur\xFC" "ck"},
    {"no player start (\"b\")", "Kein Startfeld der Spielfigur"},
    {"one of {0} player starts; the game takes the last", "Eines von {0} Startfeldern der Spielfigur; das Spiel "
                                                          "nimmt das letzte"},
    {"no Goal (\"o\")", "Kein Ziel auf dem Feld"},
    {"spawn rate {0} is not 1 to 9", "Spawnrate {0} ist nicht 1 bis 9"},
    {"seed {0} is not five digits", "Seed {0} hat nicht f\xFCnf Ziffern"},
    {"Sphere of group {0} has no Receptacle of its group", "Kugel ({c0}) ohne Schale ihrer Farbe"},
    {"closed gate of group {0} has no pressure plate of its group", "Tor ({c0}) ohne Druckplatte seiner Farbe"},
    {"Portal of group {0} has no partner of its group", "Portal ({c0}) ohne zweites Portal seiner Farbe"},
    {"pressure plate of group {0} stands after the plate of group {1} at {2} in its row: while that plate is not "
     "pressed, this one is not looked at, and the gates of group {0} follow the group's other plates alone",
     "Druckplatte ({c0}) steht in ihrer Zeile nach der Druckplatte ({c1}) bei {2}: Solange jene nicht gedr\xFC"
     "ckt ist, z\xE4hlt diese nicht, und die Tore ({c0}) folgen allein den anderen Platten ihrer Farbe"},
};
static_assert(std::size(wordings) == static_cast<std::size_t>(Finding::Count), "one wording per finding");

std::string fillIn(const char* wording, const std::vector<std::string>& arguments)
{
    std::string text;
    for (const char* at = wording; *at != '\0'; ++at) {
        if (*at != '{') {
            text += *at;
            continue;
        }
        const bool asColour = at[1] == 'c';
        const char* digit = at + (asColour ? 2 : 1);
        const std::string& argument = arguments.at(static_cast<std::size_t>(*digit - '0'));
        text += asColour ? groupColourNames.at(static_cast<std::size_t>(std::stoi(argument))) : argument;
        at = digit + 1;  // the closing brace
    }
    return text;
}

LevelProblem report(Finding finding, std::optional<Cell> cell, const std::vector<std::string>& arguments = {},
                    Severity severity = Severity::Problem)
{
    const Wording& wording = wordings[static_cast<std::size_t>(finding)];
    return {cell, fillIn(wording.english, arguments), severity, fillIn(wording.german, arguments)};
}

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
        problems.push_back(report(Finding::RaisedLift, cell));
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
                problems.push_back(report(Finding::GroupCharacter, cell, {shownByte(chars->group)}));
            if (const std::optional<ContentLetter> content = readContentLetter(chars->letter)) {
                record(survey, *content, cell, group);
                checkLiftHeight(*chars, *content, cell, problems);
            } else if (chars->letter != terrainTable[None].letter)
                problems.push_back(report(Finding::ContentLetter, cell, {shownByte(chars->letter)}));
        }
    }
    return survey;
}

void checkLevelAsAWhole(const Survey& survey, GoalRule goalRule, std::vector<LevelProblem>& problems)
{
    const std::size_t starts = survey.playerStarts.size();
    if (starts == 0)
        problems.push_back(report(Finding::NoPlayerStart, std::nullopt));
    if (starts > 1)
        for (const Cell& cell : survey.playerStarts)
            problems.push_back(report(Finding::SeveralPlayerStarts, cell, {std::to_string(starts)}));
    if (!survey.hasGoal && goalRule == GoalRule::Required)
        problems.push_back(report(Finding::NoGoal, std::nullopt));
}

void checkSettings(const LevelView& level, std::vector<LevelProblem>& problems)
{
    const auto trailer = level.trailerBytes();
    if (!trailer)
        return;
    const int spawnRate = decodeTrailer(*trailer).spawnRate;
    if (spawnRate < 1 || spawnRate > 9)
        problems.push_back(report(Finding::SpawnRate, std::nullopt, {shownByte((*trailer)[0])}));
    const char* seed = trailer->data() + 1;
    const char* seedEnd = trailer->data() + trailer->size();
    if (!std::all_of(seed, seedEnd, [](char byte) { return byte >= '0' && byte <= '9'; }))
        problems.push_back(report(Finding::Seed, std::nullopt, {shownBytes(seed, seedEnd)}));
}

bool comesFirstInFile(const Cell& a, const Cell& b) { return a.row != b.row ? a.row < b.row : a.col < b.col; }

// One problem for each cell of `lonely` whose group has fewer than `needed`
// cells in `partners`, in file order.
void checkPairing(const CellsByGroup& lonely, const CellsByGroup& partners, std::size_t needed, Finding finding,
                  std::vector<LevelProblem>& problems)
{
    std::vector<std::pair<Cell, int>> unpaired;
    for (int group = 0; group < groupCount; ++group)
        if (partners[group].size() < needed)
            for (const Cell& cell : lonely[group])
                unpaired.push_back({cell, group});
    std::sort(unpaired.begin(), unpaired.end(),
              [](const auto& a, const auto& b) { return comesFirstInFile(a.first, b.first); });
    for (const auto& [cell, group] : unpaired)
        problems.push_back(report(finding, cell, {std::to_string(group)}));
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
            const std::vector<std::string> arguments = {std::to_string(plate.group), std::to_string(other.group),
                                                        cellCoordinates(other.cell)};
            problems.push_back(report(Finding::PlateHiddenInItsRow, plate.cell, arguments, Severity::Warning));
            break;
        }
    }
}

} // namespace

std::vector<LevelProblem> checkLevel(const std::string& bytes, GoalRule goalRule)
{
    std::vector<LevelProblem> problems;
    if (bytes.size() != levelFormat::fileLength)
        problems.push_back(report(Finding::FileSize, std::nullopt,
                                  {std::to_string(bytes.size()), std::to_string(levelFormat::fileLength)}));
    const LevelView level(bytes);
    const Survey survey = surveyCells(level, problems);
    checkLevelAsAWhole(survey, goalRule, problems);
    checkSettings(level, problems);
    // Winning waits only for bare Spheres; one held by a Box does not count.
    checkPairing(survey.bareSpheres, survey.receptacles, 1, Finding::SphereWithoutReceptacle, problems);
    checkPairing(survey.closedGates, survey.plates, 1, Finding::GateWithoutPlate, problems);
    // A portal moves the player to another portal of its group.
    checkPairing(survey.portals, survey.portals, 2, Finding::PortalWithoutPartner, problems);
    warnAboutPlatesHiddenInTheirRow(survey.platesInFileOrder, problems);
    return problems;
}

std::string cellCoordinates(const Cell& cell)
{
    return "(" + std::to_string(cell.col) + ", " + std::to_string(cell.row) + ")";
}
