/*
 * Drives the editor's buttons and name field through simulated clicks and text events, then
 * compares the field, the title, the world in memory and the files under "level" with what is
 * expected. A test starts on level "1" with the editor open, and the table-driven ones often keep
 * one game through their rows, so a later row sees the names, files and focus that earlier rows
 * left. Saves are judged by comparing the file's bytes with levelFileBytes of the current world.
 * Text is compared as Windows-1252 bytes, which is why umlauts appear as escapes such as \xE4.
 */
#include "base/Random.h"
#include "base/TextCodec.h"
#include "draw/ScreenSprites.h"
#include "screens/EditorFixture.h"
#include "screens/Palette.h"
#include "support/CapturedErrors.h"
#include "support/FileSizeLimit.h"
#include "support/TextFiles.h"
#include "world/GameObject.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <optional>
#include <set>

namespace fs = std::filesystem;

namespace {

using EditorCommands = EditorFixture;

// Taken before and after an action to show that no file appeared or vanished. Being a set, it
// compares equal whatever order the folder is read in.
std::set<std::string> levelFolder() { return namesIn("level"); }

// The title is an SFML string, so it is converted to the same bytes that the name field and the
// level names use.
std::string title(const Game& game) { return toWindows1252(game.view.titleText.getString()); }

} // namespace

using EditorNameField = EditorFixture;

// The rows share one game and build on each other: the level is "1" until "abc" is saved, then
// "abc", then "ab". Two-letter "ab" is refused by the button in the second row and accepted by
// Enter in the last.
TEST_F(EditorNameField, SaveButtonNeedsThreeCharactersWhileEnterSavesAnyName)
{
    struct Case {
        std::string typed;
        bool enter;
        std::string savedAs;  // empty: nothing is saved
        std::string fieldAfter;
    };
    const Case cases[] = {
        {"", true, "1", ""},  // Enter on an empty field saves under the level's name
        {"ab", false, "", "Name muss mindestens 3 Buchstaben enthalten!"},
        {"", false, "", "Levelnamen w\xE4hlen!"},
        {"abc", false, "abc", "abc"},
        {"ab", true, "ab", "ab"},
    };
    for (const Case& c : cases) {
        // Read anew in each row, because a row that saves changes the name the next one starts
        // from.
        const std::string nameBefore = game->levelName;
        const std::set<std::string> filesBefore = levelFolder();
        // Also clears a message left by the row before. The 18 characters of "Levelnamen
        // w\xE4hlen!" lead to 18 backspaces; the first empties the field and the others find
        // nothing to erase.
        retype(c.typed);
        if (c.enter)
            pass(scripted::textEntered(13));
        else
            clickOn(game->ui.buttons[SaveButton]);
        const std::string label = c.typed + (c.enter ? " + Enter" : " + Speichern");
        EXPECT_EQ(nameField(), c.fieldAfter) << label;
        if (c.savedAs.empty()) {
            EXPECT_EQ(levelFolder(), filesBefore) << label;
            EXPECT_EQ(game->levelName, nameBefore) << label;
        } else {
            EXPECT_EQ(levelFile(c.savedAs), levelFileBytes(game->world)) << label;
            EXPECT_EQ(game->levelName, c.savedAs) << label;
            EXPECT_EQ(title(*game), c.savedAs) << label;
        }
        // Button and Enter both take the keyboard away from the field, saved or not, so the next
        // row has to click it again.
        EXPECT_EQ(game->ui.inputFocus, false) << label;
    }
    // The first row saved "1", which was already listed, so only "abc" and "ab" are added, in the
    // order they were saved.
    EXPECT_EQ(fileBytes("level/l_summary.txt"), "1\nabc\nab\n");
}

