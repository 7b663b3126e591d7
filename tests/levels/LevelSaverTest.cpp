/*
 * Checks how levels are saved by running saveLevel on a live game, then reading back the level
 * file, the index l_summary.txt, the folder listing and the game's levelName. The fixture lays out
 * a folder with level "1" and an index naming it; a refused or failed save must leave both
 * levelName and the index as they were. Successful saves are compared with bytes built through
 * LevelBytes, or loaded again and compared as text through world(). Failures are provoked with a
 * file size limit or with a folder standing where the file should go.
 */
#include "game/LevelInPlay.h"
#include "levels/LevelFiles.h"
#include "levels/LevelFormat.h"
#include "levels/LevelSaver.h"
#include "screens/ScreenLayout.h"
#include "support/CapturedErrors.h"
#include "support/FileSizeLimit.h"
#include "support/GameHarness.h"
#include "support/LevelBytes.h"
#include "support/TextFiles.h"
#include "world/GameObject.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

class LevelSaver : public GameHarness {
protected:
    // Tests rely on level "1" being in play from the start: a levelName that is still "1"
    // afterwards shows that the save did not take over the new name.
    void prepareLevelFolder() override
    {
        writeLevel("1", LevelBytes().set(17, 12, "00b"));
        writeIndex("1\n");
    }

    // A set, because a folder is listed in no fixed order. Comparing all names also reveals a
    // temporary or lock file left behind.
    static std::set<std::string> levelFolder() { return namesIn("level"); }

    // Cuts one cell out of a whole file's text. Cells lie row by row, so (17, 12) on 35 columns
    // starts at (12 * 35 + 17) * 3 = 1311.
    static std::string cellOf(const std::string& level, int col, int row)
    {
        return level.substr(levelFormat::cellOffset(col, row), levelFormat::cellLength);
    }

    SaveOutcome saveCapturingErrors(const std::string& name, std::string& errors)
    {
        SaveOutcome outcome = SaveOutcome::Saved;
        errors = errorsWrittenBy([&] { outcome = saveLevel(*game, name); });
        return outcome;
    }

    // What the format holds of the world, one line per cell, so a failed
    // comparison names the cell.
    std::string world() const
    {
        std::ostringstream out;
        for (int row = 0; row < gridRows; ++row)
            for (int col = 0; col < gridColumns; ++col) {
                const Tile& t = game->world.tileAt(col, row);
                out << col << ',' << row << ": " << t.raised << int(t.group) << ' ' << int(t.type) << ' ' << t.objectType();
                if (t.object)
                    out << " g" << t.object.getGroup();
                out << '\n';
            }
        // Enemies are printed in list order, so the same enemies in another order count as a
        // different world.
        for (const Enemy& enemy : game->world.enemies)
            out << "enemy " << enemy.col << ',' << enemy.row << ' ' << enemy.water << enemy.raised << '\n';
        out << "player " << game->world.playerCol << ',' << game->world.playerRow << " spawn " << game->world.spawnRate << " seed "
            << game->world.moveSeed << '\n';
        return out.str();
    }
};

// Every letter of the format once, raised where the letter keeps a height,
// with the groups the letter keeps.
std::string everyLetter()
{
    // A letter's position in this string decides its cell, height and group, so a letter inserted
    // in the middle changes the cells of those after it.
    const std::string letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOP";
    const std::string flat = "akwxyLNP";
    const std::string grouped = "npstuvBCDEFGHIJK";
    LevelBytes level;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const char letter = letters[i];
        // Odd positions are raised unless the letter is flat: b at 1 is raised, x at 23 is not.
        const bool raised = flat.find(letter) == std::string::npos && i % 2 == 1;
        const char group = grouped.find(letter) == std::string::npos ? '0' : static_cast<char>('0' + i % 3);
        // Fifteen letters share a row, on every second column from 2 to 30, and the rows used are
        // 3, 6 and 9. For t, i is 19: column 2 + 4 * 2 = 10, row 3 + 1 * 3 = 6, raised, group 19 %
        // 3 = 1, so the cell is "11t".
        level.set(2 + static_cast<int>(i % 15) * 2, 3 + static_cast<int>(i / 15) * 3,
                  std::string{raised ? '1' : '0', group, letter});
    }
    level.trailer('7', "04242");
    return level.bytes();
}

} // namespace

