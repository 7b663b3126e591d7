#include "AssetGenerator.h"
#include "Instruments.h"
#include "Loudness.h"

#include <array>
#include <cctype>
#include <sstream>
#include <string>

namespace assetgen {

namespace {
// "Island Whip": sixteen bars of calypso in C major at 105 beats per minute.
// 105 divides 22050 * 30 evenly, so every eighth note starts on a whole sample
// and the loop length is exact.
constexpr int samplesPerEighth = sampleRate * 30 / 105;
constexpr int slotsPerBar = 8;
constexpr int barCount = 16;
constexpr int loopSamples = samplesPerEighth * slotsPerBar * barCount;
constexpr float eighth = static_cast<float>(samplesPerEighth) / sampleRate;

constexpr std::array<const char*, barCount> chords = {
    "C", "F", "G7", "C", "C", "F", "G7", "C", "Am", "F", "C", "G", "F", "C", "G7", "C",
};

// Steel drum tune, one eighth per token: a note, "-" to hold it, "." for a rest.
constexpr std::array<const char*, barCount> tune = {
    "C5 . E5 G5 - E5 G5 .",  "A5 - . A5 G5 F5 - .",  "G5 . F5 D5 - B4 D5 .", "E5 - C5 - - . . .",
    "C5 . E5 G5 - C6 - B5",  "A5 - F5 A5 - C6 A5 .", "G5 - D5 F5 - E5 D5 .", "C5 - - . G4 . . .",
    "A4 C5 E5 - A5 - G5 .",  "F5 - A5 - C6 - A5 .",  "G5 - E5 - C5 E5 G5 .", "D5 - B4 D5 - G5 - .",
    "F5 A5 C6 - A5 F5 A5 .", "G5 - E5 C5 - E5 G5 .", "F5 - D5 - B4 D5 F5 E5", "C5 - - - . . G4 .",
};

// Calypso bass figure: slot in the bar, interval above the chord root, length in slots.
struct BassNote {
    int slot, interval, slots;
};
constexpr BassNote bassFigure[] = {{0, 0, 3}, {3, 7, 1}, {4, 12, 2}, {6, 7, 2}};

// The chord strummed on the off-beats by a marimba.
constexpr int compSlots[] = {1, 3, 5, 7};

// Two-bar drum patterns over sixteen eighths: X loud, x soft.
using Hit = void (*)(std::vector<Layer>&, float start, float gain);

void kick(std::vector<Layer>& layers, float start, float gain)
{
    layers.push_back(tone(Wave::Sine, start, 0.25f, 110, 45, gain * 0.9f).shaped(0.002f, 0.07f));
}

void shaker(std::vector<Layer>& layers, float start, float gain)
{
    layers.push_back(noise(start, 0.07f, gain * 0.12f).shaped(0.012f, 0.02f).highpassed(6000));
}

void clave(std::vector<Layer>& layers, float start, float gain)
{
    addStruck(layers, woodBlockTimbre, start, 2300, 0.12f, gain * 0.14f);
}

void conga(std::vector<Layer>& layers, float start, float gain)
{
    layers.push_back(tone(Wave::Sine, start, 0.2f, 240, 190, gain * 0.3f).shaped(0.002f, 0.06f));
}

struct DrumPart {
    const char* pattern;
    Hit hit;
};
constexpr DrumPart drums[] = {
    {"X...X...X...X...", kick},
    {"x.X.x.X.x.X.x.X.", shaker},
    {"X..X..X...X.X...", clave},
    {".......x.....X.x", conga},
};

int noteNumber(const std::string& name)
{
    constexpr int semitones[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    int note = semitones[std::toupper(name[0]) - 'A'];
    std::size_t next = 1;
    if (next < name.size() && (name[next] == '#' || name[next] == 'b')) {
        note += name[next] == '#' ? 1 : -1;
        ++next;
    }
    const int octave = next < name.size() && std::isdigit(static_cast<unsigned char>(name[next])) ? name[next] - '0' : 4;
    return note + (octave + 1) * 12;
}

std::vector<int> chordNotes(const std::string& name, int octave)
{
    const int root = noteNumber(name.substr(0, 1)) + (octave - 4) * 12;
    const bool minor = name.find('m') != std::string::npos;
    std::vector<int> notes = {root, root + (minor ? 3 : 4), root + 7};
    if (name.find('7') != std::string::npos)
        notes.push_back(root + 10);
    return notes;
}

float slotTime(int bar, int slot) { return static_cast<float>((bar * slotsPerBar + slot) * samplesPerEighth) / sampleRate; }

std::vector<std::string> tokens(const char* bar)
{
    std::istringstream stream(bar);
    std::vector<std::string> result;
    for (std::string token; stream >> token;)
        result.push_back(token);
    return result;
}

void addTune(std::vector<Layer>& layers)
{
    for (int bar = 0; bar < barCount; ++bar) {
        const std::vector<std::string> slots = tokens(tune[static_cast<std::size_t>(bar)]);
        for (std::size_t slot = 0; slot < slots.size(); ++slot) {
            if (slots[slot] == "-" || slots[slot] == ".")
                continue;
            std::size_t held = 1;
            while (slot + held < slots.size() && slots[slot + held] == "-")
                ++held;
            addStruck(layers, steelPanTimbre, slotTime(bar, static_cast<int>(slot)), midiToHz(noteNumber(slots[slot])),
                      0.45f + held * eighth, 0.5f);
        }
    }
}

void addBackingBar(std::vector<Layer>& layers, int bar)
{
    const std::string chord = chords[static_cast<std::size_t>(bar)];
    const int root = chordNotes(chord, 2).front();
    for (const BassNote& note : bassFigure)
        addStruck(layers, bassTimbre, slotTime(bar, note.slot), midiToHz(root + note.interval),
                  note.slots * eighth + 0.1f, 0.55f);
    for (const int slot : compSlots)
        for (const int note : chordNotes(chord, 4))
            addStruck(layers, marimbaTimbre, slotTime(bar, slot), midiToHz(note), 0.3f, 0.09f);
}

void addDrums(std::vector<Layer>& layers)
{
    constexpr int patternLength = 2 * slotsPerBar;
    for (int bar = 0; bar < barCount; bar += 2)
        for (const DrumPart& part : drums)
            for (int slot = 0; slot < patternLength; ++slot) {
                const char mark = part.pattern[slot];
                if (mark != '.')
                    part.hit(layers, slotTime(bar, slot), mark == 'X' ? 1.0f : 0.5f);
            }
}

Samples mixLoop(const std::vector<Layer>& layers, std::uint32_t noiseSeed)
{
    Samples loop(loopSamples, 0.0f);
    for (const Layer& layer : layers)
        mixLayer(loop, layer, noiseSeed++);
    return loop;
}

// Dotted-quarter echo; read round the loop so the repeats also wrap seamlessly.
void addEcho(Samples& samples)
{
    constexpr int delay = 3 * samplesPerEighth;
    constexpr int repeats = 3;
    constexpr float feedback = 0.3f;
    const Samples dry = samples;
    const std::size_t size = dry.size();
    float level = 1.0f;
    for (int repeat = 1; repeat <= repeats; ++repeat) {
        level *= feedback;
        const std::size_t shift = static_cast<std::size_t>(repeat * delay) % size;
        for (std::size_t i = 0; i < size; ++i)
            samples[i] += level * dry[(i + size - shift) % size];
    }
}
} // namespace

Samples composeMusic()
{
    std::vector<Layer> melody;
    addTune(melody);
    Samples mix = mixLoop(melody, 5000);
    addEcho(mix);

    std::vector<Layer> backing;
    for (int bar = 0; bar < barCount; ++bar)
        addBackingBar(backing, bar);
    addDrums(backing);
    const Samples rhythm = mixLoop(backing, 6000);
    for (std::size_t i = 0; i < mix.size(); ++i)
        mix[i] += rhythm[i];
    amplify(mix, musicLoudnessLufs - loopLoudnessLufs(mix));
    return mix;
}

} // namespace assetgen
