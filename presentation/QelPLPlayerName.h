// CQelPLPlayerName: the name shown above a player. Its drawing belongs to the layer that owns it; this is
// what the scene manager needs of it.
#pragma once

#include "presentation/QelPLAttach.h"
#include <cstddef>
#include "presentation/QelPLEntityFreeList.h"

class CQelPLPlayerName : public CQelPLAttach
{
public:
    CQelPLPlayerName()
    {
        m_uiClassType = PLENTITY_PLAYER_NAME;
        m_uiLayer = 6;
        m_uiFlags = 0xB2;
    }

    // Entries of the pool of key PLENTITY_PLAYER_NAME; a larger (derived) object gets none.
    static void* operator new(std::size_t size) noexcept
    {
        return size > sizeof(CQelPLPlayerName) ? nullptr : CQelPLEntityFreeList::Alloc(PLENTITY_PLAYER_NAME);
    }
    static void operator delete(void* pObj) { CQelPLEntityFreeList::Free(PLENTITY_PLAYER_NAME, pObj); }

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
    void SetPosition(const RwV3d* pPos) override
    {
        if (pPos)
            m_vPos = *pPos;
    }
    RwV3d GetPosition() override { return m_vPos; }

private:
    const CQelPLProperty* m_pProperty = nullptr;
    RwV3d m_vPos{};
};
