#pragma once

#include "base/LayoutScale.h"

#include <SFML/Graphics/Image.hpp>
#include <string>

struct World;
struct FieldView;

// A glide halves its distance each pass and snaps below one pixel; the
// longest one after a load, an object lifted 7 pixels by its lift, has
// settled after four passes.
constexpr int settlingPasses = 8;

// The field and the player's figure as the play screen draws them at the
// layout's size, sprite for sprite as the game's frame picks and places
// them, composed on the CPU from the atlas image, so neither a window nor a
// graphics context is needed. Where nothing is drawn the picture is clear.
sf::Image paintField(const World& world, const FieldView& view, const LayoutScale& layout, const sf::Image& atlas);

// The field of a level's bytes, read by the game's loader into the world of
// a fresh game at the design size 1920 x 1080, after the passes in which its
// plates, gates, lifts and glides settle.
sf::Image paintLevel(const std::string& bytes, const sf::Image& atlas);

// Shrunk by a factor in (0, 1]; each pixel is the average of those it covers.
sf::Image shrinkPicture(const sf::Image& picture, float scale);