// The game's own hints are never names: while the field shows one,
// "Speichern" asks for a name and Enter saves under the level's own name.
TEST_F(EditorNameField, AHintInTheFieldCountsAsEmpty)
{
    const std::string index = fileBytes("level/l_summary.txt");
    // The folder occupies the path the level file needs. The folder inside keeps it from being
    // empty, so a plain remove cannot clear it away either.
    fs::create_directories("level/Ordner.txt/inside");  // a save under "Ordner" fails
    // Each text leads to a different hint: no name, too short, the index's own name, and a failed
    // write.
    for (const std::string typed : {"", "ab", "l_summary", "Ordner"}) {
        SCOPED_TRACE(typed);
        retype(typed);
        clickOn(game->ui.buttons[SaveButton]);
        const std::string hint = nameField();
        // Without a hint in the field the second click would merely repeat the first one with the
        // typed name, and the rest of the turn would prove nothing.
        ASSERT_NE(hint, typed);
        // Removed before the folder is listed, so that a save under the level's own name would
        // show up as an additional file. It also means that the Enter below must write the file
        // anew.
        fs::remove("level/1.txt");
        const std::set<std::string> files = levelFolder();
        clickOn(game->ui.buttons[SaveButton]);
        EXPECT_EQ(nameField(), "Levelnamen w\xE4hlen!");
        EXPECT_EQ(levelFolder(), files);

        retype(typed);
        clickOn(game->ui.buttons[SaveButton]);
        // The button took the keyboard, so the field needs a click before Enter can reach it. That
        // click leaves the hint standing.
        clickOn(game->ui.editorNameField);
        pass(scripted::textEntered(13));
        EXPECT_EQ(nameField(), hint);
        EXPECT_EQ(levelFile("1"), levelFileBytes(game->world));
        EXPECT_EQ(game->levelName, "1");
        EXPECT_EQ(title(*game), "1");
    }
    // Four saves by Enter went to "1", which is listed already, and no hint text was added as a
    // name.
    EXPECT_EQ(fileBytes("level/l_summary.txt"), index);
}

// Typing over a hint or the question starts a new name: a character
// replaces it, backspace empties the field, a refused character leaves it.
TEST_F(EditorNameField, TypingOverAHintReplacesIt)
{
    fs::create_directories("level/Ordner.txt/inside");  // a save under "Ordner" fails
    // A level of this name on disk makes the button ask before overwriting, which adds the
    // question to the four hints.
    writeLevel("zwei", LevelBytes("00d"));
    struct Case {
        sf::Uint32 unicode;
        // Optional, because an empty string is a real result here: backspace gives "", while a
        // refused space gives no value and the hint is expected instead.
        std::optional<std::string> after;  // nothing: the hint stays
    };
    const Case cases[] = {{'x', "x"}, {0xE4, "\xE4"}, {8, ""}, {' ', std::nullopt}, {'/', std::nullopt}};
    for (const std::string typed : {"", "ab", "l_summary", "Ordner", "zwei"}) {
        for (const Case& c : cases) {
            retype(typed);
            // The failed save of "Ordner" writes an error, which is caught and dropped here
            // because only the field matters to this test.
            errorsWrittenBy([&] { clickOn(game->ui.buttons[SaveButton]); });
            const std::string hint = nameField();
            ASSERT_NE(hint, typed);
            clickOn(game->ui.editorNameField);
            pass(scripted::textEntered(c.unicode));
            EXPECT_EQ(nameField(), c.after.value_or(hint)) << hint << " + " << std::hex << c.unicode;
        }
    }
    // What is typed after the first character goes on as usual.
    retype("ab");
    // "ab" is too short for the button, so a hint is showing when typing begins: x replaces it,
    // then y and z are appended.
    clickOn(game->ui.buttons[SaveButton]);
    clickOn(game->ui.editorNameField);
    typeText("xyz");
    EXPECT_EQ(nameField(), "xyz");
    // None of the attempts above got as far as a finished save, so the level keeps its name.
    EXPECT_EQ(game->levelName, "1");
}

// Of 50 characters typed, 45 stay. One backspace leaves 44, so y takes the last place and z is
// dropped.
TEST_F(EditorNameField, HoldsFortyFiveCharactersAndStillErases)
{
    retype(std::string(50, 'x'));
    EXPECT_EQ(nameField(), std::string(45, 'x'));
    pass(scripted::textEntered(8));
    EXPECT_EQ(nameField().size(), 44u);
    typeText("yz");
    EXPECT_EQ(nameField(), std::string(44, 'x') + "y");
}

