#include "draw/FrameRenderer.h"
#include "base/LayoutScale.h"
#include "app/MainLoop.h"
#include "levels/LevelSaver.h"
#include "play/UndoHistory.h"

#include "support/ScreenTour.h"
#include "support/StateDump.h"
#include "support/TempWorkDir.h"

#include <gtest/gtest.h>
#include <SFML/Graphics/RenderTexture.hpp>
#include <filesystem>
#include <fstream>
#include <sstream>

// These run on a 1920 x 1080 display and open real windows: the game's
// switch makes its window anew.
namespace {

namespace fs = std::filesystem;

const sf::Vector2u desktop(1920, 1080);
const sf::Vector2u window(1280, 720);

Settings windowedAt(sf::Vector2u size, float effects = 50.0f, float music = 50.0f)
{
    return {effects, music, Display{false, size}};
}

// What a switch must keep: everything in play and on the screens, apart from
// where things are drawn.
std::string keptState(const Game& game)
{
    std::ostringstream out;
    out << levelFileBytes(game) << "\nscreen " << game.screen << " level " << game.levelName << " actions "
        << game.undoHistory->actionCount() << " brush " << game.selectedBrush << " group " << game.currentGroup
        << " focus " << game.inputFocus << " spawn counter " << game.spawnCounter << "\nitems";
    for (bool held : game.items)
        out << " " << held;
    out << "\nmenu field " << game.menuNameField.labelText() << "\neditor field " << game.editorNameField.labelText()
        << "\nselector " << game.buttons[LevelSelectorButton].labelText() << "\ntitle "
        << std::string(game.titleText.getString()) << "\nresult " << std::string(game.resultText.getString()) << " "
        << std::string(game.resultCountsText.getString()) << "\n";
    return out.str();
}

// The frame as the window holds it before it is shown, and as the same game
// draws it off screen at the layout's size.
sf::Image windowFrame(Game& game)
{
    drawFrame(game, *game.window);
    sf::Texture shown;
    shown.create(game.window->getSize().x, game.window->getSize().y);
    shown.update(*game.window);
    game.window->display();
    return shown.copyToImage();
}

sf::Image offScreenFrame(const Game& game)
{
    sf::RenderTexture frame;
    frame.create(static_cast<unsigned>(layout().W), static_cast<unsigned>(layout().H));
    drawFrame(game, frame);
    frame.display();
    return frame.getTexture().copyToImage();
}

// The window has no alpha channel to read back; colours are compared. -1 for
// pictures of different sizes.
int differentPixels(const sf::Image& a, const sf::Image& b)
{
    if (a.getSize() != b.getSize())
        return -1;
    int different = 0;
    for (unsigned y = 0; y < a.getSize().y; ++y)
        for (unsigned x = 0; x < a.getSize().x; ++x) {
            const sf::Color p = a.getPixel(x, y), q = b.getPixel(x, y);
            different += p.r != q.r || p.g != q.g || p.b != q.b;
        }
    return different;
}

class DisplaySwitch : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::ofstream(workDir.levelDir() / "1.txt", std::ios::binary) << tourLevel();
        std::ofstream(workDir.levelDir() / "2.txt", std::ios::binary) << tourLevel();
        std::ofstream(workDir.levelDir() / "l_summary.txt", std::ios::binary) << "1\n2\n";
    }

    void startGame(const Settings& settings)
    {
        game.reset();
        game = std::make_unique<Game>(settings, SoundBank::Mode::Silent);
        auto scripted = std::make_unique<ScriptedInput>();
        input = scripted.get();
        game->input = std::move(scripted);
    }

    // The tour draws nothing; each check draws the frame it looks at.
    ScreenTour tour() { return ScreenTour(*game, *input, runPassWithoutDrawing); }

    // The window, the layout and the frame all have the size.
    void expectShownAt(sf::Vector2u size, const std::string& when)
    {
        EXPECT_EQ(game->window->getSize(), size) << when;
        EXPECT_EQ(layout().W, static_cast<float>(size.x)) << when;
        EXPECT_EQ(layout().H, static_cast<float>(size.y)) << when;
        const sf::Image shown = windowFrame(*game);
        EXPECT_EQ(shown.getSize(), size) << when;
        // Shrunk sprites are sampled a little differently into the window than
        // into a texture, at a few of their edge pixels; a frame laid out for
        // another size would differ almost everywhere.
        EXPECT_LT(differentPixels(shown, offScreenFrame(*game)), static_cast<int>(size.x * size.y / 500)) << when;
        // The close cross stands in the new top-right corner.
        EXPECT_NE(shown.getPixel(size.x - 16, 16), sf::Color(250, 120, 20)) << when;
    }

    TempWorkDir workDir;
    std::unique_ptr<Game> game;
    ScriptedInput* input = nullptr;
};

} // namespace

