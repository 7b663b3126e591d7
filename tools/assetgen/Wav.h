#pragma once

#include "Synth.h"

#include <filesystem>

namespace assetgen {

// Writes mono 16-bit PCM with the plain 44 byte RIFF header every player reads.
void writeWav(const std::filesystem::path& file, const Samples& samples);

} // namespace assetgen
