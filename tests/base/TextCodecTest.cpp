/*
 * Checks the conversion between Windows-1252 bytes, one for each letter, and the Unicode strings
 * that SFML shows. toDisplayString widens the bytes, and toWindows1252 narrows them again with a
 * question mark for a character that has no byte. readTypedCharacter sorts a typed code point into
 * backspace, Enter, a byte to append or nothing.
 */
#include "base/TextCodec.h"

#include <gtest/gtest.h>

namespace {

TEST(TextCodec, UmlautsAreSingleBytesThatShowAsTheirLetters)
{
    const sf::String shown = toDisplayString("Ger\xE4usche \xF6\xFC\xDF \xC4");
    // Fifteen bytes must give 15 characters: the first word fills 0 to 8 and the blank is 9, so
    // the next umlaut stands at 10.
    EXPECT_EQ(shown.getSize(), 15u);
    EXPECT_EQ(shown[3], 0x00E4u);
    EXPECT_EQ(shown[10], 0x00F6u);
    EXPECT_EQ(shown[11], 0x00FCu);
    EXPECT_EQ(shown[12], 0x00DFu);
    EXPECT_EQ(shown[14], 0x00C4u);
}

TEST(TextCodec, TheWindowsBlockMapsToItsOwnCharacters)
{
    // From 0x80 to 0x9F the code page departs from Latin-1, so simply widening the byte would give
    // a control character.
    EXPECT_EQ(toDisplayString("\x80")[0], 0x20ACu);  // euro sign
    EXPECT_EQ(toDisplayString("\x9F")[0], 0x0178u);
    EXPECT_EQ(toWindows1252(sf::String(sf::Uint32(0x20AC))), "\x80");
}

TEST(TextCodec, EveryByteSurvivesTheRoundTrip)
{
    std::string all;
    // The 255 values include the five to which Windows-1252 assigns no character; they too have to
    // come back unchanged.
    for (int byte = 1; byte < 256; ++byte)
        all.push_back(static_cast<char>(byte));
    EXPECT_EQ(toWindows1252(toDisplayString(all)), all);
}

TEST(TextCodec, CharactersOutsideTheCodePageBecomeQuestionMarks)
{
    EXPECT_EQ(toWindows1252(sf::String(sf::Uint32(0x4E2D))), "?");
}

TEST(TextCodec, TypedCharactersEraseConfirmAppendTheirByteOrDoNothing)
{
    struct Case {
        sf::Uint32 unicode;
        TypedCharacter::Kind kind;
        // Stays 0 for every kind but Append.
        char byte;
    };
    // The value is a code point and not a byte: 0x20AC appends byte 0x80, but 0x80 itself is
    // ignored. It has to be compared whole, before any narrowing, because 0x108 & 0xFF is 8 and
    // would erase a letter.
    const Case cases[] = {
        {8, TypedCharacter::Backspace, 0},
        {13, TypedCharacter::Enter, 0},
        {'a', TypedCharacter::Append, 'a'},
        {' ', TypedCharacter::Append, ' '},
        {'~', TypedCharacter::Append, '~'},
        {0xE4, TypedCharacter::Append, '\xE4'},     // a with umlaut
        {0xA0, TypedCharacter::Append, '\xA0'},     // no-break space
        {0xFF, TypedCharacter::Append, '\xFF'},
        {0x20AC, TypedCharacter::Append, '\x80'},   // euro sign
        {0x2019, TypedCharacter::Append, '\x92'},   // right single quotation mark
        {0x0178, TypedCharacter::Append, '\x9F'},
        {0, TypedCharacter::Ignore, 0},
        {9, TypedCharacter::Ignore, 0},             // tab
        {10, TypedCharacter::Ignore, 0},            // line feed
        {27, TypedCharacter::Ignore, 0},            // escape
        {31, TypedCharacter::Ignore, 0},
        {0x7F, TypedCharacter::Ignore, 0},          // delete
        {0x80, TypedCharacter::Ignore, 0},          // C1 controls are no euro sign
        {0x81, TypedCharacter::Ignore, 0},
        {0x9F, TypedCharacter::Ignore, 0},
        {0x108, TypedCharacter::Ignore, 0},         // low byte 8: no backspace
        {0x10D, TypedCharacter::Ignore, 0},         // low byte 13: no Enter
        {0x4E2D, TypedCharacter::Ignore, 0},
        {0x1F600, TypedCharacter::Ignore, 0},
    };
    for (const Case& c : cases) {
        const TypedCharacter typed = readTypedCharacter(c.unicode);
        EXPECT_EQ(typed.kind, c.kind) << std::hex << c.unicode;
        EXPECT_EQ(typed.byte, c.byte) << std::hex << c.unicode;
    }
}

} // namespace
