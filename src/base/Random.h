#pragma once

#include <cstdint>

// The one random generator of the game: the classic C library linear
// congruential generator with a 15-bit result (0..32767), so a level's enemy
// moves come out the same on every platform. Tools may copy its state.
namespace random15 {

constexpr int maxValue = 32767;

void seed(std::uint32_t seedValue);
int next();

std::uint32_t state();
void setState(std::uint32_t value);

} // namespace random15
