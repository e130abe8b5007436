// Seams of the FMOD-API implementation for tests and benchmarks: the silent
// output's clock, a tap on the mixed samples it pulls, and a device that fails.
#pragma once

#include "port/audio/fmod.hpp"

#include <cstdint>
#include <functional>

// Seconds of a monotonic clock; the silent output pumps by its differences.
FMOD_RESULT FMODSHIM_System_SetClock(FMOD::System* system, std::function<double()> nowSeconds);
// Receives every block of interleaved f32 frames the silent output mixes.
FMOD_RESULT
FMODSHIM_System_SetMixTap(FMOD::System* system,
                          std::function<void(const float*, std::uint64_t frames, std::uint32_t channels)> tap);
// Makes the next device open fail with `code` (0 restores the real device).
FMOD_RESULT FMODSHIM_System_FailDevice(FMOD::System* system, int code);
// Whether the system mixes on the silent output.
FMOD_RESULT FMODSHIM_System_IsSilent(FMOD::System* system, bool* silent);
