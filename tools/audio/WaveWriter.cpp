// RIFF WAVE writer: "RIFF" size "WAVE", a 16-byte PCM "fmt " chunk, optional
// "LIST" padding, then "data"; every chunk padded to an even size.
#include "tools/audio/WaveWriter.h"

#include <cmath>
#include <fstream>

namespace vyrtools {

namespace {

// Low byte first, as RIFF requires: 0x1234 becomes 34 12. Put32 relies on the same order for its
// halves.
void Put16(std::vector<std::uint8_t>& out, std::uint16_t v)
{
    out.push_back(std::uint8_t(v));
    out.push_back(std::uint8_t(v >> 8));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    Put16(out, std::uint16_t(v));
    Put16(out, std::uint16_t(v >> 16));
}

void PutId(std::vector<std::uint8_t>& out, const char* id)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(id[i]));
}

} // namespace

std::vector<std::uint8_t> MakeWave(const WaveSpec& spec)
{
    const std::uint16_t blockAlign = std::uint16_t(spec.channels * 2);
    std::vector<std::uint8_t> samples;
    samples.reserve(std::size_t(spec.frames) * blockAlign);
    const double pi = 3.14159265358979323846;
    for (std::uint32_t i = 0; i < spec.frames; ++i) {
        double level = spec.frequency > 0 ? std::sin(2 * pi * spec.frequency * i / spec.sampleRate) : 1.0;
        // Amplitude must stay within -1 to 1 to fit 16 bits; at 0.5 the peak 16383.5 rounds to
        // 16384.
        auto value = static_cast<std::int16_t>(std::lround(level * spec.amplitude * 32767.0));
        for (std::uint16_t c = 0; c < spec.channels; ++c)
            Put16(samples, std::uint16_t(value));
    }
    // Cuts the samples short or extends them with zeros; 0 leaves the data chunk empty, and a
    // negative value keeps every frame.
    if (spec.writtenDataBytes >= 0)
        samples.resize(std::size_t(spec.writtenDataBytes));

    std::vector<std::uint8_t> out;
    PutId(out, "RIFF");
    // Placeholder, overwritten at offset 4 once the total length is known.
    Put32(out, 0);
    PutId(out, "WAVE");
    PutId(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1);
    Put16(out, spec.channels);
    Put32(out, spec.sampleRate);
    Put32(out, spec.sampleRate * blockAlign);
    Put16(out, blockAlign);
    Put16(out, 16);
    if (spec.listChunkBytes) {
        PutId(out, "LIST");
        Put32(out, spec.listChunkBytes);
        // The pad byte is not counted in the chunk's size: 5 declared bytes are followed by 6
        // zeros.
        out.resize(out.size() + spec.listChunkBytes + (spec.listChunkBytes & 1u), 0);
    }
    PutId(out, "data");
    Put32(out, spec.declaredDataSize ? spec.declaredDataSize : std::uint32_t(samples.size()));
    out.insert(out.end(), samples.begin(), samples.end());
    // An explicitly declared size suppresses the pad, so the file ends exactly at the last sample
    // byte.
    if (samples.size() & 1u && spec.declaredDataSize == 0)
        out.push_back(0);
    // Leaves out the RIFF id and this field, and counts bytes really present, whatever the data
    // header declares. The default spec gives 44 + 96000 - 8 = 96036.
    std::uint32_t riff = std::uint32_t(out.size() - 8);
    for (int i = 0; i < 4; ++i)
        out[4 + i] = std::uint8_t(riff >> (8 * i));
    return out;
}

bool WriteWave(const std::string& path, const WaveSpec& spec)
{
    std::vector<std::uint8_t> bytes = MakeWave(spec);
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return bool(file);
}

} // namespace vyrtools
