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
    sf::Texture logoTexture;
    logoTexture.loadFromFile("assets/lumbra.png");
    sf::RectangleShape logo({s.W * 0.25f, s.W / 12.0f});
    logo.setPosition(s.W * 0.5f - s.W * 0.125f, s.H * 0.5f - s.W / 24.0f);
    logo.setTexture(&logoTexture);
    window.draw(logo);
    window.display();
}

struct SpriteSlot {
    sf::Texture* texture;
    Sprite sprite;
};

template <std::size_t N>
void addGroupSlots(std::vector<SpriteSlot>& slots, std::array<sf::Texture, N>& textures, Sprite first)
{
    for (std::size_t i = 0; i < N; ++i)
        slots.push_back({&textures[i], groupSprite(first, static_cast<int>(i))});
}

std::vector<SpriteSlot> spriteSlots(Game& game)
{
    std::vector<SpriteSlot> slots{{&game.hoverTexture, Sprite::Hover}};
    for (const CodeSprite& own : ownCodeSprites)
        slots.push_back({&game.codeTextures[own.entry], own.sprite});
    addGroupSlots(slots, game.enemyTextures, Sprite::EnemyLand);
    addGroupSlots(slots, game.spawnerTextures, Sprite::SpawnerLand);
    addGroupSlots(slots, game.portalTextures, Sprite::Portal0);
    addGroupSlots(slots, game.receptacleTextures, Sprite::Receptacle0);
    addGroupSlots(slots, game.painterTextures, Sprite::Painter0);
    addGroupSlots(slots, game.oneWayTextures, Sprite::OneWay0);
    addGroupSlots(slots, game.sphereTextures, Sprite::Sphere0);
    addGroupSlots(slots, game.monumentTextures, Sprite::Monument0);
    addGroupSlots(slots, game.plateTextures, Sprite::Plate0);
    addGroupSlots(slots, game.gateTextures, Sprite::Gate0);
    slots.push_back({&game.gateOpenTexture, Sprite::GateOpen});
    slots.push_back({&game.liftEmptyTexture, Sprite::LiftEmpty});
    slots.push_back({&game.borderBaseTexture, Sprite::BorderBase});
    slots.push_back({&game.raisedBaseTexture, Sprite::RaisedBase});
    slots.push_back({&game.goalClosedTexture, Sprite::GoalClosed});
    return slots;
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
    game.crossTexture.loadFromFile("assets/cross.png");
    game.searchTexture.loadFromFile("assets/search.png");

    // One read of the atlas; every sprite is cut from the image in memory.
    sf::Image atlas;
    const bool haveAtlas = atlas.loadFromFile("assets/textures.png");
    for (const SpriteSlot& slot : spriteSlots(game)) {
        const AtlasCell& cell = atlasCell(slot.sprite);
        if (haveAtlas)
            slot.texture->loadFromImage(atlas, {cell.left, cell.top, atlasCellSize, atlasCellSize});
    }

    pointTextureTable(game);
}
