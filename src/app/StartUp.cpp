// Start-up and shut-down: the top of the layers, since building a Game means
// opening its window and laying out every screen.
#include "game/Game.h"

#include "base/LayoutScale.h"
#include "game/TextureTable.h"
#include "app/Textures.h"
#include "play/UndoHistory.h"
#include "screens/ScreenLayout.h"

#include <ctime>

Game::Game(const Settings& settings, SoundBank::Mode soundMode)
    : display(settings.display), soundBank(soundMode), undoHistory(std::make_unique<UndoHistory>()),
      pictures(std::make_unique<GameTextures>())
{
    soundBank.setVolumes(settings.effectsVolume, settings.musicVolume);
    moveSeed = static_cast<int>(static_cast<std::uint32_t>(std::time(nullptr)));
    // Comes first because it sets the layout and loads the font, and because the input source on
    // the next line is built from the window it creates.
    openWindow(*this);
    input = std::make_unique<WindowInput>(*window);
    loadTextures(*this);
    buildInterface(*this, "1");
}

Game::Game(const Headless& setup) : soundBank(SoundBank::Mode::Silent), undoHistory(std::make_unique<UndoHistory>())
{
    moveSeed = static_cast<int>(static_cast<std::uint32_t>(std::time(nullptr)));
    // With no window to take a size from, the layout comes from the setup; it must be in force
    // before the interface is built.
    setLayout(computeLayout(setup.width, setup.height));
    input = std::make_unique<NoInput>();
    if (setup.pictures != Headless::Pictures::None)
        pictures = std::make_unique<GameTextures>();
    if (setup.pictures == Headless::Pictures::Loaded) {
        loadFont(*this);
        loadTextures(*this);
    } else {
        // loadTextures ends with this same step, so only the setups that load nothing need it
        // here.
        pointTextureTable(*this);
    }
    buildInterface(*this, setup.level);
}

Game::~Game()
{
    // The window goes first; the input source reads from it.
    input.reset();
    window.reset();
}

const sf::Texture* Game::texture(Sprite sprite) const
{
    // Null for a Game built without pictures, so callers have to check.
    return pictures ? &pictures->sprites[static_cast<int>(sprite)] : nullptr;
}

const sf::Texture* Game::groupTexture(Sprite groupZero, int group) const
{
    // A group outside 0 to 2 falls back to group 0: both -1 and 3 give the first picture.
    return texture(groupSprite(groupZero, group >= 0 && group <= 2 ? group : 0));
}

// Without a window the flag set by close() takes its place, so a loop on isOpen() ends either way.
bool Game::isOpen() const { return window ? window->isOpen() : !closedWithoutWindow; }

void Game::close()
{
    if (window)
        window->close();
    else
        closedWithoutWindow = true;
}
