// CQelPLItem: an item model. Its drawing belongs to the layer that owns it; this is
// what the scene manager needs of it.
#pragma once

#include "presentation/QelPLAttach.h"
#include <cstddef>
#include "presentation/QelPLEntityFreeList.h"

class CQelPLItem : public CQelPLAttach
{
public:
    CQelPLItem()
    {
        m_uiClassType = PLENTITY_ITEM;
        m_uiLayer = 4;
        m_uiFlags = 0x89;
    }

    // Entries of the pool of key PLENTITY_ITEM; a larger (derived) object gets none.
    static void* operator new(std::size_t size) noexcept
    {
        return size > sizeof(CQelPLItem) ? nullptr : CQelPLEntityFreeList::Alloc(PLENTITY_ITEM);
    }
    static void operator delete(void* pObj) { CQelPLEntityFreeList::Free(PLENTITY_ITEM, pObj); }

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
