#pragma once

#include "core/InputSource.h"

#include <deque>
#include <optional>

// A script of passes for the event prologue: each step is the pointer
// position of one pass and, optionally, the one event that pass takes.
class ScriptedInput : public InputSource {
public:
    struct Step {
        std::optional<sf::Event> event;
        sf::Vector2i mouse;
    };

    bool pollEvent(sf::Event& event) override;
    sf::Vector2i mousePosition() override { return mouse; }

    void push(Step step) { steps.push_back(step); }
    bool empty() const { return steps.empty(); }

    sf::Vector2i mouse;

private:
    std::deque<Step> steps;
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
