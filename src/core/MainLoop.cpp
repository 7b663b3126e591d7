/*
 * Runs the game until its window is closed: each pass hands control to the handler of the current
 * screen and then draws a frame. The prologue takes at most one event and the pointer position,
 * and the button tests read what it stored, so it has to run before them. A handler changes
 * screens by setting the screen field, which the frame of the same pass already shows.
 */
#include "core/MainLoop.h"

#include "core/FrameRenderer.h"
#include "core/Game.h"
#include "core/LayoutScale.h"
#include "editor/EditorScreen.h"
#include "levels/LevelLoader.h"
#include "play/PlayScreen.h"
#include "ui/MainMenu.h"

namespace {

bool isCloseRequest(const sf::Event& event)
{
    switch (event.type) {
    case sf::Event::Closed: return true;
    case sf::Event::KeyPressed: return event.key.code == sf::Keyboard::Escape;
    // Any mouse button counts; at a width of 1920 the corner starts at x = 1856.
    case sf::Event::MouseButtonPressed:
        // The close cross is 32 x 32, but the corner that answers is 64 wide
        // and reaches down to y = 32 inclusive; raw pixels on every screen.
        return static_cast<float>(event.mouseButton.x) >= layout().W - 64.0f && event.mouseButton.y <= 32;
    default: return false;
    }
}

// False means the screen has no handler here, and runPass then draws nothing.
bool runScreenStep(Game& game)
{
    switch (game.screen) {
    case Play: handlePlayScreen(game); return true;
    case Editor: handleEditorScreen(game); return true;
    case MainMenu: handleMainMenu(game); return true;
    case Result: handleResultScreen(game); return true;
    default: return false;
    }
}

} // namespace

void eventPrologue(Game& game)
{
    // With no event waiting, game.event still holds the previous one, so eventPending has to be
    // checked before reading it.
    game.eventPending = game.input->pollEvent(game.event);
    // The rest of the pass still runs after closing; runMainLoop notices at its next check.
    if (game.eventPending && isCloseRequest(game.event))
        game.window->close();
    game.mousePos = game.input->mousePosition();
}

bool mousePressPending(const Game& game)
{
    return game.eventPending && game.event.type == sf::Event::MouseButtonPressed;
}

bool buttonFires(Game& game, Button& button)
{
    // The hit test stands first, so it runs on every call, with or without a press.
    if (!button.hitTest(game.mousePos) || !mousePressPending(game))
        return false;
    game.soundBank.playEffect(Effect::Click);
    return true;
}

void handleResultScreen(Game& game)
{
    eventPrologue(game);
    if (buttonFires(game, game.buttons[ResultMenuButton])) {
        game.screen = MainMenu;
        loadLevel(game, game.levelName, true);
    }
    if (buttonFires(game, game.buttons[ResultRestartButton])) {
        game.screen = Play;
        loadLevel(game, game.levelName, true);
    }
}

void runPass(Game& game)
{
    if (runScreenStep(game))
        renderFrame(game);
}

void runMainLoop(Game& game)
{
    while (game.window->isOpen())
        runPass(game);
}
