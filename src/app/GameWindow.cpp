#include "app/GameWindow.h"

#include "game/Game.h"
#include "base/LayoutScale.h"
#include "levels/RememberedSettings.h"
#include "base/TextCodec.h"
#include "screens/ScreenLayout.h"

#include <algorithm>
#include <utility>

namespace {

sf::Vector2u desktopSize()
{
    const sf::VideoMode desktop = sf::VideoMode::getDesktopMode();
    return {desktop.width, desktop.height};
}

LayoutScale layoutOfSize(sf::Vector2u size)
{
    return computeLayout(static_cast<float>(size.x), static_cast<float>(size.y));
}

void makeWindow(Game& game, sf::VideoMode mode, sf::Uint32 style)
{
    const sf::String title = toDisplayString("Quelmarsh");
    if (game.window)
        game.window->create(mode, title, style, sf::ContextSettings());
    else
        game.window = std::make_unique<sf::RenderWindow>(mode, title, style, sf::ContextSettings());
    game.window->setFramerateLimit(60);
    game.window->setKeyRepeatEnabled(true);
    game.window->setVerticalSyncEnabled(true);
}

// A window made smaller than the smallest, whose captions can still be read,
// is made as large as that again.
void followResizedWindow(Game& game, sf::Vector2u resized)
{
    const sf::Vector2u size(std::max(resized.x, smallestWindowWidth), std::max(resized.y, smallestWindowHeight));
    if (size != resized)
        game.window->setSize(size);
    game.display.windowSize = size;
    // The view would otherwise stretch the old picture over the new window.
    game.window->setView(sf::View(sf::FloatRect(0.0f, 0.0f, static_cast<float>(size.x), static_cast<float>(size.y))));
    relayOut(game, layoutOfSize(size));
}

} // namespace

LayoutScale createGameWindow(Game& game)
{
    if (game.display.fullScreen) {
        // The empty mode makes the library take the best full-screen mode;
        // the layout follows the desktop, whatever that mode is.
        makeWindow(game, game.videoMode, sf::Style::Fullscreen);
        return desktopLayout();
    }
    const sf::Vector2u desktop = desktopSize();
    const sf::Vector2u size = windowSizeOn(game.display, desktop);
    game.display.windowSize = size;
    makeWindow(game, sf::VideoMode(size.x, size.y), sf::Style::Default);
    // Centred on the desktop: the library's own guess can put the window's
    // lower part off the screen.
    game.window->setPosition({static_cast<int>(desktop.x - size.x) / 2, static_cast<int>(desktop.y - size.y) / 2});
    return layoutOfSize(size);
}

void changeDisplay(Game& game)
{
    const bool switchMode = std::exchange(game.displaySwitchRequested, false);
    const std::optional<sf::Vector2u> resized = std::exchange(game.windowResizedTo, std::nullopt);
    if (!game.window || !game.window->isOpen())
        return;
    if (switchMode) {
        game.display.fullScreen = !game.display.fullScreen;
        relayOut(game, createGameWindow(game));
        rememberSettings(game);
        return;
    }
    // A full-screen window keeps the desktop's layout; a window shrunk to
    // nothing, as some desktops report a hidden one, keeps its last one.
    if (!resized || game.display.fullScreen || resized->x == 0 || resized->y == 0 ||
        *resized == game.display.windowSize)
        return;
    followResizedWindow(game, *resized);
    rememberSettings(game);
}
