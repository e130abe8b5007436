// Mixing 32, 64 and 128 playing 3-D channels on the silent output: each
// iteration moves the listener and every source, then updates the system over
// 10 ms of audio. Goal: 128 channels under 0.5 ms of CPU per iteration (the
// smaller sizes show that the cost is linear in channels). Every channel owns a
// decoder that reads the sound's own bytes at the file's rate (with positions
// in the file's frames) and is resampled to the output as it mixes, so a
// 44.1 kHz file costs its resampling on every channel; the 44.1 kHz rows show it.
#include "port/audio/FmodShimHooks.h"
#include "port/audio/fmod.hpp"
#include "tools/audio/WaveWriter.h"

#include <benchmark/benchmark.h>

#include "bench/BenchSizes.h"

#include <cmath>
#include <cstdlib>
#include <vector>

static void BM_MixChannels3D(benchmark::State& state)
{
    setenv("FMODSHIM_OUTPUT", "null", 1);
    vyrtools::WaveSpec spec;
    spec.sampleRate = static_cast<std::uint32_t>(state.range(0));
    spec.frames = spec.sampleRate * 4;
    std::vector<std::uint8_t> wave = vyrtools::MakeWave(spec);

    FMOD::System* system = nullptr;
    FMOD::System_Create(&system);
    double now = 0;
    FMODSHIM_System_SetClock(system, [&now] { return now; });
    system->init(512, 0, nullptr);
    system->set3DSettings(1.0f, 1.0f, 0.5f);
    FMOD_CREATESOUNDEXINFO info{};
    info.cbsize = sizeof info;
    info.length = static_cast<unsigned int>(wave.size());
    FMOD::Sound* sound = nullptr;
    system->createSound(reinterpret_cast<const char*>(wave.data()),
                        FMOD_OPENMEMORY | FMOD_3D | FMOD_3D_LINEARROLLOFF | FMOD_LOOP_NORMAL, &info, &sound);
    std::vector<FMOD::Channel*> channels(static_cast<std::size_t>(state.range(1)));
    for (auto& channel : channels) {
        system->playSound(sound, nullptr, true, &channel);
        channel->set3DMinMaxDistance(10, 50);
        channel->setPaused(false);
    }
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        FMOD_VECTOR listener{float(std::sin(frame * 0.01)) * 5, 0, 0};
        system->set3DListenerAttributes(0, &listener, nullptr, nullptr, nullptr);
        for (std::size_t i = 0; i < channels.size(); ++i) {
            float angle = float(i) * 0.1f + frame * 0.02f;
            FMOD_VECTOR at{std::cos(angle) * 30, 0, std::sin(angle) * 30};
            channels[i]->set3DAttributes(&at, nullptr);
        }
        now += 0.010;
        system->update();
    }
    int playing = 0;
    system->getChannelsPlaying(&playing, nullptr);
    state.counters["channels"] = playing;
    state.counters["goal_us_at_128"] = 500.0;
    sound->release();
    system->release();
}
// Files at 44.1 kHz are resampled to the 48 kHz output; 48 kHz files are not.
BENCHMARK(BM_MixChannels3D)
    ->ArgsProduct({{44100, 48000}, {32, 64, 128}})
    ->Apply(vyr_bench::MedianOfRepetitions)
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
