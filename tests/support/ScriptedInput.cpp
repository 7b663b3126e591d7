/*
 * Feeds scripted events and pointer positions to code that polls events and then reads the
 * pointer. The first call of either kind after a pass has ended takes the next step from the
 * script; reading the pointer ends the pass. With two events in a step, polling gives true, true,
 * false; if only one is polled, the other comes first in the next pass.
 */
#include "support/ScriptedInput.h"

bool ScriptedInput::pollEvent(sf::Event& event)
{
    if (!passBegun)
        beginPass();
    if (queue.empty())
        return false;
    event = queue.front();
    queue.pop_front();
    return true;
}

sf::Vector2i ScriptedInput::mousePosition()
{
    if (!passBegun)
        beginPass();
    passBegun = false;
    return mouse;
}

void ScriptedInput::push(Step step)
{
    // A step without an event still counts as one, so a pass can move the pointer alone.
    pushTogether(step.event ? std::vector<sf::Event>{*step.event} : std::vector<sf::Event>{}, step.mouse);
}

void ScriptedInput::pushTogether(std::vector<sf::Event> events, sf::Vector2i at)
{
    steps.push_back({std::move(events), at});
}

void ScriptedInput::beginPass()
{
    passBegun = true;
    // With the script used up, the pointer stays where it was and leftover events are still handed
    // out.
    if (steps.empty())
        return;
    Arrival& arrival = steps.front();
    queue.insert(queue.end(), arrival.events.begin(), arrival.events.end());
    mouse = arrival.mouse;
    // Done last, since arrival refers to the element removed here.
    steps.pop_front();
}

namespace scripted {

namespace {
sf::Event mouseButtonEvent(sf::Event::EventType type, int x, int y, sf::Mouse::Button button)
{
    sf::Event event{};
    event.type = type;
    event.mouseButton.button = button;
    event.mouseButton.x = x;
    event.mouseButton.y = y;
    return event;
}
} // namespace

sf::Event mousePress(int x, int y, sf::Mouse::Button button)
{
    return mouseButtonEvent(sf::Event::MouseButtonPressed, x, y, button);
}

sf::Event mouseRelease(int x, int y, sf::Mouse::Button button)
{
    return mouseButtonEvent(sf::Event::MouseButtonReleased, x, y, button);
}

sf::Event mouseMove(int x, int y)
{
    sf::Event event{};
    event.type = sf::Event::MouseMoved;
    event.mouseMove.x = x;
    event.mouseMove.y = y;
    return event;
}

sf::Event keyPress(sf::Keyboard::Key key)
{
    // Zeroed first, so Alt, Control, Shift and System count as not held.
    sf::Event event{};
    event.type = sf::Event::KeyPressed;
    event.key.code = key;
    return event;
}

sf::Event textEntered(sf::Uint32 unicode)
{
    sf::Event event{};
    event.type = sf::Event::TextEntered;
    event.text.unicode = unicode;
    return event;
}

sf::Event wheel(float delta)
{
    sf::Event event{};
    event.type = sf::Event::MouseWheelScrolled;
    event.mouseWheelScroll.wheel = sf::Mouse::VerticalWheel;
    event.mouseWheelScroll.delta = delta;
    return event;
}

sf::Event closed()
{
    sf::Event event{};
    event.type = sf::Event::Closed;
    return event;
}

} // namespace scripted
