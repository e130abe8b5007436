// CQelPLDamageBox: a damage number. Its drawing belongs to the layer that owns it; this is
// what the scene manager needs of it, and the digit pictures all numbers share.
#pragma once

#include "presentation/core/QelPLEntity.h"
#include <cstddef>
#include "presentation/core/QelPLEntityFreeList.h"

struct RwTexture;

// A number's creation: where it rises from, its value and its kind (0 damage
// on a player character, 1 damage on anything else, 2 and 3 the same for a
// recovery).
struct SPLDamageBoxCreateParam : _SPLEntityCreateParam {
    RwV3d vPos{0.0f, 0.0f, 0.0f};
    unsigned int uiValue = 0;
    unsigned int uiKind = 0;
};

class CQelPLDamageBox : public CQelPLEntity
{
public:
    CQelPLDamageBox()
    {
        m_uiClassType = PLENTITY_DAMAGE_BOX;
        m_uiLayer = 7;
        m_uiFlags = 0x0;
    }

    // Entries of the pool of key PLENTITY_DAMAGE_BOX; a larger (derived) object gets none.
    static void* operator new(std::size_t size) noexcept
    {
        return size > sizeof(CQelPLDamageBox) ? nullptr : CQelPLEntityFreeList::Alloc(PLENTITY_DAMAGE_BOX);
    }
    static void operator delete(void* pObj) { CQelPLEntityFreeList::Free(PLENTITY_DAMAGE_BOX, pObj); }

    int Create(const _SPLEntityCreateParam* pParam) override
    {
        if (const auto* box = static_cast<const SPLDamageBoxCreateParam*>(pParam)) {
            m_vPos = box->vPos;
            m_uiValue = box->uiValue;
            m_uiKind = box->uiKind;
        }
        return 1;
    }
    RwV3d GetPosition() override { return m_vPos; }
    unsigned int GetValue() const { return m_uiValue; }
    unsigned int GetKind() const { return m_uiKind; }
    void Destroy() override {}
    int Render() override { return 1; }
    int SetProperty(const CQelPLProperty* pProperty) override
    {
        m_pProperty = pProperty;
        return 1;
    }
    const CQelPLProperty* GetProperty() const { return m_pProperty; }

    // The digit pictures every number shares, loaded once for the game.
    static constexpr int kPictureKinds = 4; // damage and recovery, of players and of the rest
    static constexpr int kDigits = 10;
    static void CreateResource();
    static void DestroyResource();
    // Index kind x 10 + digit; a picture that could not be loaded is null.
    static RwTexture* m_ppTexture[kPictureKinds * kDigits];

private:
    const CQelPLProperty* m_pProperty = nullptr;
    RwV3d m_vPos{0.0f, 0.0f, 0.0f};
    unsigned int m_uiValue = 0;
    unsigned int m_uiKind = 0;
};
