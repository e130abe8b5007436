// CQelPLCharacter: a character model. Its drawing belongs to the layer that owns it; this is
// what the scene manager needs of it.
#pragma once

#include "presentation/QelPLAttach.h"
#include <cstddef>
#include "presentation/QelPLCharacterProperty.h"
#include "presentation/QelPLEntityFreeList.h"

class CQelPLCharacter : public CQelPLAttach
{
public:
    CQelPLCharacter()
    {
        m_uiClassType = PLENTITY_CHARACTER;
        m_uiLayer = 4;
        m_uiFlags = 0x88;
    }

    // Entries of the pool of key PLENTITY_CHARACTER; a larger (derived) object gets none.
    static void* operator new(std::size_t size) noexcept
    {
        return size > sizeof(CQelPLCharacter) ? nullptr : CQelPLEntityFreeList::Alloc(PLENTITY_CHARACTER);
    }
    static void operator delete(void* pObj) { CQelPLEntityFreeList::Free(PLENTITY_CHARACTER, pObj); }

    int Create(const _SPLEntityCreateParam* pParam) override
    {
        (void)pParam;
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
    // The animated model's height times the scale; 0 without a character property.
    float GetHeight() const
    {
        const auto* property = dynamic_cast<const CQelPLCharacterProperty*>(m_pProperty);
        const RwV3d* scale = GetScaleVector();
        return property ? (property->m_bboxAnim.sup.y - property->m_bboxAnim.inf.y) * (scale ? scale->y : 1.0f) : 0.0f;
    }
    // The property's fade distance, or 1.5 times the height when it gives none.
    float GetAlphaDistance() const
    {
        const auto* property = dynamic_cast<const CQelPLCharacterProperty*>(m_pProperty);
        const float fade = property ? property->m_fAlphaDist : 0.0f;
        return fade != 0.0f ? fade : GetHeight() * 1.5f;
    }

private:
    const CQelPLProperty* m_pProperty = nullptr;
};
