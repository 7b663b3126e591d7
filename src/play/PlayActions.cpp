#include "play/PlayActions.h"

#include "game/Game.h"
#include "play/FieldMechanics.h"
#include "play/Heights.h"
#include "play/Items.h"
#include "play/PlayerMarker.h"
#include "play/StepRequest.h"

#include <cctype>

std::optional<PlayAction> actionOfLetter(char letter)
{
    const bool upper = std::isupper(static_cast<unsigned char>(letter)) != 0;
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    for (const MovementKey& key : movementKeys)
        if (key.letter == lower)
            return PlayAction{key.direction, upper ? RequestKind::Placement : RequestKind::Step};
    return std::nullopt;
}

char letterOf(PlayAction action)
{
    const char letter = movementKeys[action.direction - 1].letter;
    return action.kind == RequestKind::Placement ? static_cast<char>(std::toupper(static_cast<unsigned char>(letter)))
                                                 : letter;
}

std::optional<Cell> pressTarget(Cell picked)
{
    if (isBorder(picked.col, picked.row))
        return std::nullopt;
    return picked;
}

bool requestToward(Game& game, Cell target, RequestKind kind)
{
    const int direction = directionTowards({game.playerCol, game.playerRow}, target);
    if (direction == 0)
        return false;
    // The figure looks where it was asked to go, even if it cannot.
    turnFigure(game, direction);
    return applyRequest(game, target, direction, kind);
}

bool applyRequest(Game& game, Cell target, int direction, RequestKind kind)
{
    if (game.tileAt(target.col, target.row).raised && !standsHigh(game))
        return false;
    if (enemyStandsOn(game.enemies, target.col, target.row) && !game.items[Sword])
        return true;
    if (kind == RequestKind::Placement) {
        placeItem(game, target);
        return true;
    }
    requestStep(game, target, direction);
    return false;
}

namespace {

std::optional<Cell> actionTarget(const Game& game, PlayAction action)
{
    const Cell aim = neighbour(game.playerCol, game.playerRow, action.direction);
    if (action.kind == RequestKind::Placement)
        return pressTarget(aim);
    return clampToField(aim);
}

} // namespace

void playAction(Game& game, PlayAction action)
{
    if (const std::optional<Cell> target = actionTarget(game, action))
        requestToward(game, *target, action.kind);
    // Later frames only move the glides on: the plates see the same field, so
    // gates and lifts stay as this one leaves them.
    updateFieldMechanics(game);
}
