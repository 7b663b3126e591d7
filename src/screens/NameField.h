#pragma once

#include <cstddef>

struct Game;
class Button;

// The editing shared by the two level-name fields of the menu and the editor.
constexpr std::size_t maxNameLength = 45;

// Removes the last character, if there is one.
void eraseLastCharacter(Button& field);

// Appends the byte unless the field holds maxNameLength characters already.
void appendCharacter(Button& field, char byte);

// The field gives the keyboard back and shows its normal colour.
void endNameInput(Game& game, Button& field);

// One pass of a name field: a mouse press gives it the keyboard when it hits
// the field and takes the keyboard away elsewhere; while it has the
// keyboard, a typed Backspace erases and a typed character the field
// accepts is appended, each after beforeEdit (when given) had its say.
// Returns whether Enter was typed into it, which the caller answers.
bool typeIntoField(Game& game, Button& field, bool (*accepts)(char byte), void (*beforeEdit)(Game& game) = nullptr);
