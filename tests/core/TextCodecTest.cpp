/*
 * Checks the conversion between Windows-1252 bytes and SFML strings in both directions, along with
 * typedByte, which cuts a typed code point down to one byte.
 */
#include "core/TextCodec.h"

#include <gtest/gtest.h>

namespace {

TEST(TextCodec, UmlautsAreSingleBytesThatShowAsTheirLetters)
{
    const sf::String shown = toDisplayString("Ger\xE4usche \xF6\xFC\xDF \xC4");
    EXPECT_EQ(shown.getSize(), 15u);
    EXPECT_EQ(shown[3], 0x00E4u);
    EXPECT_EQ(shown[10], 0x00F6u);
    EXPECT_EQ(shown[11], 0x00FCu);
    EXPECT_EQ(shown[12], 0x00DFu);
    EXPECT_EQ(shown[14], 0x00C4u);
}

TEST(TextCodec, TheWindowsBlockMapsToItsOwnCharacters)
{
    // Bytes from 0x80 to 0x9F need a table, since their code points differ from their values.
    EXPECT_EQ(toDisplayString("\x80")[0], 0x20ACu);  // euro sign
    EXPECT_EQ(toDisplayString("\x9F")[0], 0x0178u);
    EXPECT_EQ(toWindows1252(sf::String(sf::Uint32(0x20AC))), "\x80");
}

TEST(TextCodec, EveryByteSurvivesTheRoundTrip)
{
    std::string all;
    for (int byte = 1; byte < 256; ++byte)
        all.push_back(static_cast<char>(byte));
    EXPECT_EQ(toWindows1252(toDisplayString(all)), all);
}

TEST(TextCodec, CharactersOutsideTheCodePageBecomeQuestionMarks)
{
    EXPECT_EQ(toWindows1252(sf::String(sf::Uint32(0x4E2D))), "?");
}

TEST(TextCodec, TypedCharactersKeepTheirLowByte)
{
    EXPECT_EQ(typedByte(0xE4), '\xE4');
    // 0x108 & 0xFF is 8, the same byte a backspace gives, so the result alone does not tell which
    // of the two was typed.
    EXPECT_EQ(typedByte(0x108), '\x08');
}

} // namespace
