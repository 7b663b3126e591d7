#include "screens/NameField.h"

#include "game/Game.h"

void eraseLastCharacter(Button& field)
{
    std::string text = field.labelText();
    if (text.empty())
        return;
    text.pop_back();
    field.setLabel(text);
}

void appendCharacter(Button& field, char byte)
{
    const std::string text = field.labelText();
    if (text.size() < maxNameLength)
        field.setLabel(text + byte);
}

void endNameInput(Game& game, Button& field)
{
    game.inputFocus = false;
    field.shape.setFillColor(buttonColours::fieldFill);
}
