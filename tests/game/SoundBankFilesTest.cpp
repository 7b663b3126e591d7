/*
 * Builds an audible SoundBank over a folder whose files have been replaced by folders, FIFOs or
 * WAV files with false headers, and checks that only the affected sounds fall silent. Each test
 * first damages files, then calls buildBank, which stores the bank in the fixture and returns its
 * error output. The silence checks read that stored bank, so they are valid only after buildBank.
 */
#include "game/SoundBank.h"

#include "support/CapturedErrors.h"
#include "support/HostileFiles.h"
#include "support/TempWorkDir.h"
#include "support/WavBytes.h"

#include <gtest/gtest.h>
#include <fstream>
#include <algorithm>
#include <sys/resource.h>

namespace {

namespace fs = std::filesystem;

// The sound bank over a sounds/ folder in which the test replaces files.
class SoundBankFiles : public ::testing::Test {
protected:
    void SetUp() override { unshareDataFolder(workDir.path(), "sounds"); }

    fs::path soundPath(const char* file) const { return workDir.path() / file; }

    // Removes the old entry first, so that the stream creates a new file; if the entry were a
    // link, writing through it would change the link's target.
    void writeSound(const char* file, const std::string& bytes)
    {
        fs::remove(soundPath(file));
        std::ofstream(soundPath(file), std::ios::binary) << bytes;
    }

    // Builds an audible bank and returns what that wrote to the error stream.
    std::string buildBank()
    {
        return errorsWrittenBy([&] { bank = std::make_unique<SoundBank>(SoundBank::Mode::Audible); });
    }

    // An effect counts as silent when its sound has a buffer without samples; the sound must have
    // a buffer attached even then.
    bool isSilent(Effect effect) const { return bank->sound(effect).getBuffer()->getSampleCount() == 0; }
    // sf::Music streams its file and has no buffer to inspect. Its channel count stays 0 until a
    // file has been opened.
    bool musicIsSilent() const { return bank->backgroundMusic().getChannelCount() == 0; }

    TempWorkDir workDir;
    std::unique_ptr<SoundBank> bank;
};

// Returns the high-water mark of the process's resident memory, in kilobytes on Linux. It never
// falls, so a difference of two readings shows only growth beyond the earlier peak, including
// memory already freed again.
long peakMemoryKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

std::size_t lineCount(const std::string& text) { return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')); }

TEST_F(SoundBankFiles, AFolderInPlaceOfAnEffectLeavesThatEffectSilent)
{
    replaceWithFolder(soundPath(effectFile(Effect::Click)));
    EXPECT_EQ(buildBank(), "Could not load \"sounds/click.wav\": missing or not a regular file\n");
    EXPECT_TRUE(isSilent(Effect::Click));
    EXPECT_FALSE(isSilent(Effect::Win));
    EXPECT_FALSE(musicIsSilent());
}

TEST_F(SoundBankFiles, AFolderInPlaceOfTheMusicLeavesItSilent)
{
    replaceWithFolder(soundPath(musicFile));
    EXPECT_EQ(buildBank(), "Could not load \"sounds/Island Whip.wav\": missing or not a regular file\n");
    EXPECT_TRUE(musicIsSilent());
    // Starting music that never loaded must be harmless and leave it stopped.
    bank->startMusic();
    EXPECT_EQ(bank->backgroundMusic().getStatus(), sf::Music::Stopped);
    EXPECT_FALSE(isSilent(Effect::Click));
}

TEST_F(SoundBankFiles, AFifoInPlaceOfAnEffectOrTheMusicIsNeverOpened)
{
    // Both watches have to be in place before the bank is built, because loading happens in its
    // constructor.
    const FifoWatch effect(soundPath(effectFile(Effect::Spawn)));
    const FifoWatch music(soundPath(musicFile));
    const std::string errors = buildBank();
    EXPECT_FALSE(effect.wasOpened());
    EXPECT_FALSE(music.wasOpened());
    EXPECT_TRUE(isSilent(Effect::Spawn));
    EXPECT_TRUE(musicIsSilent());
    // One line for the effect and one for the music.
    EXPECT_EQ(lineCount(errors), 2u) << errors;
}

// A 1 KB file whose header claims almost 4 GB of samples, and music claiming
// four billion samples a second: the library would size its memory by them.
TEST_F(SoundBankFiles, DoctoredHeadersLeaveTheirSoundsSilentWithinBoundedMemory)
{
    // The file is 44 bytes of headers plus 980 of samples, 1024 in all, while the data chunk
    // claims 0xFFFFFFF0 = 4294967280 bytes. Both numbers return in the expected message.
    writeSound(effectFile(Effect::Click),
               wav::file({wav::formatChunk(), wav::chunk("data", std::string(980, '\0'), 0xFFFFFFF0)}));
    writeSound(musicFile, wav::file({wav::formatChunk(1, 0xFFFFFFFF), wav::chunk("data", std::string(980, '\0'))}));
    // Read after the files are built, so that only the bank's own loading can raise the peak.
    const long before = peakMemoryKilobytes();
    const std::string errors = buildBank();
    // The limit is 256 MB, far below the almost 4 GB the header claims.
    EXPECT_LT(peakMemoryKilobytes() - before, 256L * 1024) << "kilobytes";
    EXPECT_TRUE(isSilent(Effect::Click));
    EXPECT_FALSE(isSilent(Effect::Dong));
    EXPECT_TRUE(musicIsSilent());
    EXPECT_EQ(errors, "Could not load \"sounds/click.wav\": data chunk of 4294967280 bytes in a file of 1024\n"
                      "Could not load \"sounds/Island Whip.wav\": sample rate 4294967295\n");
}

TEST_F(SoundBankFiles, EveryEffectDoctoredStillBuildsTheBank)
{
    const std::string doctored =
        wav::file({wav::formatChunk(), wav::chunk("data", std::string(980, '\0'), 0xFFFFFFF0)});
    for (const char* file : effectFiles)
        writeSound(file, doctored);
    const long before = peakMemoryKilobytes();
    const std::string errors = buildBank();
    EXPECT_LT(peakMemoryKilobytes() - before, 256L * 1024) << "kilobytes";
    EXPECT_EQ(lineCount(errors), static_cast<std::size_t>(effectCount));
    // The Effect values run from 0 to effectCount - 1 and index effectFiles, so the id gives both
    // the sound to check and the file name to print.
    for (int id = 0; id < effectCount; ++id)
        EXPECT_TRUE(isSilent(static_cast<Effect>(id))) << effectFiles[id];
    // The music file was left intact, so it must still load after every effect has failed.
    EXPECT_FALSE(musicIsSilent());
}

} // namespace
