// Quiet tones: the run plays them on the silent output, and a listener with real output hears something.
#include "tools/demo/SonidoDemo.h"

#include <filesystem>

#include "tools/audio/WaveWriter.h"

namespace fs = std::filesystem;

namespace vyr_demo {

bool EscribirSonidoDemo(const std::string& carpeta)
{
    const fs::path bgm = fs::path(carpeta) / "sound" / "BGM";
    const fs::path efectos = fs::path(carpeta) / "sound" / "Effect";
    fs::create_directories(bgm);
    fs::create_directories(efectos);
    auto tono = [](const fs::path& ruta, double hz, double segundos) {
        vyrtools::WaveSpec spec;
        spec.sampleRate = 22050;
        spec.frames = static_cast<std::uint32_t>(segundos * spec.sampleRate);
        spec.frequency = hz;
        spec.amplitude = 0.1;
        return vyrtools::WriteWave(ruta.string(), spec);
    };
    return tono(bgm / "field_plain.wav", 220.0, 4.0) && tono(bgm / "wind.wav", 0.0, 2.0) &&
           tono(bgm / "share_a.wav", 330.0, 1.0) && tono(efectos / "level_up.wav", 660.0, 0.8) &&
           tono(efectos / "demo_fx.wav", 880.0, 0.5);
}

} // namespace vyr_demo
