/*
 * Feeds level files held as byte strings to checkLevel and compares the problems it returns with
 * expected ones. The main test walks a table in which a case gives the bytes, the goal rule and
 * the problems in the order they must be reported. Two further tests cover the empty file and the
 * exact German wording. Nearly all cases start from cleanLevel and change a few cells, so whatever
 * is reported comes from that change.
 */
#include "levels/LevelCheck.h"
#include "support/LevelBytes.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// A level with nothing to report: ground, a player start and a goal.
LevelBytes cleanLevel() { return LevelBytes().set(5, 5, "00b").set(10, 5, "00o"); }

// One expected problem. Without a cell the problem must concern the file as a whole; a cell
// reported there would fail the comparison.
struct Expected {
    std::optional<Cell> cell;
    std::string words;  // part of the description
    Severity severity = Severity::Problem;
};

// An empty list of problems means that the level must pass without even a warning. Only a case
// that lets the goal be absent needs to name its goal rule.
struct Case {
    const char* name;
    std::string bytes;
    std::vector<Expected> problems;
    GoalRule goalRule = GoalRule::Required;
};

// The trailer is 6 bytes, the spawn rate and five seed digits, so the new cell goes in just before
// it: 2526 + 3 = 2529 bytes, with the trailer still last.
std::string withExtraCellBeforeTrailer()
{
    std::string bytes = cleanLevel();
    return bytes.insert(bytes.size() - 6, "00c");
}

// Cuts the 3 bytes that end where the 6-byte trailer begins, at offset 2526 - 9 = 2517. That
// leaves 2523 bytes and an intact trailer, so only the size is wrong.
std::string withoutLastCell()
{
    std::string bytes = cleanLevel();
    return bytes.erase(bytes.size() - 9, 3);
}

// Cells are compared through this text, so that a missing cell can be compared with a present one
// and a failure prints readable coordinates.
std::string describe(const std::optional<Cell>& cell)
{
    return cell ? "(" + std::to_string(cell->col) + ", " + std::to_string(cell->row) + ")" : "no cell";
}

