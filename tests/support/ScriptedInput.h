#pragma once

#include "base/InputSource.h"

#include <deque>
#include <optional>
#include <vector>

// A script of passes for the event prologue. Each step is what arrives before
// one pass: the pointer position of that pass and the events that join the
// queue meanwhile. Events a pass leaves in the queue wait for the next passes,
// as the window's do. A pass ends when the prologue reads the pointer.
class ScriptedInput : public InputSource {
public:
    struct Step {
        std::optional<sf::Event> event;
        sf::Vector2i mouse;
    };

    bool pollEvent(sf::Event& event) override;
    sf::Vector2i mousePosition() override;

    // One pass with at most one new event.
    void push(Step step);
    // Several events that all arrive before one pass, as a fast mouse or a
    // busy frame delivers them.
    void pushTogether(std::vector<sf::Event> events, sf::Vector2i mouse);
    bool empty() const { return steps.empty() && queue.empty(); }

    sf::Vector2i mouse;

private:
    struct Arrival {
        std::vector<sf::Event> events;
        sf::Vector2i mouse;
    };

    void beginPass();

    std::deque<Arrival> steps;
    std::deque<sf::Event> queue;
    bool passBegun = false;
};

namespace scripted {
sf::Event mousePress(int x, int y, sf::Mouse::Button button = sf::Mouse::Left);
sf::Event mouseRelease(int x, int y, sf::Mouse::Button button = sf::Mouse::Left);
sf::Event mouseMove(int x, int y);
sf::Event keyPress(sf::Keyboard::Key key);
sf::Event textEntered(sf::Uint32 unicode);
sf::Event wheel(float delta);
sf::Event closed();
} // namespace scripted
