// FMOD::System: creation, output, update, 3-D settings, listener, sounds,
// and the suspension and test seams of this implementation.
#include "port/audio/FmodShimHooks.h"
#include "port/audio/FmodSysImpl.h"

#include <cmath>
#include <cstdlib>

using namespace fmodshim;

namespace {

// 31 for a null handle, 30 for a stale one.
FMOD_RESULT Resolve(const FMOD::System* handle, SysImpl*& system)
{
    if (HandleValue(handle) == 0)
        return FMOD_ERR_INVALID_PARAM;
    system = SysImpl::From(handle);
    return system ? FMOD_OK : FMOD_ERR_INVALID_HANDLE;
}

// Reads the text as hexadecimal, so "00020100" gives 0x00020100. An unset or empty variable, or
// text with no leading hex digits, gives 0, which getVersion takes as no override.
unsigned int ParseVersionOverride()
{
    const char* text = std::getenv("FMODSHIM_FAKE_VERSION");
    if (!text || !*text)
        return 0;
    return static_cast<unsigned int>(std::strtoul(text, nullptr, 16));
}

} // namespace

namespace FMOD {

// The new system still needs init: update, createChannelGroup and playSound refuse it while
// initialised is false. The environment is read once here, so a later change to it does not reach
// this system.
FMOD_RESULT System_Create(System** system)
{
    if (!system)
        return FMOD_ERR_INVALID_PARAM;
    auto* impl = new SysImpl();
    impl->versionOverride = ParseVersionOverride();
    *system = HandlePointer<System>(impl->handle);
    return FMOD_OK;
}

FMOD_RESULT System::init(int maxChannels, FMOD_INITFLAGS, void*)
{
    SysImpl* system;
    if (FMOD_RESULT r = Resolve(this, system))
        return r;
    return system->Init(maxChannels);
}

FMOD_RESULT System::close()
{
    SysImpl* system;
    if (FMOD_RESULT r = Resolve(this, system))
        return r;
    system->Close();
    return FMOD_OK;
}

FMOD_RESULT System::release()
{
    SysImpl* system;
    if (FMOD_RESULT r = Resolve(this, system))
        return r;
    system->Close();
    // Sounds are detached here, not deleted. Their owner must be cleared before the system is
    // deleted, or it would point at freed memory; with a null owner, playSound on another system
    // refuses them.
    for (SoundImpl* sound : system->sounds)
        sound->owner = nullptr;
    // Each handle leaves the table before its channel is deleted, so no lookup can return freed
    // memory. The deque keeps the old pointers, so nothing that runs after this loop, the
    // destructor included, may follow them.
    for (ChanImpl* channel : system->retired) {
        FmodHandleTable::Instance().Remove(channel->handle);
        delete channel;
    }
    delete system;
    return FMOD_OK;
}

FMOD_RESULT System::update()
{
    SysImpl* system;
    if (FMOD_RESULT r = Resolve(this, system))
        return r;
    if (!system->initialised)
        return FMOD_ERR_UNINITIALIZED;
    system->Update();
    return FMOD_OK;
}

// Needs no init, so a caller can check the version right after System_Create.
FMOD_RESULT System::getVersion(unsigned int* version)
{
    SysImpl* system;
    if (FMOD_RESULT r = Resolve(this, system))
        return r;
    if (!version)
        return FMOD_ERR_INVALID_PARAM;
    *version = system->versionOverride ? system->versionOverride : SysImpl::kVersion;
    return FMOD_OK;
}

// The size is ignored and nothing is stored, as sounds are held whole in memory. The unit must
// equal one of the four values, so the combination FMOD_TIMEUNIT_MS | FMOD_TIMEUNIT_PCM, which is
// 3, gives FMOD_ERR_FORMAT.
FMOD_RESULT System::setStreamBufferSize(unsigned int, FMOD_TIMEUNIT unit)
{
    SysImpl* system;
    if (FMOD_RESULT r = Resolve(this, system))
        return r;
    bool known = unit == FMOD_TIMEUNIT_MS || unit == FMOD_TIMEUNIT_PCM || unit == FMOD_TIMEUNIT_PCMBYTES ||
                 unit == FMOD_TIMEUNIT_RAWBYTES;
    return known ? FMOD_OK : FMOD_ERR_FORMAT;
}

FMOD_RESULT System::set3DSettings(float dopplerScale, float distanceFactor, float rolloffScale)
{
    SysImpl* system;
    if (FMOD_RESULT r = Resolve(this, system))
        return r;
    // Departure [audio-vectors-finite]: a setting that is not a finite number is refused.
    if (!std::isfinite(dopplerScale) || !std::isfinite(distanceFactor) || !std::isfinite(rolloffScale))
        return FMOD_ERR_INVALID_FLOAT;
    // Zero is accepted for the doppler and rolloff scales but not for the distance factor.
    if (dopplerScale < 0.0f || distanceFactor <= 0.0f || rolloffScale < 0.0f)
        return FMOD_ERR_INVALID_PARAM;
    // All checks come before the first store, so a refused call leaves the three old settings as
    // they were.
    system->dopplerScale = dopplerScale;
    system->distanceFactor = distanceFactor;
    system->rolloffScale = rolloffScale;
    if (system->initialised)
        system->Refresh3D();
    return FMOD_OK;
}

FMOD_RESULT System::set3DListenerAttributes(int listener, const FMOD_VECTOR* pos, const FMOD_VECTOR* vel,
                                            const FMOD_VECTOR* forward, const FMOD_VECTOR* up)
{
    SysImpl* system;
    if (FMOD_RESULT r = Resolve(this, system))
        return r;
    // There is a single listener, numbered 0; any other index is refused, negative ones included.
    if (listener != 0)
        return FMOD_ERR_INVALID_PARAM;
    // Departure [audio-vectors-finite]: a vector or setting that is infinite or not a number is refused as an
    // invalid float and nothing is stored, where the design stores it and every 3-D channel's gain would become NaN.
    auto finite = [](const FMOD_VECTOR* v) {
        return !v || (std::isfinite(v->x) && std::isfinite(v->y) && std::isfinite(v->z));
    };
    if (!finite(pos) || !finite(vel) || !finite(forward) || !finite(up))
        return FMOD_ERR_INVALID_FLOAT;
    // A null pointer keeps the stored value, so a caller can move the listener without giving its
    // orientation again.
    if (pos)
        system->listenerPosition = *pos;
    if (vel)
        system->listenerVelocity = *vel;
    if (forward)
        system->listenerForward = *forward;
    if (up)
        system->listenerUp = *up;
    // Comes after all four stores, so the refresh sees the new position and orientation together.
    // Before init the values are only kept.
    if (system->initialised)
        system->Refresh3D();
    return FMOD_OK;
}

FMOD_RESULT System::get3DListenerAttributes(int listener, FMOD_VECTOR* pos, FMOD_VECTOR* vel, FMOD_VECTOR* forward,
                                            FMOD_VECTOR* up)
{
    SysImpl* system;
    if (FMOD_RESULT r = Resolve(this, system))
        return r;
    if (listener != 0)
        return FMOD_ERR_INVALID_PARAM;
    if (pos)
        *pos = system->listenerPosition;
    if (vel)
        *vel = system->listenerVelocity;
    if (forward)
        *forward = system->listenerForward;
    if (up)
        *up = system->listenerUp;
    return FMOD_OK;
}

// Both outputs get the same count, as no channel is reported as playing without being real. Either
// pointer may be null.
FMOD_RESULT System::getChannelsPlaying(int* channels, int* realChannels)
{
    SysImpl* system;
    if (FMOD_RESULT r = Resolve(this, system))
        return r;
    int count = system->LiveChannelsPlaying();
    if (channels)
        *channels = count;
    if (realChannels)
        *realChannels = count;
    return FMOD_OK;
}

// The arguments go on unchecked, and so does the uninitialised case: Crear has to judge them,
// including a null out pointer.
FMOD_RESULT System::createSound(const char* nameOrData, FMOD_MODE mode, FMOD_CREATESOUNDEXINFO* info, Sound** sound)
{
    SysImpl* system;
    if (FMOD_RESULT r = Resolve(this, system))
        return r;
    return system->Crear(nameOrData, mode, info, sound);
}

// Differs from createSound only by the added mode bit: FMOD_3D, 0x10, reaches Crear as 0x90.
FMOD_RESULT System::createStream(const char* nameOrData, FMOD_MODE mode, FMOD_CREATESOUNDEXINFO* info, Sound** sound)
{
    SysImpl* system;
    if (FMOD_RESULT r = Resolve(this, system))
        return r;
    return system->Crear(nameOrData, mode | FMOD_CREATESTREAM, info, sound);
}

// Needs no init. The DSP is entered in the handle table but in no list of the system, so
// System::release does not free it; its own release is the call for that.
FMOD_RESULT System::createDSPByType(FMOD_DSP_TYPE type, DSP** dsp)
{
    SysImpl* system;
    if (FMOD_RESULT r = Resolve(this, system))
        return r;
    if (!dsp)
        return FMOD_ERR_INVALID_PARAM;
    *dsp = nullptr;
    // Both ends are included: 1 and 36 pass, while 0 and 37 are refused with the out pointer
    // already null.
    if (type < FMOD_DSP_TYPE_FIRST || type > FMOD_DSP_TYPE_LAST)
        return FMOD_ERR_INVALID_PARAM;
    auto* impl = new DspImpl();
    impl->type = type;
    impl->handle = FmodHandleTable::Instance().Add(impl, HandleKind::Dsp);
    *dsp = HandlePointer<DSP>(impl->handle);
    return FMOD_OK;
}

FMOD_RESULT System::createChannelGroup(const char* name, ChannelGroup** group)
{
    SysImpl* system;
    if (FMOD_RESULT r = Resolve(this, system))
        return r;
    if (!group)
        return FMOD_ERR_INVALID_PARAM;
    *group = nullptr;
    if (!system->initialised)
        return FMOD_ERR_UNINITIALIZED;
    GroupImpl* made;
    if (FMOD_RESULT r = system->MakeGroup(name, system->master, false, &made))
        return r;
    // MakeGroup leaves listing the group to this caller, which does it only after success, so a
    // failure adds no entry.
    system->groups.push_back(made);
    *group = HandlePointer<ChannelGroup>(made->handle);
    return FMOD_OK;
}

FMOD_RESULT System::playSound(Sound* sound, ChannelGroup* group, bool paused, Channel** channel)
{
    SysImpl* system;
    if (FMOD_RESULT r = Resolve(this, system))
        return r;
    // Cleared ahead of the checks below, so a caller that ignores their result finds null and not
    // an old channel.
    if (channel)
        *channel = nullptr;
    if (!system->initialised)
        return FMOD_ERR_UNINITIALIZED;
    if (HandleValue(sound) == 0)
        return FMOD_ERR_INVALID_PARAM;
    SoundImpl* impl = SoundFrom(sound);
    // The owner test stops a sound of one system from being played on another, and also refuses a
    // sound whose system has been released, since its owner is then null.
    if (!impl || impl->owner != system)
        return FMOD_ERR_INVALID_HANDLE;
    // No group is a valid choice and reaches Play as null. A handle that is given must name a
    // group of this system, or the call fails before anything is played.
    GroupImpl* target = nullptr;
    if (HandleValue(group) != 0) {
        target = GroupFrom(group);
        if (!system->Owns(target))
            return FMOD_ERR_INVALID_HANDLE;
    }
    return system->Play(impl, target, paused, channel);
}

// The master pointer itself decides the answer, not initialised: without a master group the caller
// gets null and FMOD_ERR_UNINITIALIZED.
FMOD_RESULT System::getMasterChannelGroup(ChannelGroup** group)
{
    SysImpl* system;
    if (FMOD_RESULT r = Resolve(this, system))
        return r;
    if (!group)
        return FMOD_ERR_INVALID_PARAM;
    *group = system->master ? HandlePointer<ChannelGroup>(system->master->handle) : nullptr;
    return system->master ? FMOD_OK : FMOD_ERR_UNINITIALIZED;
}

} // namespace FMOD

