#include "AssetGenerator.h"

#include "Canvas.h"
#include "Instruments.h"

#include <array>

namespace assetgen {

namespace {
using Layers = std::vector<Layer>;

void addMetalHit(Layers& layers, float start, float pitch, float gain)
{
    addStruck(layers, metalTimbre, start, pitch, 0.35f, gain);
    layers.push_back(noise(start, 0.05f, gain * 0.8f).shaped(0.0005f, 0.01f).highpassed(1500));
}

void addClick(Layers& layers, float start, float pitch, float gain)
{
    layers.push_back(tone(Wave::Sine, start, 0.035f, pitch, pitch * 0.6f, gain).shaped(0.0005f, 0.008f).released(0.004f));
    layers.push_back(noise(start, 0.02f, gain * 0.5f).shaped(0.0005f, 0.004f).highpassed(2500).released(0.004f));
}

void addThump(Layers& layers, float start, float pitch, float gain)
{
    layers.push_back(tone(Wave::Sine, start, 0.2f, pitch, pitch * 0.5f, gain).shaped(0.002f, 0.05f));
}

void addIceSnap(Layers& layers, float start, float pitch, float gain)
{
    layers.push_back(noise(start, 0.12f, gain).shaped(0.0005f, 0.022f).highpassed(2200));
    layers.push_back(tone(Wave::Sine, start, 0.07f, pitch, pitch * 0.55f, gain * 0.35f).shaped(0.0005f, 0.018f));
}

Layers splash()
{
    Layers layers = {noise(0, 0.7f, 1.0f).shaped(0.004f, 0.16f).lowpassed(7000, 400)};
    addThump(layers, 0, 140, 0.8f);
    const float droplets[][2] = {{0.12f, 700}, {0.21f, 950}, {0.31f, 620}};
    for (const auto& [start, pitch] : droplets)
        layers.push_back(tone(Wave::Sine, start, 0.06f, pitch, pitch * 2.1f, 0.25f).shaped(0.002f, 0.02f));
    return layers;
}

Layers portal()
{
    return {tone(Wave::Sine, 0, 1.0f, 260, 1040, 0.6f).shaped(0.05f, 0.5f).wobbling(9, 0.03f),
            tone(Wave::Sine, 0, 1.0f, 390, 1560, 0.35f).shaped(0.1f, 0.5f).wobbling(11, 0.03f),
            tone(Wave::Triangle, 0.05f, 0.95f, 520, 2080, 0.1f).shaped(0.2f, 0.4f).wobbling(7, 0.04f),
            noise(0, 1.0f, 0.15f).shaped(0.3f, 0.4f).lowpassed(2000, 8000).highpassed(1500)};
}

Layers boat()
{
    Layers layers;
    for (const float start : {0.0f, 0.34f}) {
        layers.push_back(noise(start, 0.36f, 0.7f).shaped(0.06f, 0.1f).lowpassed(1400, 350).wobbling(14, 0.5f));
        layers.push_back(tone(Wave::Sine, start, 0.25f, 180, 120, 0.3f).shaped(0.03f, 0.08f));
    }
    return layers;
}

Layers step()
{
    Layers layers = {noise(0, 0.12f, 0.8f).shaped(0.002f, 0.03f).lowpassed(900, 200)};
    addThump(layers, 0, 110, 0.9f);
    return layers;
}

Layers dong()
{
    Layers layers;
    addStruck(layers, bellTimbre, 0, 196, 1.45f, 1.0f);
    return layers;
}

Layers choir()
{
    Layers layers;
    for (const int note : {48, 60, 64, 67})
        layers.push_back(tone(Wave::Voice, 0, 1.25f, midiToHz(note), midiToHz(note), 0.5f)
                             .shaped(0.3f, 0.0f)
                             .released(0.45f)
                             .wobbling(5.0f + note * 0.02f, 0.006f));
    return layers;
}

Layers closeGate()
{
    Layers layers;
    addMetalHit(layers, 0, 300, 0.7f);
    addMetalHit(layers, 0.14f, 220, 1.0f);
    addThump(layers, 0.14f, 90, 0.9f);
    return layers;
}

Layers openGate()
{
    Layers layers;
    for (int tick = 0; tick < 4; ++tick)
        addClick(layers, tick * 0.08f, 900.0f + tick * 110.0f, 0.45f);
    addStruck(layers, chimeTimbre, 0.32f, 660, 0.6f, 0.6f);
    addStruck(layers, chimeTimbre, 0.44f, 990, 0.6f, 0.6f);
    return layers;
}

Layers spring()
{
    return {tone(Wave::Sine, 0, 0.6f, 150, 600, 0.9f).shaped(0.005f, 0.25f).wobbling(14, 0.25f),
            tone(Wave::Triangle, 0, 0.5f, 150, 600, 0.2f).shaped(0.005f, 0.15f).wobbling(14, 0.25f)};
}

Layers elevator()
{
    Layers layers = {tone(Wave::Saw, 0, 0.9f, 80, 160, 0.6f).shaped(0.08f, 0).released(0.15f).lowpassed(900, 1600).wobbling(22, 0.04f),
                     noise(0, 0.9f, 0.2f).shaped(0.1f, 0).released(0.15f).lowpassed(600, 1200).wobbling(22, 0.6f)};
    addMetalHit(layers, 0.85f, 200, 0.3f);
    return layers;
}

Layers stone()
{
    Layers layers = {noise(0, 0.4f, 1.0f).shaped(0.001f, 0.07f).lowpassed(4000, 500),
                     noise(0.06f, 0.3f, 0.3f).shaped(0.01f, 0.08f).lowpassed(2500, 1200).wobbling(30, 0.8f)};
    addThump(layers, 0, 90, 1.0f);
    return layers;
}

Layers tree()
{
    return {tone(Wave::Sine, 0, 0.15f, 220, 140, 0.9f).shaped(0.001f, 0.04f),
            noise(0, 0.08f, 0.7f).shaped(0.001f, 0.015f).lowpassed(3000, 1500),
            noise(0.08f, 0.6f, 0.35f).shaped(0.08f, 0.2f).highpassed(2500).wobbling(18, 0.7f)};
}

Layers shovel()
{
    Layers layers = {noise(0, 0.4f, 0.8f).shaped(0.03f, 0.15f).lowpassed(1800, 900).highpassed(300).wobbling(28, 0.6f),
                     noise(0.25f, 0.3f, 0.3f).shaped(0.02f, 0.1f).lowpassed(1500, 600).wobbling(40, 0.8f)};
    addThump(layers, 0, 120, 0.5f);
    return layers;
}

Layers crack()
{
    Layers layers;
    addIceSnap(layers, 0, 3200, 1.0f);
    addIceSnap(layers, 0.045f, 2600, 0.5f);
    return layers;
}

Layers crackBig()
{
    Layers layers = {noise(0, 1.0f, 0.6f).shaped(0.02f, 0.35f).lowpassed(800, 150),
                     tone(Wave::Sine, 0, 0.6f, 70, 40, 0.5f).shaped(0.005f, 0.2f)};
    const float snaps[][2] = {{0, 3000}, {0.07f, 2400}, {0.15f, 2800}, {0.26f, 2000}, {0.4f, 2500}};
    for (const auto& [start, pitch] : snaps)
        addIceSnap(layers, start, pitch, 1.0f - start);
    return layers;
}

Layers equip()
{
    Layers layers = {noise(0.1f, 0.3f, 0.06f).shaped(0.01f, 0.08f).highpassed(5000)};
    addStruck(layers, chimeTimbre, 0, 880, 0.45f, 0.7f);
    addStruck(layers, chimeTimbre, 0.1f, 1318.5f, 0.5f, 0.8f);
    return layers;
}

Layers click()
{
    Layers layers;
    addClick(layers, 0, 2200, 1.0f);
    return layers;
}

Layers clickButton()
{
    Layers layers = {tone(Wave::Sine, 0, 0.06f, 160, 90, 0.6f).shaped(0.001f, 0.02f)};
    addClick(layers, 0, 900, 1.0f);
    addClick(layers, 0.05f, 1400, 0.4f);
    return layers;
}

Layers trapCatch()
{
    Layers layers = {tone(Wave::Sine, 0.09f, 0.35f, 1300, 1800, 0.3f).shaped(0.03f, 0.12f).wobbling(9, 0.06f)};
    addMetalHit(layers, 0, 520, 1.0f);
    return layers;
}

Layers trapSet()
{
    Layers layers;
    for (int tick = 0; tick < 4; ++tick)
        addClick(layers, tick * 0.05f, 1600.0f - tick * 80.0f, 0.6f);
    addMetalHit(layers, 0.24f, 700, 0.5f);
    return layers;
}

Layers trapPlace()
{
    Layers layers = {noise(0, 0.15f, 0.5f).shaped(0.001f, 0.03f).lowpassed(2000, 500)};
    addMetalHit(layers, 0, 180, 0.6f);
    addThump(layers, 0, 100, 1.0f);
    return layers;
}

Layers win()
{
    Layers layers;
    const int arpeggio[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i)
        addStruck(layers, marimbaTimbre, i * 0.12f, midiToHz(arpeggio[i]), 0.5f, 0.6f);
    for (const int note : arpeggio)
        addStruck(layers, chimeTimbre, 0.55f, midiToHz(note), 0.95f, 0.35f);
    layers.push_back(noise(0.55f, 0.8f, 0.05f).shaped(0.02f, 0.25f).highpassed(6000));
    return layers;
}

Layers fail()
{
    Layers layers;
    const int notes[] = {67, 66, 65};
    for (int i = 0; i < 3; ++i) {
        const float pitch = midiToHz(notes[i]);
        layers.push_back(tone(Wave::Triangle, i * 0.25f, 0.3f, pitch, pitch * 0.98f, 0.6f)
                             .shaped(0.02f, 0.2f)
                             .lowpassed(1500, 700));
    }
    const float last = midiToHz(64);
    layers.push_back(tone(Wave::Triangle, 0.75f, 0.45f, last, last * 0.97f, 0.6f)
                         .shaped(0.02f, 0.3f)
                         .released(0.2f)
                         .lowpassed(1500, 500)
                         .wobbling(5, 0.02f));
    return layers;
}

Layers kill()
{
    Layers layers = {noise(0, 0.22f, 0.7f).shaped(0.12f, 0).released(0.05f).lowpassed(600, 5000).highpassed(400),
                     noise(0.2f, 0.12f, 0.8f).shaped(0.001f, 0.03f).lowpassed(2500, 600)};
    addThump(layers, 0.2f, 160, 1.0f);
    addStruck(layers, metalTimbre, 0.2f, 900, 0.25f, 0.15f);
    return layers;
}

Layers spawn()
{
    Layers layers = {noise(0, 0.85f, 0.5f).shaped(0.3f, 0).released(0.3f).lowpassed(300, 1500),
                     tone(Wave::Saw, 0, 0.85f, 55, 70, 0.4f).shaped(0.1f, 0).released(0.3f).lowpassed(300, 300)};
    Xorshift random(97);
    for (int bubble = 0; bubble < 9; ++bubble) {
        const float start = bubble * 0.08f + random.range(0.0f, 0.04f);
        const float pitch = random.range(150, 400);
        layers.push_back(tone(Wave::Sine, start, 0.07f, pitch, pitch * 2.0f, 0.35f).shaped(0.003f, 0.025f));
    }
    return layers;
}

Layers painter()
{
    return {noise(0, 0.12f, 0.4f).shaped(0.06f, 0).released(0.03f).lowpassed(1000, 4000),
            noise(0.08f, 0.3f, 1.0f).shaped(0.002f, 0.06f).lowpassed(3000, 400),
            tone(Wave::Sine, 0.09f, 0.1f, 300, 700, 0.4f).shaped(0.002f, 0.03f)};
}

struct Recipe {
    Effect effect;
    Layers (*layers)();
    float peak; // just under -3 dBFS for most; ticks stay quieter
};

constexpr float comfortablePeak = 0.69f;

constexpr std::array<Recipe, effectCount> recipes = {{
    {Effect::Splash, splash, comfortablePeak},       {Effect::Portal, portal, comfortablePeak},
    {Effect::Boat, boat, 0.5f},                      {Effect::Step, step, 0.5f},
    {Effect::Dong, dong, comfortablePeak},           {Effect::Choir, choir, 0.6f},
    {Effect::CloseGate, closeGate, comfortablePeak}, {Effect::OpenGate, openGate, comfortablePeak},
    {Effect::Spring, spring, comfortablePeak},       {Effect::Elevator, elevator, 0.6f},
    {Effect::Stone, stone, comfortablePeak},         {Effect::Tree, tree, comfortablePeak},
    {Effect::Shovel, shovel, comfortablePeak},       {Effect::Crack, crack, comfortablePeak},
    {Effect::CrackBig, crackBig, comfortablePeak},   {Effect::Equip, equip, comfortablePeak},
    {Effect::Click, click, 0.45f},                   {Effect::ClickButton, clickButton, 0.55f},
    {Effect::TrapCatch, trapCatch, comfortablePeak}, {Effect::TrapSet, trapSet, comfortablePeak},
    {Effect::TrapPlace, trapPlace, comfortablePeak}, {Effect::Win, win, comfortablePeak},
    {Effect::Fail, fail, comfortablePeak},           {Effect::Kill, kill, comfortablePeak},
    {Effect::Spawn, spawn, comfortablePeak},         {Effect::Painter, painter, comfortablePeak},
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
    Samples samples = render(recipe.layers(), 1000u + static_cast<std::uint32_t>(effect) * 7919u);
    normalise(samples, recipe.peak);
    return samples;
}

} // namespace assetgen
