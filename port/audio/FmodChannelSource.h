// What a channel's sound node reads: its decoder's frames taken to the output
// rate at the channel's pitch. miniaudio's own resampler would give the same
// frames through a generic per-frame path that reloads its state for every
// sample; this one keeps the state in registers over a block.
#pragma once

#include "port/audio/MiniaudioConfig.h"

#include <array>
#include <atomic>
#include <cstdint>

namespace fmodshim {

struct FmodChannelSource {
    ma_data_source_base base{}; // first: miniaudio reads the object as its data source
    ma_decoder* decoder = nullptr;
    ma_linear_resampler resampler{};
    std::uint32_t channels = 0;
    std::uint32_t fileRate = 0;
    std::uint32_t outputRate = 0;
    std::atomic<float> pitch{1.0f};
    float appliedPitch = 1.0f;
    bool ready = false;
    std::array<float, 1024> input{};

    // Reads `decoder` (already open, f32) for an output running at `outputRate`.
    ma_result Init(ma_decoder* source, std::uint32_t outputRate);
    void Uninit();
    // Takes effect with the next block the mixer pulls.
    void SetPitch(float value) { pitch.store(value, std::memory_order_release); }

    ma_result Read(float* out, ma_uint64 frameCount, ma_uint64* framesRead);
};

} // namespace fmodshim
