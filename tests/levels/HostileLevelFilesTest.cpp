/*
 * Puts a FIFO, a folder or a link to an endless device where a level file or the level index
 * belongs, and checks that the game treats it as missing. The loops run the same checks for each
 * entry of hostiles, with the previous object removed first. The start-up test delays the game
 * until its FIFO is in place.
 */
#include "levels/LevelIndex.h"
#include "levels/LevelLoader.h"
#include "support/CapturedErrors.h"
#include "support/GameHarness.h"
#include "support/HostileFiles.h"
#include "support/LevelBytes.h"

#include <functional>
#include <memory>

namespace {

namespace fs = std::filesystem;

// Something that is not a regular file, put where a level file or the index
// belongs. A FIFO comes with its watch, which releases a blocked open.
struct Hostile {
    const char* what;
    // Creates the object at the given path. The result is null when there is no FIFO to watch, so
    // callers test the pointer before asking wasOpened.
    std::function<std::unique_ptr<FifoWatch>(const fs::path&)> put;
};

const Hostile hostiles[] = {
    {"a FIFO", [](const fs::path& at) { return std::make_unique<FifoWatch>(at); }},
    {"a folder",
     [](const fs::path& at) {
         fs::create_directory(at);
         return nullptr;
     }},
    {"a link to an endless device",
     [](const fs::path& at) {
         // /dev/zero never reaches an end of file, so code reading it to the end would not return.
         fs::create_symlink("/dev/zero", at);
         return nullptr;
     }},
};

class HostileLevelFiles : public GameHarness {
protected:
    // One enemy and one player start identify this level, so a later test can tell that it is
    // still loaded.
    void prepareLevelFolder() override { writeLevel("1", LevelBytes().set(3, 3, "00O").set(9, 9, "00b")); }

    fs::path indexPath() const { return workDir.levelDir() / "l_summary.txt"; }
};

TEST_F(HostileLevelFiles, ALevelFileThatIsNoRegularFileIsAMissingLevel)
{
    for (const Hostile& hostile : hostiles) {
        const fs::path level = workDir.levelDir() / "hostile.txt";
        // Removes the previous round's object. fs::remove takes an empty folder or the link
        // itself, and a path that does not exist is no error.
        fs::remove(level);
        const std::unique_ptr<FifoWatch> watch = hostile.put(level);
        EXPECT_EQ(errorsWrittenBy([&] { loadLevel(*game, "hostile", true); }), "Could not load level")
            << hostile.what;
        // A failed load must leave the running level untouched: name, its one enemy and the ground
        // at (9, 9).
        EXPECT_EQ(game->levelName, "1") << hostile.what;
        EXPECT_EQ(enemyCount(), 1) << hostile.what;
        EXPECT_EQ(tile(9, 9).type, Ground) << hostile.what;
        EXPECT_FALSE(watch && watch->wasOpened()) << hostile.what;
    }
}

TEST_F(HostileLevelFiles, AnIndexThatIsNoRegularFileIsAMissingIndex)
{
    for (const Hostile& hostile : hostiles) {
        fs::remove(indexPath());
        const std::unique_ptr<FifoWatch> watch = hostile.put(indexPath());
        // Unlike a missing level, a missing index is not reported on the error stream.
        EXPECT_EQ(errorsWrittenBy([] { EXPECT_TRUE(readLevelIndex().empty()); }), "") << hostile.what;
        EXPECT_FALSE(isInLevelIndex("1")) << hostile.what;
        const sf::Vector2i next = centreOf(game->buttons[NextLevelButton]);
        clickAt(next.x, next.y);
        // With no index to step through, the next-level button must leave the selector on "1".
        EXPECT_EQ(game->buttons[LevelSelectorButton].labelText(), "1") << hostile.what;
        // Reading or appending would block on a FIFO no one reads; neither
        // may be reached, and what is there is never replaced.
        ASSERT_FALSE(watch && watch->wasOpened()) << hostile.what;
        EXPECT_EQ(addToLevelIndex("new").outcome, IndexUpdate::Failed) << hostile.what;
        EXPECT_FALSE(watch && watch->wasOpened()) << hostile.what;
        // symlink_status looks at the link itself; following it would describe the device and miss
        // a replaced link.
        EXPECT_FALSE(fs::is_regular_file(fs::symlink_status(indexPath()))) << hostile.what;
    }
}

class HostileLevelAtStartUp : public HostileLevelFiles {
protected:
    // Keeps SetUp from starting the game, since start-up is what loads level 1 and the FIFO must
    // be there first.
    bool startsGameInSetUp() const override { return false; }
};

TEST_F(HostileLevelAtStartUp, AFifoAsLevelOneStillReachesTheMenu)
{
    const FifoWatch watch(workDir.levelDir() / "1.txt");
    const std::string errors = errorsWrittenBy([&] { startGame(); });
    EXPECT_EQ(errors, "Could not load level");
    EXPECT_FALSE(watch.wasOpened());
    EXPECT_EQ(game->screen, MainMenu);
    EXPECT_TRUE(game->isOpen());
}

} // namespace
