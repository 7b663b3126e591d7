#pragma once

#include <SFML/Window/Event.hpp>
#include <SFML/System/Vector2.hpp>

namespace sf {
class Window;
}

// Where the event prologue takes its one event and the pointer from. The game
// reads the window; tests feed a script through the same door.
class InputSource {
public:
    virtual ~InputSource() = default;
    virtual bool pollEvent(sf::Event& event) = 0;
    virtual sf::Vector2i mousePosition() = 0;
};

class WindowInput : public InputSource {
public:
    explicit WindowInput(sf::Window& window) : window(window) {}
    bool pollEvent(sf::Event& event) override;
    sf::Vector2i mousePosition() override;

private:
    sf::Window& window;
};

// For a Game without a window: no events, the pointer at the corner.
class NoInput : public InputSource {
public:
    bool pollEvent(sf::Event&) override { return false; }
    sf::Vector2i mousePosition() override { return {}; }
};
