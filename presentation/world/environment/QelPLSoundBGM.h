// CQelPLSoundBGM: music placed in a sector, which plays while the listener is
// within its radius of its point; the sound layer's range music plays it.
#pragma once

#include <cstddef>

#include "presentation/effects/entities/QelPLSound.h"

class CQelPLSoundBGM : public CQelPLSound
{
public:
    CQelPLSoundBGM();
    ~CQelPLSoundBGM() override;

    // Entries of the pool of key PLENTITY_SOUND_BGM; a larger (derived) object gets none.
    static void* operator new(std::size_t size) noexcept
    {
        return size > sizeof(CQelPLSoundBGM) ? nullptr : CQelPLEntityFreeList::Alloc(PLENTITY_SOUND_BGM);
    }
    static void operator delete(void* pObj) { CQelPLEntityFreeList::Free(PLENTITY_SOUND_BGM, pObj); }

    int Create(const _SPLEntityCreateParam* pParam) override;
    void Destroy() override;
    void SetPosition(const RwV3d* pPos) override;
    void SetVision(int) override {}
    float& GetRadius(int) override { return m_fRadius; }
    void ControlVolume(float) override {}
    void ControlRadiusMin(float fDelta) override;
    void ControlRadiusMax(float fDelta) override { ControlRadiusMin(fDelta); }
    // 0 when the range music took it, 2 when not.
    unsigned int PlaySound(const char* pName) override;

private:
    void ChangeRange();

    float m_fRadius = 50.0f;
};
