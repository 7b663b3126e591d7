#include "screens/PlayScreen.h"

#include "game/Game.h"
#include "screens/ScreenInput.h"
#include "play/PlayActions.h"
#include "play/PlayerMarker.h"
#include "play/UndoHistory.h"
#include "screens/FieldPointer.h"
#include "screens/PointedNames.h"
#include "screens/ProgressDisplay.h"
#include "screens/ResultScreen.h"
#include "screens/ScreenLayout.h"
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

// The outer ring is never a target. Keys are clamped into the field, which
// can turn them into another direction or into the player's own cell; a
// press asks for the cell it picked or for nothing.
std::optional<Cell> requestTarget(const Game& game, const MousePick& pick)
{
    switch (game.event.type) {
    case sf::Event::MouseButtonPressed:
        if (!pick.hasCell)
            return std::nullopt;
        return pressTarget(pick.cell);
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

// A request that changed nothing but the figure's facing, and did not end
// the level, was refused: the figure leans toward the cell and a bump
// sounds. Neither is part of the play state.
void showRefusal(Game& game, int direction)
{
    game.figureNudge.start(playerCell(game), direction);
    game.soundBank.playEffect(Effect::Bump);
}

// A request is an action when it changed more than the figure's facing, or
// when it ended the level: a win leaves the field as it was, yet it is the
// last action of the solution, as the level tool counts. Only actions keep
// the state before them, facing included, to be taken back.
AfterRequest applyAsAction(Game& game, Cell target, int direction, RequestKind kind)
{
    UndoHistory& history = *game.undoHistory;
    std::string before = history.stateOf(game);
    // The figure looks where it was asked to go, even if it cannot.
    turnFigure(game, direction);
    const std::string turned = history.stateOf(game);
    const AfterRequest after =
        applyRequest(game, target, direction, kind) ? AfterRequest::EndStep : AfterRequest::ServeButtons;
    if (game.screen == Result || history.stateOf(game) != turned)
        history.record(std::move(before));
    else
        showRefusal(game, direction);
    if (game.screen == Result) {
        showLevelEnd(game, history.actionCount());
        offerResultButtons(game);
    }
    return after;
}

AfterRequest handleRequest(Game& game, const MousePick& pick)
{
    if (!game.eventPending)
        return AfterRequest::ServeButtons;
    const std::optional<Cell> target = requestTarget(game, pick);
    if (!target)
        return AfterRequest::ServeButtons;
    const int direction = directionTowards(playerCell(game), *target);
    if (direction == 0)
        return AfterRequest::ServeButtons;
    const RequestKind kind = isRightPress(game.event) ? RequestKind::Placement : RequestKind::Step;
    return applyAsAction(game, *target, direction, kind);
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
    game.figureNudge.advance();
    // Outside the field neither presses nor movement keys make requests; the
    // buttons then see the raw pointer, inside it the shifted one. Taking
    // back works wherever the pointer is, so that it follows a click on a
    // button at once.
    const MousePick pick = pointAtField(game);
    AfterRequest after = AfterRequest::ServeButtons;
    if (game.eventPending && isUndoKey(game.event))
        game.undoHistory->undo(game);
    else if (pick.inField)
        after = handleRequest(game, pick);
    showPointedCellName(game, pick);
    if (after == AfterRequest::ServeButtons)
        serveButtons(game);
}
