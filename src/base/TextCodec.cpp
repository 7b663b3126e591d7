/*
 * Converts between Windows-1252 bytes and Unicode code points, and sorts typed characters into
 * erase, confirm, append or ignore. One table serves both directions for the bytes 0x80 to 0x9F;
 * outside that range byte and code point are the same number. Typing goes through the same reverse
 * lookup as whole texts.
 */
#include "base/TextCodec.h"

#include <array>
#include <optional>

namespace {

// Windows-1252 differs from Latin-1 only in 0x80..0x9F. Undefined bytes keep
// their own value, like Windows does.
constexpr std::array<sf::Uint32, 32> highControlBlock = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

sf::Uint32 decodeByte(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return highControlBlock[byte - 0x80];
    return byte;
}

std::optional<char> windows1252Byte(sf::Uint32 codePoint)
{
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return static_cast<char>(codePoint);
    // The position in the table gives the byte: U+20AC is entry 0 and becomes 0x80.
    for (unsigned i = 0; i < highControlBlock.size(); ++i)
        if (highControlBlock[i] == codePoint)
            return static_cast<char>(0x80 + i);
    return std::nullopt;
}

// C0 controls, DEL and the C1 controls U+0080..U+009F.
bool isControlCharacter(sf::Uint32 codePoint)
{
    return codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F);
}

} // namespace

sf::String toDisplayString(const std::string& windows1252)
{
    std::basic_string<sf::Uint32> codePoints;
    codePoints.reserve(windows1252.size());
    for (char c : windows1252)
        codePoints.push_back(decodeByte(static_cast<unsigned char>(c)));
    return sf::String(codePoints);
}

std::string toWindows1252(const sf::String& text)
{
    std::string bytes;
    bytes.reserve(text.getSize());
    // A character the code page lacks becomes a question mark, so the result keeps one byte per
    // code point.
    for (sf::Uint32 codePoint : text)
        bytes.push_back(windows1252Byte(codePoint).value_or('?'));
    return bytes;
}

TypedCharacter readTypedCharacter(sf::Uint32 unicode)
{
    // Backspace and Enter are control characters themselves, so they must be picked out before the
    // test below discards those.
    if (unicode == 8)
        return {TypedCharacter::Backspace, 0};
    if (unicode == 13)
        return {TypedCharacter::Enter, 0};
    // Comes before the lookup, which would accept controls such as U+0081 as bytes.
    if (isControlCharacter(unicode))
        return {TypedCharacter::Ignore, 0};
    if (const std::optional<char> byte = windows1252Byte(unicode))
        return {TypedCharacter::Append, *byte};
    return {TypedCharacter::Ignore, 0};
}
