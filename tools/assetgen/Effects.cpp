#include "AssetGenerator.h"

#include "Canvas.h"
#include "Instruments.h"
#include "Loudness.h"

#include <array>
#include <cmath>

namespace assetgen {

namespace {
using Layers = std::vector<Layer>;

// A few milliseconds of bright noise: the contact that tells the ear at once
// that something happened, even on small speakers.
void addContact(Layers& layers, float start, float centreHz, float gain)
{
    layers.push_back(noise(start, 0.03f, gain * 2.0f).shaped(0.0005f, 0.004f).bandpassed(centreHz, centreHz * 0.8f, 0.7f));
}

void addMetalHit(Layers& layers, float start, float pitch, float ring, float gain)
{
    addStruck(layers, metalTimbre, start, pitch, ring, gain);
    addContact(layers, start, 3500, gain);
}

void addClick(Layers& layers, float start, float pitch, float gain)
{
    layers.push_back(tone(Wave::Sine, start, 0.04f, pitch, pitch * 0.8f, gain).shaped(0.0005f, 0.01f).released(0.004f));
    addContact(layers, start, pitch * 1.8f, gain * 0.8f);
}

// A short sine drop: the weight behind an impact, kept small so the sound
// stays audible on laptop speakers.
void addThump(Layers& layers, float start, float pitch, float gain)
{
    layers.push_back(tone(Wave::Sine, start, 0.15f, pitch, pitch * 0.6f, gain).shaped(0.002f, 0.035f));
}

// The index-th of count events spread over a span: evenly, each shifted a
// little at random so the ear hears no machine.
float scattered(Xorshift& random, float start, float span, int index, int count)
{
    const float slot = span / static_cast<float>(count);
    return start + slot * static_cast<float>(index) + random.range(0, slot);
}

// Many tiny bursts of band-limited noise: pebbles, soil or gravel.
void addGrains(Layers& layers, float start, float span, int count, float lowHz, float highHz, float gain,
               std::uint32_t seed)
{
    Xorshift random(seed);
    for (int grain = 0; grain < count; ++grain) {
        const float at = scattered(random, start, span, grain, count);
        const float centre = random.range(lowHz, highHz);
        const float fade = 1.0f - 0.7f * (at - start) / span;
        layers.push_back(noise(at, 0.04f, gain * fade * random.range(0.5f, 1.0f))
                             .shaped(0.0005f, random.range(0.004f, 0.012f))
                             .bandpassed(centre, centre, 2.5f));
    }
}

// Cracking ice sings: a snap followed by a falling chirp.
void addIceSnap(Layers& layers, float start, float pitch, float gain)
{
    layers.push_back(noise(start, 0.05f, gain).shaped(0.0005f, 0.006f).highpassed(2000));
    layers.push_back(tone(Wave::Sine, start, 0.09f, pitch, pitch * 0.2f, gain * 0.7f).shaped(0.0005f, 0.025f));
}

// Rising chirps, each a bubble breaking the surface.
void addBubbles(Layers& layers, float start, float span, int count, float lowHz, float highHz, float gain,
                std::uint32_t seed)
{
    Xorshift random(seed);
    for (int bubble = 0; bubble < count; ++bubble) {
        const float at = scattered(random, start, span, bubble, count);
        const float pitch = random.range(lowHz, highHz);
        layers.push_back(tone(Wave::Sine, at, 0.06f, pitch, pitch * 2.2f, gain).shaped(0.002f, 0.015f));
    }
}

Layers splash()
{
    // The flat slap of a board on water, then the surge and its droplets.
    Layers layers = {noise(0, 0.05f, 1.0f).shaped(0.0005f, 0.01f).bandpassed(2200, 1500, 0.8f),
                     noise(0, 0.6f, 0.7f).shaped(0.006f, 0.13f).lowpassed(6000, 500).highpassed(180)};
    addThump(layers, 0, 230, 0.35f);
    addBubbles(layers, 0.08f, 0.4f, 6, 650, 1300, 0.22f, 11);
    return layers;
}

Layers portal()
{
    // A glassy ping opens the way; a swirl rises through it.
    Layers layers = {tone(Wave::Sine, 0.01f, 0.95f, 330, 1320, 0.35f).shaped(0.02f, 0.45f).wobbling(9, 0.03f),
                     tone(Wave::Sine, 0.01f, 0.95f, 495, 1980, 0.2f).shaped(0.04f, 0.4f).wobbling(11, 0.03f),
                     noise(0, 0.9f, 0.35f).shaped(0.05f, 0.35f).bandpassed(700, 5000, 2.0f)};
    addStruck(layers, chimeTimbre, 0, 1568, 0.8f, 0.6f);
    addContact(layers, 0, 6000, 0.4f);
    return layers;
}

Layers boat()
{
    // The hull knocks on the bank, then the oars push water twice.
    Layers layers;
    addStruck(layers, woodBlockTimbre, 0, 190, 0.25f, 0.8f);
    addContact(layers, 0, 2600, 0.9f);
    for (const float start : {0.02f, 0.36f})
        layers.push_back(noise(start, 0.34f, 1.0f)
                             .shaped(0.06f, 0.1f)
                             .bandpassed(1200, 450, 1.2f)
                             .wobbling(13, 0.5f));
    return layers;
}

Layers step()
{
    // Soft earth giving under a foot: a short crunch over a light thud.
    Layers layers = {noise(0, 0.1f, 0.7f).shaped(0.001f, 0.025f).lowpassed(4000, 900).highpassed(250)};
    addGrains(layers, 0, 0.06f, 5, 2000, 5000, 0.6f, 31);
    addThump(layers, 0, 190, 0.25f);
    return layers;
}

Layers dong()
{
    // A bell struck by the falling sphere: metal on metal first, then the ring.
    Layers layers;
    addStruck(layers, bellTimbre, 0, 196, 1.5f, 1.0f);
    layers.push_back(noise(0, 0.03f, 5.0f).shaped(0.0005f, 0.003f).bandpassed(3200, 3200, 1.5f));
    return layers;
}

Layers choir()
{
    // A harp-like ting announces a held major chord sung on "aah".
    Layers layers;
    for (const int note : {60, 64, 67, 72})
        for (const float detune : {0.997f, 1.003f})
            layers.push_back(tone(Wave::Voice, 0, 1.3f, midiToHz(note) * detune, midiToHz(note) * detune, 0.28f)
                                 .shaped(0.03f, 0.0f)
                                 .released(0.5f)
                                 .wobbling(5.0f + note * 0.02f, 0.006f));
    addStruck(layers, chimeTimbre, 0, midiToHz(84), 0.9f, 0.7f);
    addStruck(layers, chimeTimbre, 0.06f, midiToHz(91), 0.8f, 0.4f);
    return layers;
}

Layers closeGate()
{
    // Heavy bars crash into the ground and rattle as they settle.
    Layers layers = {noise(0, 0.16f, 1.8f).shaped(0.001f, 0.05f).bandpassed(1400, 500, 0.7f)};
    addMetalHit(layers, 0, 150, 0.5f, 0.45f);
    addThump(layers, 0, 120, 0.5f);
    const float rattles[][2] = {{0.09f, 610}, {0.15f, 540}, {0.2f, 660}};
    for (const auto& [start, pitch] : rattles)
        addMetalHit(layers, start, pitch, 0.12f, 0.3f);
    return layers;
}

Layers openGate()
{
    // The latch springs, then the grate slides upward with a rising rattle.
    Layers layers = {noise(0.02f, 0.45f, 2.0f).shaped(0.02f, 0.2f).bandpassed(500, 2200, 4.0f).wobbling(35, 0.6f),
                     tone(Wave::Saw, 0.02f, 0.4f, 260, 780, 0.35f).shaped(0.02f, 0.15f).bandpassed(900, 2400, 2.0f)};
    addClick(layers, 0, 2400, 0.45f);
    addClick(layers, 0.42f, 2300, 0.3f);
    return layers;
}

Layers spring()
{
    // The coil twangs and the player is flung: a wobbling rising "boing".
    Layers layers = {tone(Wave::Sine, 0, 0.6f, 190, 760, 0.9f).shaped(0.002f, 0.22f).wobbling(16, 0.22f),
                     tone(Wave::Triangle, 0, 0.5f, 190, 760, 0.3f).shaped(0.002f, 0.15f).wobbling(16, 0.22f)};
    addStruck(layers, metalTimbre, 0, 1900, 0.15f, 0.3f);
    addContact(layers, 0, 4000, 1.0f);
    return layers;
}

Layers elevator()
{
    // A lever clunks, gears wind the platform along, a stop catches it.
    Layers layers = {tone(Wave::Saw, 0.03f, 0.8f, 150, 260, 0.3f)
                         .shaped(0.05f, 0)
                         .released(0.12f)
                         .lowpassed(1400, 2400)
                         .highpassed(120)
                         .wobbling(28, 0.03f)};
    addMetalHit(layers, 0, 360, 0.2f, 0.8f);
    for (int tooth = 0; tooth < 11; ++tooth)
        addContact(layers, 0.08f + tooth * 0.065f, 2600, 0.22f);
    addMetalHit(layers, 0.86f, 280, 0.25f, 0.5f);
    return layers;
}

Layers stone()
{
    // Pickaxe on rock: the iron rings, the rock splits, rubble trickles down.
    Layers layers = {noise(0.003f, 0.12f, 0.7f).shaped(0.0005f, 0.02f).bandpassed(1100, 800, 1.0f)};
    addStruck(layers, metalTimbre, 0, 1750, 0.3f, 0.45f);
    addContact(layers, 0, 4500, 0.9f);
    addThump(layers, 0, 130, 0.3f);
    addGrains(layers, 0.05f, 0.35f, 16, 700, 3000, 0.4f, 17);
    return layers;
}

Layers tree()
{
    // The axe bites into wood, the trunk creaks, the crown rustles.
    Layers layers = {noise(0, 0.05f, 2.0f).shaped(0.0005f, 0.01f).bandpassed(1800, 1400, 1.2f),
                     tone(Wave::Saw, 0.12f, 0.32f, 240, 170, 0.14f).shaped(0.04f, 0.15f).lowpassed(1100, 800).wobbling(11, 0.05f),
                     noise(0.1f, 0.6f, 0.3f).shaped(0.1f, 0.2f).highpassed(2500).wobbling(18, 0.7f)};
    addStruck(layers, woodBlockTimbre, 0, 430, 0.16f, 0.8f);
    return layers;
}

Layers shovel()
{
    // The blade stabs into soil with a scrape, then the clods land.
    Layers layers = {noise(0, 0.2f, 1.2f).shaped(0.002f, 0.08f).bandpassed(3200, 900, 3.0f).wobbling(70, 0.6f),
                     tone(Wave::Sine, 0, 0.08f, 2900, 2800, 0.2f).shaped(0.0005f, 0.025f),
                     noise(0.2f, 0.3f, 0.35f).shaped(0.02f, 0.08f).lowpassed(1800, 700).highpassed(200)};
    addGrains(layers, 0.22f, 0.22f, 8, 350, 1200, 0.45f, 23);
    return layers;
}

Layers crack()
{
    Layers layers;
    addIceSnap(layers, 0, 3600, 1.0f);
    addIceSnap(layers, 0.035f, 2900, 0.6f);
    addIceSnap(layers, 0.08f, 4200, 0.35f);
    return layers;
}

Layers crackBig()
{
    // The floe bursts in a run of ice snaps and a heavy piece goes under with a gulp.
    Layers layers = {noise(0, 0.1f, 1.4f).shaped(0.0005f, 0.035f).bandpassed(600, 400, 1.0f),
                     tone(Wave::Sine, 0.24f, 0.2f, 320, 110, 0.5f).shaped(0.005f, 0.06f),
                     noise(0.24f, 0.4f, 0.35f).shaped(0.01f, 0.1f).lowpassed(900, 300).highpassed(150)};
    const float snaps[][2] = {{0, 3400},     {0.04f, 2600}, {0.07f, 4200}, {0.11f, 3000},
                              {0.16f, 3800}, {0.2f, 2300},  {0.27f, 3500}, {0.35f, 2800}};
    for (const auto& [start, pitch] : snaps)
        addIceSnap(layers, start, pitch, 1.0f - 1.8f * start);
    addBubbles(layers, 0.32f, 0.45f, 5, 250, 500, 0.2f, 29);
    return layers;
}

Layers equip()
{
    // A blade shines as it is taken: a bright shing and two rising chimes.
    Layers layers = {noise(0, 0.2f, 0.25f).shaped(0.002f, 0.04f).highpassed(5000)};
    addStruck(layers, chimeTimbre, 0, 1318.5f, 0.45f, 0.7f);
    addStruck(layers, chimeTimbre, 0.09f, 1760, 0.5f, 0.75f);
    return layers;
}

Layers click()
{
    Layers layers;
    addClick(layers, 0, 1900, 0.55f);
    layers.push_back(tone(Wave::Sine, 0, 0.09f, 620, 560, 0.6f).shaped(0.0005f, 0.025f));
    return layers;
}

Layers clickButton()
{
    // A stone plate sinks with a dull knock and its catch clicks.
    Layers layers = {tone(Wave::Sine, 0, 0.1f, 380, 300, 0.6f).shaped(0.001f, 0.022f)};
    addContact(layers, 0, 1500, 1.0f);
    addClick(layers, 0.045f, 2500, 0.35f);
    return layers;
}

Layers trapCatch()
{
    // Steel jaws snap twice and ring; the victim squeals.
    Layers layers = {tone(Wave::Saw, 0.06f, 0.34f, 900, 1500, 0.22f)
                         .shaped(0.02f, 0.12f)
                         .lowpassed(3500, 2500)
                         .wobbling(9, 0.06f)};
    addMetalHit(layers, 0, 700, 0.35f, 1.0f);
    addMetalHit(layers, 0.014f, 900, 0.2f, 0.6f);
    return layers;
}

Layers trapSet()
{
    // The spring is wound with a ratchet and the catch locks.
    Layers layers;
    for (int tick = 0; tick < 4; ++tick)
        addClick(layers, tick * 0.055f, 1600.0f - tick * 90.0f, 0.75f - tick * 0.08f);
    addMetalHit(layers, 0.25f, 740, 0.25f, 0.6f);
    return layers;
}

Layers trapPlace()
{
    // An iron trap is set down; its chain jingles.
    Layers layers = {noise(0, 0.1f, 0.5f).shaped(0.001f, 0.02f).bandpassed(900, 600, 1.2f)};
    addMetalHit(layers, 0, 240, 0.3f, 0.8f);
    addContact(layers, 0, 2500, 0.5f);
    addThump(layers, 0, 140, 0.35f);
    Xorshift random(43);
    for (int link = 0; link < 7; ++link)
        addStruck(layers, chimeTimbre, 0.03f + link * 0.035f + random.range(0, 0.02f), random.range(2800, 4200), 0.12f,
                  0.2f - link * 0.02f);
    return layers;
}

Layers win()
{
    // A major arpeggio on marimba, crowned by a sparkling chord.
    Layers layers;
    const int arpeggio[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i)
        addStruck(layers, marimbaTimbre, i * 0.1f, midiToHz(arpeggio[i]), 0.5f, 0.6f);
    for (const int note : arpeggio)
        addStruck(layers, steelPanTimbre, 0.42f, midiToHz(note + 12), 1.0f, 0.2f);
    addContact(layers, 0, 3000, 0.8f);
    layers.push_back(noise(0.42f, 0.9f, 0.06f).shaped(0.02f, 0.3f).highpassed(6000));
    return layers;
}

Layers fail()
{
    // Four falling muted-brass notes, the last one drooping: "wah wah wah waah".
    // Each opens bright and closes, the way a plunger mute sounds.
    Layers layers;
    const int notes[] = {67, 66, 65, 64};
    for (int i = 0; i < 4; ++i) {
        const bool last = i == 3;
        const float pitch = midiToHz(notes[i]);
        const Layer note = tone(Wave::Saw, i * 0.24f, last ? 0.5f : 0.28f, pitch, pitch * (last ? 0.95f : 0.98f), 0.6f)
                               .shaped(0.006f, last ? 0.35f : 0.2f)
                               .released(last ? 0.2f : 0.008f)
                               .wobbling(last ? 5.0f : 0.0f, 0.02f);
        layers.push_back(note.lowpassed(3000, 600));
        layers.push_back(note.bandpassed(2600, 800, 2.0f));
    }
    return layers;
}

Layers kill()
{
    // The sword lands at once: a bright slash, ringing steel and a blow; then
    // the foe vanishes in a falling puff.
    Layers layers = {noise(0, 0.06f, 0.8f).shaped(0.001f, 0.02f).bandpassed(6000, 3000, 1.0f),
                     noise(0, 0.1f, 0.6f).shaped(0.0005f, 0.035f).lowpassed(1800, 600),
                     noise(0.08f, 0.3f, 0.6f).shaped(0.02f, 0.08f).bandpassed(2500, 500, 1.5f)};
    addStruck(layers, metalTimbre, 0, 2300, 0.45f, 0.55f);
    addThump(layers, 0, 180, 0.6f);
    return layers;
}

Layers spawn()
{
    // Dark magic fizzes and a ghoulish "aah" rises out of it; sparks pop around.
    Layers layers = {noise(0, 0.3f, 0.8f).shaped(0.001f, 0.06f).bandpassed(5000, 2500, 1.2f),
                     tone(Wave::Voice, 0.01f, 0.85f, 98, 147, 0.9f).shaped(0.02f, 0).released(0.3f).wobbling(6, 0.02f)};
    addBubbles(layers, 0.08f, 0.6f, 8, 500, 1200, 0.15f, 97);
    return layers;
}

Layers painter()
{
    // Two quick sprays of paint and a wet blob landing.
    return {noise(0, 0.14f, 0.9f).shaped(0.003f, 0.05f).bandpassed(4500, 3800, 1.3f),
            noise(0.16f, 0.2f, 0.7f).shaped(0.003f, 0.07f).bandpassed(4200, 3400, 1.3f),
            tone(Wave::Sine, 0.02f, 0.1f, 300, 800, 0.4f).shaped(0.002f, 0.03f)};
}

Layers bump()
{
    // Walking into something that does not give: a dull, muffled knock with
    // just enough of a tap on top to be heard on small speakers.
    Layers layers = {tone(Wave::Sine, 0, 0.1f, 220, 150, 0.5f).shaped(0.001f, 0.025f),
                     noise(0, 0.05f, 1.2f).shaped(0.0005f, 0.01f).bandpassed(1800, 1200, 0.9f)};
    addStruck(layers, woodBlockTimbre, 0, 420, 0.09f, 0.4f);
    addContact(layers, 0, 2400, 0.5f);
    return layers;
}

// Just under -3 dBFS, leaving room for several effects at once.
constexpr float effectCeiling = 0.7f;

struct Recipe {
    Effect effect;
    Layers (*layers)();
    double loudnessLufs;
};

constexpr std::array<Recipe, effectCount> recipes = {{
    {Effect::Splash, splash, eventLoudnessLufs},       {Effect::Portal, portal, eventLoudnessLufs},
    {Effect::Boat, boat, eventLoudnessLufs},           {Effect::Step, step, interfaceLoudnessLufs},
    {Effect::Dong, dong, eventLoudnessLufs},           {Effect::Choir, choir, eventLoudnessLufs},
    {Effect::CloseGate, closeGate, eventLoudnessLufs}, {Effect::OpenGate, openGate, eventLoudnessLufs},
    {Effect::Spring, spring, eventLoudnessLufs},       {Effect::Elevator, elevator, eventLoudnessLufs},
    {Effect::Stone, stone, eventLoudnessLufs},         {Effect::Tree, tree, eventLoudnessLufs},
    {Effect::Shovel, shovel, eventLoudnessLufs},       {Effect::Crack, crack, eventLoudnessLufs},
    {Effect::CrackBig, crackBig, eventLoudnessLufs},   {Effect::Equip, equip, eventLoudnessLufs},
    {Effect::Click, click, interfaceLoudnessLufs},     {Effect::ClickButton, clickButton, interfaceLoudnessLufs},
    {Effect::TrapCatch, trapCatch, eventLoudnessLufs}, {Effect::TrapSet, trapSet, eventLoudnessLufs},
    {Effect::TrapPlace, trapPlace, eventLoudnessLufs}, {Effect::Win, win, outcomeLoudnessLufs},
    {Effect::Fail, fail, outcomeLoudnessLufs},         {Effect::Kill, kill, eventLoudnessLufs},
    {Effect::Spawn, spawn, eventLoudnessLufs},         {Effect::Painter, painter, eventLoudnessLufs},
    {Effect::Bump, bump, interfaceLoudnessLufs},
}};

constexpr bool recipesInEffectOrder()
{
    for (std::size_t index = 0; index < recipes.size(); ++index)
        if (static_cast<std::size_t>(recipes[index].effect) != index)
            return false;
    return true;
}
static_assert(recipesInEffectOrder(), "recipes must follow the order of Effect");
} // namespace

Samples synthesizeEffect(Effect effect)
{
    const Recipe& recipe = recipes[static_cast<std::size_t>(effect)];
    const Samples dry = render(recipe.layers(), 1000u + static_cast<std::uint32_t>(effect) * 7919u);
    const double target = recipe.loudnessLufs;
    // Limiting takes a little loudness away, so level and limit again until on target.
    constexpr int passes = 6;
    constexpr double closeEnough = 0.02;
    double gain = target - loudestMomentLufs(dry);
    Samples samples;
    for (int pass = 0; pass < passes; ++pass) {
        samples = dry;
        amplify(samples, gain);
        limitPeaks(samples, effectCeiling);
        const double error = target - loudestMomentLufs(samples);
        if (std::fabs(error) < closeEnough)
            break;
        gain += error;
    }
    return samples;
}

} // namespace assetgen
