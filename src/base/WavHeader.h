#pragma once

#include <SFML/System/InputStream.hpp>
#include <optional>
#include <string>

// Why a WAV file must not reach the audio library, or nothing when its header
// describes what the game can play: PCM, one or two channels, 8,000 to
// 192,000 samples a second, 8, 16, 24 or 32 bits, and a data chunk that lies
// within the file. The library believes the header and sizes its memory by
// it, so a few doctored bytes would otherwise ask for gigabytes. Reads from
// the start of the stream and leaves it at an unspecified position.
std::optional<std::string> wavHeaderFault(sf::InputStream& file);
