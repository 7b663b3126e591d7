#pragma once

#include "world/Grid.h"

#include <SFML/System/Vector2.hpp>

// The four inner corner cells of the field, each with a point over it on a
// 1280 x 720 screen, where the field area is 40 < x < 1240 and 80 < y < 590.
struct CornerPoint {
    Cell cell;
    sf::Vector2i point;
};

inline const CornerPoint innerCornersAt1280x720[] = {
    {{1, 1}, {55, 86}}, {{33, 1}, {1233, 86}}, {{1, 22}, {46, 580}}, {{33, 22}, {1225, 580}}};