// Every row starts again from "abc", so the rows do not depend on each other. The euro sign 0x20AC
// becomes byte 0x80 and the quote 0x2019 becomes 0x92, while 0x85 is refused as a Unicode control
// character although Windows-1252 has a printable character at that byte. Cutting 0x108 or 0x10D
// down to a byte would give 8 or 13, a backspace or an Enter.
TEST_F(EditorNameField, TypedCharactersThatAreAppendedIgnoredOrActing)
{
    struct Case {
        sf::Uint32 unicode;
        std::string after;
    };
    const Case cases[] = {
        {'d', "abcd"}, {'-', "abc-"}, {'.', "abc."}, {0xE4, "abc\xE4"}, {0x20AC, "abc\x80"}, {0x2019, "abc\x92"},
        // Refused in names: the space and what no file name may hold.
        {' ', "abc"}, {'"', "abc"}, {'*', "abc"}, {'/', "abc"}, {':', "abc"}, {'<', "abc"}, {'>', "abc"},
        {'?', "abc"}, {'\\', "abc"}, {'|', "abc"},
        // Control characters, and characters without a Windows-1252 byte,
        // also those whose low byte is a backspace or an Enter.
        {9, "abc"}, {10, "abc"}, {27, "abc"}, {0x7F, "abc"}, {0x85, "abc"}, {0x108, "abc"}, {0x10D, "abc"},
        {0x4E2D, "abc"},
        {8, "ab"},
    };
    for (const Case& c : cases) {
        retype("abc");
        pass(scripted::textEntered(c.unicode));
        EXPECT_EQ(nameField(), c.after) << std::hex << c.unicode;
        EXPECT_TRUE(game->ui.inputFocus) << std::hex << c.unicode;  // nothing acted as Enter
    }
    EXPECT_EQ(game->levelName, "1");
}

// One keystroke arrives as two events, a key press and a text event. The first toggles the cell
// under the pointer even though the field has the keyboard, and the second types the letter.
TEST_F(EditorNameField, HOverTheFieldWhileTypingRaisesTheCellAndTypesTheLetter)
{
    retype("Moo");
    passOnCell(8, 8, scripted::keyPress(sf::Keyboard::H));
    passOnCell(8, 8, scripted::textEntered('h'));
    EXPECT_TRUE(tile(8, 8).raised);
    EXPECT_EQ(nameField(), "Mooh");
}

// A level called "l_summary" would have the path of the index itself, so saving it would overwrite
// the list of levels. Both ways of saving have to refuse it.
TEST_F(EditorNameField, NamesThatWouldBreakFilesShowAHintAndWriteNothing)
{
    const std::string index = fileBytes("level/l_summary.txt");
    const std::set<std::string> files = levelFolder();
    retype("l_summary");
    clickOn(game->ui.buttons[SaveButton]);
    EXPECT_EQ(nameField(), "Ung\xFCltiger Levelname!");
    // Typed again because the field now shows a hint, and Enter on a hint would save under the
    // level's own name instead of trying this one.
    retype("l_summary");
    pass(scripted::textEntered(13));
    EXPECT_EQ(nameField(), "Ung\xFCltiger Levelname!");
    EXPECT_FALSE(game->ui.inputFocus);
    EXPECT_EQ(fileBytes("level/l_summary.txt"), index);
    EXPECT_EQ(levelFolder(), files);
    EXPECT_EQ(game->levelName, "1");
    EXPECT_EQ(title(*game), "1");
}

// A missing index does not undo the save: the level file is complete and the title changes, and
// the only sign is the line on the error output.
TEST_F(EditorNameField, WithoutIndexTheLevelIsSavedAndTitledButNoIndexIsMade)
{
    fs::remove("level/l_summary.txt");
    retype("abc");
    EXPECT_EQ(errorsWrittenBy([&] { clickOn(game->ui.buttons[SaveButton]); }),
              "Saved level \"abc\" but could not list it: level/l_summary.txt does not exist\n");
    EXPECT_EQ(levelFile("abc").size(), levelFormat::fileLength);
    EXPECT_EQ(title(*game), "abc");
    EXPECT_FALSE(fs::exists("level/l_summary.txt"));
}

