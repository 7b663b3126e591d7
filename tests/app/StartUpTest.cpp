/*
 * Starts the game with no level file and checks the fallback: a complaint on the error stream, the
 * main menu and a field with only the player's cell as ground. A second test writes a level and
 * starts a game with sound.
 */
#include "support/CapturedErrors.h"
#include "support/GameHarness.h"
#include "support/LevelBytes.h"

namespace {

class StartUpWithoutLevels : public GameHarness {
protected:
    bool startsGameInSetUp() const override { return false; }
};

TEST_F(StartUpWithoutLevels, ShowsThePlacedEmptyFieldAndReportsTheMissingLevel)
{
    // The window library reports on the same stream before the game does.
    const std::string errors = errorsWrittenBy([&] { startGame(); });
    const std::string message = "Could not load level";
    // substr throws when its start lies past the end, and the subtraction below would wrap around
    // for a shorter text.
    ASSERT_GE(errors.size(), message.size());
    EXPECT_EQ(errors.substr(errors.size() - message.size()), message);
    EXPECT_EQ(game->screen, MainMenu);
    EXPECT_EQ(game->playerCol, 17);
    EXPECT_EQ(game->playerRow, 12);
    EXPECT_EQ(tile(17, 12).type, Ground);
    EXPECT_EQ(tile(17, 12).base.getTexture(), game->texture(Sprite::NormalBase));
    // Cells without terrain still get a base picture, border at the edge and water inside.
    EXPECT_EQ(tile(3, 4).type, None);
    EXPECT_EQ(tile(0, 4).base.getTexture(), game->texture(Sprite::BorderBase));
    EXPECT_EQ(tile(3, 4).base.getTexture(), game->texture(Sprite::WaterBase));
    EXPECT_EQ(game->titleText.getString().getSize(), 0u);
    // Nothing was loaded, so the seed still holds its start value: the time.
    EXPECT_GT(game->moveSeed, 1600000000);
}

TEST_F(StartUpWithoutLevels, TheMusicPlaysFromTheEndOfStartUp)
{
    writeLevel("1", LevelBytes().set(17, 12, "00b"));
    // Built directly because this test needs the audible mode; the fixture has started no game of
    // its own.
    Game audible(Settings(), SoundBank::Mode::Audible);
    EXPECT_EQ(audible.soundBank.backgroundMusic().getStatus(), sf::Music::Playing);
    EXPECT_FLOAT_EQ(audible.soundBank.musicVolume, 50.0f);
    EXPECT_EQ(audible.levelName, "1");
}

} // namespace
