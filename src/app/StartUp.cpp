// Start-up and shut-down: the top of the layers, since building a Game means
// opening its window and laying out every screen.
#include "game/Game.h"

#include "app/Textures.h"
#include "screens/ScreenLayout.h"

#include <ctime>

namespace {

int clockSeed() { return static_cast<int>(static_cast<std::uint32_t>(std::time(nullptr))); }

} // namespace

Game::Game(const Settings& settings, SoundBank::Mode soundMode)
    : layout(desktopLayout()), assets(soundMode), display(settings.display)
{
    assets.soundBank.setVolumes(settings.effectsVolume, settings.musicVolume);
    view.pictures = std::make_unique<GameTextures>();
    world.moveSeed = clockSeed();
    openWindow(*this);
    ui.input = std::make_unique<WindowInput>(*window);
    loadTextures(*this);
    buildInterface(*this, "1");
}

Game::Game(const Headless& setup)
    : layout(computeLayout(setup.width, setup.height)), assets(SoundBank::Mode::Silent)
{
    world.moveSeed = clockSeed();
    ui.input = std::make_unique<NoInput>();
    if (setup.pictures != Headless::Pictures::None)
        view.pictures = std::make_unique<GameTextures>();
    if (setup.pictures == Headless::Pictures::Loaded) {
        loadFont(*this);
        loadTextures(*this);
    }
    buildInterface(*this, setup.level);
}

Game::~Game()
{
    // The window goes first; the input source reads from it.
    ui.input.reset();
    window.reset();
}

const sf::Texture* View::texture(Sprite sprite) const
{
    return pictures ? &pictures->sprites[static_cast<int>(sprite)] : nullptr;
}

bool Game::isOpen() const { return window ? window->isOpen() : !closedWithoutWindow; }

void Game::close()
{
    if (window)
        window->close();
    else
        closedWithoutWindow = true;
}