TEST_F(EditorNameField, AFailedSaveSaysSoAndKeepsNameTitleAndIndex)
{
    // An index long enough that a level file fits under a size limit the
    // new index does not.
    std::string index = "1\n";
    // Stops once the index is longer than a level file, which is what lets one size limit pass the
    // level and stop the index.
    for (int level = 2; index.size() <= levelFormat::fileLength; ++level)
        index += "Level " + std::to_string(level) + "\n";
    writeIndex(index);
    fs::create_directories("level/Ordner.txt/inside");
    struct Case {
        const char* name;
        bool diskFullForTheIndex;
    };
    // "Ordner" fails while the level file is written, "Neuling" only afterwards at the index. Both
    // must end with the same hint and the old name.
    for (const Case c : {Case{"Ordner", false}, Case{"Neuling", true}}) {
        retype(c.name);
        const std::string errors = errorsWrittenBy([&] {
            // Declared inside the lambda so that the limit object is destroyed as soon as the
            // click is over, before the checks read files and report.
            std::optional<FileSizeLimit> fullDisk;
            if (c.diskFullForTheIndex)
                fullDisk.emplace(index.size() + 2);
            // With the limit at the index's size plus 2, the shorter level file fits. The new
            // index needs 8 more bytes for "Neuling" and its line end, so it does not.
            clickOn(game->ui.buttons[SaveButton]);
        });
        EXPECT_EQ(nameField(), "Speichern fehlgeschlagen!") << c.name;
        EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
        EXPECT_EQ(errors.back(), '\n') << errors;
        EXPECT_NE(errors.find(c.name), std::string::npos) << errors;
        EXPECT_EQ(game->levelName, "1") << c.name;
        EXPECT_EQ(title(*game), "1") << c.name;
        // The old index has to survive byte for byte, even when it was the write of its successor
        // that failed.
        EXPECT_EQ(fileBytes("level/l_summary.txt"), index) << c.name;
    }
    EXPECT_TRUE(fs::is_directory("level/Ordner.txt/inside"));
    EXPECT_FALSE(fs::exists("level/Neuling.txt"));  // a new level leaves no file unlisted
}

TEST_F(EditorNameField, SavingOverAnotherLevelAsksOnceThenOverwrites)
{
    writeIndex("1\nzwei\ndrei\n");
    const std::string other = LevelBytes("00d");
    // Makes the world differ from the level files on disk, so that a save cannot be mistaken for
    // an untouched file.
    paint(Rock, 6, 6);
    struct Case {
        const char* name;
        bool confirmWithEnter;
    };
    for (const Case c : {Case{"zwei", false}, Case{"drei", true}}) {
        // Written inside the loop with other content, so the first click finds a foreign level and
        // the second one visibly replaces it.
        writeLevel(c.name, other);
        const std::string before = game->levelName;
        retype(c.name);
        clickOn(game->ui.buttons[SaveButton]);
        // The literal is split because a hex escape takes in all hex digits that follow: unsplit,
        // the b and e of the next word would become part of \xDC.
        EXPECT_EQ(nameField(), "\xDC" "berschreiben? Nochmal speichern") << c.name;
        EXPECT_EQ(levelFile(c.name), other) << c.name;
        EXPECT_EQ(game->levelName, before) << c.name;
        if (c.confirmWithEnter) {
            // Clicking the field keeps the question open. Enter then saves under the name asked
            // about, unlike Enter on a hint, which uses the level's own name.
            clickOn(game->ui.editorNameField);
            pass(scripted::textEntered(13));
        } else {
            clickOn(game->ui.buttons[SaveButton]);
        }
        EXPECT_EQ(levelFile(c.name), levelFileBytes(game->world)) << c.name;
        EXPECT_EQ(game->levelName, c.name) << c.name;
        EXPECT_EQ(title(*game), c.name) << c.name;
        EXPECT_EQ(nameField(), c.name) << c.name;
    }
    EXPECT_EQ(fileBytes("level/l_summary.txt"), "1\nzwei\ndrei\n");
}

