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
