#pragma once

#include <SFML/Graphics/Image.hpp>
#include <string>

struct Game;

// A glide halves its distance each pass and snaps below one pixel; the
// longest one after a load, an object lifted 7 pixels by its lift, has
// settled after four passes.
constexpr int settlingPasses = 8;

// The field of the game's level and the player's figure as the play screen
// draws them at the game's layout size, composed on the CPU from the atlas
// image: the Game may be one without pictures, so neither a window nor a
// graphics context is needed. Shapes give the places (raised offsets, a
// box's load, mirrored enemies); the sprites follow from the world through
// the game's texture tables. Where nothing is drawn the picture is clear.
sf::Image paintField(const Game& game, const sf::Image& atlas);

// The field of a level's bytes, read by the game's loader into a Game of the
// design size 1920 x 1080 without window or pictures, after the passes in
// which its plates, gates, lifts and glides settle.
sf::Image paintLevel(const std::string& bytes, const std::string& name, const sf::Image& atlas);

// Shrunk by a factor in (0, 1]; each pixel is the average of those it covers.
sf::Image shrinkPicture(const sf::Image& picture, float scale);
