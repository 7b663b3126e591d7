/*
 * Writes samples out as a WAV file in one forward pass: the data size is worked out from the
 * sample count first, so the header never has to be patched afterwards. Header numbers and
 * converted samples alike go through one byte-order helper.
 */
#include "Wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace assetgen {

namespace {
constexpr std::uint16_t channels = 1;
constexpr std::uint16_t bitsPerSample = 16;
constexpr std::uint16_t bytesPerFrame = channels * bitsPerSample / 8;

// RIFF is little-endian whatever the machine is.
void putLittleEndian(std::ofstream& out, std::uint32_t value, int bytes)
{
    for (int byte = 0; byte < bytes; ++byte)
        out.put(static_cast<char>((value >> (8 * byte)) & 0xFFu));
}

std::int16_t toPcm(float sample)
{
    // Clamping before scaling makes overshoots saturate instead of wrapping round in 16 bits; 0.5
    // becomes 16384, and -1 becomes -32767.
    return static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
}
} // namespace

void writeWav(const std::filesystem::path& file, const Samples& samples)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out)
        throw std::runtime_error("cannot write " + file.string());
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * bytesPerFrame);
    out.write("RIFF", 4);
    // Counts the bytes after this field: 36 of header plus the data, so 22050 samples give 44100 +
    // 36 = 44136.
    putLittleEndian(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    putLittleEndian(out, 16, 4);
    putLittleEndian(out, 1, 2); // PCM
    putLittleEndian(out, channels, 2);
    putLittleEndian(out, sampleRate, 4);
    putLittleEndian(out, sampleRate * bytesPerFrame, 4);
    putLittleEndian(out, bytesPerFrame, 2);
    putLittleEndian(out, bitsPerSample, 2);
    out.write("data", 4);
    putLittleEndian(out, dataBytes, 4);
    for (const float sample : samples)
        putLittleEndian(out, static_cast<std::uint16_t>(toPcm(sample)), 2);
    // The stream's error state sticks, so a failure reported by an earlier write still shows here.
    if (!out)
        throw std::runtime_error("failed writing " + file.string());
}

} // namespace assetgen
