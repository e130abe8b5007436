// CQelPLSound: a placed sound. Its drawing belongs to the layer that owns it; this is
// what the scene manager needs of it.
#pragma once

#include <cstddef>
#include <string>

#include "presentation/core/QelPLEntity.h"
#include "presentation/core/QelPLEntityFreeList.h"
#include "presentation/core/QelPLPlaced.h"

struct _SPLSoundCreateParam : public _SPLEntityCreateParam {
    float fVolume = 1.0f;
    float fMinRadius = 0.0f;
    float fMaxRadius = 0.0f;
};

class CQelPLSound : public CQelPLPlaced<CQelPLEntity>
{
public:
    CQelPLSound()
    {
        m_uiClassType = PLENTITY_SOUND;
        m_uiLayer = 8;
        m_uiFlags = 0x0;
    }

    // Entries of the pool of key PLENTITY_SOUND; a larger (derived) object gets none.
    static void* operator new(std::size_t size) noexcept
    {
        return size > sizeof(CQelPLSound) ? nullptr : CQelPLEntityFreeList::Alloc(PLENTITY_SOUND);
    }
    static void operator delete(void* pObj) { CQelPLEntityFreeList::Free(PLENTITY_SOUND, pObj); }

    int Create(const _SPLEntityCreateParam* pParam) override
    {
        if (pParam == nullptr)
            return 1;
        SetPosition(pParam->pPos);
        const auto* pSound = static_cast<const _SPLSoundCreateParam*>(pParam);
        m_fVolume = pSound->fVolume;
        m_fMinRadius = pSound->fMinRadius;
        m_fMaxRadius = pSound->fMaxRadius;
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

    float GetVolume() const { return m_fVolume; }
    // 1: the minimum radius, 0: the maximum radius.
    float GetRadius(int bMin) const { return bMin ? m_fMinRadius : m_fMaxRadius; }
    // The sound layer plays the file; the entity keeps its name.
    void PlaySound(const char* pName) { m_strSound = pName != nullptr ? pName : ""; }
    const std::string& GetSoundName() const { return m_strSound; }

private:
    const CQelPLProperty* m_pProperty = nullptr;
    float m_fVolume = 1.0f;
    float m_fMinRadius = 0.0f;
    float m_fMaxRadius = 0.0f;
    std::string m_strSound;
};
