#pragma once

#include "world/Grid.h"
#include "world/HexDirection.h"

#include <SFML/Window/Keyboard.hpp>
#include <optional>

struct Game;

// The six movement keys, a hexagon around S on a German keyboard, where Y
// sits bottom left. The letter names the key in a written sequence of
// actions: lowercase for the key, uppercase for a right press on the same
// neighbour.
struct MovementKey {
    char letter;
    sf::Keyboard::Key key;
    int direction;
};

constexpr MovementKey movementKeys[] = {
    {'w', sf::Keyboard::W, UpLeft},    {'e', sf::Keyboard::E, UpRight}, {'d', sf::Keyboard::D, Right},
    {'x', sf::Keyboard::X, DownRight}, {'y', sf::Keyboard::Y, DownLeft}, {'a', sf::Keyboard::A, Left},
};

constexpr bool inDirectionOrder()
{
    for (int i = 0; i < 6; ++i)
        if (movementKeys[i].direction != i + 1)
            return false;
    return true;
}
static_assert(inDirectionOrder(), "movementKeys[d - 1] is the key of HexDirection d");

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

// The play screen's answer to a request toward `target`, a cell already
// clamped to the inner field: the figure turns toward it, then the request
// is applied. Returns whether the screen step ends here, without serving the
// buttons.
bool requestToward(Game& game, Cell target, RequestKind kind);

// The rules' part of a request toward `target`, the player's neighbour in
// `direction`, once the figure has turned: the height and enemy rules filter
// it, then the step or placement rules take it. Returns as requestToward.
bool applyRequest(Game& game, Cell target, int direction, RequestKind kind);

// The action as its key or press would do it on the play screen, followed by
// the frame drawn after that step, which settles plates, gates and lifts.
// A key's target is clamped to the inner field, so near the border it can be
// the player's own cell or another neighbour; a right press on the outer
// ring asks for nothing.
void playAction(Game& game, PlayAction action);
