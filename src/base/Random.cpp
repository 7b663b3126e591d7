/*
 * One shared 32-bit state steps through a linear congruential sequence, so equal seeds give equal
 * draws.
 */
#include "base/Random.h"

namespace random15 {
namespace {
std::uint32_t current = 1;
}

void seed(std::uint32_t seedValue) { current = seedValue; }

int next()
{
    // Unsigned arithmetic wraps modulo 2^32; from state 1 the first result is 16838.
    current = current * 1103515245u + 12345u;
    return static_cast<int>((current / 65536u) % 32768u);
}

std::uint32_t state() { return current; }
void setState(std::uint32_t value) { current = value; }

} // namespace random15
