// CQelInstanceEffect: one running effect. Its drawing belongs to the layer that owns it; this is
// what the scene manager needs of it.
#pragma once

#include <cstddef>
#include <cstdio>

#include "presentation/core/QelPLAttach.h"
#include "presentation/core/QelPLEntityFreeList.h"
#include "presentation/core/QelPLPlaced.h"

class CQelInstanceEffect : public CQelPLPlaced<CQelPLAttach>
{
public:
    CQelInstanceEffect()
    {
        m_uiClassType = PLENTITY_EFFECT;
        m_uiLayer = 9;
        m_uiFlags = QEL_PLEFLAG_ATTACH;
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

    // The effect detail option: the share of particles kept and whether mesh and decal systems draw.
    static inline float m_fLowSpecRatio = 0.5f;
    static inline int m_bRenderMeshSystem = 1;
    static inline int m_bRenderDecalSystem = 1;
    int SetProperty(const CQelPLProperty* pProperty) override
    {
        m_pProperty = pProperty;
        return 1;
    }
    const CQelPLProperty* GetProperty() const { return m_pProperty; }

    // The effect's own part of a sector record: its visible culling distance.
    int LoadFromFile(FILE* pFile);
    int SaveIntoFile(FILE* pFile);
    static long SkipToFile(FILE* pFile);

private:
    const CQelPLProperty* m_pProperty = nullptr;
};
