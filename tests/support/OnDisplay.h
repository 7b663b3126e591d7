#pragma once

#include "draw/FrameRenderer.h"
#include "game/Game.h"

#include <SFML/Graphics/Image.hpp>

// For tests that need a display: a game built at the size of the test's
// display (the desktop the game would fill), with pictures, and the frames
// it draws.

// The setup at the display's size with the given pictures. Textures need
// SFML's shared graphics context, which goes away with the last texture; one
// texture kept for the whole process spares every game building a new one.
Headless onThisDisplay(Headless setup, Headless::Pictures pictures);

// The frame the game would show now, drawn into a render texture by the
// game's frame drawing or another drawer.
using FrameDrawer = void (*)(const Game&, sf::RenderTarget&);
sf::Image drawnFrame(const Game& game, FrameDrawer draw = drawFrame);

// A fixture (a GameHarness) whose game is built on the display, with empty
// pictures, or with the generated pictures and the font loaded for tests
// that look at pixels or measure text.
template <typename Fixture, Headless::Pictures pictures = Headless::Pictures::Blank>
class OnDisplay : public Fixture {
protected:
    Headless setup() const override { return onThisDisplay(Fixture::setup(), pictures); }
    sf::Image drawnFrame() { return ::drawnFrame(*this->game); }
};

template <typename Fixture>
using WithPictures = OnDisplay<Fixture, Headless::Pictures::Loaded>;
