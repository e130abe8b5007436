// CQelPLDummyWorld: the stand-in world of scenes without a terrain, loaded
// through the resource manager or made empty, and made the active world.
#pragma once

#include <cstddef>

#include "engine/types/RwBBox.h"
#include "presentation/core/QelPLEntity.h"
#include "presentation/core/QelPLEntityFreeList.h"

struct RpWorld;

struct _SPLDummyWorldCreateParam : public _SPLEntityCreateParam {
    RwBBox bbox{{1000.0f, 1000.0f, 1000.0f}, {-1000.0f, -1000.0f, -1000.0f}};
    const char* pWorldName = nullptr;
    const char* pResourcePath = nullptr;
};

class CQelPLDummyWorld : public CQelPLEntity
{
public:
    CQelPLDummyWorld()
    {
        m_uiClassType = PLENTITY_DUMMY_WORLD;
        m_uiLayer = 4;
        m_uiFlags = 0x10 | QEL_PLEFLAG_NOT_PROPERTY;
    }

    // Entries of the pool of key PLENTITY_DUMMY_WORLD; a larger (derived) object gets none.
    static void* operator new(std::size_t size) noexcept
    {
        return size > sizeof(CQelPLDummyWorld) ? nullptr : CQelPLEntityFreeList::Alloc(PLENTITY_DUMMY_WORLD);
    }
    static void operator delete(void* pObj) { CQelPLEntityFreeList::Free(PLENTITY_DUMMY_WORLD, pObj); }

    int Create(const _SPLEntityCreateParam* pParam) override;
    void Destroy() override;
    int Update(float) override { return 1; }
    int Render() override { return 1; }
    int SetProperty(const CQelPLProperty*) override { return 1; }
    RpWorld* GetWorldPtr() const { return m_pWorld; }
    const RwBBox& GetWorldBox() const { return m_bbox; }

private:
    RwBBox m_bbox{{1000.0f, 1000.0f, 1000.0f}, {-1000.0f, -1000.0f, -1000.0f}};
    RpWorld* m_pWorld = nullptr;
    CQelPLResource* m_pResource = nullptr;
};