// "1" exists on disk but is the level being edited, so Enter overwrites it without asking. The
// open question about "zwei" ends when "neu" is saved, and "zwei" keeps its old bytes.
TEST_F(EditorNameField, TheLevelBeingEditedIsOverwrittenAtOnceAndAnotherNameEndsTheQuestion)
{
    writeLevel("zwei", LevelBytes("00d"));
    paint(Rock, 6, 6);
    retype("1");
    pass(scripted::textEntered(13));
    EXPECT_EQ(nameField(), "1");
    EXPECT_EQ(levelFile("1"), levelFileBytes(game->world));
    retype("zwei");
    clickOn(game->ui.buttons[SaveButton]);
    retype("neu");
    clickOn(game->ui.buttons[SaveButton]);
    EXPECT_EQ(game->levelName, "neu");
    EXPECT_EQ(levelFile("zwei"), LevelBytes("00d").bytes());
    EXPECT_EQ(levelFile("neu"), levelFileBytes(game->world));
}

TEST_F(EditorCommands, SpawnRateArrowsStopSilentlyAtOneAndNine)
{
    Button& up = game->ui.buttons[SpawnRateUpButton];
    Button& down = game->ui.buttons[SpawnRateDownButton];
    ASSERT_EQ(game->world.spawnRate, 3);
    // Six presses lead from 3 to the upper end, 9.
    for (int press = 0; press < 6; ++press)
        clickOn(up);
    EXPECT_EQ(game->world.spawnRate, 9);
    EXPECT_EQ(game->ui.buttons[SpawnRateLabelButton].labelText(), "Spawnrate:\n\nJeden 9. Zug");
    // Counted after the six presses, so the checks below measure only what follows: nothing for
    // the press at the limit, then 8 for the way down.
    const int clicks = played(Effect::Click);
    clickOn(up, sf::Mouse::Right);
    EXPECT_EQ(game->world.spawnRate, 9);
    EXPECT_EQ(played(Effect::Click), clicks);
    EXPECT_EQ(up.shape.getFillColor(), sf::Color(60, 60, 60));  // still shows the pointer
    // From 9 to 1 there are eight steps. The ninth press changes nothing and makes no sound.
    for (int press = 0; press < 9; ++press)
        clickOn(down);
    EXPECT_EQ(game->world.spawnRate, 1);
    EXPECT_EQ(played(Effect::Click), clicks + 8);
    EXPECT_EQ(game->ui.buttons[SpawnRateLabelButton].labelText(), "Spawnrate:\n\nJeden 1. Zug");
}

TEST_F(EditorCommands, SeedZeroAndANewSeedFromTheGeneratorAndTheClock)
{
    clickOn(game->ui.buttons[SeedZeroButton]);
    EXPECT_EQ(game->world.moveSeed, 0);
    EXPECT_EQ(game->ui.buttons[SeedButton].labelText(), "Seed f\xFCr Bewegung: 00000");

    // The click reads the clock itself, so the second it used is known only to lie between these
    // two readings. Each second in that span gives one possible seed, and the game's seed must be
    // among them.
    const std::time_t before = std::time(nullptr);
    clickOn(game->ui.buttons[SeedButton]);
    const std::time_t after = std::time(nullptr);
    std::set<int> possible;
    for (std::time_t now = before; now <= after; ++now) {
        Random15 random;
        random.seed(static_cast<std::uint32_t>(now));  // the old seed 0 adds nothing
        possible.insert(random.next() + 10000);
    }
    EXPECT_EQ(possible.count(game->world.moveSeed), 1u) << game->world.moveSeed;
    // The generator gives 0 to 32767, and adding 10000 makes the range 10000 to 42767, so a new
    // seed has five digits.
    EXPECT_GE(game->world.moveSeed, 10000);
    EXPECT_LE(game->world.moveSeed, 42767);
    EXPECT_EQ(game->ui.buttons[SeedButton].labelText(), "Seed f\xFCr Bewegung: " + std::to_string(game->world.moveSeed));
}