TEST_F(DisplaySwitch, F11AndAltEnterSwitchOnEveryScreenAndKeepWhatIsInPlay)
{
    for (int screen : {MainMenu, Play, Editor, Result}) {
        const std::string on = "on screen " + std::to_string(screen);
        startGame(windowedAt(window));
        tour().visit(screen);
        const std::string looks = playStateDump(*game);
        const std::string kept = keptState(*game);
        expectShownAt(window, "before switching " + on);

        tour().pass(scripted::keyPress(sf::Keyboard::F11), {0, 0});
        EXPECT_TRUE(game->display.fullScreen) << on;
        expectShownAt(desktop, "in full screen " + on);
        EXPECT_EQ(keptState(*game), kept) << on;

        // Alt+Enter also types an Enter, which must not reach a name field.
        input->pushTogether({altEnter(), scripted::textEntered('\r')}, {0, 0});
        runPass(*game);
        tour().pass(std::nullopt, {0, 0});
        EXPECT_FALSE(game->display.fullScreen) << on;
        expectShownAt(window, "back in the window " + on);
        EXPECT_EQ(keptState(*game), kept) << on;
        EXPECT_TRUE(sameDump(looks, playStateDump(*game))) << on;
    }
}

TEST_F(DisplaySwitch, UndoTakesBackAnActionFromBeforeTheSwitch)
{
    startGame(windowedAt(window));
    tour().visit(Play);
    tour().pass(scripted::keyPress(sf::Keyboard::F11), {0, 0});
    ASSERT_TRUE(game->display.fullScreen);
    tour().passOver(20, 14, scripted::keyPress(sf::Keyboard::Z));
    EXPECT_EQ(game->undoHistory->actionCount(), 1);
    EXPECT_EQ(game->tileAt(16, 12).objectType(), BoxKind);
    EXPECT_EQ(game->playerCol, 17);
    EXPECT_TRUE(game->items[Axe]);
}

TEST_F(DisplaySwitch, AStartOpensTheRememberedDisplayWithTheRememberedVolumes)
{
    startGame(windowedAt({1024, 640}, 70.0f, 20.0f));
    expectShownAt({1024, 640}, "at start-up");
    EXPECT_FLOAT_EQ(game->soundBank.effectsVolume, 70.0f);
    EXPECT_FLOAT_EQ(game->soundBank.musicVolume, 20.0f);
    EXPECT_EQ(game->buttons[EffectsVolumeLabel].labelText(), "Ger\xE4usche: 70");
    EXPECT_EQ(game->buttons[MusicVolumeLabel].labelText(), "Musik: 20");

    startGame(Settings{});
    expectShownAt(desktop, "full screen by default");
    EXPECT_EQ(game->buttons[MusicVolumeLabel].labelText(), "Musik: 50");
    // Switched to a window without a size chosen: the default one.
    tour().pass(scripted::keyPress(sf::Keyboard::F11), {0, 0});
    expectShownAt({1536, 864}, "in the default window");
}

TEST_F(DisplaySwitch, EverySwitchIsRememberedInTheSettings)
{
    startGame(windowedAt(window, 30.0f));
    tour().pass(scripted::keyPress(sf::Keyboard::F11), {0, 0});
    EXPECT_TRUE(readSettings() == (Settings{30.0f, 50.0f, Display{true, window}}));
    tour().pass(scripted::keyPress(sf::Keyboard::F11), {0, 0});
    EXPECT_TRUE(readSettings() == windowedAt(window, 30.0f));
}

TEST_F(DisplaySwitch, AResizedWindowIsLaidOutAnewAndRemembered)
{
    startGame(windowedAt(window));
    tour().visit(Play);
    sf::Event resized{};
    resized.type = sf::Event::Resized;
    resized.size.width = 1100;
    resized.size.height = 700;
    const std::string kept = keptState(*game);
    input->pushTogether({resized, scripted::mouseMove(3, 3)}, {0, 0});
    runPass(*game);
    EXPECT_EQ(layout().W, 1100.0f);
    EXPECT_EQ(layout().H, 700.0f);
    EXPECT_EQ(game->window->getView().getSize(), sf::Vector2f(1100.0f, 700.0f));
    EXPECT_EQ(game->playerMarker.getPosition(), pixelPosition(game->playerCol, game->playerRow));
    EXPECT_TRUE(readSettings() == windowedAt({1100, 700}));
    EXPECT_EQ(keptState(*game), kept);

    // Smaller than the smallest window it grows back to that.
    resized.size.width = 500;
    resized.size.height = 200;
    input->pushTogether({resized}, {0, 0});
    runPass(*game);
    EXPECT_EQ(game->window->getSize(), sf::Vector2u(640, 360));
    EXPECT_EQ(layout().W, 640.0f);
    EXPECT_EQ(layout().H, 360.0f);

    // In full screen the layout keeps to the desktop.
    tour().pass(scripted::keyPress(sf::Keyboard::F11), {0, 0});
    input->pushTogether({resized}, {0, 0});
    runPass(*game);
    EXPECT_EQ(layout().W, 1920.0f);
}

TEST_F(DisplaySwitch, SettingsThatCannotBeWrittenDoNotStopTheSwitch)
{
    fs::create_directory(settingsPath);
    startGame(windowedAt(window));
    tour().visit(MainMenu);
    tour().pass(scripted::keyPress(sf::Keyboard::F11), {0, 0});
    expectShownAt(desktop, "with a folder in place of the settings");
    tour().click(game->buttons[EffectsLouderButton]);
    EXPECT_FLOAT_EQ(game->soundBank.effectsVolume, 60.0f);
    EXPECT_TRUE(fs::is_directory(settingsPath));
}
