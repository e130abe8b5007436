// A soft white streak the drop's colour tints, brighter at its head.
#include "tools/demo/WeatherDemo.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <vector>

#include "tools/audio/WaveWriter.h"
#include "tools/demo/WorldDemo.h"

namespace fs = std::filesystem;

namespace vyr_demo {

namespace {

bool WriteDrop(const fs::path& ruta)
{
    constexpr int kWidth = 8, kHeight = 64;
    std::vector<unsigned char> rgba;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const float edge = 1.0f - std::abs((static_cast<float>(x) + 0.5f) / (kWidth / 2.0f) - 1.0f);
            const float length = 0.4f + 0.6f * static_cast<float>(kHeight - y) / kHeight;
            rgba.insert(rgba.end(), {255, 255, 255, static_cast<unsigned char>(255.0f * edge * length)});
        }
    return WritePngDemo(ruta.string(), kWidth, kHeight, rgba.data());
}

} // namespace

bool WriteWeatherDemo(const std::string& carpeta)
{
    const fs::path texturas = fs::path(carpeta) / "texture" / "weather";
    const fs::path soundName = fs::path(carpeta) / "sound" / "weather";
    for (const fs::path& nivel : {texturas / "lv1", texturas / "lv2"}) {
        fs::create_directories(nivel);
        if (!WriteDrop(nivel / "rain.png"))
            return false;
    }
    fs::create_directories(soundName);
    vyrtools::WaveSpec rain;
    rain.sampleRate = 22050;
    rain.frames = 2 * rain.sampleRate;
    rain.frequency = 0.0;
    rain.amplitude = 0.05;
    return vyrtools::WriteWave((soundName / "rain.wav").string(), rain);
}

bool WriteWeatherOff(const std::string& carpeta)
{
    const fs::path user = fs::path(carpeta) / "user";
    fs::create_directories(user);
    std::ofstream f(user / "SystemEnv.txt", std::ios::binary);
    f << "[GRAPHIC]\nWEATHER_EFFECT = 1;\n";
    return static_cast<bool>(f);
}

} // namespace vyr_demo
