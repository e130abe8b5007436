// A silent-output FMOD system driven by a fake clock, with the mixed samples
// captured, and the real tools the audio tests make their files with.
#pragma once

#include "port/audio/FmodShimHooks.h"
#include "port/audio/fmod.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace audiotest {

inline const char* kFreedesktopSounds = "/usr/share/sounds/freedesktop/stereo";

inline std::string FreedesktopSound(const char* name)
{
    return std::string(kFreedesktopSounds) + "/" + name;
}

inline bool HaveFreedesktopSounds()
{
    return std::filesystem::exists(FreedesktopSound("bell.oga"));
}

inline bool HaveSox()
{
    return std::system("command -v sox >/dev/null 2>&1") == 0;
}

// Runs sox with the arguments; true when it wrote its output.
inline bool Sox(const std::string& arguments)
{
    return std::system(("sox " + arguments + " >/dev/null 2>&1").c_str()) == 0;
}

class NullSystem
{
public:
    explicit NullSystem(int channels = 512)
    {
        EXPECT_EQ(FMOD::System_Create(&system), FMOD_OK);
        FMODSHIM_System_SetClock(system, [this] { return now; });
        FMODSHIM_System_SetMixTap(system, [this](const float* frames, std::uint64_t count, std::uint32_t width) {
            if (capture)
                mixed.insert(mixed.end(), frames, frames + count * width);
            mixChannels = width;
        });
        EXPECT_EQ(system->init(channels, FMOD_INIT_NORMAL, nullptr), FMOD_OK);
    }
    ~NullSystem()
    {
        if (system)
            system->release();
    }
    NullSystem(const NullSystem&) = delete;
    NullSystem& operator=(const NullSystem&) = delete;

    // Advances the fake clock in updates of at most `step` seconds.
    void Run(double seconds, double step = 0.05)
    {
        while (seconds > 1e-9) {
            double dt = std::min(step, seconds);
            now += dt;
            seconds -= dt;
            system->update();
        }
    }

    // Root mean square of one output channel over the captured samples.
    double Rms(std::uint32_t channel) const
    {
        double sum = 0;
        std::size_t count = 0;
        for (std::size_t i = channel; i < mixed.size(); i += mixChannels) {
            sum += double(mixed[i]) * mixed[i];
            ++count;
        }
        return count ? std::sqrt(sum / count) : 0.0;
    }

    FMOD::System* system = nullptr;
    double now = 100.0;
    bool capture = true;
    std::vector<float> mixed;
    std::uint32_t mixChannels = 2;
};

} // namespace audiotest
