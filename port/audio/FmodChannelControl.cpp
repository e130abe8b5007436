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

bool Finite(const FMOD_VECTOR* v)
{
    return !v || (std::isfinite(v->x) && std::isfinite(v->y) && std::isfinite(v->z));
}

void ApplyGroupVolume(GroupImpl* group)
{
    ma_sound_group_set_volume(&group->node, group->muted ? 0.0f : group->volume);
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
    std::vector<ChanImpl*> snapshot = system->live;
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
    c.group->paused = paused;
    c.group->system->ApplyUnder(c.group);
    return FMOD_OK;
}

FMOD_RESULT ChannelControl::getPaused(bool* paused)
{
    Control c = Resolve(this);
    if (c.result)
        return c.result;
    if (!paused)
        return FMOD_ERR_INVALID_PARAM;
    *paused = c.channel ? c.channel->paused : c.group->paused;
    return (c.channel && !c.channel->active) ? FMOD_ERR_INVALID_HANDLE : FMOD_OK;
}

FMOD_RESULT ChannelControl::setVolume(float volume)
{
    Control c = Resolve(this);
    if (c.result)
        return c.result;
    if (!std::isfinite(volume))
        return FMOD_ERR_INVALID_FLOAT;
    if (c.channel) {
        if (!c.channel->active)
            return FMOD_ERR_INVALID_HANDLE;
        c.channel->volume = volume;
        c.channel->system->aplicar(c.channel);
        return FMOD_OK;
    }
    c.group->volume = volume;
    if (c.group->system)
        ApplyGroupVolume(c.group);
    return FMOD_OK;
}

FMOD_RESULT ChannelControl::getVolume(float* volume)
{
    Control c = Resolve(this);
    if (c.result)
        return c.result;
    if (!volume)
        return FMOD_ERR_INVALID_PARAM;
    *volume = c.channel ? c.channel->volume : c.group->volume;
    return (c.channel && !c.channel->active) ? FMOD_ERR_INVALID_HANDLE : FMOD_OK;
}

FMOD_RESULT ChannelControl::setPitch(float pitch)
{
    Control c = Resolve(this);
    if (c.result)
        return c.result;
    if (std::isnan(pitch))
        return FMOD_ERR_INVALID_FLOAT;
    if (pitch < 0.0f)
        pitch = 0.0f;
    if (c.channel) {
        if (!c.channel->active)
            return FMOD_ERR_INVALID_HANDLE;
        c.channel->pitch = pitch;
        c.channel->system->aplicar(c.channel);
        return FMOD_OK;
    }
    c.group->pitch = pitch;
    if (c.group->system)
        c.group->system->ApplyUnder(c.group);
    return FMOD_OK;
}

FMOD_RESULT ChannelControl::getPitch(float* pitch)
{
    Control c = Resolve(this);
    if (c.result)
        return c.result;
    if (!pitch)
        return FMOD_ERR_INVALID_PARAM;
    *pitch = c.channel ? c.channel->pitch : c.group->pitch;
    return (c.channel && !c.channel->active) ? FMOD_ERR_INVALID_HANDLE : FMOD_OK;
}

FMOD_RESULT ChannelControl::setMute(bool mute)
{
    Control c = Resolve(this);
    if (c.result)
        return c.result;
    if (c.channel) {
        if (!c.channel->active)
            return FMOD_ERR_INVALID_HANDLE;
        c.channel->muted = mute;
        c.channel->system->aplicar(c.channel);
        return FMOD_OK;
    }
    c.group->muted = mute;
    if (c.group->system)
        ApplyGroupVolume(c.group);
    return FMOD_OK;
}

FMOD_RESULT ChannelControl::getMute(bool* mute)
{
    Control c = Resolve(this);
    if (c.result)
        return c.result;
    if (!mute)
        return FMOD_ERR_INVALID_PARAM;
    *mute = c.channel ? c.channel->muted : c.group->muted;
    return (c.channel && !c.channel->active) ? FMOD_ERR_INVALID_HANDLE : FMOD_OK;
}

FMOD_RESULT ChannelControl::getMode(FMOD_MODE* mode)
{
    Control c = Resolve(this);
    if (c.result)
        return c.result;
    if (!mode)
        return FMOD_ERR_INVALID_PARAM;
    *mode = c.channel ? c.channel->mode : c.group->mode;
    return (c.channel && !c.channel->active) ? FMOD_ERR_INVALID_HANDLE : FMOD_OK;
}

FMOD_RESULT ChannelControl::isPlaying(bool* playing)
{
    Control c = Resolve(this);
    if (c.result)
        return c.result;
    if (!playing)
        return FMOD_ERR_INVALID_PARAM;
    *playing = false;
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
    if (!Finite(pos) || !Finite(vel))
        return FMOD_ERR_INVALID_FLOAT;
    if (c.channel) {
        if (!c.channel->active)
            return FMOD_ERR_INVALID_HANDLE;
        if (pos)
            c.channel->position = *pos;
        if (vel)
            c.channel->velocity = *vel;
        c.channel->system->calc3D(c.channel);
        c.channel->system->aplicar(c.channel);
        return FMOD_OK;
    }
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
    if (!std::isfinite(minDistance) || !std::isfinite(maxDistance))
        return FMOD_ERR_INVALID_FLOAT;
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
    if (minDistance)
        *minDistance = c.channel ? c.channel->minDistance : c.group->minDistance;
    if (maxDistance)
        *maxDistance = c.channel ? c.channel->maxDistance : c.group->maxDistance;
    return (c.channel && !c.channel->active) ? FMOD_ERR_INVALID_HANDLE : FMOD_OK;
}

} // namespace FMOD
