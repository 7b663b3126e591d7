#include "play/PlayScreen.h"

#include "core/Game.h"
#include "core/ScreenInput.h"
#include "play/Heights.h"
#include "play/Items.h"
#include "play/PlayerMarker.h"
#include "play/StepRequest.h"
#include "play/UndoHistory.h"
#include "ui/FieldPointer.h"
#include "ui/ProgressDisplay.h"
#include "ui/ScreenLayout.h"
#include "world/HexDirection.h"

#include <optional>

namespace {

struct KeyDirection {
    sf::Keyboard::Key key;
    int direction;
};

// A hexagon around S on a German keyboard, where Y sits bottom left.
constexpr KeyDirection keyDirections[] = {
    {sf::Keyboard::A, Left},    {sf::Keyboard::D, Right},    {sf::Keyboard::W, UpLeft},
    {sf::Keyboard::E, UpRight}, {sf::Keyboard::Y, DownLeft}, {sf::Keyboard::X, DownRight},
};

Cell playerCell(const Game& game) { return {game.playerCol, game.playerRow}; }

// Any other key targets the player's own cell, which asks for nothing.
Cell keyTarget(const Game& game, sf::Keyboard::Key key)
{
    for (const KeyDirection& entry : keyDirections)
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

bool isUndoKey(const sf::Event& event)
{
    return event.type == sf::Event::KeyPressed &&
           (event.key.code == sf::Keyboard::Z || event.key.code == sf::Keyboard::BackSpace);
}

enum class AfterRequest { ServeButtons, EndStep };

// The rules' part of a request, after the figure has turned.
AfterRequest applyRequest(Game& game, Cell target, int direction)
{
    if (game.tileAt(target.col, target.row).raised && !standsHigh(game))
        return AfterRequest::ServeButtons;
    if (enemyStandsOn(game.enemies, target.col, target.row) && !game.items[Sword])
        return AfterRequest::EndStep;
    if (isRightPress(game.event)) {
        placeItem(game, target);
        return AfterRequest::EndStep;
    }
    requestStep(game, target, direction);
    return AfterRequest::ServeButtons;
}

// A request is an action when it changed more than the figure's facing: only
// then is the state before it kept, facing included, to be taken back.
AfterRequest applyAsAction(Game& game, Cell target, int direction)
{
    UndoHistory& history = *game.undoHistory;
    std::string before = history.stateOf(game);
    // The figure looks where it was asked to go, even if it cannot.
    turnFigure(game, direction);
    const std::string turned = history.stateOf(game);
    const AfterRequest after = applyRequest(game, target, direction);
    if (history.stateOf(game) != turned)
        history.record(std::move(before));
    if (game.screen == Result)
        showLevelEnd(game, history.actionCount());
    return after;
}

AfterRequest handleRequest(Game& game, const MousePick& pick)
{
    if (!game.eventPending)
        return AfterRequest::ServeButtons;
    if (isUndoKey(game.event)) {
        game.undoHistory->undo(game);
        return AfterRequest::ServeButtons;
    }
    const std::optional<Cell> target = requestTarget(game, pick);
    if (!target)
        return AfterRequest::ServeButtons;
    const int direction = directionTowards(playerCell(game), *target);
    if (direction == 0)
        return AfterRequest::ServeButtons;
    return applyAsAction(game, *target, direction);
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
    if (buttonFires(game, game.buttons[UndoButton]))
        game.undoHistory->undo(game);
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
