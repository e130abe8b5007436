// CQelPLPlanet: a planet of the sky. Its drawing belongs to the layer that owns it; this is
// what the scene manager needs of it.
#pragma once

#include "presentation/core/QelPLEntity.h"
#include <cstddef>
#include "presentation/core/QelPLEntityFreeList.h"

class CQelPLPlanet : public CQelPLEntity
{
public:
    CQelPLPlanet()
    {
        m_uiClassType = PLENTITY_SUN;
        m_uiLayer = 3;
        m_uiFlags = 0x0;
    }

    // Entries of the pool of key PLENTITY_PLANET; a larger (derived) object gets none.
    static void* operator new(std::size_t size) noexcept
    {
        return size > sizeof(CQelPLPlanet) ? nullptr : CQelPLEntityFreeList::Alloc(PLENTITY_PLANET);
    }
    static void operator delete(void* pObj) { CQelPLEntityFreeList::Free(PLENTITY_PLANET, pObj); }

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
