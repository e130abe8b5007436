// Quiet tones: the run plays them on the silent output, and a listener with real output hears something.
#include "tools/demo/SonidoDemo.h"

#include <filesystem>

#include "tools/audio/WaveWriter.h"

namespace fs = std::filesystem;

namespace vyr_demo {

bool EscribirSonidoDemo(const std::string& carpeta)
{
    const fs::path bgm = fs::path(carpeta) / "sound" / "BGM";
    fs::create_directories(bgm);
    auto tono = [&bgm](const char* nombre, double hz, double segundos) {
        vyrtools::WaveSpec spec;
        spec.sampleRate = 22050;
        spec.frames = static_cast<std::uint32_t>(segundos * spec.sampleRate);
        spec.frequency = hz;
        spec.amplitude = 0.1;
        return vyrtools::WriteWave((bgm / nombre).string(), spec);
    };
    return tono("field_plain.wav", 220.0, 4.0) && tono("wind.wav", 0.0, 2.0) && tono("share_a.wav", 330.0, 1.0);
}

} // namespace vyr_demo
