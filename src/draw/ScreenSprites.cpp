/*
 * Works out which sprite goes where for the figure, the hover highlight, the palette and the held
 * items, and draws nothing itself.
 */
#include "draw/ScreenSprites.h"

#include "game/Game.h"

namespace {

constexpr float selectedLift = 20.0f;

} // namespace

PlacedSprite figure(const Game& game) { return figureSprite(game.view.field, game.world, game.layout); }

PlacedSprite hover(const Game& game) { return {Sprite::Hover, game.view.field.hoverPoint}; }

PlacedSprite paletteEntry(const Game& game, int entry)
{
    const LayoutScale& s = game.layout;
    sf::Vector2f position(s.paletteLeft + static_cast<float>(entry) * s.paletteStep, s.paletteTop);
    // y grows downwards, so subtracting raises the entry.
    if (entry == game.ui.selectedBrush)
        position.y -= selectedLift;
    return {paletteSprite(entry, game.ui.currentGroup), position};
}

// Raw pixels from the left, one row above the bottom edge, on every screen.
PlacedSprite itemIcon(const Game& game, int item)
{
    // The place goes by item number, not by how many are held, so item 2 stands at x = 500 even
    // alone.
    return {itemSprite(item), {300.0f + 100.0f * static_cast<float>(item), game.layout.H - 100.0f}};
}
