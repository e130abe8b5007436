// Quiet tones: the run plays them on the silent output, and a listener with real output hears something.
#include "tools/demo/SoundDemo.h"

#include <filesystem>

#include "tools/audio/ThemeBGMWriter.h"
#include "tools/audio/WaveWriter.h"

namespace fs = std::filesystem;

namespace vyr_demo {

bool WriteSoundDemo(const std::string& folder)
{
    const fs::path bgm = fs::path(folder) / "sound" / "BGM";
    const fs::path effects = fs::path(folder) / "sound" / "Effect";
    const fs::path env = fs::path(folder) / "sound" / "Environment";
    fs::create_directories(bgm);
    fs::create_directories(effects);
    fs::create_directories(env);
    auto tone = [](const fs::path& path, double hz, double secondCount) {
        vyrtools::WaveSpec spec;
        spec.sampleRate = 22050;
        spec.frames = static_cast<std::uint32_t>(secondCount * spec.sampleRate);
        spec.frequency = hz;
        spec.amplitude = 0.1;
        return vyrtools::WriteWave(path.string(), spec);
    };
    // No NPC or monster of the demo has a theme of its own: the script is there, with no entry.
    fs::create_directories(fs::path(folder) / "script");
    if (!vyrtools::WriteThemeBGM((fs::path(folder) / "script" / "ThemeBGM.xml").string(), {}))
        return false;
    return tone(bgm / "field_plain.wav", 220.0, 4.0) && tone(bgm / "wind.wav", 0.0, 2.0) &&
           tone(bgm / "share_a.wav", 330.0, 1.0) && tone(effects / "level_up.wav", 660.0, 0.8) &&
           tone(effects / "demo_fx.wav", 880.0, 0.5) && tone(env / kSoundStream, 150.0, 3.0);
}

std::vector<vyr::tools::SectorSound> SectorSounds(float x0, float z0, float side)
{
    const float(&p)[3] = kPositionStream;
    if (p[0] < x0 || p[0] >= x0 + side || p[2] < z0 || p[2] >= z0 + side)
        return {};
    return {vyr::tools::SectorSound{kSoundStream, {p[0], p[1], p[2]}, 0.8f, 5.0f, 40.0f}};
}

} // namespace vyr_demo
