#include "play/PlayScreen.h"

#include "core/Game.h"
#include "core/ScreenInput.h"
#include "play/PlayActions.h"
#include "ui/FieldPointer.h"
#include "ui/ScreenLayout.h"
#include "world/HexDirection.h"

#include <optional>

namespace {

Cell playerCell(const Game& game) { return {game.playerCol, game.playerRow}; }

// Any other key targets the player's own cell, which asks for nothing.
Cell keyTarget(const Game& game, sf::Keyboard::Key key)
{
    for (const MovementKey& entry : movementKeys)
        if (entry.key == key)
            return neighbour(game.playerCol, game.playerRow, entry.direction);
    return playerCell(game);
}

// The outer ring is never a target: clamping can turn a request into another
// direction or into the player's own cell.
std::optional<Cell> requestTarget(const Game& game, const MousePick& pick)
{
    switch (game.event.type) {
    case sf::Event::MouseButtonPressed:
        if (!pick.hasCell)
            return std::nullopt;
        return clampToField(pick.cell);
    case sf::Event::KeyPressed: return clampToField(keyTarget(game, game.event.key.code));
    default: return std::nullopt;
    }
}

bool isRightPress(const sf::Event& event)
{
    return event.type == sf::Event::MouseButtonPressed && event.mouseButton.button == sf::Mouse::Right;
}

enum class AfterRequest { ServeButtons, EndStep };

AfterRequest handleRequest(Game& game, const MousePick& pick)
{
    if (!game.eventPending)
        return AfterRequest::ServeButtons;
    const std::optional<Cell> target = requestTarget(game, pick);
    if (!target)
        return AfterRequest::ServeButtons;
    const RequestKind kind = isRightPress(game.event) ? RequestKind::Placement : RequestKind::Step;
    return requestToward(game, *target, kind) ? AfterRequest::EndStep : AfterRequest::ServeButtons;
}

void serveButtons(Game& game)
{
    if (buttonFires(game, game.buttons[MenuButton])) {
        game.screen = MainMenu;
        // The field is fresh when it is played next.
        openLevel(game, game.levelName, true);
    }
    if (buttonFires(game, game.buttons[RestartButton]))
        openLevel(game, game.levelName, true);
}

} // namespace

void handlePlayScreen(Game& game)
{
    eventPrologue(game);
    // Outside the field neither presses nor keys make requests; the buttons
    // then see the raw pointer, inside it the shifted one.
    const MousePick pick = pointAtField(game);
    if (pick.inField) {
        if (handleRequest(game, pick) == AfterRequest::EndStep)
            return;
    }
    serveButtons(game);
}
