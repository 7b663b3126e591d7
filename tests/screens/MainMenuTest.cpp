/*
 * Drives the main menu through clicks and typed text and checks the labels, settings and loaded
 * level that result. The selector's label and the loaded level are separate state: the arrows and
 * the name field change only the label, while a click on the selector loads the level it names.
 * Play loads the current level again, whereas the editor takes the field as it stands in memory.
 * The volume buttons change the sound bank, their labels and the settings file together.
 */
#include "app/MainLoop.h"
#include "base/Settings.h"
#include "base/TextCodec.h"
#include "draw/ScreenSprites.h"
#include "support/CapturedErrors.h"
#include "support/GameHarness.h"
#include "support/LevelBytes.h"

#include <filesystem>

namespace {

class MainMenuTest : public GameHarness {
protected:
    // Each level differs in something a load makes visible. Level 2 has a tree at (3, 3) and a
    // spawn rate of 5, level 3 leaves group 2 as the current group, and level 1 sets nothing at
    // (3, 3).
    void prepareLevelFolder() override
    {
        writeLevel("1", LevelBytes().set(17, 12, "00b"));
        writeLevel("2", LevelBytes().set(17, 12, "00b").set(3, 3, "00d").trailer('5', "00042"));
        writeLevel("3", LevelBytes("02c").set(17, 12, "02b").set(3, 3, "02n"));
        writeIndex("1\n2\n3\n");
    }

