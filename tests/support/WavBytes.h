#pragma once

#include <cstdint>
#include <string>
#include <vector>

// WAV files built in code, chunk by chunk, for headers that tell the truth
// and headers that lie.
namespace wav {

// A chunk whose length field says declaredLength whatever the body holds.
std::string chunk(const std::string& tag, const std::string& body, std::uint32_t declaredLength);
std::string chunk(const std::string& tag, const std::string& body);

// The 16-byte PCM format chunk the asset generator writes, with the given fields.
std::string formatChunk(std::uint16_t channels = 1, std::uint32_t sampleRate = 22050, std::uint16_t bits = 16,
                        std::uint16_t formatTag = 1);

// "RIFF", the length of what follows, "WAVE" and the chunks.
std::string file(const std::vector<std::string>& chunks);

// A short file as the asset generator writes it: format, then data.
std::string plain(std::uint32_t dataBytes = 400);

} // namespace wav
