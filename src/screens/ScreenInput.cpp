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

bool isAltEnter(const sf::Event& event)
{
    return event.type == sf::Event::KeyPressed && event.key.code == sf::Keyboard::Enter && event.key.alt;
}

// F11 or Alt+Enter switches between window and full screen on every screen.
bool isDisplaySwitch(const sf::Event& event)
{
    return isAltEnter(event) || (event.type == sf::Event::KeyPressed && event.key.code == sf::Keyboard::F11);
}

// The Enter character that the key of an Alt+Enter types right after it.
bool isEnterEcho(const Game& game, const sf::Event& event)
{
    return game.enterEchoPending && event.type == sf::Event::TextEntered && event.text.unicode == '\r';
}

// Passes over what no screen acts on and takes the first event that matters,
// so still at most one such event per pass. Passed-over events leave the
// taken one untouched, as a pass without events does. A new window size is
// noted on the way; the last one counts.
bool pollActedOnEvent(Game& game, sf::Event& taken)
{
    sf::Event event{};
    while (game.input->pollEvent(event)) {
        if (event.type == sf::Event::Resized)
            game.windowResizedTo = sf::Vector2u(event.size.width, event.size.height);
        if (!isActedOn(event) || isEnterEcho(game, event))
            continue;
        game.enterEchoPending = isAltEnter(event);
        taken = event;
        return true;
    }
    return false;
}

} // namespace

void eventPrologue(Game& game)
{
    game.eventPending = pollActedOnEvent(game, game.event);
    if (game.eventPending && isCloseRequest(game.event))
        game.close();
    // The switch is the pass's one event, and no screen sees it.
    if (game.eventPending && isDisplaySwitch(game.event)) {
        game.displaySwitchRequested = true;
        game.eventPending = false;
    }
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