FMOD_RESULT FMODSHIM_System_SetSuspended(FMOD::System* handle, bool suspended)
{
    SysImpl* system;
    if (FMOD_RESULT r = Resolve(handle, system))
        return r;
    if (!system->initialised)
        return FMOD_ERR_UNINITIALIZED;
    // Repeating the current state succeeds and does nothing, so SetSuspended runs only on a real
    // change.
    if (system->suspended != suspended)
        system->SetSuspended(suspended);
    return FMOD_OK;
}

FMOD_RESULT FMODSHIM_System_SetClock(FMOD::System* handle, std::function<double()> nowSeconds)
{
    SysImpl* system;
    if (FMOD_RESULT r = Resolve(handle, system))
        return r;
    system->clock = std::move(nowSeconds);
    // lastPump has to be on the time base of the new clock. If it stayed at 500 from an old clock
    // while the new one starts at 0, the time elapsed would come out as -500 seconds. The test is
    // needed because calling an empty std::function throws.
    system->lastPump = system->clock ? system->clock() : system->lastPump;
    return FMOD_OK;
}

FMOD_RESULT FMODSHIM_System_SetMixTap(FMOD::System* handle,
                                      std::function<void(const float*, std::uint64_t, std::uint32_t)> tap)
{
    SysImpl* system;
    if (FMOD_RESULT r = Resolve(handle, system))
        return r;
    system->mixTap = std::move(tap);
    return FMOD_OK;
}

// Only stores the code; a device that is already open is not touched by this call.
FMOD_RESULT FMODSHIM_System_FailDevice(FMOD::System* handle, int code)
{
    SysImpl* system;
    if (FMOD_RESULT r = Resolve(handle, system))
        return r;
    system->forcedDeviceFailure = code;
    return FMOD_OK;
}

FMOD_RESULT FMODSHIM_System_IsSilent(FMOD::System* handle, bool* silent)
{
    SysImpl* system;
    if (FMOD_RESULT r = Resolve(handle, system))
        return r;
    if (!silent)
        return FMOD_ERR_INVALID_PARAM;
    *silent = system->silent;
    return FMOD_OK;
}
