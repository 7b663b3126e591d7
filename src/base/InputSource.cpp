/*
 * Forwards to SFML; the pointer comes in pixels relative to the window, not the desktop.
 */
#include "base/InputSource.h"

#include <SFML/Window/Mouse.hpp>
#include <SFML/Window/Window.hpp>

bool WindowInput::pollEvent(sf::Event& event) { return window.pollEvent(event); }

sf::Vector2i WindowInput::mousePosition() { return sf::Mouse::getPosition(window); }
