#include "screens/ScreenInput.h"

#include "game/Game.h"
#include "base/LayoutScale.h"

namespace {

bool isCloseRequest(const sf::Event& event)
{
    switch (event.type) {
    case sf::Event::Closed: return true;
    case sf::Event::KeyPressed: return event.key.code == sf::Keyboard::Escape;
    case sf::Event::MouseButtonPressed:
        // The close cross is 32 x 32, but the corner that answers is 64 wide
        // and reaches down to y = 32 inclusive; raw pixels on every screen.
        return static_cast<float>(event.mouseButton.x) >= layout().W - 64.0f && event.mouseButton.y <= 32;
    default: return false;
    }
}

// The events some screen acts on. Every screen reads the pointer from
// mousePos, so motion, releases, focus, resizes and the like change nothing;
// taking them one per pass would let a fast mouse queue seconds of motion in
// front of the next click or key.
bool isActedOn(const sf::Event& event)
{
    switch (event.type) {
    case sf::Event::Closed:
    case sf::Event::KeyPressed:
    case sf::Event::TextEntered:
    case sf::Event::MouseButtonPressed:
    case sf::Event::MouseWheelScrolled: return true;
    default: return false;
    }
}

// Passes over what no screen acts on and takes the first event that matters,
// so still at most one such event per pass. Passed-over events leave the
// taken one untouched, as a pass without events does.
bool pollActedOnEvent(InputSource& input, sf::Event& taken)
{
    sf::Event event{};
    while (input.pollEvent(event)) {
        if (isActedOn(event)) {
            taken = event;
            return true;
        }
    }
    return false;
}

} // namespace

void eventPrologue(Game& game)
{
    game.eventPending = pollActedOnEvent(*game.input, game.event);
    if (game.eventPending && isCloseRequest(game.event))
        game.close();
    game.mousePos = game.input->mousePosition();
}

bool mousePressPending(const Game& game)
{
    return game.eventPending && game.event.type == sf::Event::MouseButtonPressed;
}

bool buttonFires(Game& game, Button& button)
{
    if (!button.hitTest(game.mousePos) || !mousePressPending(game))
        return false;
    game.soundBank.playEffect(Effect::Click);
    return true;
}
