/*
 * Edits work on the field's own label, which is the only store of the typed text. typeIntoField
 * settles the focus first and then handles at most one typed character per call.
 */
#include "screens/NameField.h"

#include "base/TextCodec.h"
#include "game/Game.h"
#include "screens/ScreenInput.h"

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
    // Checked before appending, so 44 characters still grow to 45 and 45 stay as they are.
    if (text.size() < maxNameLength)
        field.setLabel(text + byte);
}

void endNameInput(Game& game, Button& field)
{
    game.ui.inputFocus = false;
    field.shape.setFillColor(buttonColours::fieldFill);
}

bool typeIntoField(Game& game, Button& field, bool (*accepts)(char byte), void (*beforeEdit)(Game& game))
{
    Interface& ui = game.ui;
    if (mousePressPending(game))
        ui.inputFocus = field.hitTestField(ui.mousePos);
    if (!ui.inputFocus || !ui.eventPending || ui.event.type != sf::Event::TextEntered)
        return false;
    const TypedCharacter typed = readTypedCharacter(ui.event.text.unicode);
    switch (typed.kind) {
    case TypedCharacter::Backspace:
        if (beforeEdit)
            beforeEdit(game);
        eraseLastCharacter(field);
        break;
    // Text and focus stay untouched, so the caller can still read the name and calls endNameInput
    // itself if typing is over.
    case TypedCharacter::Enter: return true;
    case TypedCharacter::Append:
        // A refused character leaves before beforeEdit runs, so it changes nothing in the field.
        if (!accepts(typed.byte))
            break;
        if (beforeEdit)
            beforeEdit(game);
        appendCharacter(field, typed.byte);
        break;
    case TypedCharacter::Ignore: break;
    }
    return false;
}