TEST_F(LevelSaver, AllGroundWithThePlayerInTheMiddleIsWrittenByteForByte)
{
    EXPECT_EQ(saveLevel(*game, "flat"), SaveOutcome::Saved);
    const std::string bytes = fileBytes("level/flat.txt");
    // 840 cells of three characters and a trailer of six. The size is asserted first because
    // substr throws when its start lies past the end.
    ASSERT_EQ(bytes.size(), 2526u);
    EXPECT_EQ(bytes.substr(1311, 3), "00b");
    EXPECT_EQ(bytes, LevelBytes().set(17, 12, "00b").bytes());
    EXPECT_EQ(bytes.substr(2520), "300000");
    EXPECT_EQ(game->levelName, "flat");
}

TEST_F(LevelSaver, SaveThenLoadGivesBackTheSameWorld)
{
    writeLevel("all", everyLetter());
    openLevel(*game, "all", true);
    const std::string loaded = world();
    EXPECT_EQ(saveLevel(*game, "copy"), SaveOutcome::Saved);
    EXPECT_EQ(fileBytes("level/copy.txt"), everyLetter());
    // Another level is opened in between, so that a copy that fails to load cannot pass by leaving
    // the first world in place.
    openLevel(*game, "1", true);
    openLevel(*game, "copy", true);
    EXPECT_EQ(world(), loaded);
}

