#pragma once

#include "game/Game.h"
#include "support/ScriptedInput.h"

#include <optional>
#include <string>

// The level the tour plays: ground, the player at (17, 12) with an axe to
// the right, a box to the left and the goal up-right, a raised box with a
// sphere, a lift, a plate and its gate, a raised patch and two enemies.
std::string tourLevel();

// Takes a game built over the tour's level to one of its four screens, with
// something done there to keep: two actions in play, a brush, a colour and a
// painted cell in the editor, a typed search in the menu, a won level on the
// result screen. Input goes through the script, one pass of the given kind
// per event, the pointer placed by the layout in force.
class ScreenTour {
public:
    using Pass = void (*)(Game&);

    ScreenTour(Game& game, ScriptedInput& input, Pass pass) : game(game), input(input), runOnePass(pass) {}

    void visit(int screen);

    void pass(std::optional<sf::Event> event, sf::Vector2i pointer);
    // A pass with the pointer over a cell of the field.
    void passOver(int col, int row, std::optional<sf::Event> event = std::nullopt);
    void click(const Button& button);
    // Passes without events until everything that glides has arrived.
    void settle();

private:
    void key(sf::Keyboard::Key key);

    Game& game;
    ScriptedInput& input;
    Pass runOnePass;
};

// Enter pressed with Alt held, and the Enter it types after it.
sf::Event altEnter();
