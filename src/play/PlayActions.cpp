/*
 * Turns letters into player actions and carries an action out on the world. An action's direction
 * picks a neighbour cell, which is clamped for a step and dropped on the border for a placement.
 * The figure then turns, the height and enemy checks filter the request, and the item or step
 * rules take it. Settling the field closes the action, whatever became of the request.
 */
#include "play/PlayActions.h"

#include "play/FieldMechanics.h"
#include "play/Heights.h"
#include "play/Items.h"
#include "play/StepRequest.h"
#include "world/World.h"

#include <cctype>

std::optional<PlayAction> actionOfLetter(char letter)
{
    // Case is noted before it is lowered: 'W' gives UpLeft as a placement, 'w' as a step. The
    // casts matter because a negative char is undefined for these functions.
    const bool upper = std::isupper(static_cast<unsigned char>(letter)) != 0;
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    for (const ActionLetter& entry : actionLetters)
        if (entry.letter == lower)
            return PlayAction{entry.direction, upper ? RequestKind::Placement : RequestKind::Step};
    return std::nullopt;
}

char letterOf(PlayAction action)
{
    // Needs a direction from 1 to 6; 0 would index before the table.
    const char letter = actionLetters[action.direction - 1].letter;
    return action.kind == RequestKind::Placement ? static_cast<char>(std::toupper(static_cast<unsigned char>(letter)))
                                                 : letter;
}

std::optional<Cell> pressTarget(Cell picked)
{
    if (isBorder(picked.col, picked.row))
        return std::nullopt;
    return picked;
}

void turnFigure(World& world, int direction)
{
    const bool towardLeft = direction == UpLeft || direction == DownLeft || direction == Left;
    world.playerFacing = towardLeft ? Facing::Left : Facing::Right;
}

bool requestToward(World& world, RuleOutput& out, Cell target, RequestKind kind, const Machinery& machinery)
{
    // Worked out afresh from the clamped target, which may lie another way than the key pointed; 0
    // leaves facing and world untouched.
    const int direction = directionTowards(world.playerCell(), target);
    if (direction == 0)
        return false;
    // The figure looks where it was asked to go, even if it cannot.
    turnFigure(world, direction);
    return applyRequest(world, out, target, direction, kind, machinery);
}

bool applyRequest(World& world, RuleOutput& out, Cell target, int direction, RequestKind kind,
                  const Machinery& machinery)
{
    if (world.tileAt(target).raised && !standsHigh(world))
        return false;
    // Comes after the height check, so an enemy on raised ground above a low player yields false,
    // not true.
    if (enemyStandsOn(world.enemies, target.col, target.row) && !world.items[Sword])
        return true;
    if (kind == RequestKind::Placement) {
        placeItem(world, out, target);
        return true;
    }
    requestStep(world, out, target, direction, machinery);
    return false;
}

namespace {

std::optional<Cell> actionTarget(const World& world, PlayAction action)
{
    const Cell aim = neighbour(world.playerCol, world.playerRow, action.direction);
    if (action.kind == RequestKind::Placement)
        return pressTarget(aim);
    return clampToField(aim);
}

} // namespace

void playAction(World& world, RuleOutput& out, PlayAction action)
{
    playAction(world, out, action, findMachinery(world));
}

void playAction(World& world, RuleOutput& out, PlayAction action, const Machinery& machinery)
{
    if (const std::optional<Cell> target = actionTarget(world, action))
        requestToward(world, out, *target, action.kind, machinery);
    // Later passes change nothing more: the plates see the same field, so
    // gates and lifts stay as this one leaves them.
    settleField(world, out, machinery);
}
