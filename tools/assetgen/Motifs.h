#pragma once

#include "Shapes.h"

// Small recurring pictures shared by several painters.
namespace assetgen {

// Four-pointed twinkle used for light and magic.
Shape sparkle(Vec centre, float size);

// Curved arms winding into a flattened centre: portals and whirlpools.
void paintSpiral(Canvas& canvas, Vec centre, float radius, Rgba armColour, float armWidth);

// A wooden board with grain lines and nail heads at its ends.
void paintBoard(Canvas& canvas, Vec centre, Vec halfSize, float angle, std::uint32_t grainSeed);

} // namespace assetgen
