#include "screens/PlayScreen.h"

#include "game/Game.h"
#include "game/LevelInPlay.h"
#include "play/FieldMechanics.h"
#include "play/PlayActions.h"
#include "screens/Captions.h"
#include "screens/FieldPointer.h"
#include "screens/MovementKeys.h"
#include "screens/PlayTopBar.h"
#include "screens/PointedNames.h"
#include "screens/ResultScreen.h"
#include "screens/ScreenInput.h"
#include "screens/ScreenLayout.h"
#include "screens/TestPlay.h"
#include "world/HexDirection.h"

#include <optional>

namespace {

// Any other key targets the player's own cell, which asks for nothing.
Cell keyTarget(const World& world, sf::Keyboard::Key key)
{
    for (int direction = UpLeft; direction <= Left; ++direction)
        if (movementKey(direction) == key)
            return neighbour(world.playerCol, world.playerRow, direction);
    return world.playerCell();
}

// The outer ring is never a target. Keys are clamped into the field, which
// can turn them into another direction or into the player's own cell; a
// press asks for the cell it picked or for nothing.
std::optional<Cell> requestTarget(const Game& game, const MousePick& pick)
{
    switch (game.ui.event.type) {
    case sf::Event::MouseButtonPressed:
        if (!pick.hasCell)
            return std::nullopt;
        return pressTarget(pick.cell);
    case sf::Event::KeyPressed: return clampToField(keyTarget(game.world, game.ui.event.key.code));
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

// Like the movement keys, only while the pointer is over the field.
bool isHintKey(const sf::Event& event)
{
    return event.type == sf::Event::KeyPressed && event.key.code == sf::Keyboard::H;
}

enum class AfterRequest { ServeButtons, EndStep };

// A test of the editor's field ends in the editor, which tells how; it keeps
// no best, as the field is no saved level.
void endLevel(Game& game, int actions)
{
    if (!testPlayRunning(game))
        showLevelResult(game, actions);
    else if (game.world.state == LevelState::Won)
        endTestPlay(game, testWonCaption(actions));
    else
        endTestPlay(game, testLostCaption(actions));
}

// A request that changed nothing but the figure's facing, and did not end
// the level, was refused: the figure leans toward the cell and a bump
// sounds. Neither is part of the play state.
void showRefusal(Game& game, int direction)
{
    game.view.field.nudge.start(game.world.playerCell(), direction);
    game.assets.soundBank.playEffect(Effect::Bump);
}

// A request is an action when it changed more than the figure's facing, or
// when it ended the level: a win leaves the field as it was, yet it is the
// last action of the solution, as the level tool counts. Only actions keep
// the state before them, facing included, to be taken back.
AfterRequest applyAsAction(Game& game, Cell target, int direction, RequestKind kind)
{
    UndoHistory& history = game.record.undo;
    std::string before = history.stateOf(game.world);
    // The figure looks where it was asked to go, even if it cannot.
    turnFigure(game.world, direction);
    const std::string turned = history.stateOf(game.world);
    const bool endsStep = applyRequest(game.world, game.output, target, direction, kind, findMachinery(game.world));
    const AfterRequest after = endsStep ? AfterRequest::EndStep : AfterRequest::ServeButtons;
    if (game.world.state != LevelState::Playing || history.stateOf(game.world) != turned) {
        history.record(std::move(before));
        game.record.hint.forget();
    } else {
        showRefusal(game, direction);
    }
    if (game.world.state != LevelState::Playing)
        endLevel(game, history.actionCount());
    return after;
}

AfterRequest handleRequest(Game& game, const MousePick& pick)
{
    const Interface& ui = game.ui;
    if (!ui.eventPending)
        return AfterRequest::ServeButtons;
    const std::optional<Cell> target = requestTarget(game, pick);
    if (!target)
        return AfterRequest::ServeButtons;
    const int direction = directionTowards(game.world.playerCell(), *target);
    if (direction == 0)
        return AfterRequest::ServeButtons;
    const RequestKind kind = isRightPress(ui.event) ? RequestKind::Placement : RequestKind::Step;
    return applyAsAction(game, *target, direction, kind);
}

void leavePlay(Game& game)
{
    if (testPlayRunning(game)) {
        endTestPlay(game, "");
        return;
    }
    game.ui.screen = MainMenu;
    // The field is fresh when it is played next.
    openLevel(game, game.levelName, true);
}

void restart(Game& game)
{
    if (testPlayRunning(game))
        restartTestPlay(game);
    else
        openLevel(game, game.levelName, true);
}

void serveButtons(Game& game)
{
    if (buttonFires(game, game.ui.buttons[MenuButton]))
        leavePlay(game);
    if (buttonFires(game, game.ui.buttons[RestartButton]))
        restart(game);
    if (buttonFires(game, game.ui.buttons[UndoButton]))
        undoAction(game);
    if (buttonFires(game, game.ui.buttons[HintButton]))
        game.record.hint.ask(game.world);
}

} // namespace

void handlePlayScreen(Game& game)
{
    eventPrologue(game);
    game.view.field.nudge.advance();
    game.record.hint.collect(game.world);
    // Outside the field neither presses nor movement keys make requests; the
    // buttons then see the raw pointer, inside it the shifted one. Taking
    // back works wherever the pointer is, so that it follows a click on a
    // button at once.
    const MousePick pick = pointAtField(game);
    AfterRequest after = AfterRequest::ServeButtons;
    if (game.ui.eventPending && isUndoKey(game.ui.event))
        undoAction(game);
    else if (pick.inField && game.ui.eventPending && isHintKey(game.ui.event))
        game.record.hint.ask(game.world);
    else if (pick.inField)
        after = handleRequest(game, pick);
    showPointedCellName(game, pick);
    if (after == AfterRequest::ServeButtons)
        serveButtons(game);
    showPlayTopBar(game);
}
