// Per-owner DSP list.
#include "sound/QelSoundDSP.h"

#include "core/RwsDebugStream.h"
#include "sound/QelSoundGlobal.h"
#include "sound/QelSoundLogic.h"

// Creates FMOD DSPs for one owner and holds them until Destroy releases them together. CreateDSP
// returns null when the type is already held, when there is no FMOD system or when FMOD refuses.
// Destroy has to run before the destructor, which asserts an empty map.
CQelSoundDSP::~CQelSoundDSP()
{
    RWS_ASSERT(m_mapDSP.empty(), "CQelSoundDSP::~CQelSoundDSP, There is used dsp");
}

FMOD::DSP* CQelSoundDSP::CreateDSP(FMOD_DSP_TYPE type)
{
    if (m_mapDSP.count(type)) {
        RWS_ASSERT(false, "CQelSoundDSP::SetDSP, Already exist dps type : " << type);
        return nullptr;
    }
    if (!CQelSoundGlobal::m_pFMODSystem)
        return nullptr;
    FMOD::DSP* dsp = nullptr;
    FMOD_RESULT result = CQelSoundGlobal::m_pFMODSystem->createDSPByType(type, &dsp);
    if (result != FMOD_OK) {
        Logic_QelSoundLog("CQelSoundDSP::CreateDSP, fail to create dsp", result);
        return nullptr;
    }
    // Reached only on success, so Destroy meets no failed entries.
    m_mapDSP[type] = dsp;
    return dsp;
}

void CQelSoundDSP::Destroy()
{
    for (auto& [type, dsp] : m_mapDSP)
        dsp->release();
    m_mapDSP.clear();
}
