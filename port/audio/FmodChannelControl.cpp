// FMOD::ChannelControl: the operations a channel and a channel group share.
// Group volume and mute act on the group's node; group pitch and pause act on
// every channel beneath it.
#include "port/audio/FmodSysImpl.h"

#include <cmath>

using namespace fmodshim;

namespace {

// One control handle resolved: a channel, a group, or the answer to give.
struct Control {
    FMOD_RESULT result = FMOD_OK;
    ChanImpl* channel = nullptr;
    GroupImpl* group = nullptr;
};

// Tries the handle as a channel first, then as a group. A null handle answers an invalid
// parameter, while a non-null one that matches neither answers an invalid handle. When the result
// is OK exactly one of the two pointers is set, so callers may treat "not a channel" as "a group".
// A stopped channel can still resolve, which is why callers test active themselves.
Control Resolve(const FMOD::ChannelControl* handle)
{
    Control control;
    if (HandleValue(handle) == 0) {
        control.result = FMOD_ERR_INVALID_PARAM;
        return control;
    }
    control.channel = ChannelFrom(handle);
    if (!control.channel)
        control.group = GroupFrom(handle);
    if (!control.channel && !control.group)
        control.result = FMOD_ERR_INVALID_HANDLE;
    return control;
}

// A null vector passes, because the 3D setter takes null to mean "leave this value as it is".
bool Finite(const FMOD_VECTOR* v)
{
    return !v || (std::isfinite(v->x) && std::isfinite(v->y) && std::isfinite(v->z));
}

void ApplyGroupVolume(GroupImpl* group)
{
    // Mute is sent to the node as zero volume while group->volume keeps the chosen level, so
    // unmuting brings that level back.
    ma_sound_group_set_volume(&group->node, group->muted ? 0.0f : group->volume);
}

// Gives the system's ApplyUnder the plain function signature that WriteShared expects.
void ApplyGroupUnder(GroupImpl* group)
{
    group->system->ApplyUnder(group);
}

// A value both kinds hold: read from the channel or the group; a stopped
// channel still reads, but answers an invalid handle.
template <class T, class Field>
FMOD_RESULT ReadShared(const FMOD::ChannelControl* handle, T* out, Field field)
{
    Control c = Resolve(handle);
    if (c.result)
        return c.result;
    if (!out)
        return FMOD_ERR_INVALID_PARAM;
    *out = c.channel ? field(*c.channel) : field(*c.group);
    return (c.channel && !c.channel->active) ? FMOD_ERR_INVALID_HANDLE : FMOD_OK;
}

// A value both kinds hold: a live channel takes it and is re-applied; a group
// takes it and, when it belongs to a system, applies it through `applyGroup`.
// `refusal` (checked after the handle) is the answer for an unacceptable value.
template <class Assign>
FMOD_RESULT WriteShared(FMOD::ChannelControl* handle, FMOD_RESULT refusal, Assign assign,
                        void (*applyGroup)(GroupImpl*))
{
    Control c = Resolve(handle);
    if (c.result)
        return c.result;
    // The refusal comes before the active test, so a NaN volume on a stopped channel answers an
    // invalid float, not an invalid handle.
    if (refusal)
        return refusal;
    if (c.channel) {
        if (!c.channel->active)
            return FMOD_ERR_INVALID_HANDLE;
        assign(*c.channel);
        c.channel->system->aplicar(c.channel);
        return FMOD_OK;
    }
    assign(*c.group);
    // A group without a system keeps the value and still answers OK, unlike stop and setPaused,
    // which answer an invalid handle.
    if (c.group->system)
        applyGroup(c.group);
    return FMOD_OK;
}

} // namespace

