#include "base/LayoutScale.h"

#include <SFML/Window/VideoMode.hpp>
#include <optional>

LayoutScale computeLayout(float desktopWidth, float desktopHeight)
{
    LayoutScale s;
    s.W = desktopWidth;
    s.H = desktopHeight;
    s.sx = s.W / 1920.0f;
    s.sy = s.H / 1080.0f;
    s.tileWidth = 64.0f * s.sx;
    s.tileHeight = 64.0f * s.sy;
    s.columnPitch = 56.0f * s.sx;
    s.rowPitch = 36.0f * s.sy;
    s.gridOriginX = -40.0f * s.sx;
    s.gridOriginY = 50.0f * s.sy;
    s.menuLeft = s.W / 2.0f - 500.0f * s.sx;
    s.pickOffsetX = 5.0f * s.sx;
    s.pickOffsetY = 15.0f * s.sy;
    s.paletteLeft = 30.0f * s.sx;
    s.paletteStep = 60.0f * s.sx;
    s.paletteTop = 970.0f * s.sy;
    return s;
}

LayoutScale desktopLayout()
{
    const sf::VideoMode desktop = sf::VideoMode::getDesktopMode();
    return computeLayout(static_cast<float>(desktop.width), static_cast<float>(desktop.height));
}

namespace {
std::optional<LayoutScale> current;
} // namespace

// Asked for before anything set them, the constants come from the desktop; a
// tool without a display sets them first and never asks the desktop.
const LayoutScale& layout()
{
    if (!current)
        current = desktopLayout();
    return *current;
}

void setLayout(const LayoutScale& scale) { current = scale; }
