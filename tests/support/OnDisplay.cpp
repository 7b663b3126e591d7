/*
 * Sizes a headless setup to the desktop and reads drawn frames back as images.
 */
#include "support/OnDisplay.h"

#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Window/VideoMode.hpp>

Headless onThisDisplay(Headless setup, Headless::Pictures pictures)
{
    static const sf::Texture keepsTheContext;
    const sf::VideoMode desktop = sf::VideoMode::getDesktopMode();
    setup.width = static_cast<float>(desktop.width);
    setup.height = static_cast<float>(desktop.height);
    setup.pictures = pictures;
    return setup;
}

sf::Image drawnFrame(const Game& game, FrameDrawer draw)
{
    sf::RenderTexture frame;
    frame.create(static_cast<unsigned>(game.layout.W), static_cast<unsigned>(game.layout.H));
    draw(game, frame);
    // Finishes the drawing into the texture; without it the copy below could miss what was drawn.
    frame.display();
    return frame.getTexture().copyToImage();
}
