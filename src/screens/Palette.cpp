#include "screens/Palette.h"

#include "screens/ScreenInput.h"

#include <cmath>
#include <optional>

std::optional<int> paletteEntryAt(sf::Vector2i mouse, const LayoutScale& s)
{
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

} // namespace

void scrollPalette(Game& game, float delta) { game.ui.selectedBrush = wrappedEntry(game.ui.selectedBrush, delta); }

bool clickPalette(Game& game)
{
    if (!mousePressPending(game))
        return false;
    const std::optional<int> entry = paletteEntryAt(game.ui.mousePos, game.layout);
    if (entry)
        game.ui.selectedBrush = *entry;
    return entry.has_value();
}