TEST_F(EditorCommands, DesignChangeThreeTimesComesBackAndOnlyNewThingsTakeIt)
{
    ASSERT_EQ(game->ui.currentGroup, 0);
    clickOn(game->ui.buttons[ChangeDesignButton]);
    EXPECT_EQ(game->ui.currentGroup, 1);
    EXPECT_EQ(paletteEntry(*game, Portal).sprite, Sprite::Portal1);
    // Painted while group 1 is current. The checks at the end find it still in group 1 after the
    // design has gone on through 2 to 0, whereas the palette entries have followed the change.
    paint(PressurePlate, 5, 5);
    EXPECT_EQ(tile(5, 5).group, 1);
    EXPECT_EQ(overlaySprite(tile(5, 5)), Sprite::Plate1);
    clickOn(game->ui.buttons[ChangeDesignButton]);
    EXPECT_EQ(game->ui.currentGroup, 2);
    clickOn(game->ui.buttons[ChangeDesignButton]);
    EXPECT_EQ(game->ui.currentGroup, 0);
    EXPECT_EQ(paletteEntry(*game, Portal).sprite, Sprite::Portal0);
    EXPECT_EQ(paletteEntry(*game, MonumentEntry).sprite, Sprite::Monument0);
    EXPECT_EQ(paletteEntry(*game, Receptacle).sprite, Sprite::Receptacle0);
    EXPECT_EQ(tile(5, 5).group, 1);
    EXPECT_EQ(overlaySprite(tile(5, 5)), Sprite::Plate1);
}

TEST_F(EditorCommands, ClearingKeepsTheBorderRingAndTheSettingsAndTakesEveryEnemy)
{
    // Puts something to lose in the ring and inside it: a box on (20, 0), enemies on (0, 5), (34,
    // 9) and (9, 9), and a loaded box on (10, 10). The player starts away from (17, 12), so the
    // move there is visible, and the trailer holds spawn rate 6 and seed 4242.
    openBytes(LevelBytes("12d")
                  .set(5, 5, "00b")
                  .set(0, 5, "00O")
                  .set(34, 9, "00P")
                  .set(9, 9, "00O")
                  .set(20, 0, "00z")
                  .set(10, 10, "02C")
                  .set(0, 0, "01c")
                  .trailer('6', "04242"));
    game->ui.editorNameField.setLabel("entwurf");
    // The ring as the file made it; the enemies on (0, 5) and (34, 9) go.
    auto borderType = [](int col, int row) {
        const Cell cell{col, row};
        if (cell == Cell{34, 9})
            return static_cast<int>(Water);
        const bool ground = cell == Cell{0, 0} || cell == Cell{20, 0} || cell == Cell{0, 5};
        return static_cast<int>(ground ? Ground : Tree);
    };
    const int groupBefore = game->ui.currentGroup;
    clickOn(game->ui.buttons[ClearFieldButton]);
    EXPECT_EQ(enemyCount(), 0);
    for (int row = 0; row < gridRows; ++row)
        for (int col = 0; col < gridColumns; ++col) {
            const Tile& t = tile(col, row);
            const std::string at = std::to_string(col) + "," + std::to_string(row);
            // Border cells keep type and object, so the box on (20, 0) remains. Leaving the turn
            // here keeps the checks for emptied cells to the inside.
            if (isBorder(col, row)) {
                EXPECT_EQ(t.type, borderType(col, row)) << at;
                EXPECT_EQ(t.objectType(), col == 20 && row == 0 ? BoxKind : NoObject) << at;
                continue;
            }
            EXPECT_EQ(t.type, col == 17 && row == 12 ? Ground : Water) << at;
            EXPECT_FALSE(t.raised) << at;
            EXPECT_FALSE(t.object) << at;
            // Clearing resets type, height and object but not the group: (10, 10) got 2 from the
            // file and still has it.
            EXPECT_EQ(t.group, col == 10 && row == 10 ? 2 : 0) << at;
        }
    EXPECT_EQ(game->world.playerCol, 17);
    EXPECT_EQ(game->world.playerRow, 12);
    EXPECT_EQ(game->view.field.markerPos, positionOf(17, 12));
    EXPECT_EQ(figureRestingPoint(game->world, game->layout), positionOf(17, 12));
    EXPECT_EQ(game->world.spawnRate, 6);
    EXPECT_EQ(game->world.moveSeed, 4242);
    EXPECT_EQ(game->ui.currentGroup, groupBefore);
    EXPECT_EQ(game->levelName, "case");
    EXPECT_EQ(nameField(), "entwurf");
}

