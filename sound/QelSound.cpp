// A sound's life ends in Release, which clears its channel and sound pointers
// before the object goes back to the free list.
#include "sound/QelSound.h"

#include "engine/memory/RwFreeList.h"
#include "engine/memory/RwMemory.h"
#include "port/audio/fmod.hpp"
#include "sound/QelSoundDSP.h"
#include "sound/QelSoundEventGenerator.h"
#include "sound/QelSoundGlobal.h"
#include "sound/QelSoundLogic.h"

#include <new>

// Gives each sound its storage, its own DSP list and an orderly end. Storage comes from a free
// list that the first allocation builds and Shutdown destroys. Release announces the sound, lets
// go of FMOD, drops the handle from the playing set and deletes the object, so a caller's pointer
// is dead afterwards. The setters reach FMOD only while the sound has a channel.
RwFreeList* CQelSound::s_pFreeList = nullptr;

namespace {
constexpr RwUInt32 kFreeListHint = 0x40000;
}

CQelSound::CQelSound(unsigned int handle, const char* fileName)
    : m_hHandle(handle), m_strFileName(fileName ? fileName : ""), m_pDSP(new CQelSoundDSP())
{}

CQelSound::~CQelSound()
{
    // ~CQelSoundDSP asserts an empty list, so the DSPs are released before the delete.
    m_pDSP->Destroy();
    delete m_pDSP;
}

void* CQelSound::operator new(std::size_t size)
{
    if (!s_pFreeList)
        s_pFreeList = RwFreeListCreate(static_cast<RwInt32>(sizeof(CQelSound)), 10, 16, kFreeListHint);
    void* entry = s_pFreeList ? RwFreeListAlloc(s_pFreeList, kFreeListHint) : nullptr;
    if (!entry)
        throw std::bad_alloc();
    return entry;
}

void CQelSound::operator delete(void* entry)
{
    if (entry && s_pFreeList)
        RwFreeListFree(s_pFreeList, entry);
}

void CQelSound::Shutdown()
{
    if (s_pFreeList)
        RwFreeListDestroy(s_pFreeList);
    s_pFreeList = nullptr;
}

void CQelSound::Release()
{
    if (m_pFMODSound) {
        // Delivered before the pointers are cleared, so receivers still see the sound and its
        // channel.
        CQelSoundEventGenerator::SendReleaseSound(this);
        if (m_pFMODChannel)
            m_pFMODChannel->stop();
        m_pFMODChannel = nullptr;
        // A shared sound came from the pool, so only this object's channel ends here.
        if (!m_bSharedSound)
            m_pFMODSound->release();
        m_pFMODSound = nullptr;
    }
    m_pFMODChannel = nullptr;
    // A stream plays out of this buffer, so it goes only after the FMOD sound is released.
    FreeMemoryData();
    CQelSoundGlobal::m_setPlayingSoundHandle.erase(m_hHandle);
    delete this;
}

void CQelSound::FreeMemoryData()
{
    m_pMemoryData.reset();
}

void CQelSound::SetVolume_FadeInit()
{
    m_tVolume.fFadeVolume = Logic_GetFMODValidVolume(1.0f);
    if (m_pFMODChannel)
        m_pFMODChannel->setVolume(Logic_CalcPlayVolume(&m_tVolume));
}

void CQelSound::SetMinMax(float minDistance, float maxDistance)
{
    if (!m_pFMODChannel)
        return;
    // Keeps max above min: 10 and 5 become 10 and 10.0001.
    if (maxDistance < minDistance + 0.0001f) {
        Logic_QelSoundLog("CQelSound::SetMinMax, The min distance is longer far than max distacne",
                          m_strFileName.c_str());
        maxDistance = minDistance + 0.0001f;
    }
    // Stored unscaled, so a later change of m_fMinMaxRate can be applied again without
    // compounding.
    m_fMinDistance = minDistance;
    m_fMaxDistance = maxDistance;
    m_pFMODChannel->set3DMinMaxDistance(minDistance * CQelSoundGlobal::m_fMinMaxRate,
                                        maxDistance * CQelSoundGlobal::m_fMinMaxRate);
}
