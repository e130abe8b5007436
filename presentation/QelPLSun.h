// CQelPLSun: the sun. Its drawing belongs to the layer that owns it; this is
// what the scene manager needs of it.
#pragma once

#include "presentation/core/QelPLAttach.h"
#include <cstddef>
#include "presentation/core/QelPLEntityFreeList.h"

class CQelPLSun : public CQelPLAttach
{
public:
    CQelPLSun()
    {
        m_uiClassType = PLENTITY_SUN;
        m_uiLayer = 3;
        m_uiFlags = QEL_PLEFLAG_ATTACH;
    }

    // Entries of the pool of key PLENTITY_SUN; a larger (derived) object gets none.
    static void* operator new(std::size_t size) noexcept
    {
        return size > sizeof(CQelPLSun) ? nullptr : CQelPLEntityFreeList::Alloc(PLENTITY_SUN);
    }
    static void operator delete(void* pObj) { CQelPLEntityFreeList::Free(PLENTITY_SUN, pObj); }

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
    virtual int GetVisibility() { return m_bVisibility; }

private:
    int m_bVisibility = 1;
    const CQelPLProperty* m_pProperty = nullptr;
};
