#include "screens/ProgressDisplay.h"

#include "base/TextCodec.h"
#include "levels/ProgressFile.h"
#include "support/PlaySituations.h"
#include "support/CapturedErrors.h"
#include "support/TextFiles.h"

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// The goal lies two cells right of the player's start: one step and the
// request toward it win in two actions; the request that wins counts, as in
// the level tool.
LevelBytes goalNearby() { return aroundStart().set(12, 10, "00o"); }

class Progress : public PlayField {
protected:
    void win(const std::string& keys)
    {
        for (char key : keys)
            press(key == 'D' ? sf::Keyboard::D : key == 'A' ? sf::Keyboard::A : sf::Keyboard::Z);
        ASSERT_EQ(game->ui.screen, Result);
    }
    void playAgain()
    {
        clickOn(game->ui.buttons[ResultRestartButton]);
        restPointerOnField();
    }
    std::string counts() const { return toWindows1252(game->view.resultCountsText.getString()); }
    std::string notice() const { return toWindows1252(game->view.resultNoticeText.getString()); }
    std::string progressFile() const
    {
        return fileBytes(progressPath);
    }
    // The menu's line for a level put on the selector and loaded by a click
    // on its name.
    std::string menuLine(const std::string& level)
    {
        game->ui.screen = MainMenu;
        game->ui.buttons[LevelSelectorButton].setLabel(level);
        clickOn(game->ui.buttons[LevelSelectorButton]);
        return toWindows1252(game->view.progressText.getString());
    }
};

TEST_F(Progress, AWinShowsItsActionsAndKeepsTheFewest)
{
    play(goalNearby());
    win("ADDD");
    EXPECT_EQ(counts(), "Z\xFCge: 4   Bestleistung: 4");
    EXPECT_EQ(progressFile(), "4 play\n");
    playAgain();
    win("DD");
    EXPECT_EQ(counts(), "Z\xFCge: 2   Bestleistung: 2");
    EXPECT_EQ(progressFile(), "2 play\n");
    playAgain();
    win("ADDD");
    EXPECT_EQ(counts(), "Z\xFCge: 4   Bestleistung: 2");
    EXPECT_EQ(progressFile(), "2 play\n");
}

TEST_F(Progress, ActionsTakenBackDoNotCount)
{
    play(goalNearby());
    win("DAZD");
    EXPECT_EQ(counts(), "Z\xFCge: 2   Bestleistung: 2");
}

TEST_F(Progress, ALossShowsNoCountsAndRecordsNothing)
{
    play(goalNearby().set(12, 10, "00O"));
    win("D");
    EXPECT_EQ(toWindows1252(game->view.resultText.getString()), "VERLOREN!");
    EXPECT_EQ(counts(), "");
    EXPECT_FALSE(fs::exists(progressPath));
}

TEST_F(Progress, TheMenuShowsTheBestOfTheSelectedLevelAfterTheGameStartsAgain)
{
    play(goalNearby());
    win("ADDD");
    EXPECT_EQ(menuLine("play"), "Gel\xF6st in 4 Z\xFCgen");
    startGame();
    EXPECT_EQ(menuLine("play"), "Gel\xF6st in 4 Z\xFCgen");
    EXPECT_EQ(menuLine("1"), "Noch nicht gel\xF6st");
}

TEST_F(Progress, OneActionIsOneMove)
{
    play(aroundStart().set(11, 10, "00o"));
    win("D");
    EXPECT_EQ(counts(), "Z\xFCge: 1   Bestleistung: 1");
    EXPECT_EQ(menuLine("play"), "Gel\xF6st in 1 Zug");
}

// Counts kept before the winning request was counted are one short; they
// stay the best, and the file is read as it is.
TEST_F(Progress, ABestWrittenOneShortStaysTheBest)
{
    std::ofstream(progressPath, std::ios::binary) << "1 play\n";
    startGame();
    play(goalNearby());
    win("DD");
    EXPECT_EQ(counts(), "Z\xFCge: 2   Bestleistung: 1");
    EXPECT_EQ(progressFile(), "1 play\n");
    EXPECT_EQ(menuLine("play"), "Gel\xF6st in 1 Zug");
}

TEST_F(Progress, TwoGamesWinningDifferentLevelsKeepBothBests)
{
    std::unique_ptr<Game> first = std::move(game);
    ScriptedInput* firstInput = input;
    startGame();  // reads the same progress file as the first
    play(goalNearby());
    win("DD");
    std::swap(game, first);
    std::swap(input, firstInput);
    play(goalNearby(), "andere");
    win("ADDD");
    EXPECT_EQ(progressFile(), "4 andere\n2 play\n");
}

TEST_F(Progress, WindowsLineEndsAreReadAndTheOtherBestsKept)
{
    std::ofstream(progressPath, std::ios::binary) << "7 Zwei\r\n9 Fremd\r\n";
    writeLevel("Zwei", goalNearby());
    startGame();
    EXPECT_EQ(menuLine("Zwei"), "Gel\xF6st in 7 Z\xFCgen");
    play(goalNearby());
    win("DD");
    EXPECT_EQ(notice(), "");
    EXPECT_EQ(progressFile(), "9 Fremd\n7 Zwei\n2 play\n");
}

TEST_F(Progress, AFileThatCannotBeReadWhollyIsNeverReplaced)
{
    struct Case {
        const char* what;
        std::string bytes;
    };
    std::string oversized;
    while (oversized.size() <= (1u << 20))
        oversized += "5 Weit\n";
    const Case cases[] = {
        {"garbled", std::string("\x00\xFFplay 7\n\x7F", 11)},
        {"a record and a garbled line", "4 Zwei\nZwei vier\n"},
        {"over 1 MiB", oversized},
    };
    for (const Case& c : cases) {
        std::ofstream(progressPath, std::ios::binary | std::ios::trunc) << c.bytes;
        startGame();
        play(goalNearby());
        win("ADDD");
        EXPECT_EQ(counts(), "Z\xFCge: 4   Bestleistung: 4") << c.what;
        EXPECT_EQ(notice(), "Bestleistung nicht gespeichert") << c.what;
        EXPECT_TRUE(progressFile() == c.bytes) << c.what;
        EXPECT_EQ(menuLine("play"), "Gel\xF6st in 4 Z\xFCgen") << c.what;
    }
}

TEST_F(Progress, AnUnwritableFileKeepsTheBestForTheRun)
{
    fs::create_directory(progressPath);
    play(goalNearby());
    const std::string errors = errorsWrittenBy([&] { win("ADDD"); });
    EXPECT_EQ(errors, "Could not save the best for level \"play\": progress.txt: is a folder; it is left as it is\n");
    EXPECT_EQ(counts(), "Z\xFCge: 4   Bestleistung: 4");
    EXPECT_EQ(notice(), "Bestleistung nicht gespeichert");
    EXPECT_EQ(menuLine("play"), "Gel\xF6st in 4 Z\xFCgen");
    EXPECT_TRUE(fs::is_directory(progressPath));
    // Once the file can be written, the next win puts the best there.
    fs::remove(progressPath);
    play(goalNearby());
    win("ADDD");
    EXPECT_EQ(notice(), "");
    EXPECT_EQ(progressFile(), "4 play\n");
}

} // namespace
