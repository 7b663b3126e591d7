#pragma once

#include "Canvas.h"

#include <array>

// The colours shared by all painters, so the pictures look like one set.
namespace assetgen {

inline const Rgba ink = rgb(28, 22, 26);
inline const Rgba shadowTint = rgb(10, 16, 8, 0.45f);
inline const Rgba white = rgb(255, 255, 255);

inline const Rgba grass = rgb(98, 170, 62);
inline const Rgba grassDark = rgb(58, 118, 42);
inline const Rgba highland = rgb(164, 192, 78);
inline const Rgba earth = rgb(132, 92, 56);
inline const Rgba stone = rgb(152, 150, 156);
inline const Rgba stoneDark = rgb(92, 90, 102);
inline const Rgba water = rgb(52, 122, 196);
inline const Rgba waterDeep = rgb(26, 74, 146);
inline const Rgba foam = rgb(190, 228, 248);
inline const Rgba murk = rgb(58, 54, 66);
inline const Rgba wood = rgb(176, 118, 62);
inline const Rgba woodDark = rgb(112, 70, 36);
inline const Rgba steel = rgb(172, 178, 190);
inline const Rgba steelDark = rgb(90, 96, 110);
inline const Rgba gold = rgb(246, 202, 72);
inline const Rgba ice = rgb(228, 244, 252);
inline const Rgba iceShade = rgb(150, 196, 228);
inline const Rgba leaf = rgb(46, 130, 62);
inline const Rgba glow = rgb(255, 244, 170);

// Group colours pair plates with gates, spheres with receptacles and so on.
inline const std::array<Rgba, 3> groupColours = {rgb(220, 60, 50), rgb(60, 110, 230), rgb(240, 200, 40)};

} // namespace assetgen
