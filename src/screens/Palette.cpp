#include "screens/Palette.h"

#include "base/LayoutScale.h"
#include "screens/ScreenInput.h"
#include "game/TextureTable.h"

#include <cmath>
#include <optional>

namespace {

constexpr float selectedLift = 20.0f;

} // namespace

std::optional<int> paletteEntryAt(sf::Vector2i mouse)
{
    const LayoutScale& s = layout();
    const float x = static_cast<float>(mouse.x);
    const float y = static_cast<float>(mouse.y);
    if (!(y > s.paletteTop && y < s.paletteTop + 72.0f * s.sy))
        return std::nullopt;
    for (int entry = 0; entry < paletteEntryCount; ++entry) {
        const float left = s.paletteLeft + static_cast<float>(entry) * s.paletteStep;
        if (left < x && x < left + 56.0f * s.sx)
            return entry;
    }
    return std::nullopt;
}

namespace {

// A wheel delta beyond one turn of the palette still lands on an entry, and
// one that is no number moves nothing; within one turn this is the same as
// wrapping once.
int wrappedEntry(int from, float delta)
{
    const float moved = std::trunc(static_cast<float>(from) + delta);
    if (!std::isfinite(moved))
        return from;
    const int entry = static_cast<int>(std::fmod(moved, static_cast<float>(paletteEntryCount)));
    return entry < 0 ? entry + paletteEntryCount : entry;
}

void selectBrush(Game& game, int brush)
{
    game.paletteShapes[game.selectedBrush].move(0.0f, selectedLift);
    game.paletteShapes[brush].move(0.0f, -selectedLift);
    game.selectedBrush = brush;
}

} // namespace

void scrollPalette(Game& game, float delta) { selectBrush(game, wrappedEntry(game.selectedBrush, delta)); }

bool clickPalette(Game& game)
{
    if (!mousePressPending(game))
        return false;
    const std::optional<int> entry = paletteEntryAt(game.mousePos);
    if (entry)
        selectBrush(game, *entry);
    return entry.has_value();
}

