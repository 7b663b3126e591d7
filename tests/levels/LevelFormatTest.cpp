/*
 * Pins down the byte layout of a level file: a grid of three-byte cells, then a trailer holding
 * the spawn rate and the move seed. Encoding and decoding are tested separately with literal bytes
 * and then against each other, so a mistake made the same way on both sides still shows. The
 * letter tests do the same for cell contents, and the last test covers reads from data that is cut
 * short.
 */
#include "levels/LevelFormat.h"
#include "support/LevelBytes.h"
#include "world/GameObject.h"
#include "world/TerrainType.h"

#include <gtest/gtest.h>

namespace {

std::string trailerString(const std::array<char, levelFormat::trailerLength>& trailer)
{
    return std::string(trailer.begin(), trailer.end());
}

// Expects at most trailerLength characters, since std::copy would write past the array with more.
// A shorter text leaves zero bytes at the end.
std::array<char, levelFormat::trailerLength> trailerBytes(const std::string& six)
{
    std::array<char, levelFormat::trailerLength> bytes{};
    std::copy(six.begin(), six.end(), bytes.begin());
    return bytes;
}

} // namespace

TEST(LevelFormat, GridIsRowMajorThreeBytesPerCellThenSixTrailerBytes)
{
    EXPECT_EQ(levelFormat::gridLength, 2520u);
    EXPECT_EQ(levelFormat::fileLength, 2526u);
    EXPECT_EQ(levelFormat::cellOffset(0, 0), 0u);
    EXPECT_EQ(levelFormat::cellOffset(1, 0), 3u);
    EXPECT_EQ(levelFormat::cellOffset(0, 1), 105u);
    // An offset is (row * 35 + col) * 3, here (12 * 35 + 17) * 3 = 1311. The last cell starts at
    // 2517 and ends at 2520, where the trailer begins.
    EXPECT_EQ(levelFormat::cellOffset(17, 12), 1311u);
    EXPECT_EQ(levelFormat::cellOffset(34, 23), 2517u);
    EXPECT_EQ(LevelBytes().bytes().size(), levelFormat::fileLength);
}

TEST(LevelFormat, TrailerWritesSpawnByteAndFiveSeedDigits)
{
    struct Case {
        LevelSettings settings;
        std::string expected;
    };
    // The encoder does no range check: it adds each value to '0' and keeps one byte. '0' + 258 is
    // 306, whose low byte 50 is '2'. The leading seed digit is the seed divided by 10000, so it
    // can exceed 9.
    const Case cases[] = {
        {{3, 0}, "300000"},
        {{9, 42767}, "942767"},
        {{1, 10000}, "110000"},
        {{2, 42}, "200042"},
        {{258, 5}, "200005"},    // only the low byte of '0' + 258
        {{1, 123456}, "1<3456"}, // first digit 12 becomes '0' + 12
        {{1, -5}, "10000+"},     // last digit -5 becomes '0' - 5
    };
    for (const Case& c : cases)
        EXPECT_EQ(trailerString(encodeTrailer(c.settings)), c.expected)
            << "spawn " << c.settings.spawnRate << " seed " << c.settings.moveSeed;
}

TEST(LevelFormat, SettingsAreFittedToWhatTheTrailerHolds)
{
    struct Case {
        LevelSettings settings;
        LevelSettings fitted;
    };
    // The spawn rate is clamped to 0 to 9, while the seed wraps modulo 100000 into 0 to 99999. A
    // negative seed wraps upwards: -1 gives 99999, and the smallest int leaves -83648, which
    // becomes 16352. That int is written as a subtraction because 2147483648 does not fit an int
    // literal.
    const Case cases[] = {
        {{3, 0}, {3, 0}},
        {{9, 42767}, {9, 42767}},
        {{1, 99999}, {1, 99999}},
        {{0, 100000}, {0, 0}},
        {{10, 123456}, {9, 23456}},
        {{-1, -1}, {0, 99999}},
        {{-176, -2147483647 - 1}, {0, 16352}},
        {{79, 2147483647}, {9, 83647}},
    };
    for (const Case& c : cases) {
        const LevelSettings fitted = fitToTrailer(c.settings);
        EXPECT_EQ(fitted.spawnRate, c.fitted.spawnRate) << c.settings.spawnRate;
        EXPECT_EQ(fitted.moveSeed, c.fitted.moveSeed) << c.settings.moveSeed;
    }
}

