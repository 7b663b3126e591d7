/*
 * Opens the full-screen window with the logo on it, and cuts the sprite textures out of one atlas
 * image. openWindow needs game.videoMode set beforehand, and loadTextures needs game.pictures to
 * exist, because it dereferences it straight away.
 */
#include "core/Textures.h"

#include "core/AtlasCells.h"
#include "core/Game.h"
#include "core/LayoutScale.h"
#include "core/TextCodec.h"
#include "core/TextureTable.h"

namespace {

void showLogo(sf::RenderWindow& window)
{
    const LayoutScale& s = layout();
    // The shape keeps only a pointer to its texture, so this local has to live until window.draw
    // is done.
    sf::Texture logoTexture;
    logoTexture.loadFromFile("assets/lumbra.png");
    sf::RectangleShape logo({s.W * 0.25f, s.W / 12.0f});
    // Centred by taking half the logo's size from the middle: at 1920 x 1080 it is 480 x 160 and
    // starts at (720, 460).
    logo.setPosition(s.W * 0.5f - s.W * 0.125f, s.H * 0.5f - s.W / 24.0f);
    logo.setTexture(&logoTexture);
    window.draw(logo);
    window.display();
}

} // namespace

void openWindow(Game& game)
{
    game.window = std::make_unique<sf::RenderWindow>(game.videoMode, toDisplayString("Quelmarsh"),
                                                     sf::Style::Fullscreen, sf::ContextSettings());
    loadFont(game);
    game.window->setFramerateLimit(60);
    game.window->setKeyRepeatEnabled(true);
    game.window->setVerticalSyncEnabled(true);
    game.window->clear(sf::Color(0, 153, 51, 255));
    showLogo(*game.window);
}

void loadFont(Game& game) { game.font.loadFromFile("assets/SmallMemory.ttf"); }

void loadTextures(Game& game)
{
    GameTextures& pictures = *game.pictures;
    pictures.cross.loadFromFile("assets/cross.png");
    pictures.search.loadFromFile("assets/search.png");

    // One read of the atlas; every sprite is cut from the image in memory.
    sf::Image atlas;
    if (atlas.loadFromFile("assets/textures.png"))
        for (const AtlasCell& cell : atlasCells)
            pictures.sprites[static_cast<int>(cell.sprite)].loadFromImage(
                atlas, {cell.left, cell.top, atlasCellSize, atlasCellSize});
    // Runs even if the atlas failed to load, as the table holds addresses, not pixels.
    pointTextureTable(game);
}
