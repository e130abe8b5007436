// CQelPLSoundBGM: a placed background music. Its drawing belongs to the layer that owns it; this is
// what the scene manager needs of it.
#pragma once

#include <cstddef>
#include <string>

#include "presentation/core/QelPLEntity.h"
#include "presentation/core/QelPLEntityFreeList.h"
#include "presentation/core/QelPLPlaced.h"

struct _SPLSoundBGMCreateParam : public _SPLEntityCreateParam {
    float fRadius = 0.0f;
};

class CQelPLSoundBGM : public CQelPLPlaced<CQelPLEntity>
{
public:
    CQelPLSoundBGM()
    {
        m_uiClassType = PLENTITY_SOUND_BGM;
        m_uiLayer = 8;
        m_uiFlags = 0x0;
    }

    // Entries of the pool of key PLENTITY_SOUND_BGM; a larger (derived) object gets none.
    static void* operator new(std::size_t size) noexcept
    {
        return size > sizeof(CQelPLSoundBGM) ? nullptr : CQelPLEntityFreeList::Alloc(PLENTITY_SOUND_BGM);
    }
    static void operator delete(void* pObj) { CQelPLEntityFreeList::Free(PLENTITY_SOUND_BGM, pObj); }

    int Create(const _SPLEntityCreateParam* pParam) override
    {
        if (pParam == nullptr)
            return 1;
        SetPosition(pParam->pPos);
        m_fRadius = static_cast<const _SPLSoundBGMCreateParam*>(pParam)->fRadius;
        return 1;
    }
    void Destroy() override {}
    int Render() override { return 1; }
    int SetProperty(const CQelPLProperty* pProperty) override
    {
        m_pProperty = pProperty;
        return 1;
    }
    const CQelPLProperty* GetProperty() const { return m_pProperty; }

    float GetVolume() const { return 1.0f; }
    // The single radius, whichever is asked.
    float GetRadius(int) const { return m_fRadius; }
    void PlaySound(const char* pName) { m_strSound = pName != nullptr ? pName : ""; }
    const std::string& GetSoundName() const { return m_strSound; }

private:
    const CQelPLProperty* m_pProperty = nullptr;
    float m_fRadius = 0.0f;
    std::string m_strSound;
};
