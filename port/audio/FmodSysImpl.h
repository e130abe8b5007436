// The object behind an FMOD::System handle: the miniaudio engine (device or
// silent output), the master group and every group, channel and sound of it.
#pragma once

#include "port/audio/FmodHandleTable.h"
#include "port/audio/FmodObjects.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <set>
#include <vector>

namespace fmodshim {

// Holds the state behind the FMOD::System methods, which turn a caller's handle into this object
// through From, check initialised where they need it, and then store settings here or hand over to
// Init, Play, MakeGroup and the like. Changed listener or 3-D settings are followed by Refresh3D
// once the system is initialised. System::release calls Close first, then deletes the channels
// left in retired, then the object.
struct SysImpl {
    static constexpr std::size_t kMaxRetired = 8192;
    static constexpr unsigned int kVersion = 0x00011010;

    ma_engine engine{};
    bool initialised = false;
    bool silent = false;
    bool suspended = false;
    int maxChannels = 0;
    // Zero means no override, and getVersion then answers kVersion.
    unsigned int versionOverride = 0;
    GroupImpl* master = nullptr;
    std::vector<GroupImpl*> groups;
    std::vector<ChanImpl*> live;
    std::deque<ChanImpl*> retired;
    // A sound can outlive its system: System::release sets the owner of each one here to null
    // instead of deleting it.
    std::set<SoundImpl*> sounds;
    // Until set3DListenerAttributes stores something else, the listener rests at the origin, faces
    // +z and has +y as up.
    FMOD_VECTOR listenerPosition{0, 0, 0};
    FMOD_VECTOR listenerVelocity{0, 0, 0};
    FMOD_VECTOR listenerForward{0, 0, 1};
    FMOD_VECTOR listenerUp{0, 1, 0};
    float dopplerScale = 1.0f;
    float distanceFactor = 1.0f;
    float rolloffScale = 1.0f;
    double lastPump = 0.0;
    double frameAccumulator = 0.0;
    std::vector<float> pumpBuffer;

    ma_context context{};
    bool contextReady = false;
    std::function<double()> clock;
    std::function<void(const float*, std::uint64_t, std::uint32_t)> mixTap;
    int forcedDeviceFailure = 0;
    std::uintptr_t handle = 0;

    SysImpl();
    ~SysImpl();

    FMOD_RESULT Init(int channelCount);
    void Close();
    void Update();
    void SetSuspended(bool state);
    FMOD_RESULT Crear(const char* nameOrData, unsigned int mode, const FMOD_CREATESOUNDEXINFO* info, FMOD::Sound** out);
    FMOD_RESULT Play(SoundImpl* sound, GroupImpl* group, bool paused, FMOD::Channel** out);
    FMOD_RESULT MakeGroup(const char* name, GroupImpl* parent, bool isMaster, GroupImpl** out);
    void ReleaseGroup(GroupImpl* group);
    void ReleaseSound(SoundImpl* sound);

    void kill(ChanImpl* channel);
    void ReapEnded();
    void aplicar(ChanImpl* channel);
    void calc3D(ChanImpl* channel);
    void Refresh3D();
    void ApplyUnder(GroupImpl* group);
    static bool ChainContains(const ChanImpl* channel, const GroupImpl* group);
    // False for null too, so playSound can pass the result of GroupFrom straight in.
    bool Owns(const GroupImpl* group) const { return group && group->system == this; }
    int LiveChannelsPlaying() const;

    static SysImpl* From(const FMOD::System* system);

private:
    double Now() const;
    bool InitSilent();
    int InitDevice();
    void Pump();
};

SoundImpl* SoundFrom(const FMOD::Sound* sound);
ChanImpl* ChannelFrom(const FMOD::ChannelControl* control);
GroupImpl* GroupFrom(const FMOD::ChannelControl* control);
DspImpl* DspFrom(const FMOD::DSP* dsp);

} // namespace fmodshim