TEST_F(EditorCommands, PresetsReplaceOnlyTheField)
{
    // The presets differ in the tree's column, 3 for the first to 8 for the sixth, so each button
    // can be matched to its file. Rate 8 and seed 12345 must not reach the game, which keeps 5 and
    // 42.
    for (int preset = 1; preset <= 6; ++preset)
        writeLevel("preset_" + std::to_string(preset),
                   LevelBytes("00a").set(4, 4, "00b").set(preset + 2, 3, "01d").set(9, 9, "02n").trailer('8', "12345"));
    openBytes(LevelBytes().set(17, 12, "00b").set(20, 20, "00O").trailer('5', "00042"));
    for (int preset = 1; preset <= 6; ++preset) {
        // Read before the click, since loading a preset must not draw from or reseed the game's
        // generator.
        const std::uint32_t generator = game->world.random.state;
        clickOn(game->ui.buttons[FirstPresetButton + preset - 1]);
        EXPECT_EQ(tile(preset + 2, 3).type, Tree) << preset;
        EXPECT_EQ(tile(preset + 3, 3).type, Water) << preset;
        EXPECT_EQ(game->world.playerCol, 4);
        EXPECT_EQ(enemyCount(), 0);
        EXPECT_EQ(game->ui.currentGroup, 0);  // the group of the preset's last cell
        EXPECT_EQ(game->levelName, "case");
        EXPECT_EQ(title(*game), "case");
        EXPECT_EQ(nameField(), "case");
        EXPECT_EQ(game->world.spawnRate, 5);
        EXPECT_EQ(game->world.moveSeed, 42);
        EXPECT_EQ(game->ui.buttons[SeedButton].labelText(), "Seed f\xFCr Bewegung: 42");
        EXPECT_EQ(game->world.random.state, generator);
    }
}

TEST_F(EditorCommands, MenuLeavesWithTheEditsInMemoryAndNothingSaved)
{
    const std::set<std::string> files = levelFolder();
    paint(Rock, 6, 6);
    clickOn(game->ui.buttons[MenuButton]);
    EXPECT_EQ(game->ui.screen, MainMenu);
    EXPECT_EQ(tile(6, 6).type, Rock);
    EXPECT_EQ(levelFolder(), files);
    // The file still holds the fixture's level, without the rock that is in memory.
    EXPECT_EQ(levelFile("1"), LevelBytes().set(17, 12, "00b").bytes());
}

TEST_F(EditorCommands, APaintedLevelSavedUnderANameIsListedLoadsAndShowsInTheMenu)
{
    paint(Goal, 25, 12);
    paint(Tree, 20, 10);
    clickOn(game->ui.buttons[SpawnRateUpButton]);
    retype("Moor");
    pass(scripted::textEntered(13));
    paint(Rock, 20, 10);  // after saving: the load below brings back the tree
    clickOn(game->ui.buttons[MenuButton]);
    // The index now reads "1" and then "Moor", so one step forward shows the new level.
    clickOn(game->ui.buttons[NextLevelButton]);
    EXPECT_EQ(game->ui.buttons[LevelSelectorButton].labelText(), "Moor");
    clickOn(game->ui.buttons[LevelSelectorButton]);
    EXPECT_EQ(game->levelName, "Moor");
    EXPECT_EQ(tile(20, 10).type, Tree);
    EXPECT_EQ(tile(25, 12).type, Goal);
    // The rate was raised from 3 to 4 before saving, so it has to come back from the file along
    // with the tiles.
    EXPECT_EQ(game->world.spawnRate, 4);
    clickOn(game->ui.buttons[PlayLevelButton]);
    EXPECT_EQ(game->ui.screen, Play);
}
