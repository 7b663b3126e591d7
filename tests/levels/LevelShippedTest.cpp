#include "levels/LevelFiles.h"
#include "levels/LevelFormat.h"
#include "levels/LevelIndex.h"
#include "levels/LevelLoader.h"
#include "support/CapturedErrors.h"
#include "support/GameHarness.h"
#include "screens/ScreenLayout.h"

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
