/*
 * Checks wavHeaderFault, which returns nullopt for a WAV header it accepts and otherwise words for
 * what is wrong. Files are put together in memory from chunks and passed through faultOf as a
 * stream. The accepted ones are also loaded with SFML, so the check and the audio library have to
 * agree on them; the refused ones are broken in their chunks, their format or their lengths. The
 * last test runs the check over files written by the asset generator and those in the sounds
 * folder.
 */
#include "base/WavHeader.h"

#include "assetgen/Wav.h"
#include "support/TempWorkDir.h"
#include "support/TextFiles.h"
#include "support/WavBytes.h"

#include <SFML/Audio/SoundBuffer.hpp>
#include <SFML/System/FileInputStream.hpp>
#include <SFML/System/MemoryInputStream.hpp>
#include <gtest/gtest.h>
#include <filesystem>

namespace {

std::optional<std::string> faultOf(const std::string& bytes)
{
    sf::MemoryInputStream stream;
    // The stream only refers to the bytes and does not copy them, so they have to outlive it, as
    // they do within this call.
    stream.open(bytes.data(), bytes.size());
    return wavHeaderFault(stream);
}

struct Case {
    const char* what;
    std::string bytes;
};

std::string extensibleFormatChunk()
{
    // The 16 plain bytes, then the extension: its length 22, valid bits 16,
    // channel mask, and the PCM sub-format.
    const std::string plain = wav::formatChunk(2, 44100, 16, 0xFFFE).substr(8);
    // Both pieces contain zero bytes, so their lengths are given. The stated 22 is the 24 bytes of
    // the extension without the 2 of the length field itself.
    const std::string extension = std::string("\x16\x00\x10\x00\x03\x00\x00\x00", 8) +
                                  std::string("\x01\x00\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 16);
    return wav::chunk("fmt ", plain + extension);
}

TEST(WavHeader, AcceptsWhatTheAudioLibraryPlays)
{
    // 480 bytes are a whole number of frames in each format used here, for example 60 of 8 bytes
    // in 32-bit stereo.
    const std::string data = wav::chunk("data", std::string(480, '\0'));
    // 8000 and 192000 are the lowest and highest rates accepted; the next test refuses 7999 and
    // 192001. The odd LIST chunk here has no padding byte after it.
    const Case cases[] = {
        {"as generated", wav::plain()},
        {"stereo 8 bit", wav::file({wav::formatChunk(2, 8000, 8), data})},
        {"24 bit at the highest rate", wav::file({wav::formatChunk(1, 192000, 24), data})},
        {"32 bit", wav::file({wav::formatChunk(2, 48000, 32), data})},
        {"extensible PCM", wav::file({extensibleFormatChunk(), data})},
        {"a list chunk of odd length first", wav::file({wav::formatChunk(), wav::chunk("LIST", "abcde"), data})},
        {"bytes after the data", wav::file({wav::formatChunk(), data, wav::chunk("LIST", "abcd")})},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(faultOf(c.bytes), std::nullopt) << c.what;
        sf::SoundBuffer buffer;
        EXPECT_TRUE(buffer.loadFromMemory(c.bytes.data(), c.bytes.size())) << c.what;
    }
}

TEST(WavHeader, RefusesHeadersThatLie)
{
    const std::string data = wav::chunk("data", std::string(100, '\0'));
    const std::string format = wav::formatChunk();
    // A third argument to wav::chunk states a length other than the real one, such as 4 for the 3
    // bytes of "abc". A format chunk is checked even when a good one came before it. After a
    // padded odd chunk the next one starts a byte later than the stated length says, so a reader
    // going by that length alone would miss the data.
    const Case cases[] = {
        {"data claiming 0xFFFFFFF0 bytes", wav::file({format, wav::chunk("data", std::string(900, '\0'), 0xFFFFFFF0)})},
        {"data one byte longer than the file", wav::file({format, wav::chunk("data", "abc", 4)})},
        {"sample rate 0xFFFFFFFF", wav::file({wav::formatChunk(1, 0xFFFFFFFF), data})},
        {"sample rate 0", wav::file({wav::formatChunk(1, 0), data})},
        {"sample rate 7999", wav::file({wav::formatChunk(1, 7999), data})},
        {"sample rate 192001", wav::file({wav::formatChunk(1, 192001), data})},
        {"no channels", wav::file({wav::formatChunk(0), data})},
        {"three channels", wav::file({wav::formatChunk(3), data})},
        {"12 bits", wav::file({wav::formatChunk(1, 22050, 12), data})},
        {"0 bits", wav::file({wav::formatChunk(1, 22050, 0), data})},
        {"floating point", wav::file({wav::formatChunk(1, 22050, 32, 3), data})},
        {"extensible without its extension", wav::file({wav::formatChunk(1, 22050, 16, 0xFFFE), data})},
        {"format chunk too short", wav::file({wav::chunk("fmt ", format.substr(8, 14)), data})},
        {"data before the format", wav::file({data, format})},
        {"a second format that lies", wav::file({format, wav::formatChunk(1, 0xFFFFFFFF), data})},
        {"no data chunk", wav::file({format})},
        {"a chunk reaching past the end", wav::file({format, wav::chunk("LIST", "ab", 0x7FFFFFFF), data})},
        {"an odd chunk padded, which the library walks past", wav::file({format, wav::chunk("LIST", "abcde") + '\0', data})},
        {"not RIFF", "RIFX" + wav::plain().substr(4)},
        {"not WAVE", wav::plain().replace(8, 4, "AVI ")},
        {"cut inside the header", wav::plain().substr(0, 30)},
        {"empty", ""},
    };
    for (const Case& c : cases)
        EXPECT_NE(faultOf(c.bytes), std::nullopt) << c.what;
}

TEST(WavHeader, NamesWhatIsWrong)
{
    // The rate is printed unsigned; as a signed number 0xFFFFFFFF would read -1.
    EXPECT_EQ(faultOf(wav::file({wav::formatChunk(1, 0xFFFFFFFF), wav::chunk("data", "ab")})),
              "sample rate 4294967295");
    // The file size of 46 is 12 bytes of RIFF header, 24 of format chunk, 8 of data chunk header
    // and the 2 data bytes.
    EXPECT_EQ(faultOf(wav::file({wav::formatChunk(), wav::chunk("data", "ab", 0xFFFFFFF0)})),
              "data chunk of 4294967280 bytes in a file of 46");
}

TEST(WavHeader, AcceptsEverySoundTheAssetGeneratorWrites)
{
    const TempWorkDir workDir;
    assetgen::writeWav("written.wav", assetgen::Samples(1001, 0.25f));
    EXPECT_EQ(faultOf(fileBytes("written.wav")), std::nullopt);

    // Iterating throws if the folder is absent, so the work folder has to come with its sounds.
    for (const auto& file : std::filesystem::directory_iterator(workDir.path() / "sounds")) {
        sf::FileInputStream stream;
        ASSERT_TRUE(stream.open(file.path().string()));
        EXPECT_EQ(wavHeaderFault(stream), std::nullopt) << file.path();
    }
}

} // namespace