TEST_F(LevelSaver, WhatTheFormatCannotHoldIsWrittenAsTheLoaderWouldRebuildIt)
{
    writeLevel("base", LevelBytes()
                           .set(17, 12, "00b")
                           .set(3, 3, "01n")
                           .set(5, 5, "02s")
                           .set(7, 7, "00r")
                           .set(9, 9, "00d")
                           .set(11, 11, "00a")
                           .set(13, 13, "00O"));
    openLevel(*game, "base", true);
    Tile& lift = tile(7, 7);
    lift.object = makePlainObject(BoxKind, 0);
    tile(5, 5).type = GateOpen;
    game->world.enemies.push_back(makeEnemy(9, 9, false, Facing::Left, false));
    game->world.enemies.push_back(makeEnemy(17, 12, false, Facing::Left, false));
    game->world.enemies.push_back(makeEnemy(11, 11, false, Facing::Left, true));
    game->world.enemies.push_back(makeEnemy(11, 11, false, Facing::Left, true));
    ASSERT_EQ(saveLevel(*game, "out"), SaveOutcome::Saved);
    const std::string bytes = fileBytes("level/out.txt");
    struct Case {
        int col, row;
        std::string cell;
    };
    // The last two cells were not touched after loading and must come back as they were.
    const Case cases[] = {
        {5, 5, "02s"},    // an open gate is stored closed
        {7, 7, "00z"},    // a box on a lift comes back on ground
        {9, 9, "00d"},    // an enemy off ground and water is lost
        {17, 12, "00b"},  // the player's start wins over an enemy
        {11, 11, "00P"},  // two enemies on one cell become one
        {13, 13, "00O"},
        {3, 3, "01n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cellOf(bytes, c.col, c.row), c.cell) << c.col << "," << c.row;

    game->world.playerCol = 9;  // the player on a tree is not written
    game->world.playerRow = 9;
    ASSERT_EQ(saveLevel(*game, "out"), SaveOutcome::Saved);
    // The letter b stands for the player's start alone, so finding none also shows that the
    // earlier start at (17, 12) was not kept.
    EXPECT_EQ(fileBytes("level/out.txt").find('b'), std::string::npos);
}

TEST_F(LevelSaver, SavingTwiceWritesTheSameBytesAndListsTheNameOnce)
{
    ASSERT_EQ(saveLevel(*game, "abc"), SaveOutcome::Saved);
    const std::string first = fileBytes("level/abc.txt");
    ASSERT_EQ(saveLevel(*game, "abc"), SaveOutcome::Saved);
    EXPECT_EQ(fileBytes("level/abc.txt"), first);
    EXPECT_EQ(fileBytes("level/l_summary.txt"), "1\nabc\n");
    // The index's lock file stays after a successful save; a temporary file must not.
    EXPECT_EQ(levelFolder(), (std::set<std::string>{"1.txt", "abc.txt", "l_summary.txt", "l_summary.txt.lock"}));
}

TEST_F(LevelSaver, AHandMadeIndexWithoutFinalBreakGetsTheNameOnALineOfItsOwn)
{
    // If the missing break were not added first, the new name would run into the last line as
    // "2abc".
    writeIndex("1\n2");
    ASSERT_EQ(saveLevel(*game, "abc"), SaveOutcome::Saved);
    EXPECT_EQ(fileBytes("level/l_summary.txt"), "1\n2\nabc\n");
}

TEST_F(LevelSaver, SettingsTheTrailerCannotHoldStillGiveSixDigits)
{
    struct Case {
        int spawnRate;
        int moveSeed;
        std::string trailer;
    };
    // The spawn rate is held within 0 to 9; the seed is wrapped into 0 to 99999 and padded to five
    // digits. Negative seeds wrap upwards: -5 gives 99995, and the smallest int, which ends in
    // 83648, gives 100000 - 83648 = 16352.
    const Case cases[] = {
        {3, 1734000123, "300123"},  // the clock's value after a failed start-up
        {12, 5, "900005"},
        {-3, 99999, "099999"},
        {0, -5, "099995"},
        {79, -2147483647 - 1, "916352"},
    };
    for (const Case& c : cases) {
        game->world.spawnRate = c.spawnRate;
        game->world.moveSeed = c.moveSeed;
        ASSERT_EQ(saveLevel(*game, "odd"), SaveOutcome::Saved);
        const std::string bytes = fileBytes("level/odd.txt");
        ASSERT_EQ(bytes.size(), levelFormat::fileLength);
        EXPECT_EQ(bytes.substr(levelFormat::gridLength), c.trailer) << c.spawnRate << " " << c.moveSeed;
        EXPECT_EQ(game->world.spawnRate, c.spawnRate);  // only the file is fitted
    }
}

TEST_F(LevelSaver, NamesThatWouldBreakFilesAreRefusedAndNothingChanges)
{
    // The first name would overwrite the index itself, since level files end in .txt; the others
    // hold path separators or control characters. The last needs its length given, or the text
    // would end at the null.
    const std::string names[] = {"l_summary", "a/b", "../1", "/tmp/x", "..\\x", "x\ny", "tab\there", "del\x7F",
                                 std::string("a\0b", 3)};
    for (const std::string& name : names) {
        std::string errors;
        EXPECT_EQ(saveCapturingErrors(name, errors), SaveOutcome::RefusedName) << name;
        // A refusal writes no error text; the caller learns of it from the outcome.
        EXPECT_EQ(errors, "") << name;
        EXPECT_EQ(game->levelName, "1") << name;
    }
    EXPECT_EQ(fileBytes("level/l_summary.txt"), "1\n");
    std::size_t files = 0;
    for ([[maybe_unused]] const fs::directory_entry& entry : fs::directory_iterator("level"))
        ++files;
    // These are 1.txt and the index, so not even the index's lock file was created.
    EXPECT_EQ(files, 2u);
    EXPECT_FALSE(fs::exists("level/a"));
}

TEST_F(LevelSaver, AnInterruptedWriteLeavesTheOldFileByteForByte)
{
    // Trees instead of ground and a different trailer make the old file unlike anything this save
    // would write, so the comparison below can tell the two apart.
    const std::string old = LevelBytes("00d").set(17, 12, "00b").trailer('2', "00077");
    writeLevel("abc", old);
    std::string errors;
    SaveOutcome outcome = SaveOutcome::Saved;
    {
        // A full disk: the new file is cut short.
        const FileSizeLimit fullDisk(levelFormat::fileLength / 2);
        outcome = saveCapturingErrors("abc", errors);
    }
    EXPECT_EQ(outcome, SaveOutcome::NotWritten);
    // rfind with position 0 tries only the start of the text, which makes this a "starts with"
    // check.
    EXPECT_EQ(errors.rfind("Could not save level \"abc\": ", 0), 0u) << errors;
    // The first line break is also the last character, so the message is exactly one line.
    EXPECT_EQ(errors.find('\n'), errors.size() - 1) << errors;
    EXPECT_EQ(fileBytes("level/abc.txt"), old);
    // Unlike after a successful save there is no lock file: the index is not touched when the
    // level file cannot be written.
    EXPECT_EQ(levelFolder(), (std::set<std::string>{"1.txt", "abc.txt", "l_summary.txt"}));
    EXPECT_EQ(fileBytes("level/l_summary.txt"), "1\n");
    EXPECT_EQ(game->levelName, "1");
}

TEST_F(LevelSaver, AFailedReplaceLeavesWhatWasThereAndNoTemporaryFile)
{
    // A file cannot replace a folder that holds something, so the save fails when the new file is
    // to take its place.
    fs::create_directories("level/abc.txt");
    std::ofstream("level/abc.txt/keep", std::ios::binary) << "kept";
    std::string errors;
    EXPECT_EQ(saveCapturingErrors("abc", errors), SaveOutcome::NotWritten);
    EXPECT_EQ(errors.rfind("Could not save level \"abc\": ", 0), 0u) << errors;
    EXPECT_EQ(fileBytes("level/abc.txt/keep"), "kept");
    EXPECT_EQ(levelFolder(), (std::set<std::string>{"1.txt", "abc.txt", "l_summary.txt"}));
    EXPECT_EQ(fileBytes("level/l_summary.txt"), "1\n");
    EXPECT_EQ(game->levelName, "1");
}

TEST_F(LevelSaver, AnIndexThatCannotBeWrittenFailsTheSaveAndANewLevelLeavesNoFile)
{
    std::string index = "1\n";
    // The index has to be longer than a level file, so that one limit can let the level through
    // and still stop the index.
    while (index.size() <= levelFormat::fileLength)
        index += "Level " + std::to_string(index.size()) + "\n";
    writeIndex(index);
    writeLevel("old", "old bytes");
    // A new name and an existing one end differently: new.txt is removed again, while old.txt
    // keeps the bytes just saved.
    for (const std::string name : {"new", "old"}) {
        std::string errors;
        SaveOutcome outcome = SaveOutcome::Saved;
        {
            // Two bytes of room are too few for the added line, "new" or "old" with its break,
            // which takes four. The 2526 bytes of the level fit.
            const FileSizeLimit fullDisk(index.size() + 2);
            outcome = saveCapturingErrors(name, errors);
        }
        EXPECT_EQ(outcome, SaveOutcome::NotWritten) << name;
        EXPECT_EQ(errors.rfind("Could not save level \"" + name + "\": ", 0), 0u) << errors;
        EXPECT_NE(errors.find("l_summary.txt"), std::string::npos) << errors;
        EXPECT_EQ(fileBytes("level/l_summary.txt"), index) << name;
        EXPECT_EQ(game->levelName, "1") << name;
    }
    EXPECT_FALSE(fs::exists("level/new.txt"));
    EXPECT_EQ(fileBytes("level/old.txt"), levelFileBytes(game->world));  // what the player made is kept
}