    Button& selector() { return game->ui.buttons[LevelSelectorButton]; }
    std::string shown() { return selector().labelText(); }
};

TEST_F(MainMenuTest, ArrowsStepThroughTheIndexAndWrapAround)
{
    EXPECT_EQ(shown(), "1");
    clickOn(game->ui.buttons[PreviousLevelButton]);
    // One step back from the first entry wraps to the last, and the next step forward wraps to the
    // first again.
    EXPECT_EQ(shown(), "3");
    clickOn(game->ui.buttons[NextLevelButton]);
    EXPECT_EQ(shown(), "1");
    clickOn(game->ui.buttons[NextLevelButton]);
    EXPECT_EQ(shown(), "2");
    EXPECT_EQ(game->levelName, "1");  // stepping does not load
    EXPECT_EQ(played(Effect::Click), 3);
}

TEST_F(MainMenuTest, ArrowsLeaveANameOutsideTheIndexAlone)
{
    selector().setLabel("nicht da");
    clickOn(game->ui.buttons[NextLevelButton]);
    clickOn(game->ui.buttons[PreviousLevelButton]);
    EXPECT_EQ(shown(), "nicht da");
}

TEST_F(MainMenuTest, ClickingTheSelectorLoadsTheLevelItShows)
{
    clickOn(game->ui.buttons[NextLevelButton]);
    // The right button works on the selector just as the left one does.
    clickOn(selector(), sf::Mouse::Right);
    EXPECT_EQ(game->ui.screen, MainMenu);
    EXPECT_EQ(game->levelName, "2");
    EXPECT_EQ(game->view.titleText.getString().toAnsiString(), "2");
    EXPECT_EQ(tile(3, 3).type, Tree);
    EXPECT_EQ(game->world.spawnRate, 5);
}

TEST_F(MainMenuTest, ALevelNotYetLoadedAsksForAClickOnItsName)
{
    // Converted to Windows-1252 so that the text can be compared with the byte escapes in the
    // literals below.
    const auto line = [&] { return toWindows1252(game->view.progressText.getString()); };
    pass();
    EXPECT_EQ(line(), "Noch nicht gel\xF6st");
    clickOn(game->ui.buttons[NextLevelButton]);
    // The literal is split after \xE4 because a hex escape takes in every hex digit that follows,
    // and the "d" of "dt" is one.
    EXPECT_EQ(line(), "Klick auf den Namen l\xE4" "dt das Level");
    clickOn(game->ui.buttons[PreviousLevelButton]);
    EXPECT_EQ(line(), "Noch nicht gel\xF6st");
    clickOn(game->ui.buttons[NextLevelButton]);
    clickOn(selector());
    EXPECT_EQ(game->levelName, "2");
    EXPECT_EQ(line(), "Noch nicht gel\xF6st");
}

TEST_F(MainMenuTest, MissingLevelKeepsTheFieldAndTheSelectorName)
{
    selector().setLabel("weg");
    // The failed load is reported as an error and leaves the loaded level as it was, but the
    // selector goes on showing the name that failed.
    EXPECT_EQ(errorsWrittenBy([&] { clickOn(selector()); }), "Could not load level");
    EXPECT_EQ(game->levelName, "1");
    EXPECT_EQ(shown(), "weg");
}

TEST_F(MainMenuTest, PlayReloadsTheCurrentLevelAndStartsPlay)
{
    // Changes the field in memory only. The level file has no rock here, so finding ground again
    // shows that Play read the file.
    tile(3, 3).type = Rock;
    clickOn(game->ui.buttons[PlayLevelButton], sf::Mouse::Right);
    EXPECT_EQ(game->ui.screen, Play);
    EXPECT_EQ(tile(3, 3).type, Ground);
}

TEST_F(MainMenuTest, EditorStartsWithGroupZeroWithoutReloading)
{
    clickOn(game->ui.buttons[PreviousLevelButton]);
    clickOn(selector());
    // Loading level 3 has made 2 the current group; without that, the check for group 0 below
    // would prove nothing.
    ASSERT_EQ(game->ui.currentGroup, 2);
    tile(5, 5).type = Rock;
    clickOn(game->ui.buttons[EditLevelButton]);
    EXPECT_EQ(game->ui.screen, Editor);
    EXPECT_EQ(game->ui.currentGroup, 0);
    EXPECT_EQ(paletteEntry(*game, PressurePlate).sprite, Sprite::Plate0);
    EXPECT_EQ(paletteEntry(*game, SphereEntry).sprite, Sprite::Sphere0);
    // Only the group for new tiles goes back to 0. The loaded tile keeps its group 2, and the rock
    // set by hand shows that nothing was read again.
    EXPECT_EQ(tile(3, 3).group, 2);
    EXPECT_EQ(tile(5, 5).type, Rock);
}

TEST_F(MainMenuTest, VolumesStopAtTheirLimitsAndShowTheValue)
{
    // Volumes start at 50 and move in steps of 10, so the fifth press reaches the limit and the
    // sixth must change nothing.
    for (int press = 0; press < 6; ++press)
        clickOn(game->ui.buttons[MusicLouderButton]);
    EXPECT_FLOAT_EQ(game->assets.soundBank.musicVolume, 100.0f);
    EXPECT_EQ(game->ui.buttons[MusicVolumeLabel].labelText(), "Musik: 100");
    for (int press = 0; press < 6; ++press)
        clickOn(game->ui.buttons[EffectsSofterButton]);
    EXPECT_FLOAT_EQ(game->assets.soundBank.effectsVolume, 0.0f);
    EXPECT_EQ(game->ui.buttons[EffectsVolumeLabel].labelText(), "Ger\xE4usche: 0");
    clickOn(game->ui.buttons[EffectsLouderButton]);
    EXPECT_EQ(game->ui.buttons[EffectsVolumeLabel].labelText(), "Ger\xE4usche: 10");
    // 6 + 6 + 1 presses: those at a limit sound as well.
    EXPECT_EQ(played(Effect::Click), 13);
}

TEST_F(MainMenuTest, EveryVolumeChangeIsRememberedForTheNextStart)
{
    clickOn(game->ui.buttons[MusicLouderButton]);
    clickOn(game->ui.buttons[MusicLouderButton]);
    // The effects volume comes first in Settings and the music volume second. Music has gone from
    // 50 to 70 here; effects then fall from 50 to 40.
    EXPECT_TRUE(readSettings() == (Settings{50.0f, 70.0f, Display{}}));
    clickOn(game->ui.buttons[EffectsSofterButton]);
    EXPECT_TRUE(readSettings() == (Settings{40.0f, 70.0f, Display{}}));
}

TEST_F(MainMenuTest, AVolumeChangesAlsoWhenItCannotBeRemembered)
{
    // A directory at the settings path keeps the file from being written there.
    std::filesystem::create_directory(settingsPath);
    clickOn(game->ui.buttons[EffectsLouderButton]);
    EXPECT_FLOAT_EQ(game->assets.soundBank.effectsVolume, 60.0f);
    EXPECT_EQ(game->ui.buttons[EffectsVolumeLabel].labelText(), "Ger\xE4usche: 60");
    EXPECT_TRUE(std::filesystem::is_directory(settingsPath));
}

TEST_F(MainMenuTest, TheNameFieldTakesTheKeyboardOnlyWhenPressed)
{
    typeText("abc");
    EXPECT_EQ(game->ui.menuNameField.labelText(), "");
    clickOn(game->ui.menuNameField);
    EXPECT_TRUE(game->ui.inputFocus);
    EXPECT_EQ(game->ui.menuNameField.shape.getFillColor(), sf::Color(160, 160, 160));
    typeText("ab\xE4");
    EXPECT_EQ(game->ui.menuNameField.labelText(), "ab\xE4");
    // Character 8 is backspace.
    pass(scripted::textEntered(8));
    EXPECT_EQ(game->ui.menuNameField.labelText(), "ab");
    // A click away from the field gives up the keyboard, and the fill goes back to the darker
    // grey.
    clickAt(5, 1000);
    EXPECT_FALSE(game->ui.inputFocus);
    EXPECT_EQ(game->ui.menuNameField.shape.getFillColor(), sf::Color(120, 120, 120));
}

TEST_F(MainMenuTest, TheNameFieldKeepsFortyFiveCharacters)
{
    clickOn(game->ui.menuNameField);
    typeText(std::string(50, 'x'));
    EXPECT_EQ(game->ui.menuNameField.labelText(), std::string(45, 'x'));
    // The five characters too many were dropped, not stored unseen, so one backspace brings the
    // name down to 44.
    pass(scripted::textEntered(8));
    EXPECT_EQ(game->ui.menuNameField.labelText().size(), 44u);
}

TEST_F(MainMenuTest, TheNameFieldTypesOnlyCharactersWithAWindows1252Byte)
{
    struct Case {
        sf::Uint32 unicode;
        std::string after;
    };
    // The euro sign U+20AC is typed because it has the byte 0x80 in Windows-1252. The code point
    // 0x80 itself is a control character and is refused, although the number looks the same.
    const Case cases[] = {
        {' ', "ab "}, {'/', "ab/"}, {0xE4, "ab\xE4"}, {0x20AC, "ab\x80"},
        {9, "ab"}, {10, "ab"}, {0x7F, "ab"}, {0x80, "ab"}, {0x4E2D, "ab"},
        {0x108, "ab"},  // its low byte is a backspace
        {0x10D, "ab"},  // its low byte is an Enter
    };
    for (const Case& c : cases) {
        // Every case starts from "ab", so an accepted character cannot carry over into the next
        // one.
        game->ui.menuNameField.setLabel("ab");
        clickOn(game->ui.menuNameField);
        pass(scripted::textEntered(c.unicode));
        EXPECT_EQ(game->ui.menuNameField.labelText(), c.after) << std::hex << c.unicode;
        EXPECT_TRUE(game->ui.inputFocus) << std::hex << c.unicode;
    }
}

TEST_F(MainMenuTest, EnterPutsAListedNameOnTheSelectorWithoutLoading)
{
    clickOn(game->ui.menuNameField);
    typeText("3");
    pass(scripted::textEntered(13));
    EXPECT_EQ(shown(), "3");
    EXPECT_EQ(game->levelName, "1");
    EXPECT_EQ(game->ui.menuNameField.labelText(), "");
    EXPECT_FALSE(game->ui.inputFocus);
    EXPECT_EQ(game->ui.menuNameField.shape.getFillColor(), sf::Color(120, 120, 120));
    EXPECT_EQ(played(Effect::Click), 1);
}

TEST_F(MainMenuTest, EnterWithAnUnlistedNameOnlyClearsTheField)
{
    clickOn(game->ui.menuNameField);
    // Starts with the listed name "3" but is not itself listed, so only a match of the whole name
    // counts.
    typeText("33");
    pass(scripted::textEntered(13));
    EXPECT_EQ(shown(), "1");
    EXPECT_EQ(game->ui.menuNameField.labelText(), "");
}

class MainMenuWithoutIndex : public MainMenuTest {
protected:
    // Writes the level but no index, so there is no list to step through or search.
    void prepareLevelFolder() override { writeLevel("1", LevelBytes().set(17, 12, "00b")); }
};

TEST_F(MainMenuWithoutIndex, ArrowsAndSearchChangeNothingButTheField)
{
    clickOn(game->ui.buttons[NextLevelButton]);
    clickOn(game->ui.buttons[PreviousLevelButton]);
    EXPECT_EQ(shown(), "1");
    clickOn(game->ui.menuNameField);
    typeText("1");
    pass(scripted::textEntered(13));
    EXPECT_EQ(shown(), "1");
    EXPECT_EQ(game->ui.menuNameField.labelText(), "");
}

TEST_F(MainMenuTest, ReleasesMovesAndKeysDoNotFireButtons)
{
    const sf::Vector2i next = centreOf(game->ui.buttons[NextLevelButton]);
    // The pointer rests on the button in both passes, so only the kind of event keeps it from
    // firing. Had it fired, the selector would show "2".
    passAt(next.x, next.y, scripted::mouseRelease(next.x, next.y));
    passAt(next.x, next.y, scripted::keyPress(sf::Keyboard::Space));
    EXPECT_EQ(shown(), "1");
    EXPECT_EQ(game->ui.buttons[NextLevelButton].shape.getFillColor(), sf::Color(60, 60, 60));
}

} // namespace
