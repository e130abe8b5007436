// CQelPLSound: a placed environment sound, a looping 3-D sound with its
// distances (a waterfall, a fire); effects use it for one-shot sounds too.
// The sound layer plays it; the entity keeps its settings and its handle.
#pragma once

#include <cstddef>
#include <string>

#include "presentation/core/QelPLEntity.h"
#include "presentation/core/QelPLEntityFreeList.h"
#include "presentation/core/QelPLPlaced.h"

class CQelPLSound : public CQelPLPlaced<CQelPLEntity>
{
public:
    static constexpr unsigned int kNoHandle = 0xFFFFFFFFu;
    static constexpr std::size_t kNameMax = 127;

    CQelPLSound();
    ~CQelPLSound() override;

    // Entries of the pool of key PLENTITY_SOUND; a larger (derived) object gets none.
    static void* operator new(std::size_t size) noexcept
    {
        return size > sizeof(CQelPLSound) ? nullptr : CQelPLEntityFreeList::Alloc(PLENTITY_SOUND);
    }
    static void operator delete(void* pObj) { CQelPLEntityFreeList::Free(PLENTITY_SOUND, pObj); }

    int Create(const _SPLEntityCreateParam* pParam) override;
    void Destroy() override;
    int Update(float) override { return 1; }
    int Render() override { return 1; }
    int SetProperty(const CQelPLProperty*) override { return 1; }
    void SetPosition(const RwV3d* pPos) override;

    virtual void SetVision(int) {}
    virtual const char* GetName() { return m_strName.c_str(); }
    virtual float& GetVolume() { return m_fVolume; }
    // Nonzero: the minimum distance, else the maximum.
    virtual float& GetRadius(int bMin) { return bMin ? m_fMinRadius : m_fMaxRadius; }
    virtual void ControlVolume(float fDelta);
    virtual void ControlRadiusMin(float fDelta);
    virtual void ControlRadiusMax(float fDelta);
    // The sound layer's result: 0 when it plays.
    virtual unsigned int PlaySound(const char* pName);
    virtual unsigned int PlayEffectSound(const char* pName, int bLoop, int iVolumePercent, float fMinDistance,
                                         float fMaxDistance, float fPitch);

    unsigned int GetSoundHandle() const { return m_hSound; }

protected:
    void StoreName(const std::string& name) { m_strName = name.substr(0, kNameMax); }
    // The environment request for this sound's name, volume, place and distances.
    unsigned int PlayEnvironment();
    static float ClampToSector(float fValue);

    std::string m_strName;
    float m_fVolume = 1.0f;
    float m_fMinRadius = 10.0f;
    float m_fMaxRadius = 50.0f;
    unsigned int m_hSound = kNoHandle;
};
