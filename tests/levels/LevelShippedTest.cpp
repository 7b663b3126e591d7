#include "game/LevelInPlay.h"
#include "levels/LevelFiles.h"
#include "levels/LevelFormat.h"
#include "levels/LevelIndex.h"
#include "levels/LevelSaver.h"
#include "screens/ScreenLayout.h"
#include "support/CapturedErrors.h"
#include "support/GameHarness.h"

#include <filesystem>
#include <set>

namespace {

// The game's own level folder, copied so that nothing writes into it.
class LevelShippedTest : public GameHarness {
protected:
    void prepareLevelFolder() override
    {
        namespace fs = std::filesystem;
        fs::copy(sourceDir() / "level", workDir.levelDir(),
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
};

} // namespace

TEST_F(LevelShippedTest, EveryIndexedLevelIsAFullSizeFileThatLoads)
{
    const std::vector<std::string> names = readLevelIndex();
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        EXPECT_EQ(std::filesystem::file_size(workDir.levelDir() / (name + ".txt")), levelFormat::fileLength) << name;
        EXPECT_EQ(errorsWrittenBy([&] { loadLevel(*game, name, true); }), "") << name;
        EXPECT_EQ(game->levelName, name);
    }
}

TEST_F(LevelShippedTest, SixDifferentPresetsLoadWithOnePlayerStartAndKnownCells)
{
    std::set<std::string> distinct;
    for (int preset = 1; preset <= 6; ++preset) {
        const std::string name = "preset_" + std::to_string(preset);
        const std::optional<std::string> bytes = readWholeFile("level/" + name + ".txt");
        ASSERT_TRUE(bytes) << name;
        ASSERT_EQ(bytes->size(), levelFormat::fileLength) << name;
        distinct.insert(*bytes);
        const LevelView view(*bytes);
        int playerStarts = 0;
        for (int row = 0; row < gridRows; ++row)
            for (int col = 0; col < gridColumns; ++col) {
                const CellChars cell = *view.cell(col, row);
                EXPECT_TRUE(cell.raised == '0' || cell.raised == '1') << name << " " << col << "," << row;
                EXPECT_TRUE(cell.group >= '0' && cell.group <= '2') << name << " " << col << "," << row;
                EXPECT_TRUE(readContentLetter(cell.letter)) << name << " " << col << "," << row;
                playerStarts += cell.letter == 'b';
            }
        EXPECT_EQ(playerStarts, 1) << name;
        EXPECT_EQ(errorsWrittenBy([&] { openLevel(*game, name, false); }), "") << name;
        EXPECT_EQ(game->levelName, "1") << name;
    }
    EXPECT_EQ(distinct.size(), 6u);
}

namespace {

// Where two level files first differ, cell by cell, or "" when they do not.
std::string firstDifference(const std::string& written, const std::string& shipped)
{
    if (written.size() != shipped.size())
        return "written " + std::to_string(written.size()) + " bytes, shipped " + std::to_string(shipped.size());
    for (std::size_t at = 0; at < written.size(); at += levelFormat::cellLength)
        if (written.compare(at, levelFormat::cellLength, shipped, at, levelFormat::cellLength) != 0) {
            const std::size_t cell = at / levelFormat::cellLength;
            return "at (" + std::to_string(cell % gridColumns) + ", " + std::to_string(cell / gridColumns) +
                   "): written " + written.substr(at, levelFormat::cellLength) + ", shipped " +
                   shipped.substr(at, levelFormat::cellLength);
        }
    return "";
}

} // namespace

// What the game reads from a shipped file it writes back byte for byte, so
// opening a level or a preset in the editor and saving it loses nothing.
// Each starts from a fresh game: a load leaves the group of a tile that is
// not grouped as the level before had it, and the saver writes that group.
TEST_F(LevelShippedTest, EveryShippedFileSavedAfterLoadingIsByteIdentical)
{
    namespace fs = std::filesystem;
    // Every level of the index and the six presets, and no file beside them;
    // counted before saving, which adds the presets to the index.
    const int shipped = static_cast<int>(readLevelIndex().size()) + 6;
    int files = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(sourceDir() / "level")) {
        const fs::path path = entry.path();
        if (path.extension() != ".txt" || path.filename() == fs::path(levelIndexPath).filename())
            continue;
        const std::string name = path.stem().string();
        SCOPED_TRACE(name);
        ++files;
        startGame();
        openLevel(*game, name, true);
        pass();
        ASSERT_EQ(saveLevel(*game, name), SaveOutcome::Saved);
        EXPECT_EQ(firstDifference(*readWholeFile("level/" + name + ".txt"), *readWholeFile(path.string())), "");
    }
    EXPECT_EQ(files, shipped);
}
