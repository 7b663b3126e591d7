#pragma once

#include "Shapes.h"

// Geometry of one field tile inside its 64 x 64 cell. Columns are 56 px apart
// and rows 36 px, so the top face spans x 4..60 and y 0..52 with its flat
// sides 20 px tall; neighbours then meet edge to edge.
namespace assetgen::hex {

constexpr float left = 4.0f;
constexpr float right = 60.0f;
constexpr float top = 0.0f;
constexpr float upperShoulder = 16.0f;
constexpr float lowerShoulder = 36.0f;
constexpr float bottom = 52.0f;
inline const Vec centre = {32.0f, 26.0f};

// The top face, shrunk around the centre by scale.
Shape face(float scale = 1.0f);
// The top face moved down by depth and merged with it: the side band below.
Shape side(float depth, float scale = 1.0f);

} // namespace assetgen::hex
