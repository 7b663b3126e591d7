#pragma once

#include <cstdint>

// The game's random generator: the classic C library linear congruential
// generator with a 15-bit result (0..32767), so a level's enemy moves come
// out the same on every platform. A plain value: whoever owns one may copy,
// store and restore it.
struct Random15 {
    static constexpr int maxValue = 32767;

    std::uint32_t state = 1;

    void seed(std::uint32_t seedValue) { state = seedValue; }
    int next();
};
