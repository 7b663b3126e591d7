#pragma once

#include <SFML/System/String.hpp>
#include <string>

// Texts are kept as Windows-1252 bytes ("Ger\xE4usche") and converted to the
// library's display string only where they are shown. This is the one place
// that knows the code page.
sf::String toDisplayString(const std::string& windows1252);
std::string toWindows1252(const sf::String& text);

// What a character typed into a name field does. Only the codes 8 and 13
// erase and confirm; other control characters do nothing, and a character
// beyond U+00FF is stored as its Windows-1252 byte or not at all, so that its
// low byte can never act as a backspace or an Enter.
struct TypedCharacter {
    enum Kind { Backspace, Enter, Append, Ignore };
    Kind kind;
    char byte;  // the byte to append, for Append
};

TypedCharacter readTypedCharacter(sf::Uint32 unicode);