namespace FMOD {

FMOD_RESULT ChannelControl::stop()
{
    Control c = Resolve(this);
    if (c.result)
        return c.result;
    if (c.channel) {
        if (!c.channel->active)
            return FMOD_ERR_INVALID_HANDLE;
        c.channel->system->kill(c.channel);
        return FMOD_OK;
    }
    SysImpl* system = c.group->system;
    if (!system)
        return FMOD_ERR_INVALID_HANDLE;
    // The loop walks a copy so that kill can change system->live without invalidating the
    // iteration.
    std::vector<ChanImpl*> snapshot = system->live;
    // The chain test also matches channels in groups nested below this one, not just its direct
    // members.
    for (ChanImpl* channel : snapshot)
        if (SysImpl::ChainContains(channel, c.group))
            system->kill(channel);
    return FMOD_OK;
}

FMOD_RESULT ChannelControl::setPaused(bool paused)
{
    Control c = Resolve(this);
    if (c.result)
        return c.result;
    if (c.channel) {
        if (!c.channel->active)
            return FMOD_ERR_INVALID_HANDLE;
        c.channel->paused = paused;
        c.channel->system->aplicar(c.channel);
        return FMOD_OK;
    }
    if (!c.group->system)
        return FMOD_ERR_INVALID_HANDLE;
    // The pause is recorded on the group alone and the channels' own flags are not written here,
    // so a channel paused by itself stays paused when the group resumes.
    c.group->paused = paused;
    c.group->system->ApplyUnder(c.group);
    return FMOD_OK;
}

FMOD_RESULT ChannelControl::getPaused(bool* paused)
{
    // Reports the object's own flag: a channel silenced only by a paused group still reads false.
    return ReadShared(this, paused, [](const auto& o) { return o.paused; });
}

FMOD_RESULT ChannelControl::setVolume(float volume)
{
    // Infinities and NaN are refused; finite values are stored without clamping, negative ones
    // included.
    return WriteShared(
        this, std::isfinite(volume) ? FMOD_OK : FMOD_ERR_INVALID_FLOAT, [volume](auto& o) { o.volume = volume; },
        ApplyGroupVolume);
}

FMOD_RESULT ChannelControl::getVolume(float* volume)
{
    return ReadShared(this, volume, [](const auto& o) { return o.volume; });
}

FMOD_RESULT ChannelControl::setPitch(float pitch)
{
    // NaN needs its own test because it compares false with 0 and would slip through the clamp
    // below. A pitch of -0.5 is not refused but stored as 0.
    const FMOD_RESULT refusal = std::isnan(pitch) ? FMOD_ERR_INVALID_FLOAT : FMOD_OK;
    const float clamped = pitch < 0.0f ? 0.0f : pitch;
    return WriteShared(
        this, refusal, [clamped](auto& o) { o.pitch = clamped; }, ApplyGroupUnder);
}

FMOD_RESULT ChannelControl::getPitch(float* pitch)
{
    return ReadShared(this, pitch, [](const auto& o) { return o.pitch; });
}

FMOD_RESULT ChannelControl::setMute(bool mute)
{
    // Only the flag changes, so getVolume still returns the level set before muting.
    return WriteShared(
        this, FMOD_OK, [mute](auto& o) { o.muted = mute; }, ApplyGroupVolume);
}

FMOD_RESULT ChannelControl::getMute(bool* mute)
{
    return ReadShared(this, mute, [](const auto& o) { return o.muted; });
}

FMOD_RESULT ChannelControl::getMode(FMOD_MODE* mode)
{
    return ReadShared(this, mode, [](const auto& o) { return o.mode; });
}

// Playing means that the sound has not reached its end; the paused flag is not consulted, so a
// paused channel can still count as playing. For a group, one such channel anywhere beneath it is
// enough.
FMOD_RESULT ChannelControl::isPlaying(bool* playing)
{
    Control c = Resolve(this);
    if (c.result)
        return c.result;
    if (!playing)
        return FMOD_ERR_INVALID_PARAM;
    *playing = false;
    // The output is already false here, so a stopped channel yields false along with its error,
    // and a group with no channels yields false with OK.
    if (c.channel) {
        if (!c.channel->active)
            return FMOD_ERR_INVALID_HANDLE;
        *playing = !ma_sound_at_end(&c.channel->node);
        return FMOD_OK;
    }
    SysImpl* system = c.group->system;
    if (!system)
        return FMOD_ERR_INVALID_HANDLE;
    for (ChanImpl* channel : system->live) {
        if (SysImpl::ChainContains(channel, c.group) && !ma_sound_at_end(&channel->node)) {
            *playing = true;
            break;
        }
    }
    return FMOD_OK;
}

// Checks the handle, index and DSP but attaches nothing, so OK means only that the arguments were
// acceptable. Indexes from -3 upwards pass.
FMOD_RESULT ChannelControl::addDSP(int index, DSP* dsp)
{
    Control c = Resolve(this);
    if (c.result)
        return c.result;
    if (index < -3 || HandleValue(dsp) == 0)
        return FMOD_ERR_INVALID_PARAM;
    if (c.channel && !c.channel->active)
        return FMOD_ERR_INVALID_HANDLE;
    return FMOD_OK;
}

FMOD_RESULT ChannelControl::set3DAttributes(const FMOD_VECTOR* pos, const FMOD_VECTOR* vel, const FMOD_VECTOR*)
{
    Control c = Resolve(this);
    if (c.result)
        return c.result;
    // Both vectors are checked before either is stored, so a bad velocity cannot leave a new
    // position behind.
    if (!Finite(pos) || !Finite(vel))
        return FMOD_ERR_INVALID_FLOAT;
    if (c.channel) {
        if (!c.channel->active)
            return FMOD_ERR_INVALID_HANDLE;
        if (pos)
            c.channel->position = *pos;
        if (vel)
            c.channel->velocity = *vel;
        // The 3D values are recalculated after the fields change and before the channel is
        // applied; set3DMinMaxDistance keeps the same order.
        c.channel->system->calc3D(c.channel);
        c.channel->system->aplicar(c.channel);
        return FMOD_OK;
    }
    // A group only stores the vectors; no channel beneath it is recalculated here.
    if (pos)
        c.group->position = *pos;
    if (vel)
        c.group->velocity = *vel;
    return FMOD_OK;
}

FMOD_RESULT ChannelControl::get3DAttributes(FMOD_VECTOR* pos, FMOD_VECTOR* vel, FMOD_VECTOR* altPanPos)
{
    Control c = Resolve(this);
    if (c.result)
        return c.result;
    // The setter ignores its third vector, so this output is always zero. Each output may be null
    // when the caller does not want it.
    if (altPanPos)
        *altPanPos = {0, 0, 0};
    if (pos)
        *pos = c.channel ? c.channel->position : c.group->position;
    if (vel)
        *vel = c.channel ? c.channel->velocity : c.group->velocity;
    return (c.channel && !c.channel->active) ? FMOD_ERR_INVALID_HANDLE : FMOD_OK;
}

FMOD_RESULT ChannelControl::set3DMinMaxDistance(float minDistance, float maxDistance)
{
    Control c = Resolve(this);
    if (c.result)
        return c.result;
    // This must precede the range test, since comparisons with NaN are false and would let it
    // through.
    if (!std::isfinite(minDistance) || !std::isfinite(maxDistance))
        return FMOD_ERR_INVALID_FLOAT;
    // Equal distances are allowed: 5 and 5 pass, while 5 and 2 are refused.
    if (minDistance < 0.0f || maxDistance < minDistance)
        return FMOD_ERR_INVALID_PARAM;
    if (c.channel) {
        if (!c.channel->active)
            return FMOD_ERR_INVALID_HANDLE;
        c.channel->minDistance = minDistance;
        c.channel->maxDistance = maxDistance;
        c.channel->system->calc3D(c.channel);
        c.channel->system->aplicar(c.channel);
        return FMOD_OK;
    }
    c.group->minDistance = minDistance;
    c.group->maxDistance = maxDistance;
    return FMOD_OK;
}

FMOD_RESULT ChannelControl::get3DMinMaxDistance(float* minDistance, float* maxDistance)
{
    Control c = Resolve(this);
    if (c.result)
        return c.result;
    // The outputs are filled even for a stopped channel, whose last distances come back together
    // with the invalid handle answer.
    if (minDistance)
        *minDistance = c.channel ? c.channel->minDistance : c.group->minDistance;
    if (maxDistance)
        *maxDistance = c.channel ? c.channel->maxDistance : c.group->maxDistance;
    return (c.channel && !c.channel->active) ? FMOD_ERR_INVALID_HANDLE : FMOD_OK;
}

} // namespace FMOD
