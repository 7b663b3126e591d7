#pragma once

#include <array>

// The effect ids, in file order, and the files they are read from: the 26 of
// the rules, then the bump of a refused move, which only the play screen plays.
enum class Effect {
    Splash, Portal, Boat, Step, Dong, Choir, CloseGate, OpenGate, Spring, Elevator,
    Stone, Tree, Shovel, Crack, CrackBig, Equip, Click, ClickButton, TrapCatch, TrapSet,
    TrapPlace, Win, Fail, Kill, Spawn, Painter, Bump,
    Count
};

constexpr int effectCount = static_cast<int>(Effect::Count);

constexpr std::array<const char*, effectCount> effectFiles = {
    "sounds/splash.wav",     "sounds/portal.wav",       "sounds/boat.wav",
    "sounds/step.wav",       "sounds/dong.wav",         "sounds/choir.wav",
    "sounds/close_gate.wav", "sounds/open_gate.wav",    "sounds/spring.wav",
    "sounds/elevator.wav",   "sounds/stone.wav",        "sounds/tree.wav",
    "sounds/shovel.wav",     "sounds/crack.wav",        "sounds/crack_big.wav",
    "sounds/equip.wav",      "sounds/click.wav",        "sounds/click_button.wav",
    "sounds/trap_catch.wav", "sounds/trap_set.wav",     "sounds/trap_place.wav",
    "sounds/win.wav",        "sounds/fail.wav",         "sounds/kill.wav",
    "sounds/spawn.wav",      "sounds/painter.wav",      "sounds/bump.wav",
};

constexpr bool everyEffectHasAFile()
{
    for (const char* file : effectFiles)
        if (file == nullptr)
            return false;
    return true;
}
static_assert(everyEffectHasAFile(), "effectFiles must name a file for every Effect");

constexpr const char* musicFile = "sounds/Island Whip.wav";

constexpr const char* effectFile(Effect effect) { return effectFiles[static_cast<int>(effect)]; }
