// FMOD::DSP: effect objects that are accepted and carry no sound processing.
#include "port/audio/FmodSysImpl.h"

using namespace fmodshim;

namespace FMOD {

FMOD_RESULT DSP::release()
{
    if (HandleValue(this) == 0)
        return FMOD_ERR_INVALID_PARAM;
    DspImpl* dsp = DspFrom(this);
    if (!dsp)
        return FMOD_ERR_INVALID_HANDLE;
    FmodHandleTable::Instance().Remove(dsp->handle);
    delete dsp;
    return FMOD_OK;
}

} // namespace FMOD
