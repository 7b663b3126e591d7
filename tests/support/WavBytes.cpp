/*
 * Builds WAV files as strings from the inside out: littleEndian writes the numbers, chunk wraps a
 * body in tag and length, and file puts the RIFF header before the joined chunks.
 */
#include "support/WavBytes.h"

namespace wav {

namespace {
std::string littleEndian(std::uint32_t value, int bytes)
{
    std::string out;
    // Lowest byte first: 22050 is 0x5622, so two bytes come out as 0x22, 0x56.
    for (int byte = 0; byte < bytes; ++byte)
        out += static_cast<char>((value >> (8 * byte)) & 0xFFu);
    return out;
}
} // namespace

std::string chunk(const std::string& tag, const std::string& body, std::uint32_t declaredLength)
{
    return tag + littleEndian(declaredLength, 4) + body;
}

std::string chunk(const std::string& tag, const std::string& body)
{
    return chunk(tag, body, static_cast<std::uint32_t>(body.size()));
}

std::string formatChunk(std::uint16_t channels, std::uint32_t sampleRate, std::uint16_t bits, std::uint16_t formatTag)
{
    // Mono at 16 bits gives 1 * 16 / 8 = 2 bytes a frame, and at 22050 Hz a byte rate of 44100.
    const std::uint32_t bytesPerFrame = channels * bits / 8u;
    return chunk("fmt ", littleEndian(formatTag, 2) + littleEndian(channels, 2) + littleEndian(sampleRate, 4) +
                             littleEndian(sampleRate * bytesPerFrame, 4) + littleEndian(bytesPerFrame, 2) +
                             littleEndian(bits, 2));
}

std::string file(const std::vector<std::string>& chunks)
{
    std::string body = "WAVE";
    for (const std::string& c : chunks)
        body += c;
    // The length leaves out the tag and itself: for 400 data bytes it is 4 + 24 + 408 = 436, in a
    // file of 444.
    return "RIFF" + littleEndian(static_cast<std::uint32_t>(body.size()), 4) + body;
}

std::string plain(std::uint32_t dataBytes) { return file({formatChunk(), chunk("data", std::string(dataBytes, '\0'))}); }

} // namespace wav
