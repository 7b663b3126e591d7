/*
 * Composes the looping background music from tables of chords, melody tokens and drum marks. Each
 * section of the form is expanded into timed sound layers: the lead in one list, chords, bass and
 * drums in another. The lists are mixed separately into loops of equal length so that only the
 * lead gets the echo, then added and brought to the target loudness. Bar numbers count from the
 * start of the whole piece, and slotTime turns them into seconds for every part.
 */
#include "AssetGenerator.h"
#include "Instruments.h"
#include "Loudness.h"

#include <cctype>
#include <sstream>
#include <string>

namespace assetgen {

namespace {
// "Island Whip": calypso in C major at 105 beats per minute. 105 divides
// 22050 * 30 evenly, so every eighth note starts on a whole sample and the
// loop length is exact.
constexpr int samplesPerEighth = sampleRate * 30 / 105;
constexpr int slotsPerBar = 8;
constexpr int barsPerPhrase = 4;
// In seconds: 6300 / 22050, about 0.286.
constexpr float eighth = static_cast<float>(samplesPerEighth) / sampleRate;

using Layers = std::vector<Layer>;
using Hit = void (*)(Layers&, float start, float gain);

// --- drums -----------------------------------------------------------------

void kick(Layers& layers, float start, float gain)
{
    // The pitch drops from 130 to 60 Hz for the thump, and the very short noise burst after it
    // adds the click of the beater.
    layers.push_back(tone(Wave::Sine, start, 0.18f, 130, 60, gain * 0.45f).shaped(0.002f, 0.05f));
    layers.push_back(noise(start, 0.02f, gain * 0.25f).shaped(0.0005f, 0.004f).bandpassed(3000, 2000, 1.0f));
}

void shaker(Layers& layers, float start, float gain)
{
    layers.push_back(noise(start, 0.08f, gain * 0.9f).shaped(0.008f, 0.025f).bandpassed(7500, 6500, 0.8f));
}

void hat(Layers& layers, float start, float gain)
{
    layers.push_back(noise(start, 0.05f, gain * 0.8f).shaped(0.0005f, 0.012f).highpassed(7000));
}

// A jingle ring: bright noise with a few metal discs ringing in it.
void tambourine(Layers& layers, float start, float gain)
{
    layers.push_back(noise(start, 0.2f, gain * 0.5f).shaped(0.002f, 0.06f).bandpassed(7000, 6000, 1.0f).wobbling(30, 0.4f));
    for (const float pitch : {5300.0f, 6700.0f, 8100.0f})
        layers.push_back(tone(Wave::Sine, start, 0.15f, pitch, pitch, gain * 0.03f).shaped(0.001f, 0.05f));
}

void clave(Layers& layers, float start, float gain)
{
    addStruck(layers, woodBlockTimbre, start, 2300, 0.12f, gain * 0.16f);
}

void rim(Layers& layers, float start, float gain)
{
    addStruck(layers, woodBlockTimbre, start, 1700, 0.08f, gain * 0.14f);
    layers.push_back(noise(start, 0.03f, gain * 0.2f).shaped(0.0005f, 0.006f).bandpassed(4000, 3000, 1.2f));
}

void highConga(Layers& layers, float start, float gain)
{
    layers.push_back(tone(Wave::Sine, start, 0.18f, 340, 300, gain * 0.3f).shaped(0.002f, 0.05f));
    layers.push_back(noise(start, 0.02f, gain * 0.12f).shaped(0.0005f, 0.004f).bandpassed(2500, 2000, 1.0f));
}

void lowConga(Layers& layers, float start, float gain)
{
    layers.push_back(tone(Wave::Sine, start, 0.22f, 230, 190, gain * 0.32f).shaped(0.002f, 0.07f));
    layers.push_back(noise(start, 0.02f, gain * 0.1f).shaped(0.0005f, 0.004f).bandpassed(2000, 1600, 1.0f));
}

void cowbell(Layers& layers, float start, float gain)
{
    for (const float pitch : {560.0f, 845.0f})
        layers.push_back(tone(Wave::Triangle, start, 0.15f, pitch, pitch, gain * 0.07f).shaped(0.001f, 0.04f).highpassed(400));
}

void snare(Layers& layers, float start, float gain)
{
    layers.push_back(noise(start, 0.15f, gain * 0.3f).shaped(0.001f, 0.045f).bandpassed(3500, 2500, 0.7f));
    layers.push_back(tone(Wave::Sine, start, 0.08f, 260, 200, gain * 0.2f).shaped(0.001f, 0.025f));
}

void crash(Layers& layers, float start, float gain)
{
    layers.push_back(noise(start, 1.6f, gain * 0.18f).shaped(0.002f, 0.5f).highpassed(4500));
}

// One line of a drum pattern: a mark per eighth, X loud, x soft.
struct DrumLine {
    // The line repeats at its own length, so 16 marks make a two-bar pattern and 8 marks a one-bar
    // pattern. It must not be empty.
    const char* marks;
    Hit hit;
};

using DrumPattern = std::vector<DrumLine>;

// Two-bar grooves. The calypso drives the tune, the half-time groove lets
// the flute breathe, the soca groove pushes the jump-up.
const DrumPattern calypsoGroove = {
    {"X...X...X...X...", kick},
    {"x.X.x.X.x.X.x.X.", shaker},
    {"X..X..X...X.X...", clave},
    {".......x.....X.x", highConga},
    {".x.x.x.x.x.x.x.x", hat},
};
const DrumPattern halfTimeGroove = {
    {"X.....x.X.......", kick},
    {"....X.......X...", rim},
    {"x.x.x.x.x.x.x.x.", shaker},
    {"..X...X...X...X.", tambourine},
    {"..x.X..x..x.X..x", lowConga},
    {"...x.......x....", highConga},
};
const DrumPattern socaGroove = {
    {"X.X.X.X.X.X.X.X.", kick},
    {"XxXxXxXxXxXxXxXx", shaker},
    {".x.X.x.X.x.X.x.X", cowbell},
    {".X.X.X.X.X.X.X.X", hat},
    {"....X.......X...", snare},
    {"X..X..X...X.X...", clave},
};
// The end of a phrase turns its second half into a conga run; the end of a
// section gives its whole last bar to a fill that lands on a crash.
const DrumPattern phraseFill = {
    {"X...X...", kick},
    {"x.X.....", shaker},
    {"....XxXx", highConga},
    {"......X.", lowConga},
};
// Played from its first mark to its last, unlike phraseFill, of which only the last four marks are
// heard.
const DrumPattern sectionFill = {
    {"X.......", kick},
    {"X.x.XxXX", snare},
    {"..X.X...", highConga},
    {"...X.XX.", lowConga},
};

// --- harmony and tunes --------------------------------------------------------

enum class Lead { SteelPan, Whistle, Horns };
enum class Comp { CuatroChucks, PanStrums, MarimbaOffBeats };

// Bass figure: slot in the bar, interval above the chord root, length in slots.
struct BassNote {
    // For example, {3, 7, 1} plays the fifth, seven semitones above the root, on the fourth eighth
    // for one eighth.
    int slot, interval, slots;
};

using BassFigure = std::vector<BassNote>;

// The figures use only roots, fifths and octaves, so they fit major, minor and seventh chords
// alike. The slot lengths of each add up to the full bar of eight.
const BassFigure calypsoBass = {{0, 0, 3}, {3, 7, 1}, {4, 12, 2}, {6, 7, 2}};
const BassFigure halfTimeBass = {{0, 0, 3}, {3, 0, 1}, {4, 7, 4}};
const BassFigure socaBass = {{0, 0, 2}, {2, 12, 1}, {3, 0, 1}, {4, 7, 2}, {6, 12, 1}, {7, 7, 1}};

// One bar: its chord, and the lead line with a token per eighth (a note, "-"
// to hold it, "." for a rest).
struct Bar {
    // The chord must be a natural letter, optionally followed by m, 7 or both, since chordNotes
    // reads nothing else.
    const char* chord;
    const char* lead;
};

// The groove and bass pointers refer to the tables above and are followed without a check, so each
// section must set both. The number of bars sets the section's length, and with it the start of
// the sections after it and the length of the loop.
struct Section {
    const char* name;
    Lead lead;
    Comp comp;
    const DrumPattern* groove;
    const BassFigure* bass;
    std::vector<Bar> bars;
};

// Played from top to bottom, 16 + 16 + 8 = 40 bars. Drum patterns count from the start of the
// piece, so a section with an odd number of bars would make the next one begin in the middle of
// the two-bar grooves.
const std::vector<Section> form = {
    {"tune", Lead::SteelPan, Comp::CuatroChucks, &calypsoGroove, &calypsoBass,
     {
         {"C", "C5 . E5 G5 - E5 G5 ."},  {"F", "A5 - . A5 G5 F5 - ."},  {"G7", "G5 . F5 D5 - B4 D5 ."},
         {"C", "E5 - C5 - - . . ."},     {"C", "C5 . E5 G5 - C6 - B5"}, {"F", "A5 - F5 A5 - C6 A5 ."},
         {"G7", "G5 - D5 F5 - E5 D5 ."}, {"C", "C5 - - . G4 . . ."},    {"Am", "A4 C5 E5 - A5 - G5 ."},
         {"F", "F5 - A5 - C6 - A5 ."},   {"C", "G5 - E5 - C5 E5 G5 ."}, {"G", "D5 - B4 D5 - G5 - ."},
         {"F", "F5 A5 C6 - A5 F5 A5 ."}, {"C", "G5 - E5 C5 - E5 G5 ."}, {"G7", "F5 - D5 - B4 D5 F5 E5"},
         {"C", "C5 - - - . . G4 ."},
     }},
    {"song", Lead::Whistle, Comp::PanStrums, &halfTimeGroove, &halfTimeBass,
     {
         {"Am", "A4 - C5 - E5 - - -"},   {"Em", "D5 - E5 - B4 - - -"},   {"F", "C5 - A4 - C5 - F5 -"},
         {"C", "E5 - - - - - . ."},      {"Dm", "F5 - E5 - D5 - A4 -"},  {"Am", "C5 - - B4 A4 - - -"},
         {"E7", "G#4 - B4 - D5 - - -"},  {"E7", "E5 - - - D5 - B4 -"},   {"Am", "A4 - C5 - E5 - - A5"},
         {"Em", "G5 - - - E5 - B4 -"},   {"F", "A5 - - G5 F5 - E5 -"},   {"C", "E5 - - - G5 - - -"},
         {"Dm", "F5 - A5 - F5 - D5 -"},  {"G", "D5 - B4 - G4 - B4 -"},   {"C", "C5 - - - - - - -"},
         {"G7", ". . B4 - D5 - F5 -"},
     }},
    {"jump-up", Lead::Horns, Comp::MarimbaOffBeats, &socaGroove, &socaBass,
     {
         {"F", "A5 C6 A5 F5 A5 C6 A5 ."}, {"G", "B5 D6 B5 G5 B5 D6 B5 ."}, {"Em", "G5 B5 G5 E5 G5 B5 G5 ."},
         {"Am", "A5 C6 E6 - C6 A5 - ."},  {"Dm", "F5 A5 D6 - A5 F5 D5 ."}, {"G", "G5 B5 D6 - B5 G5 D5 ."},
         {"C", "E5 G5 C6 - G5 E5 C5 ."},  {"G7", "D5 - F5 - G5 - B5 -"},
     }},
};

// Gives the MIDI note number. G#4 is 7 + 1 for the name plus (4 + 1) * 12, so 68, and A4 is 69.
// The name must start with a letter from A to G, because the letter indexes the table directly.
int noteNumber(const std::string& name)
{
    constexpr int semitones[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    int note = semitones[std::toupper(name[0]) - 'A'];
    std::size_t next = 1;
    if (next < name.size() && (name[next] == '#' || name[next] == 'b')) {
        note += name[next] == '#' ? 1 : -1;
        ++next;
    }
    // A name without an octave digit counts as octave 4, which chordNotes relies on. Only one
    // digit is read.
    const int octave = next < name.size() && std::isdigit(static_cast<unsigned char>(name[next])) ? name[next] - '0' : 4;
    return note + (octave + 1) * 12;
}

std::vector<int> chordNotes(const std::string& name, int octave)
{
    // The bare letter is read in octave 4, so the shift is relative to that: A in octave 2 is 69 -
    // 24 = 45.
    const int root = noteNumber(name.substr(0, 1)) + (octave - 4) * 12;
    const bool minor = name.find('m') != std::string::npos;
    // Notes are in rising order with the root first; addBacking takes the front one for the bass,
    // and the strums play them in this order. G7 in octave 4 gives 67, 71, 74 and 77.
    std::vector<int> notes = {root, root + (minor ? 3 : 4), root + 7};
    if (name.find('7') != std::string::npos)
        notes.push_back(root + 10);
    return notes;
}

// Counts whole samples before converting to seconds, so rounding does not build up from bar to
// bar. Bar 1, slot 4 is 12 * 6300 = 75600 samples, about 3.43 s.
float slotTime(int bar, int slot) { return static_cast<float>((bar * slotsPerBar + slot) * samplesPerEighth) / sampleRate; }

// Splits at any run of spaces, so extra blanks in a lead line do not shift its timing.
std::vector<std::string> tokens(const char* line)
{
    std::istringstream stream(line);
    std::vector<std::string> result;
    for (std::string token; stream >> token;)
        result.push_back(token);
    return result;
}

// --- instruments ---------------------------------------------------------------

// A breathy penny whistle: a soft chiff at the start, a pure tone with a
// touch of its octave, a little vibrato.
void addWhistle(Layers& layers, float start, float pitch, float length, float gain)
{
    layers.push_back(tone(Wave::Sine, start, length, pitch, pitch, gain).shaped(0.03f, 0).released(0.06f).wobbling(5.5f, 0.006f));
    layers.push_back(tone(Wave::Sine, start, length, pitch * 2, pitch * 2, gain * 0.2f)
                         .shaped(0.03f, length * 0.5f)
                         .released(0.06f)
                         .wobbling(5.5f, 0.006f));
    // The breath noise is centred on three times the pitch and so follows the tune. The burst
    // marks the start of the note, while the quieter layer after it lasts the whole note.
    layers.push_back(noise(start, 0.08f, gain * 0.5f).shaped(0.005f, 0.03f).bandpassed(pitch * 3, pitch * 3, 3.0f));
    layers.push_back(noise(start, length, gain * 0.12f).shaped(0.05f, 0).released(0.06f).bandpassed(pitch * 3, pitch * 3, 1.5f));
}

void addLeadNote(Layers& layers, Lead lead, float start, float pitch, int heldSlots)
{
    // Held slots become seconds here; each instrument then decides how far its sound goes on
    // beyond that.
    const float length = heldSlots * eighth;
    if (lead == Lead::Whistle) {
        // Written an octave down, as whistle parts are.
        addWhistle(layers, start, pitch * 2, length, 0.3f);
        return;
    }
    if (lead == Lead::Horns) {
        // Trumpet and saxophone an octave apart, each note blown bright and mellowing.
        for (const float voice : {1.0f, 0.5f})
            layers.push_back(tone(Wave::Saw, start, length, pitch * voice, pitch * voice, 0.24f)
                                 .shaped(0.015f, 0)
                                 .released(0.04f)
                                 .lowpassed(6000, 1800)
                                 .wobbling(5.5f, 0.004f));
        return;
    }
    // The extra 0.45 s lets the pan ring on past the written note: a single eighth sounds for
    // about 0.74 s.
    addStruck(layers, steelPanTimbre, start, pitch, 0.45f + length, 0.35f);
    layers.push_back(noise(start, 0.02f, 0.2f).shaped(0.0005f, 0.004f).bandpassed(pitch * 5, pitch * 5, 1.5f));
}

void addLead(Layers& layers, const Section& section, int firstBar)
{
    for (std::size_t index = 0; index < section.bars.size(); ++index) {
        const int bar = firstBar + static_cast<int>(index);
        const std::vector<std::string> slots = tokens(section.bars[index].lead);
        for (std::size_t slot = 0; slot < slots.size(); ++slot) {
            // Holds were already counted by the note before them. A hold at the start of a bar has
            // no such note and stays silent like a rest.
            if (slots[slot] == "-" || slots[slot] == ".")
                continue;
            int held = 1;
            // Counts the holds that directly follow the note and stops at the end of the bar, so a
            // note cannot be tied into the next one. In "C5 . E5 G5 - C6 - B5" the G5 starts at
            // slot 3 and lasts two slots.
            while (slot + static_cast<std::size_t>(held) < slots.size() && slots[slot + static_cast<std::size_t>(held)] == "-")
                ++held;
            addLeadNote(layers, section.lead, slotTime(bar, static_cast<int>(slot)), midiToHz(noteNumber(slots[slot])), held);
        }
    }
}

// A small four-string guitar damped right after each off-beat strum: the
// bright "chuck" under calypso.
void addCuatroChuck(Layers& layers, float start, const std::vector<int>& notes)
{
    // Each string starts 7 ms after the one before, which makes a strum; the four notes of a
    // seventh chord spread over 21 ms.
    float delay = 0.0f;
    for (const int note : notes) {
        const float pitch = midiToHz(note);
        layers.push_back(tone(Wave::Saw, start + delay, 0.16f, pitch, pitch, 0.16f)
                             .shaped(0.002f, 0.05f)
                             .lowpassed(9000, 3000)
                             .highpassed(300));
        delay += 0.007f;
    }
}

// Each style places the same chord notes differently: the cuatro and marimba play on the
// off-beats, while the pan, reached when neither test matches, strums on slots 0 and 4.
void addComp(Layers& layers, Comp comp, const std::string& chord, int bar)
{
    if (comp == Comp::CuatroChucks) {
        for (const int slot : {1, 3, 5, 7})
            addCuatroChuck(layers, slotTime(bar, slot), chordNotes(chord, 4));
        return;
    }
    if (comp == Comp::MarimbaOffBeats) {
        for (const int slot : {1, 3, 5, 7})
            for (const int note : chordNotes(chord, 4))
                addStruck(layers, marimbaTimbre, slotTime(bar, slot), midiToHz(note), 0.3f, 0.09f);
        return;
    }
    // Strummed upward on the steel pan, a few milliseconds between strings.
    for (const int slot : {0, 4}) {
        // Restarts for each strum. The notes enter 25 ms apart, so a four-note chord takes 75 ms
        // to unfold.
        float delay = 0.0f;
        for (const int note : chordNotes(chord, 4)) {
            addStruck(layers, steelPanTimbre, slotTime(bar, slot) + delay, midiToHz(note), 0.9f, 0.1f);
            delay += 0.025f;
        }
    }
}

void addBacking(Layers& layers, const Section& section, int firstBar)
{
    for (std::size_t index = 0; index < section.bars.size(); ++index) {
        const int bar = firstBar + static_cast<int>(index);
        const std::string chord = section.bars[index].chord;
        // The bass root is two octaves below the chords: C gives note 36, about 65 Hz.
        const int root = chordNotes(chord, 2).front();
        for (const BassNote& note : *section.bass) {
            const float start = slotTime(bar, note.slot);
            // The extra 0.1 s lets each bass note overlap the next slightly, so the line does not
            // break up.
            addStruck(layers, bassTimbre, start, midiToHz(root + note.interval), note.slots * eighth + 0.1f, 0.32f);
        }
        addComp(layers, section.comp, chord, bar);
    }
}

void playLine(Layers& layers, const DrumLine& line, int bar, int fromSlot, int toSlot)
{
    const int patternLength = static_cast<int>(std::char_traits<char>::length(line.marks));
    for (int slot = fromSlot; slot < toSlot; ++slot) {
        // Counting from the start of the piece keeps two-bar patterns in step: bar 3, slot 2 reads
        // mark 26 % 16 = 10 of a long pattern and mark 2 of a short one.
        const char mark = line.marks[(bar * slotsPerBar + slot) % patternLength];
        // A dot is silent, a capital X plays at full gain, and other marks count as soft.
        if (mark != '.')
            line.hit(layers, slotTime(bar, slot), mark == 'X' ? 1.0f : 0.5f);
    }
}

void addDrums(Layers& layers, const Section& section, int firstBar)
{
    const int barCount = static_cast<int>(section.bars.size());
    // The crash opens the section and so completes the fill that ended the one before. The first
    // section's crash does the same for the end of the loop.
    crash(layers, slotTime(firstBar, 0), 1.0f);
    for (int index = 0; index < barCount; ++index) {
        const int bar = firstBar + index;
        const bool sectionEnd = index == barCount - 1;
        const bool phraseEnd = index % barsPerPhrase == barsPerPhrase - 1;
        // The end of a section wins over the end of a phrase, since a last bar can be both: in 16
        // bars, index 15 gets the full fill and 3, 7 and 11 the half-bar one.
        const int grooveSlots = sectionEnd ? 0 : phraseEnd ? slotsPerBar / 2 : slotsPerBar;
        for (const DrumLine& line : *section.groove)
            playLine(layers, line, bar, 0, grooveSlots);
        // The fill starts at the slot where the groove stopped, so the two never sound together.
        if (sectionEnd || phraseEnd)
            for (const DrumLine& line : sectionEnd ? sectionFill : phraseFill)
                playLine(layers, line, bar, grooveSlots, slotsPerBar);
    }
}

int totalBars()
{
    int bars = 0;
    for (const Section& section : form)
        bars += static_cast<int>(section.bars.size());
    return bars;
}

// Each layer gets its own noise seed by its place in the list, so repeated drum hits do not share
// the same noise. Inserting a layer therefore changes the noise of those after it.
Samples mixLoop(const Layers& layers, std::uint32_t noiseSeed)
{
    // The loop is exactly as long as the form, 40 * 8 * 6300 = 2,016,000 samples or about 91 s,
    // with no tail for the last notes.
    Samples loop(static_cast<std::size_t>(totalBars() * slotsPerBar * samplesPerEighth), 0.0f);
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
    // Repeats read this untouched copy. Reading the samples being written would echo the echoes as
    // well and make the level depend on the loop order.
    const Samples dry = samples;
    const std::size_t size = dry.size();
    float level = 1.0f;
    for (int repeat = 1; repeat <= repeats; ++repeat) {
        // The three repeats come at 0.3, 0.09 and 0.027 of the original level, each 18900 samples
        // or about 0.86 s after the one before.
        level *= feedback;
        const std::size_t shift = static_cast<std::size_t>(repeat * delay) % size;
        // Adding size before subtracting keeps the unsigned index from dropping below zero; the
        // first samples then take their echo from the end of the loop.
        for (std::size_t i = 0; i < size; ++i)
            samples[i] += level * dry[(i + size - shift) % size];
    }
}
} // namespace

float musicBarSeconds() { return static_cast<float>(slotsPerBar * samplesPerEighth) / sampleRate; }

// The start bars are running sums of the section lengths: 0, 16 and 32. composeMusic uses the same
// list, so what is reported here matches what is played.
std::vector<MusicSection> musicSections()
{
    std::vector<MusicSection> sections;
    int firstBar = 0;
    for (const Section& section : form) {
        sections.push_back({section.name, firstBar, static_cast<int>(section.bars.size())});
        firstBar += static_cast<int>(section.bars.size());
    }
    return sections;
}

Samples composeMusic()
{
    Layers lead, backing;
    // Same order and length as form, so one index serves both.
    const std::vector<MusicSection> sections = musicSections();
    for (std::size_t index = 0; index < form.size(); ++index) {
        addLead(lead, form[index], sections[index].firstBar);
        addBacking(backing, form[index], sections[index].firstBar);
        addDrums(backing, form[index], sections[index].firstBar);
    }
    // The echo has to be added before the backing joins, otherwise the drums and bass would repeat
    // too.
    Samples mix = mixLoop(lead, 5000);
    addEcho(mix);
    const Samples rhythm = mixLoop(backing, 6000);
    // Both loops come from mixLoop and so have the same length.
    for (std::size_t i = 0; i < mix.size(); ++i)
        mix[i] += rhythm[i];
    // Done last, because the echo and backing change the loudness. The difference is a gain in
    // decibels: a mix 4 below the target is raised by 4 dB.
    amplify(mix, musicLoudnessLufs - loopLoudnessLufs(mix));
    return mix;
}

} // namespace assetgen
