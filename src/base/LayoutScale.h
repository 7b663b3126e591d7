#pragma once

// The screen is laid out for 1920 x 1080 and scaled to the real desktop.
// Lengths below are design units already multiplied by sx or sy.
struct LayoutScale {
    float W = 0, H = 0;
    float sx = 0, sy = 0;
    float tileWidth = 0, tileHeight = 0;
    float columnPitch = 0, rowPitch = 0;
    float gridOriginX = 0, gridOriginY = 0;
    float menuLeft = 0;
    float pickOffsetX = 0, pickOffsetY = 0;
    float paletteLeft = 0, paletteStep = 0, paletteTop = 0;
};

// Pure computation, so the constants of any desktop size can be checked.
LayoutScale computeLayout(float desktopWidth, float desktopHeight);

// The constants in force. The game sets them for its window as it opens it,
// from the desktop in full screen and from the window's size otherwise, and
// again whenever the window is switched or resized; a Game built without a
// window sets them from the size it is given.
const LayoutScale& layout();
void setLayout(const LayoutScale& scale);

// The constants of the desktop this process runs on.
LayoutScale desktopLayout();
