#include "core/Game.h"

#include "core/Textures.h"
#include "ui/ScreenLayout.h"

#include <ctime>

Game::Game(SoundBank::Mode soundMode) : soundBank(soundMode)
{
    moveSeed = static_cast<int>(static_cast<std::uint32_t>(std::time(nullptr)));
    openWindow(*this);
    input = std::make_unique<WindowInput>(*window);
    loadTextures(*this);
    buildInterface(*this);
}

Game::~Game()
{
    // The window goes first; the input source reads from it.
    input.reset();
    window.reset();
}
