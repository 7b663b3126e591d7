#pragma once

#include <SFML/System/String.hpp>
#include <string>

// Texts are kept as Windows-1252 bytes ("Ger\xE4usche") and converted to the
// library's display string only where they are shown. This is the one place
// that knows the code page.
sf::String toDisplayString(const std::string& windows1252);
std::string toWindows1252(const sf::String& text);

// The byte a typed character is stored as: the low 8 bits of its code point.
inline char typedByte(sf::Uint32 unicode) { return static_cast<char>(unicode & 0xFFu); }
