#pragma once

#include "world/Grid.h"
#include "world/HexDirection.h"

#include <optional>

struct World;
struct Machinery;
class RuleOutput;

// The letters of a written sequence of actions: the six movement keys, a
// hexagon around S on a German keyboard, where Y sits bottom left; lowercase
// for the key, uppercase for a right press on the same neighbour.
struct ActionLetter {
    char letter;
    int direction;
};

constexpr ActionLetter actionLetters[] = {
    {'w', UpLeft}, {'e', UpRight}, {'d', Right}, {'x', DownRight}, {'y', DownLeft}, {'a', Left},
};

constexpr bool inDirectionOrder()
{
    for (int i = 0; i < 6; ++i)
        if (actionLetters[i].direction != i + 1)
            return false;
    return true;
}
static_assert(inDirectionOrder(), "actionLetters[d - 1] is the letter of HexDirection d");

// A key press (or a left or middle press) steps or acts; a right press places
// the held plank or trap.
enum class RequestKind { Step, Placement };

// One thing the player does toward a neighbour of the player's cell.
struct PlayAction {
    int direction;
    RequestKind kind;
};

// w e d x y a and their capitals; any other letter is no action.
std::optional<PlayAction> actionOfLetter(char letter);
char letterOf(PlayAction action);

// A press on a cell asks for that cell, but for nothing on the outer ring:
// unlike a key it is not clamped into the field, where it would become a
// step toward another neighbour.
std::optional<Cell> pressTarget(Cell picked);

// The figure looks toward the direction: left for the three directions on
// the left (up-left, down-left, left), right for the others.
void turnFigure(World& world, int direction);

// The play screen's answer to a request toward `target`, a cell already
// clamped to the inner field: the figure turns toward it, then the request
// is applied. Returns whether the screen step ends here, without serving the
// buttons.
bool requestToward(World& world, RuleOutput& out, Cell target, RequestKind kind, const Machinery& machinery);

// The rules' part of a request toward `target`, the player's neighbour in
// `direction`, once the figure has turned: the height and enemy rules filter
// it, then the step or placement rules take it. Returns as requestToward.
bool applyRequest(World& world, RuleOutput& out, Cell target, int direction, RequestKind kind,
                  const Machinery& machinery);

// The action as its key or press would do it on the play screen, followed by
// the field mechanics of the pass after that step, which settle plates,
// gates and lifts. A key's target is clamped to the inner field, so near the
// border it can be the player's own cell or another neighbour; a right press
// on the outer ring asks for nothing.
void playAction(World& world, RuleOutput& out, PlayAction action);
// The same with the level's machinery already found (see findMachinery).
void playAction(World& world, RuleOutput& out, PlayAction action, const Machinery& machinery);
