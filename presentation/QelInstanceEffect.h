// CQelInstanceEffect: one running effect. Its drawing belongs to the layer that owns it; this is
// what the scene manager needs of it.
#pragma once

#include "presentation/QelPLEntity.h"
#include <cstddef>
#include "presentation/QelPLEntityFreeList.h"

class CQelInstanceEffect : public CQelPLEntity
{
public:
    CQelInstanceEffect()
    {
        m_uiClassType = PLENTITY_EFFECT;
        m_uiLayer = 9;
        m_uiFlags = 0x0;
    }

    // Entries of the pool of key PLENTITY_EFFECT; a larger (derived) object gets none.
    static void* operator new(std::size_t size) noexcept
    {
        return size > sizeof(CQelInstanceEffect) ? nullptr : CQelPLEntityFreeList::Alloc(PLENTITY_EFFECT);
    }
    static void operator delete(void* pObj) { CQelPLEntityFreeList::Free(PLENTITY_EFFECT, pObj); }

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

private:
    const CQelPLProperty* m_pProperty = nullptr;
};