TEST(LevelFormat, TrailerReadsSignedDigitsWithoutValidation)
{
    struct Case {
        std::string bytes;
        int spawnRate;
        int moveSeed;
    };
    // Each byte counts as its code minus '0', whatever it is. '/' lies just below '0' and gives
    // -1, so "4/0000" has the seed -10000; 'c' gives 51, so "c00c0" is 51 * 10000 + 51 * 10 =
    // 510510. 0xFF must count as -1, not 255, to give -49. Its literal is split because the hex
    // escape would otherwise swallow the zeros.
    const Case cases[] = {
        {"942767", 9, 42767},
        {"300042", 3, 42},
        {"300000", 3, 0},
        {"4/0000", 4, -10000},
        {"\xFF" "00000", -49, 0},
        {"0c00c0", 0, 510510},
    };
    for (const Case& c : cases) {
        const LevelSettings settings = decodeTrailer(trailerBytes(c.bytes));
        EXPECT_EQ(settings.spawnRate, c.spawnRate) << c.bytes;
        EXPECT_EQ(settings.moveSeed, c.moveSeed) << c.bytes;
    }
}

TEST(LevelFormat, TrailerRoundTripsTheSeedsTheEditorMakes)
{
    for (int seed : {0, 1, 9, 10000, 12345, 32767, 42767, 99999}) {
        const LevelSettings settings = decodeTrailer(encodeTrailer({7, seed}));
        EXPECT_EQ(settings.spawnRate, 7);
        EXPECT_EQ(settings.moveSeed, seed);
    }
}

TEST(LevelFormat, SaverLetterFollowsObjectThenTerrainThenPlayerAndEnemy)
{
    struct Case {
        CellContent cell;
        char expected;
    };
    // The object decides first, and the player and enemy flags count only without one. Boxes,
    // spheres and monuments have a second letter for a pressure plate; on other terrain the plain
    // letter is written, so a box on a lift is saved as 'z' and reads back on ground. A spawner is
    // 'M' on ground and 'N' elsewhere. On ground the player outranks an enemy; on water only the
    // enemy shows. Codes without a letter give '0'.
    const Case cases[] = {
        {{Ground, BoxKind, false, false}, 'z'},
        {{PressurePlate, BoxKind, false, false}, 'F'},
        {{Lift, BoxKind, false, false}, 'z'},
        {{Ground, BoxWithBox, false, false}, 'A'},
        {{PressurePlate, BoxWithBox, false, false}, 'G'},
        {{Ground, SphereKind, false, false}, 'B'},
        {{PressurePlate, SphereKind, false, false}, 'H'},
        {{Ground, BoxWithSphere, false, false}, 'C'},
        {{PressurePlate, BoxWithSphere, false, false}, 'I'},
        {{Water, MonumentKind, false, false}, 'D'},
        {{PressurePlate, MonumentKind, false, false}, 'J'},
        {{Ground, BoxWithMonument, false, false}, 'E'},
        {{PressurePlate, BoxWithMonument, false, false}, 'K'},
        {{Water, BoatKind, false, false}, 'L'},
        {{Ground, BoatKind, false, false}, 'L'},
        {{Ground, SpawnerKind, false, false}, 'M'},
        {{Water, SpawnerKind, false, false}, 'N'},
        {{Tree, SpawnerKind, false, false}, 'N'},
        {{Ground, BoxKind, true, true}, 'z'},
        {{Water, NoObject, false, false}, 'a'},
        {{Water, NoObject, false, true}, 'P'},
        {{Water, NoObject, true, false}, 'a'},
        {{Ground, NoObject, false, false}, 'c'},
        {{Ground, NoObject, true, false}, 'b'},
        {{Ground, NoObject, false, true}, 'O'},
        {{Ground, NoObject, true, true}, 'b'},
        {{Tree, NoObject, true, true}, 'd'},
        {{Plank, NoObject, false, false}, 'k'},
        {{Lift, NoObject, false, false}, 'r'},
        {{GateClosed, NoObject, false, false}, 's'},
        {{GateOpen, NoObject, false, false}, 's'},
        {{Sanctuary, NoObject, false, true}, 'y'},
        {{None, NoObject, true, true}, '0'},
        {{26, NoObject, false, false}, '0'},
        {{-1, NoObject, false, false}, '0'},
    };
    for (const Case& c : cases)
        EXPECT_EQ(contentLetterFor(c.cell), c.expected)
            << "terrain " << c.cell.terrain << " object " << c.cell.objectKind << " player " << c.cell.player
            << " enemy " << c.cell.enemy;
}

