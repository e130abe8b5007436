// FMOD::Sound: mode changes by bit group, and release (also after its system).
#include "port/audio/FmodSysImpl.h"

using namespace fmodshim;

namespace {

// Resolves a sound handle to its object, then releases it or reads and changes its mode. Each
// table entry gathers mode bits that exclude one another, so a change within one entry leaves the
// others alone.
constexpr unsigned int kModeGroups[] = {
    FMOD_LOOP_OFF | FMOD_LOOP_NORMAL | FMOD_LOOP_BIDI,
    FMOD_2D | FMOD_3D,
    FMOD_3D_HEADRELATIVE | FMOD_3D_WORLDRELATIVE,
    FMOD_3D_INVERSEROLLOFF | FMOD_3D_LINEARROLLOFF | FMOD_3D_LINEARSQUAREROLLOFF | FMOD_3D_INVERSETAPEREDROLLOFF |
        FMOD_3D_CUSTOMROLLOFF,
};

FMOD_RESULT Resolve(const FMOD::Sound* handle, SoundImpl*& sound)
{
    if (HandleValue(handle) == 0)
        return FMOD_ERR_INVALID_PARAM;
    sound = SoundFrom(handle);
    return sound ? FMOD_OK : FMOD_ERR_INVALID_HANDLE;
}

} // namespace

namespace FMOD {

FMOD_RESULT Sound::release()
{
    SoundImpl* sound;
    if (FMOD_RESULT r = Resolve(this, sound))
        return r;
    // The owner first ends the channels playing this sound, since their decoders still read the
    // bytes deleted below.
    if (sound->owner)
        sound->owner->ReleaseSound(sound);
    FmodHandleTable::Instance().Remove(sound->handle);
    delete sound;
    return FMOD_OK;
}

FMOD_RESULT Sound::setMode(FMOD_MODE mode)
{
    SoundImpl* sound;
    if (FMOD_RESULT r = Resolve(this, sound))
        return r;
    unsigned int result = NormalisedMode(sound->mode);
    // Setting FMOD_LOOP_NORMAL on a sound that is loop-off and 2-D clears the loop bits and sets
    // the new one; FMOD_2D stays because the mode names no dimension bit.
    for (unsigned int group : kModeGroups)
        if (mode & group)
            result = (result & ~group) | (mode & group);
    sound->mode = result;
    return FMOD_OK;
}

FMOD_RESULT Sound::getMode(FMOD_MODE* mode)
{
    SoundImpl* sound;
    if (FMOD_RESULT r = Resolve(this, sound))
        return r;
    if (!mode)
        return FMOD_ERR_INVALID_PARAM;
    *mode = NormalisedMode(sound->mode);
    return FMOD_OK;
}

} // namespace FMOD
