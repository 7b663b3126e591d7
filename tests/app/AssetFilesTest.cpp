/*
 * Starts the game with a FIFO, a folder and a device link standing where asset files belong. Each
 * must be reported and skipped without being read, while the game still opens on its main menu,
 * loads its level and draws a frame.
 */
#include "support/CapturedErrors.h"
#include "support/GameHarness.h"
#include "support/HostileFiles.h"
#include "support/LevelBytes.h"
#include "support/OnDisplay.h"

namespace {

namespace fs = std::filesystem;

class AssetFiles : public WithPictures<GameHarness> {
protected:
    // The test has to swap the files before start-up loads them, so it starts the game itself.
    bool startsGameInSetUp() const override { return false; }
    void prepareLevelFolder() override
    {
        writeLevel("1", LevelBytes().set(9, 9, "00b"));
        unshareDataFolder(workDir.path(), "assets");
    }

    fs::path asset(const char* file) const { return workDir.path() / "assets" / file; }
};

TEST_F(AssetFiles, PicturesAndFontThatAreNoRegularFilesStayEmptyAndStartUpGoesOn)
{
    const FifoWatch atlas(asset("textures.png"));
    replaceWithFolder(asset("SmallMemory.ttf"));
    fs::remove(asset("cross.png"));
    // The link's target exists but never ends, so a loader that only checked for existence could
    // read forever.
    fs::create_symlink("/dev/zero", asset("cross.png"));

    const std::string errors = errorsWrittenBy([&] { startGame(); });

    EXPECT_FALSE(atlas.wasOpened());
    for (const char* file : {"assets/textures.png", "assets/SmallMemory.ttf", "assets/cross.png"})
        EXPECT_NE(errors.find(std::string("Could not load \"") + file + "\": missing or not a regular file\n"),
                  std::string::npos)
            << file << " in\n" << errors;
    EXPECT_EQ(game->ui.screen, MainMenu);
    EXPECT_TRUE(game->isOpen());
    EXPECT_EQ(game->view.pictures->cross.getSize(), sf::Vector2u(0, 0));
    EXPECT_EQ(game->view.texture(Sprite::NormalBase)->getSize(), sf::Vector2u(0, 0));
    // An untouched picture still loads at full size, so one failure does not cost the others.
    EXPECT_EQ(game->view.pictures->search.getSize(), sf::Vector2u(64, 64));
    EXPECT_EQ(tile(9, 9).type, Ground);
    drawnFrame();
}

} // namespace
