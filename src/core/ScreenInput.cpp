#include "core/ScreenInput.h"

#include "core/Game.h"
#include "core/LayoutScale.h"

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

} // namespace

void eventPrologue(Game& game)
{
    game.eventPending = game.input->pollEvent(game.event);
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
