/*
 * Checks the remembered settings as lines of text and as a file, then the window sizes worked out
 * from them. writeSettings and readSettings use settingsPath in the current directory, which the
 * fixture's temporary folder provides, while parseSettings takes the bytes directly. Reading
 * reports no error: in these cases a line that cannot be used leaves its setting at the default,
 * and a file that cannot be used leaves them all there. Writing returns false on failure and keeps
 * what was there.
 */
#include "game/RememberedSettings.h"
#include "base/Settings.h"

#include "support/FileSizeLimit.h"
#include "support/HostileFiles.h"
#include "support/TempWorkDir.h"
#include "support/TextFiles.h"

#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <optional>

namespace {

namespace fs = std::filesystem;

// The false means a window rather than the full screen. A size of {0, 0} stands for no chosen
// size, which windowSizeOn replaces by the default one.
Settings windowed(float effects, float music, sf::Vector2u size)
{
    return {effects, music, Display{false, size}};
}

class SettingsFile : public ::testing::Test {
protected:
    void writeFile(const std::string& bytes) { std::ofstream(settingsPath, std::ios::binary) << bytes; }
    std::string fileBytes() const
    {
        // The leading :: is needed: a plain fileBytes would name this member, which takes no
        // argument.
        return ::fileBytes(settingsPath);
    }
    // Nothing but the file itself may be left beside it.
    std::vector<std::string> filesBeside() const
    {
        std::vector<std::string> names;
        // The three skipped names belong to the work folder itself. The order of a directory
        // listing is unspecified, so the result suits comparisons with a single expected name.
        for (const fs::directory_entry& entry : fs::directory_iterator("."))
            if (entry.path().filename() != "assets" && entry.path().filename() != "sounds" &&
                entry.path().filename() != "level")
                names.push_back(entry.path().filename().string());
        return names;
    }

    TempWorkDir workDir;
};

} // namespace

TEST_F(SettingsFile, WhatIsWrittenIsReadBack)
{
    const Settings cases[] = {
        Settings{},
        windowed(0.0f, 100.0f, {1280, 720}),
        {70.0f, 30.0f, Display{true, {1024, 640}}},
    };
    for (const Settings& settings : cases) {
        ASSERT_TRUE(writeSettings(settings));
        EXPECT_TRUE(readSettings() == settings) << fileBytes();
        EXPECT_EQ(filesBeside(), std::vector<std::string>{"settings.txt"});
    }
    // The file still holds the last case. This pins its format: volumes as whole numbers, although
    // they are floats in memory, and one setting to a line.
    EXPECT_EQ(fileBytes(), "effects 70\nmusic 30\ndisplay fullscreen\nwindow 1024x640\n");
}

TEST_F(SettingsFile, AMissingFileAFolderOrAPipeGivesTheDefaults)
{
    EXPECT_TRUE(readSettings() == Settings{});
    fs::create_directory(settingsPath);
    EXPECT_TRUE(readSettings() == Settings{});
    // The name has to be free again before the pipe can take it.
    fs::remove(settingsPath);
    FifoWatch pipe(settingsPath);
    EXPECT_TRUE(readSettings() == Settings{});
    // Reading from a pipe that nobody writes to could hang, so it has to be recognised without
    // being opened.
    EXPECT_FALSE(pipe.wasOpened());
}

TEST_F(SettingsFile, AFileTooLongForSettingsGivesTheDefaults)
{
    // The first line alone would be valid. Effects still stays at its default, so an overlong file
    // is refused as a whole and not read up to the limit.
    writeFile("effects 10\n" + std::string(100000, '#'));
    EXPECT_TRUE(readSettings() == Settings{});
}

