// CQelPLCharacter: a character model. Its drawing belongs to the layer that owns it; this is
// what the scene manager needs of it.
#pragma once

#include "presentation/QelPLAttach.h"
#include <cstddef>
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

    // Every character's outline: non-zero draws none.
    static void SetSkipEdge(int bSkip) { m_SkipAdge = bSkip; }
    static int GetSkipEdge() { return m_SkipAdge; }
    static inline int m_SkipAdge = 0;

private:
    const CQelPLProperty* m_pProperty = nullptr;
};