TEST(LevelFormat, TerrainLettersThreeToTwentyFourAreTheirCodeAfterA)
{
    // Tree is 3 and gives 'd', Sanctuary is 24 and gives 'y'. Inserting a terrain code between
    // them would shift the letters and change the meaning of saved levels.
    for (int code = Tree; code <= Sanctuary; ++code)
        EXPECT_EQ(contentLetterFor({code, NoObject, false, false}), static_cast<char>('a' + code)) << code;
}

TEST(LevelFormat, EveryLetterTheReaderKnowsIsWrittenBackAsItself)
{
    int known = 0;
    // Going through all 256 byte values also catches a letter the reader accepts by accident; the
    // count below would then no longer be 42.
    for (int byte = 0; byte < 256; ++byte) {
        const char letter = static_cast<char>(byte);
        const std::optional<ContentLetter> content = readContentLetter(letter);
        if (!content)
            continue;
        ++known;
        const CellContent cell{content->terrain, content->objectKind, content->occupant == Occupant::Player,
                               content->occupant == Occupant::Enemy};
        EXPECT_EQ(contentLetterFor(cell), letter) << "letter " << letter;
    }
    EXPECT_EQ(known, 42);  // "a" to "z" and "A" to "P"
    EXPECT_FALSE(readContentLetter('0'));
    EXPECT_FALSE(readContentLetter('Q'));
}

TEST(LevelFormat, BytesViewNeverReachesPastTheData)
{
    const std::string full = LevelBytes().set(17, 12, "12b").bytes();
    const LevelView whole(full);
    ASSERT_TRUE(whole.cell(17, 12));
    EXPECT_EQ(whole.cell(17, 12)->raised, '1');
    EXPECT_EQ(whole.cell(17, 12)->group, '2');
    EXPECT_EQ(whole.cell(17, 12)->letter, 'b');
    EXPECT_FALSE(whole.cell(35, 0));
    EXPECT_FALSE(whole.cell(0, 24));
    EXPECT_FALSE(whole.cell(-1, 0));

    // 1000 bytes hold 333 whole cells (999 bytes) and one byte more. Cell 9 * 35 + 17 = 332 is
    // therefore the last one readable, and a partly present cell counts as absent.
    const std::string cut = full.substr(0, 1000);  // ends one byte into cell 333 (col 18, row 9)
    const LevelView shortView(cut);
    EXPECT_TRUE(shortView.cell(17, 9));
    EXPECT_FALSE(shortView.cell(18, 9));
    EXPECT_FALSE(shortView.cell(34, 23));

    // The trailer is taken from any data of at least six bytes, even when there is no full grid
    // before it.
    const std::string five = "12345";
    EXPECT_FALSE(LevelView(five).trailer());
    const std::string six = "942767";
    ASSERT_TRUE(LevelView(six).trailer());
    EXPECT_EQ(LevelView(six).trailer()->moveSeed, 42767);
    const std::string empty;
    EXPECT_FALSE(LevelView(empty).cell(0, 0));
    EXPECT_FALSE(LevelView(empty).trailer());
}
