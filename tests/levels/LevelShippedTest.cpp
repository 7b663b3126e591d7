#include "levels/LevelFormat.h"
#include "levels/LevelIndex.h"
#include "levels/LevelLoader.h"
#include "support/CapturedErrors.h"
#include "support/GameHarness.h"

#include <filesystem>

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
