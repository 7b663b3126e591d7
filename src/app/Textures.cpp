#include "app/Textures.h"

#include "game/AtlasCells.h"
#include "base/FileAccess.h"
#include "game/Game.h"
#include "base/LayoutScale.h"
#include "base/TextCodec.h"
#include "game/TextureTable.h"
#include "app/GameWindow.h"

namespace {

// Pictures are decoded from a checked regular file; one that cannot be
// loaded stays empty and is named on the error stream.
template <typename Picture>
bool loadPicture(Picture& picture, const std::string& path)
{
    const std::unique_ptr<RegularFile> file = RegularFile::open(path);
    if (!file) {
        reportUnloadedFile(path, notARegularFile);
        return false;
    }
    if (!picture.loadFromStream(*file)) {
        reportUnloadedFile(path, "not a picture the game can read");
        return false;
    }
    return true;
}

void showLogo(sf::RenderWindow& window)
{
    const LayoutScale& s = layout();
    sf::Texture logoTexture;
    loadPicture(logoTexture, "assets/lumbra.png");
    sf::RectangleShape logo({s.W * 0.25f, s.W / 12.0f});
    logo.setPosition(s.W * 0.5f - s.W * 0.125f, s.H * 0.5f - s.W / 24.0f);
    logo.setTexture(&logoTexture);
    window.draw(logo);
    window.display();
}

} // namespace

void openWindow(Game& game)
{
    setLayout(createGameWindow(game));
    loadFont(game);
    game.window->clear(sf::Color(0, 153, 51, 255));
    showLogo(*game.window);
}

// The font reads its glyphs from the file for as long as it lives, so the
// game keeps the file open beside it.
void loadFont(Game& game)
{
    const std::string path = "assets/SmallMemory.ttf";
    game.fontFile = RegularFile::open(path);
    if (!game.fontFile)
        reportUnloadedFile(path, notARegularFile);
    else if (!game.font.loadFromStream(*game.fontFile))
        reportUnloadedFile(path, "not a font the game can read");
}

void loadTextures(Game& game)
{
    GameTextures& pictures = *game.pictures;
    loadPicture(pictures.cross, "assets/cross.png");
    loadPicture(pictures.search, "assets/search.png");

    // One read of the atlas; every sprite is cut from the image in memory, and
    // the field is drawn from the whole of it.
    sf::Image atlas;
    if (loadPicture(atlas, "assets/textures.png")) {
        for (const AtlasCell& cell : atlasCells)
            pictures.sprites[static_cast<int>(cell.sprite)].loadFromImage(
                atlas, {cell.left, cell.top, atlasCellSize, atlasCellSize});
        pictures.atlas.loadFromImage(atlas);
    }
    pointTextureTable(game);
}
