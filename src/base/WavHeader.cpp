/*
 * Walks the chunks of a WAV stream from the RIFF header to the first data chunk and returns the
 * first fault it meets as a short text. A format chunk has to pass its checks before the data
 * chunk is reached; chunks of other kinds are skipped by the length they state.
 */
#include "base/WavHeader.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace {

constexpr std::uint16_t pcmFormat = 1;
constexpr std::uint16_t extensibleFormat = 0xFFFE;
constexpr std::size_t basicFormatLength = 16;
constexpr std::size_t extensibleFormatLength = 40;
constexpr std::uint32_t lowestSampleRate = 8000;
constexpr std::uint32_t highestSampleRate = 192000;

// SFML's read returns the number of bytes it got, or -1, so a short read and an error both fail
// here.
template <std::size_t N>
bool readExactly(sf::InputStream& file, std::array<unsigned char, N>& bytes)
{
    return file.read(bytes.data(), N) == static_cast<sf::Int64>(N);
}

// RIFF numbers are little-endian whatever the machine is.
template <std::size_t N>
std::uint32_t littleEndian(const std::array<unsigned char, N>& bytes, std::size_t at, std::size_t length)
{
    // Goes from the last byte to the first, so the last one ends up highest: 44 AC 00 00 gives
    // 0xAC44, which is 44100.
    std::uint32_t value = 0;
    for (std::size_t i = length; i-- > 0;)
        value = value << 8 | bytes[at + i];
    return value;
}

// Compares exactly four bytes, which is why the tag "fmt " needs its space.
template <std::size_t N>
bool hasTag(const std::array<unsigned char, N>& bytes, std::size_t at, const char* tag)
{
    return std::memcmp(bytes.data() + at, tag, 4) == 0;
}

std::optional<std::string> formatFault(sf::InputStream& file, std::int64_t chunkLength)
{
    std::array<unsigned char, basicFormatLength> format{};
    // The stated length is tested before reading, so that a short chunk is not filled up with
    // bytes of the next one.
    if (chunkLength < static_cast<std::int64_t>(basicFormatLength) || !readExactly(file, format))
        return "format chunk too short";
    const std::uint32_t formatTag = littleEndian(format, 0, 2);
    const std::uint32_t channels = littleEndian(format, 2, 2);
    const std::uint32_t sampleRate = littleEndian(format, 4, 4);
    const std::uint32_t bitsPerSample = littleEndian(format, 14, 2);
    if (formatTag != pcmFormat && formatTag != extensibleFormat)
        return "not PCM";
    // The extensible form carries more fields behind the basic 16 bytes, so its stated length has
    // to cover 40.
    if (formatTag == extensibleFormat && chunkLength < static_cast<std::int64_t>(extensibleFormatLength))
        return "format chunk too short";
    if (channels < 1 || channels > 2)
        return std::to_string(channels) + " channels";
    if (sampleRate < lowestSampleRate || sampleRate > highestSampleRate)
        return "sample rate " + std::to_string(sampleRate);
    if (bitsPerSample != 8 && bitsPerSample != 16 && bitsPerSample != 24 && bitsPerSample != 32)
        return std::to_string(bitsPerSample) + " bits per sample";
    return std::nullopt;
}

} // namespace

std::optional<std::string> wavHeaderFault(sf::InputStream& file)
{
    const std::int64_t fileLength = file.getSize();
    std::array<unsigned char, 12> riff{};
    if (file.seek(0) != 0 || !readExactly(file, riff) || !hasTag(riff, 0, "RIFF") || !hasTag(riff, 8, "WAVE"))
        return "not a RIFF WAVE file";
    // Chunks are walked as the audio library walks them, one right behind the
    // other without the pad byte after an odd length, so the chunks checked
    // here are the ones it will read. Like it, the first data chunk ends the
    // header.
    bool haveFormat = false;
    std::array<unsigned char, 8> chunk{};
    while (readExactly(file, chunk)) {
        // The 8-byte chunk header has just been read, so this is where the chunk's contents begin.
        const std::int64_t start = file.tell();
        // The 32-bit length is widened to 64 bits, so it cannot turn negative and start + length
        // cannot wrap.
        const std::int64_t length = littleEndian(chunk, 4, 4);
        if (hasTag(chunk, 0, "data")) {
            if (!haveFormat)
                return "data before format";
            // In a file of 1044 bytes whose data begins at 44, a length of 1000 passes and 1001
            // does not.
            if (length > fileLength - start)
                return "data chunk of " + std::to_string(length) + " bytes in a file of " +
                       std::to_string(fileLength);
            return std::nullopt;
        }
        if (hasTag(chunk, 0, "fmt ")) {
            if (std::optional<std::string> fault = formatFault(file, length))
                return fault;
            haveFormat = true;
        }
        // The target counts from the chunk's start, so it does not matter that formatFault has
        // already read 16 bytes of it. Even a chunk of length 0 moves the walk on by its header,
        // so the loop ends.
        if (file.seek(start + length) != start + length)
            return "cut short";
    }
    // Reached when fewer than 8 bytes are left for another chunk header.
    return "no data chunk";
}
