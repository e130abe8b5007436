// Writes RIFF WAVE files of 16-bit PCM for test fixtures and demo data: a
// tone or silence, with the data chunk's declared size optionally overstated
// (as some tools leave it) and extra chunks before the data.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vyrtools {

struct WaveSpec {
    std::uint32_t sampleRate = 48000;
    std::uint16_t channels = 1;
    std::uint32_t frames = 48000;
    double frequency = 440.0; // 0 gives a constant level
    double amplitude = 0.5;   // of full scale
    // When non-zero, the size written into the data chunk header.
    std::uint32_t declaredDataSize = 0;
    // Bytes of the data chunk actually written (default: frames × block align).
    std::int64_t writtenDataBytes = -1;
    // Written between "fmt " and "data" as a "LIST" chunk of this many bytes.
    std::uint32_t listChunkBytes = 0;
};

std::vector<std::uint8_t> MakeWave(const WaveSpec& spec);
bool WriteWave(const std::string& path, const WaveSpec& spec);

} // namespace vyrtools
