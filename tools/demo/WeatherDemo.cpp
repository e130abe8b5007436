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

// The pixels go in row by row from the top, four bytes each. The folder must exist already, which
// is why the caller creates it first.
bool WriteDrop(const fs::path& path)
{
    constexpr int kWidth = 8, kHeight = 64;
    std::vector<unsigned char> rgba;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            // Measuring from pixel centres keeps the fade symmetrical: columns 0 and 7 get 0.125,
            // columns 3 and 4 get 0.875.
            const float edge = 1.0f - std::abs((static_cast<float>(x) + 0.5f) / (kWidth / 2.0f) - 1.0f);
            // The top row gets 1.0 and the last about 0.41, so the alpha of the middle columns
            // falls from 223 to 91.
            const float length = 0.4f + 0.6f * static_cast<float>(kHeight - y) / kHeight;
            rgba.insert(rgba.end(), {255, 255, 255, static_cast<unsigned char>(255.0f * edge * length)});
        }
    return WritePngDemo(path.string(), kWidth, kHeight, rgba.data());
}

} // namespace

bool WriteWeatherDemo(const std::string& folder)
{
    const fs::path textures = fs::path(folder) / "texture" / "weather";
    const fs::path soundName = fs::path(folder) / "sound" / "weather";
    for (const fs::path& level : {textures / "lv1", textures / "lv2"}) {
        fs::create_directories(level);
        if (!WriteDrop(level / "rain.png"))
            return false;
    }
    fs::create_directories(soundName);
    vyrtools::WaveSpec rain;
    rain.sampleRate = 22050;
    // Two seconds of sound, 44100 frames; the rate has to be set before this line reads it.
    rain.frames = 2 * rain.sampleRate;
    rain.frequency = 0.0;
    rain.amplitude = 0.05;
    return vyrtools::WriteWave((soundName / "rain.wav").string(), rain);
}

bool WriteWeatherOff(const std::string& folder)
{
    const fs::path user = fs::path(folder) / "user";
    fs::create_directories(user);
    // Opening truncates, so options stored here earlier are replaced, not merged.
    std::ofstream f(user / "SystemEnv.txt", std::ios::binary);
    f << "[GRAPHIC]\nWEATHER_EFFECT = 1;\n";
    return static_cast<bool>(f);
}

} // namespace vyr_demo