TEST(Settings, WhatALineDoesNotSayStaysAsByDefault)
{
    struct Case {
        const char* what;
        std::string bytes;
        Settings expected;
    };
    const Settings defaults;
    // Each line is judged by itself. In the case of the small window 639 is one below the least
    // width, so the size stays {0, 0}, yet the display line before it counts. A cut-off "music 4"
    // is no volume that is accepted, so music stays at 50 while effects keeps its 30. The noise
    // needs its length of 13 given, since its first byte is zero and would end a C string.
    const Case cases[] = {
        {"nothing", "", defaults},
        {"binary noise", std::string("\x00\xFF\n\x13 effects\x7F", 13), defaults},
        {"all of it, with Windows line ends", "effects 0\r\nmusic 100\r\ndisplay window\r\nwindow 800x600\r\n",
         windowed(0.0f, 100.0f, {800, 600})},
        {"any order, unknown lines passed over", "window 640x360\ncolour blue\ndisplay window\nmusic 20",
         windowed(50.0f, 20.0f, {640, 360})},
        {"a volume the menu never sets", "effects 55\nmusic 110\n", defaults},
        {"a volume with a sign or a fraction", "effects -10\nmusic 20.0\n", defaults},
        {"a volume out of int's range", "effects 99999999999999999999\n", defaults},
        {"an unknown display", "display half\n", defaults},
        {"two spaces", "effects  20\n", defaults},
        {"a window too small", "display window\nwindow 639x480\n", windowed(50.0f, 50.0f, {0, 0})},
        {"a window with no height", "window 1280x\n", defaults},
        {"a window of huge numbers", "window 123456x99999999999\n", defaults},
        {"a cut-off last line keeps the ones before", "effects 30\nmusic 4", {30.0f, 50.0f, Display{}}},
        {"the last of two lines counts", "effects 30\neffects 40\n", {40.0f, 50.0f, Display{}}},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(parseSettings(c.bytes) == c.expected) << c.what;
}

TEST_F(SettingsFile, AFailedWriteKeepsTheOldFileAndLeavesNothingBehind)
{
    ASSERT_TRUE(writeSettings(windowed(10.0f, 20.0f, {800, 600})));
    const std::string before = fileBytes();
    // A full disk: the new file is cut short.
    bool written = true;
    {
        // Eight bytes are fewer than even the first line needs: "effects 70" with its line end
        // takes 11.
        const FileSizeLimit fullDisk(8);
        written = writeSettings(Settings{});
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(fileBytes(), before);
    EXPECT_EQ(filesBeside(), std::vector<std::string>{"settings.txt"});

    // A folder in place of the file: it cannot be replaced.
    fs::remove(settingsPath);
    fs::create_directory(settingsPath);
    EXPECT_FALSE(writeSettings(Settings{}));
    EXPECT_TRUE(fs::is_directory(settingsPath));
    EXPECT_EQ(filesBeside(), std::vector<std::string>{"settings.txt"});
}

TEST(Settings, WindowSizesAreTwoWholeNumbersOfAtLeastTheSmallestWindow)
{
    struct Case {
        std::string text;
        std::optional<sf::Vector2u> size;
    };
    // Both least values, 640 and 360, are still allowed, and one less on either side is refused.
    // The separator is a small x with nothing but digits around it, so a sign, a blank or a third
    // number spoils the text.
    const Case cases[] = {
        {"1280x720", sf::Vector2u(1280, 720)}, {"640x360", sf::Vector2u(640, 360)},
        {"639x360", std::nullopt},             {"640x359", std::nullopt},
        {"1280X720", std::nullopt},            {"1280 x 720", std::nullopt},
        {"x720", std::nullopt},                {"1280x720x2", std::nullopt},
        {"+1280x720", std::nullopt},           {"", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(readWindowSize(c.text), c.size) << c.text;
}

TEST(Settings, TheDefaultWindowIsAboutEightyPercentOfTheDesktopAtSixteenToNine)
{
    struct Case {
        sf::Vector2u desktop, window;
    };
    // 80 percent of 1920 is 1536, and 1536 * 9 / 16 gives 864. On the wide desktop 80 percent of
    // 1080 is 864, and 864 * 16 / 9 gives the width 1536.
    const Case cases[] = {
        {{1920, 1080}, {1536, 864}},
        {{1280, 1024}, {1024, 576}},
        // A wide desktop: the height sets the limit.
        {{3840, 1080}, {1536, 864}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(defaultWindowSize(c.desktop), c.window) << c.desktop.x << "x" << c.desktop.y;
}

TEST(Settings, AWindowOpensAtItsSizeFittedOntoTheDesktop)
{
    const sf::Vector2u desktop(1920, 1080);
    EXPECT_EQ(windowSizeOn(Display{false, {1280, 720}}, desktop), sf::Vector2u(1280, 720));
    // Each side is limited by itself: 2560 is cut to 1920 while the height of 900 stays, so the
    // shape of the window may change.
    EXPECT_EQ(windowSizeOn(Display{false, {2560, 900}}, desktop), sf::Vector2u(1920, 900));
    EXPECT_EQ(windowSizeOn(Display{false, {0, 0}}, desktop), sf::Vector2u(1536, 864));
}
