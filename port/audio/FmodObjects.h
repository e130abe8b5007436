// The objects behind the FMOD handles: sounds, channels, channel groups and
// DSPs of one system.
#pragma once

#include "port/audio/FmodChannelSource.h"
#include "port/audio/MiniaudioConfig.h"
#include "port/audio/fmod.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace fmodshim {

// Plain records for the state behind each handle; the system code creates, links and tears them
// down. A sound holds the encoded bytes that its channels' decoders read in place, so those
// channels must end before it is deleted. A channel points to its sound and group, and groups
// chain upwards through parent.
struct SysImpl;
struct ChanImpl;

enum ObjectKind : int {
    KindChannel = 1,
    KindGroup = 2,
};

struct SoundImpl {
    SysImpl* owner = nullptr;
    // Must not be resized or freed while playing has entries.
    std::vector<std::uint8_t> data;
    std::string name;
    unsigned int mode = 0;
    int format = 0;
    std::uint32_t channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint64_t lengthFrames = 0;
    float minDistance = 1.0f;
    float maxDistance = 10000.0f;
    std::vector<ChanImpl*> playing;
    std::uintptr_t handle = 0;
};

struct GroupImpl {
    int kind = KindGroup;
    SysImpl* system = nullptr;
    std::string name;
    ma_sound_group node{};
    // Null ends the chain, as it does for the master group.
    GroupImpl* parent = nullptr;
    bool isMaster = false;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool muted = false;
    bool paused = false;
    unsigned int mode = FMOD_2D;
    FMOD_VECTOR position{};
    FMOD_VECTOR velocity{};
    float minDistance = 1.0f;
    float maxDistance = 10000.0f;
    std::uintptr_t handle = 0;
};

struct ChanImpl {
    int kind = KindChannel;
    SysImpl* system = nullptr;
    SoundImpl* sound = nullptr;
    GroupImpl* group = nullptr;
    bool active = false;
    // The node reads from source and source reads from decoder, so they are built in this order
    // and torn down in reverse.
    ma_decoder decoder{};
    FmodChannelSource source;
    ma_sound node{};
    bool paused = false;
    bool muted = false;
    float volume = 1.0f;
    float pitch = 1.0f;
    unsigned int mode = 0;
    FMOD_VECTOR position{};
    FMOD_VECTOR velocity{};
    float minDistance = 1.0f;
    float maxDistance = 10000.0f;
    // gain3D and pan are results of calc3D; they reach the node through aplicar.
    float gain3D = 1.0f;
    float pan = 0.0f;
    std::uintptr_t handle = 0;
};

struct DspImpl {
    FMOD_DSP_TYPE type = FMOD_DSP_TYPE_UNKNOWN;
    std::uintptr_t handle = 0;
};

// A mode with no loop bit reads as loop-off, one with no dimension bit as 2-D.
unsigned int NormalisedMode(unsigned int mode);

} // namespace fmodshim
