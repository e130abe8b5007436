// FMOD::Channel's own operations and FMOD::ChannelGroup: moving a channel
// between groups, its read position, and the group tree under the master.
#include "port/audio/FmodSysImpl.h"

#include <algorithm>
#include <cstring>

using namespace fmodshim;

namespace FMOD {

// Reroutes channels and groups in the mixing graph and answers queries about them. Each call turns
// a null handle into an invalid parameter before resolving it. Moving a channel or nesting a group
// first reattaches its miniaudio node, then updates the matching pointer, then has the system
// reapply the settings, so that graph and pointers agree. A null target group here means the
// master.
FMOD_RESULT Channel::setChannelGroup(ChannelGroup* group)
{
    if (HandleValue(this) == 0)
        return FMOD_ERR_INVALID_PARAM;
    ChanImpl* channel = ChannelFrom(this);
    if (!channel || !channel->active)
        return FMOD_ERR_INVALID_HANDLE;
    SysImpl* system = channel->system;
    GroupImpl* target = HandleValue(group) == 0 ? system->master : GroupFrom(group);
    if (!system->Owns(target))
        return FMOD_ERR_INVALID_HANDLE;
    if (target != channel->group) {
        ma_node_attach_output_bus(&channel->node, 0, &target->node, 0);
        channel->group = target;
        system->aplicar(channel);
    }
    return FMOD_OK;
}

FMOD_RESULT Channel::getPosition(unsigned int* position, FMOD_TIMEUNIT unit)
{
    if (HandleValue(this) == 0 || !position)
        return FMOD_ERR_INVALID_PARAM;
    *position = 0;
    ChanImpl* channel = ChannelFrom(this);
    if (!channel || !channel->active || !channel->sound)
        return FMOD_ERR_INVALID_HANDLE;
    ma_uint64 frames = 0;
    ma_sound_get_cursor_in_pcm_frames(&channel->node, &frames);
    const SoundImpl& sound = *channel->sound;
    std::uint64_t value;
    switch (unit) {
    // Multiplying before dividing keeps the fraction: 22050 frames at 44100 Hz give 500 ms. For
    // stereo the same position is 88200 in PCM bytes.
    case FMOD_TIMEUNIT_MS: value = frames * 1000 / sound.sampleRate; break;
    case FMOD_TIMEUNIT_PCM: value = frames; break;
    case FMOD_TIMEUNIT_PCMBYTES: value = frames * sound.channels * 2; break;
    // An unsupported unit leaves the output at the 0 written above.
    default: return FMOD_ERR_FORMAT;
    }
    *position = static_cast<unsigned int>(value);
    return FMOD_OK;
}

FMOD_RESULT ChannelGroup::release()
{
    if (HandleValue(this) == 0)
        return FMOD_ERR_INVALID_PARAM;
    GroupImpl* group = GroupFrom(this);
    if (!group)
        return FMOD_ERR_INVALID_HANDLE;
    // Releasing the master answers OK but leaves it alive, since setChannelGroup falls back on it.
    if (group->isMaster)
        return FMOD_OK;
    // The system lets go of the group while it is still intact; its handle is then removed so that
    // it no longer resolves, and only then is the memory freed.
    if (group->system)
        group->system->ReleaseGroup(group);
    FmodHandleTable::Instance().Remove(group->handle);
    delete group;
    return FMOD_OK;
}

FMOD_RESULT ChannelGroup::addGroup(ChannelGroup* child, bool, DSPConnection** connection)
{
    if (HandleValue(this) == 0)
        return FMOD_ERR_INVALID_PARAM;
    if (connection)
        *connection = nullptr;
    GroupImpl* group = GroupFrom(this);
    if (!group)
        return FMOD_ERR_INVALID_HANDLE;
    GroupImpl* added = HandleValue(child) == 0 ? nullptr : GroupFrom(child);
    SysImpl* system = group->system;
    if (!added || !system || added == group || added->system != system || added->isMaster)
        return FMOD_ERR_INVALID_PARAM;
    // Refuses a cycle. If A holds B, adding A to B walks up from B, meets A and fails. The walk
    // starts at the parent because adding a group to itself was refused above.
    for (const GroupImpl* ancestor = group->parent; ancestor; ancestor = ancestor->parent)
        if (ancestor == added)
            return FMOD_ERR_INVALID_PARAM;
    // Attaching an output bus replaces its earlier attachment, so the old parent needs no separate
    // detach.
    ma_node_attach_output_bus(&added->node, 0, &group->node, 0);
    added->parent = group;
    system->ApplyUnder(added);
    return FMOD_OK;
}

FMOD_RESULT ChannelGroup::getName(char* name, int length)
{
    if (HandleValue(this) == 0 || !name || length <= 0)
        return FMOD_ERR_INVALID_PARAM;
    GroupImpl* group = GroupFrom(this);
    if (!group)
        return FMOD_ERR_INVALID_HANDLE;
    // One byte is kept for the terminator: "music" with a length of 4 becomes "mus", and a length
    // of 1 gives an empty string.
    std::size_t count = std::min<std::size_t>(group->name.size(), std::size_t(length) - 1);
    std::memcpy(name, group->name.data(), count);
    name[count] = '\0';
    return FMOD_OK;
}

FMOD_RESULT ChannelGroup::getNumChannels(int* channels)
{
    if (HandleValue(this) == 0 || !channels)
        return FMOD_ERR_INVALID_PARAM;
    GroupImpl* group = GroupFrom(this);
    if (!group)
        return FMOD_ERR_INVALID_HANDLE;
    // Counts direct members only, leaving out channels in nested groups; a group without a system
    // reports 0.
    int count = 0;
    if (group->system)
        for (const ChanImpl* channel : group->system->live)
            count += channel->group == group ? 1 : 0;
    *channels = count;
    return FMOD_OK;
}

} // namespace FMOD