// Builds the table once, on the first call. In PlateGroupsAsTheLoaderReadsThem the broken plate at
// (4, 4) inherits group 2 from (3, 4), so the two agree and no warning arises. The one at (9, 4)
// inherits group 0 from the ground before it and is warned about. The warning names (4, 4), not
// (3, 4): it points to the nearest earlier plate of another group.
const std::vector<Case>& cases()
{
    static const std::vector<Case> table = {
        // One fixture per problem.
        {"SizeOtherThan2526", withExtraCellBeforeTrailer(), {{std::nullopt, "2529 bytes"}}},
        {"ShortFile", withoutLastCell(), {{std::nullopt, "2523 bytes"}}},
        {"NoPlayerStart", LevelBytes().set(10, 5, "00o"), {{std::nullopt, "no player start"}}},
        {"TwoPlayerStarts", cleanLevel().set(7, 9, "10b"),
         {{Cell{5, 5}, "one of 2 player starts"}, {Cell{7, 9}, "one of 2 player starts"}}},
        {"NoGoal", LevelBytes().set(5, 5, "00b"), {{std::nullopt, "no Goal"}}},
        {"ByteOutsideLetterTable", cleanLevel().set(3, 4, "00Q"), {{Cell{3, 4}, "\"Q\" is not a content letter"}}},
        {"ControlByteAsLetter", cleanLevel().set(3, 4, std::string("00\n")), {{Cell{3, 4}, "\"\\x0A\" is not"}}},
        {"GroupCharacterOutsideRange", cleanLevel().set(3, 4, "07c"), {{Cell{3, 4}, "group character \"7\""}}},
        {"SpawnRateZero", cleanLevel().trailer('0', "00000"), {{std::nullopt, "spawn rate \"0\""}}},
        {"SpawnRateLetter", cleanLevel().trailer('a', "00000"), {{std::nullopt, "spawn rate \"a\""}}},
        {"SeedWithLetter", cleanLevel().trailer('3', "12a45"), {{std::nullopt, "seed \"12a45\" is not five digits"}}},
        {"SphereWithoutReceptacleOfItsGroup", cleanLevel().set(3, 4, "01B").set(8, 4, "00t"),
         {{Cell{3, 4}, "Sphere of group 1 has no Receptacle"}}},
        {"SphereOnPlateWithoutReceptacle", cleanLevel().set(3, 4, "02H"),
         {{Cell{3, 4}, "Sphere of group 2 has no Receptacle"}}},
        {"ClosedGateWithoutPlateOfItsGroup", cleanLevel().set(3, 4, "02s").set(8, 4, "00n"),
         {{Cell{3, 4}, "closed gate of group 2 has no pressure plate"}}},
        {"RaisedLift", cleanLevel().set(3, 4, "11r"), {{Cell{3, 4}, "raised Lift"}}},
        {"PortalWithoutPartner", cleanLevel().set(3, 4, "01p").set(8, 4, "00p").set(9, 4, "02p"),
         {{Cell{3, 4}, "Portal of group 1 has no partner"},
          {Cell{8, 4}, "Portal of group 0 has no partner"},
          {Cell{9, 4}, "Portal of group 2 has no partner"}}},
        // Warnings: the plate scan of a row stops at the first plate not
        // pressed, so a later plate of another group may go unseen.
        {"PlateAfterPlatesOfOtherGroupsInItsRow",
         cleanLevel().set(3, 4, "01n").set(8, 4, "02F").set(9, 4, "01n").set(12, 4, "01n"),
         {{Cell{8, 4}, "group 2 stands after the plate of group 1 at (3, 4)", Severity::Warning},
          {Cell{9, 4}, "group 1 stands after the plate of group 2 at (8, 4)", Severity::Warning},
          {Cell{12, 4}, "group 1 stands after the plate of group 2 at (8, 4)", Severity::Warning}}},
        {"PlateGroupsAsTheLoaderReadsThem", cleanLevel().set(3, 4, "02n").set(4, 4, "0xn").set(9, 4, "0xn"),
         {{Cell{4, 4}, "group character \"x\""},
          {Cell{9, 4}, "group character \"x\""},
          {Cell{9, 4}, "group 0 stands after the plate of group 2 at (4, 4)", Severity::Warning}}},
        // Levels that look suspicious but are read as meant.
        {"CleanLevel", cleanLevel(), {}},
        {"PresetMayLackGoal", LevelBytes().set(5, 5, "00b"), {}, GoalRule::Optional},
        {"SphereAndReceptacleOfOneGroup", cleanLevel().set(3, 4, "01B").set(8, 4, "01t"), {}},
        {"SphereOnBoxNeedsNoReceptacle", cleanLevel().set(3, 4, "01C").set(4, 4, "02I"), {}},
        {"GateOpenedByBoxOnPlate", cleanLevel().set(3, 4, "01s").set(8, 4, "01F"), {}},
        {"GateOpenedByLoadedBoxOnPlate", cleanLevel().set(3, 4, "02s").set(8, 4, "02K"), {}},
        {"PortalPairAcrossTheField", cleanLevel().set(1, 1, "02p").set(33, 22, "12p"), {}},
        {"LetterZeroKeepsTheTile", cleanLevel().set(3, 4, "000"), {}},
        {"RaisedCharacterIsFree", cleanLevel().set(3, 4, "x0c"), {}},
        {"LowLift", cleanLevel().set(3, 4, "02r").set(4, 4, "x0r"), {}},
        {"PlatesOfOneGroupInARowAndOthersInOtherRows",
         cleanLevel().set(3, 4, "01n").set(8, 4, "01F").set(2, 5, "02n").set(2, 3, "00n"), {}},
        // The loader gives a Sphere, a gate or a portal the last valid group
        // digit read, so a broken one after it keeps the earlier group.
        {"BrokenGroupKeepsTheCurrentGroup", cleanLevel().set(3, 4, "01t").set(4, 4, "09B"),
         {{Cell{4, 4}, "group character \"9\""}}},
        {"GroupCarriesOverFromPreviousCell", cleanLevel().set(3, 4, "02c").set(4, 4, "0xs").set(5, 4, "02n"),
         {{Cell{4, 4}, "group character \"x\""}}},
    };
    return table;
}

} // namespace

