#include "screens/EditorNameField.h"

#include "game/Game.h"
#include "screens/ScreenInput.h"
#include "base/TextCodec.h"
#include "screens/EditorCommands.h"
#include "screens/NameField.h"

#include <cstring>

namespace {

// Characters that cannot stand in a file name on the systems the game runs
// on, and the space.
bool isRefusedInName(char byte) { return byte != '\0' && std::strchr(" \"*/:<>?\\|", byte) != nullptr; }

// Enter saves under the typed name, or under the level's own name when the
// field is empty or shows a hint; the three-character minimum of "Speichern"
// does not apply.
void saveOnEnter(Game& game)
{
    game.soundBank.playEffect(Effect::Click);
    const std::string text = typedLevelName(game);
    if (!answerOverwriteQuestion(game))
        saveEditedLevel(game, text.empty() ? game.levelName : text);
    endNameInput(game, game.editorNameField);
}

// A hint or question in the field gives way to what is typed: a character
// starts a new name and backspace empties the field, so no part of a hint
// ever becomes part of a name.
void clearShownHint(Game& game)
{
    if (typedLevelName(game).empty())
        game.editorNameField.setLabel("");
}

void typeIntoEditorField(Game& game)
{
    const TypedCharacter typed = readTypedCharacter(game.event.text.unicode);
    switch (typed.kind) {
    case TypedCharacter::Backspace:
        clearShownHint(game);
        eraseLastCharacter(game.editorNameField);
        break;
    case TypedCharacter::Enter: saveOnEnter(game); break;
    case TypedCharacter::Append:
        if (!isRefusedInName(typed.byte)) {
            clearShownHint(game);
            appendCharacter(game.editorNameField, typed.byte);
        }
        break;
    case TypedCharacter::Ignore: break;
    }
}

} // namespace

void handleEditorNameField(Game& game)
{
    if (mousePressPending(game))
        game.inputFocus = game.editorNameField.hitTestField(game.mousePos);
    if (game.inputFocus && game.eventPending && game.event.type == sf::Event::TextEntered)
        typeIntoEditorField(game);
}