TEST(LevelCheck, ReportsEachProblemWithItsCell)
{
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        const std::vector<LevelProblem> problems = checkLevel(c.bytes, c.goalRule);
        // Collects everything reported, so that a wrong count prints the actual problems and not
        // just two numbers.
        std::string found;
        for (const LevelProblem& problem : problems)
            found += describe(problem.cell) + " " + problem.description + "\n";
        // Must stop the test here: the loop below indexes both lists with the same i and would run
        // past the shorter expected list.
        ASSERT_EQ(problems.size(), c.problems.size()) << found;
        for (std::size_t i = 0; i < problems.size(); ++i) {
            EXPECT_EQ(describe(problems[i].cell), describe(c.problems[i].cell)) << problems[i].description;
            // Only part of the English description is compared, so its remaining words may change
            // without touching the table.
            EXPECT_NE(problems[i].description.find(c.problems[i].words), std::string::npos)
                << problems[i].description;
            EXPECT_EQ(problems[i].severity, c.problems[i].severity) << problems[i].description;
            EXPECT_FALSE(problems[i].german.empty()) << problems[i].description;
            // A brace left in the German text would mean that a placeholder was not filled in.
            EXPECT_EQ(problems[i].german.find_first_of("{}"), std::string::npos) << problems[i].german;
        }
    }
}

TEST(LevelCheck, EmptyFileReportsSizeAndMissingStartAndGoal)
{
    const std::vector<LevelProblem> problems = checkLevel("", GoalRule::Required);
    // Exactly three, in this order: with no bytes at all, neither the absent trailer nor the
    // absent cells add problems of their own.
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_NE(problems[0].description.find("0 bytes"), std::string::npos);
    EXPECT_NE(problems[1].description.find("no player start"), std::string::npos);
    EXPECT_NE(problems[2].description.find("no Goal"), std::string::npos);
}

// The editor shows the German wording, which names groups by the colours
// the editor shows them in.
TEST(LevelCheck, GermanWordingNamesGroupsByColour)
{
    struct GermanCase {
        std::string bytes;
        std::string german;
    };
    // Groups 0, 1 and 2 are red, blue and yellow. The expected text is in Latin-1, one byte per
    // umlaut. The literal is split after \xFC because the following "c" is a hexadecimal digit and
    // would otherwise become part of the escape; \xE4 needs no split before "h".
    const GermanCase cases[] = {
        {cleanLevel().set(3, 4, "01B"), "Kugel (blau) ohne Schale ihrer Farbe"},
        {cleanLevel().set(3, 4, "02s"), "Tor (gelb) ohne Druckplatte seiner Farbe"},
        {cleanLevel().set(3, 4, "00p"), "Portal (rot) ohne zweites Portal seiner Farbe"},
        {LevelBytes().set(5, 5, "00b"), "Kein Ziel auf dem Feld"},
        {cleanLevel().set(3, 4, "07c"), "Gruppenzeichen \"7\" ist nicht 0, 1 oder 2"},
        {cleanLevel().trailer('0', "00000"), "Spawnrate \"0\" ist nicht 1 bis 9"},
        {cleanLevel().set(3, 4, "01n").set(8, 4, "02F"),
         "Druckplatte (gelb) steht in ihrer Zeile nach der Druckplatte (blau) bei (3, 4): Solange jene nicht "
         "gedr\xFC" "ckt ist, z\xE4hlt diese nicht, und die Tore (gelb) folgen allein den anderen Platten ihrer Farbe"},
    };
    for (const GermanCase& c : cases) {
        const std::vector<LevelProblem> problems = checkLevel(c.bytes, GoalRule::Required);
        // Each level has exactly one fault, so the first problem is the one whose wording is
        // meant, and indexing it below is valid.
        ASSERT_EQ(problems.size(), 1u) << c.german;
        // Compares the whole sentence, unlike the table test, which checks only that German text
        // exists and has no braces.
        EXPECT_EQ(problems[0].german, c.german);
    }
}
