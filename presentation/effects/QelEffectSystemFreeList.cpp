// CQelEffectSystemFreeList: the pools and shared state, emptied when the layer stops.
#include "presentation/effects/QelEffectSystemFreeList.h"

#include <algorithm>

#include "core/RwsDebugStream.h"
#include "engine/RwIm3D.h"
#include "engine/RwTexture.h"
#include "engine/memory/RwFreeList.h"
#include "engine/memory/RwMemory.h"
#include "presentation/core/QelPLResourceManager.h"
#include "presentation/effects/instances/QelInstanceBeamSystem.h"
#include "presentation/effects/instances/QelInstanceDecalSystem.h"
#include "presentation/effects/instances/QelInstanceHurricaneSystem.h"
#include "presentation/effects/instances/QelInstanceLightningSystem.h"
#include "presentation/effects/instances/QelInstanceLineSystem.h"
#include "presentation/effects/instances/QelInstanceMeshSystem.h"
#include "presentation/effects/instances/QelInstanceParticleSystem.h"
#include "presentation/effects/instances/QelInstancePostEffectSystem.h"
#include "presentation/effects/instances/QelInstanceTraceSystem.h"
#include "presentation/effects/instances/QelInstanceTrailSystem.h"

namespace qel_effect_pool_detail {

// Handed to RenderWare both when a pool is created and at every Alloc; one constant keeps the two
// calls alike.
constexpr unsigned int kEffectMemoryHint = 0x40000;

// One row for each pool. The list pointer is held by address, so the table can be constant while
// Create and Destroy change the pointers it leads to. A null pFailure makes Create pass over a
// failed pool without a report.
struct SPool {
    int nType;
    RwFreeList** ppList;
    int nEntrySize;
    int nEntriesPerBlock;
    const char* pFailure;
};

// Create, Destroy, ListOf and LargestSystem all work from this table, so a new pool needs a row
// here. A new system kind also needs a case in CreateSystem and an id below kQelEffectVertex1024,
// or LargestSystem leaves it out. The entry count sets how much one block adds: 10 buffers of 1024
// vertices make 10240 vertices a block, 4 of 5120 make 20480.
constexpr SPool kPools[] = {
    {kQelEffectSystemParticle, &CQelEffectSystemFreeList::m_pParticleSystemFreeList,
     static_cast<int>(sizeof(CQelInstanceParticleSystem)), 50, "particle system failed to allocate free list"},
    {kQelEffectSystemMesh, &CQelEffectSystemFreeList::m_pMeshSystemFreeList,
     static_cast<int>(sizeof(CQelInstanceMeshSystem)), 10, "mesh system failed to allocate free list"},
    {kQelEffectSystemBeam, &CQelEffectSystemFreeList::m_pBeamSystemFreeList,
     static_cast<int>(sizeof(CQelInstanceBeamSystem)), 10, "beam system failed to allocate free list"},
    {kQelEffectSystemHurricane, &CQelEffectSystemFreeList::m_pHurricaneSystemFreeList,
     static_cast<int>(sizeof(CQelInstanceHurricaneSystem)), 10, "hurricane system failed to allocate free list"},
    {kQelEffectSystemLightning, &CQelEffectSystemFreeList::m_pLightningSystemFreeList,
     static_cast<int>(sizeof(CQelInstanceLightningSystem)), 10, "Lightning system failed to allocate free list"},
    {kQelEffectSystemDecal, &CQelEffectSystemFreeList::m_pDecalSystemFreeList,
     static_cast<int>(sizeof(CQelInstanceDecalSystem)), 10, "Decal system failed to allocate free list"},
    {kQelEffectSystemPostEffect, &CQelEffectSystemFreeList::m_pPostEffectSystemFreeList,
     static_cast<int>(sizeof(CQelInstancePostEffectSystem)), 10, "PostEffect system failed to allocate free list"},
    {kQelEffectSystemTrace, &CQelEffectSystemFreeList::m_pTraceSystemFreeList,
     static_cast<int>(sizeof(CQelInstanceTraceSystem)), 10, "Trace System failed to allocate free list"},
    {kQelEffectSystemLine, &CQelEffectSystemFreeList::m_pLineSystemFreeList,
     static_cast<int>(sizeof(CQelInstanceLineSystem)), 10, "Line System failed to allocate free list"},
    {kQelEffectSystemTrail, &CQelEffectSystemFreeList::m_pTrailSystemFreeList,
     static_cast<int>(sizeof(CQelInstanceTrailSystem)), 10, "Trail System Failed to allocate free list"},
    {kQelEffectVertex1024, &CQelEffectSystemFreeList::m_pVertex1024, 1024 * static_cast<int>(sizeof(RwIm3DVertex)), 10,
     nullptr},
    {kQelEffectVertex5120, &CQelEffectSystemFreeList::m_pVertex5120, 5120 * static_cast<int>(sizeof(RwIm3DVertex)), 4,
     nullptr},
};

// Takes the maximum over the system rows alone. The vertex rows are told apart by their ids, 12
// and up, since their buffers are no systems and would inflate the result.
constexpr std::size_t LargestSystem()
{
    std::size_t largest = 0;
    for (const SPool& pool : kPools)
        if (pool.nType < kQelEffectVertex1024)
            largest = std::max(largest, static_cast<std::size_t>(pool.nEntrySize));
    return largest;
}

// Gives the address of the pool pointer, not the pointer itself, so callers can tell an unknown
// type (null) from a known pool that does not exist at the moment (an address holding null).
RwFreeList** ListOf(int nType)
{
    for (const SPool& pool : kPools)
        if (pool.nType == nType)
            return pool.ppList;
    return nullptr;
}

// The entities and instances reach the free list through its control.
class CFreeListControl final : public CQelEffectSystemControl
{
public:
    void* Alloc(int nType) override { return CQelEffectSystemFreeList::Alloc(nType); }
    void Free(int nType, void* pMemory) override { CQelEffectSystemFreeList::Free(nType, pMemory); }
    CQelInstanceComponentSystem* CreateSystem(int nType) override
    {
        return CQelEffectSystemFreeList::CreateSystem(nType);
    }
    void DeleteSystem(CQelInstanceComponentSystem* pSystem) override
    {
        CQelEffectSystemFreeList::DeleteSystem(pSystem);
    }
    RwTexture* FindTexture(const char* pName) override { return CQelEffectSystemFreeList::FindTexture(pName); }
    CQelPLResource* FindAnimation(const char* pName) override { return CQelEffectSystemFreeList::FindAnimation(pName); }
    const CQelEffectSplinePath* FindSplinePath(const char* pName) override
    {
        // The hook is null until a layer sets it and again after Destroy, so a lookup at such a
        // time finds nothing instead of calling through a null pointer.
        auto* pfnFind = CQelEffectSystemFreeList::m_pfnFindSplinePath;
        return pfnFind != nullptr ? pfnFind(pName) : nullptr;
    }
    std::size_t GetLargestSystemSize() const override { return CQelEffectSystemFreeList::m_nLargestSystemSize; }
    // Hands out the live string by reference: a caller that keeps the reference sees it emptied by
    // Destroy.
    const std::string& GetClumpTexturePath() const override { return CQelEffectSystemFreeList::m_strClumpTexturePath; }
    const CQelResourceFileManager& GetTextureFileManager() const override
    {
        return CQelEffectSystemFreeList::m_TextureFileManager;
    }
    const CQelResourceFileManager& GetUvAnimationFileManager() const override
    {
        return CQelEffectSystemFreeList::m_UvAnimationFileManager;
    }
};

// Made at start and never destroyed, as the statics it reads: effects may still be let go while the program ends.
[[maybe_unused]] CQelEffectSystemControl* const g_pFreeListControl = new CFreeListControl();

} // namespace qel_effect_pool_detail

using namespace qel_effect_pool_detail;

// The pool pointers start null, which Alloc and Free take as a pool that does not exist yet.
RwFreeList* CQelEffectSystemFreeList::m_pParticleSystemFreeList = nullptr;
RwFreeList* CQelEffectSystemFreeList::m_pMeshSystemFreeList = nullptr;
RwFreeList* CQelEffectSystemFreeList::m_pBeamSystemFreeList = nullptr;
RwFreeList* CQelEffectSystemFreeList::m_pHurricaneSystemFreeList = nullptr;
RwFreeList* CQelEffectSystemFreeList::m_pLightningSystemFreeList = nullptr;
RwFreeList* CQelEffectSystemFreeList::m_pDecalSystemFreeList = nullptr;
const CQelEffectSplinePath* (*CQelEffectSystemFreeList::m_pfnFindSplinePath)(const char*) = nullptr;
RwFreeList* CQelEffectSystemFreeList::m_pPostEffectSystemFreeList = nullptr;
RwFreeList* CQelEffectSystemFreeList::m_pTraceSystemFreeList = nullptr;
RwFreeList* CQelEffectSystemFreeList::m_pLineSystemFreeList = nullptr;
RwFreeList* CQelEffectSystemFreeList::m_pTrailSystemFreeList = nullptr;
RwFreeList* CQelEffectSystemFreeList::m_pVertex1024 = nullptr;
RwFreeList* CQelEffectSystemFreeList::m_pVertex5120 = nullptr;
// The folder list FindTexture passes to the resource manager with each lookup.
std::string CQelEffectSystemFreeList::m_strClumpTexturePath;
CQelResourceFileManager CQelEffectSystemFreeList::m_UvAnimationFileManager;
CQelResourceFileManager CQelEffectSystemFreeList::m_ClumpFileManager;
CQelResourceFileManager CQelEffectSystemFreeList::m_AnimationFileManager;
CQelResourceFileManager CQelEffectSystemFreeList::m_TextureFileManager;
CQelResourceFileManager CQelEffectSystemFreeList::m_SoundFileManager;

// Worked out from constants alone, so the value is already there when other statics are
// constructed.
const std::size_t CQelEffectSystemFreeList::m_nLargestSystemSize = LargestSystem();

// Makes the pools that do not exist yet. A second call leaves the existing ones and their entries
// alone and only retries those still null.
int CQelEffectSystemFreeList::Create()
{
    for (const SPool& pool : kPools) {
        if (*pool.ppList != nullptr)
            continue;
        *pool.ppList = RwFreeListCreate(pool.nEntrySize, pool.nEntriesPerBlock, 16, kEffectMemoryHint);
        // The two vertex pools carry no message, so their failure goes unreported here and shows
        // only as null from Alloc.
        if (*pool.ppList == nullptr && pool.pFailure != nullptr)
            RWS_ASSERT(false, pool.pFailure);
    }
    // The result is 1 even when a pool could not be made; callers of Alloc have to check for null.
    return 1;
}

// Returns the shared state to how it was before Create, so Create can run again. Systems and
// vertex buffers must be given back first, because destroying a free list releases its blocks
// together with the entries still in use.
void CQelEffectSystemFreeList::Destroy()
{
    for (const SPool& pool : kPools) {
        if (*pool.ppList != nullptr) {
            RwFreeListDestroy(*pool.ppList);
            *pool.ppList = nullptr;
        }
    }
    // The five managers are emptied in place and not destroyed, so references handed out by the
    // control stay valid.
    for (CQelResourceFileManager* pFiles : {&m_UvAnimationFileManager, &m_ClumpFileManager, &m_AnimationFileManager,
                                            &m_TextureFileManager, &m_SoundFileManager})
        pFiles->Clear();
    m_strClumpTexturePath.clear();
    // Dropped so that no later lookup calls into the layer that kept the paths.
    m_pfnFindSplinePath = nullptr;
}

// Returns raw memory of the pool's fixed entry size; no constructor runs here. The result is null
// for an unknown type, a pool that does not exist or a failed allocation.
void* CQelEffectSystemFreeList::Alloc(int nType)
{
    RwFreeList** ppList = ListOf(nType);
    if (ppList == nullptr) {
        RWS_ASSERT(false, "!\"default\" Failed");
        return nullptr;
    }
    return *ppList != nullptr ? RwFreeListAlloc(*ppList, kEffectMemoryHint) : nullptr;
}

// The pool is chosen by nType alone, so memory must come back under the type it was taken with: a
// buffer taken as kQelEffectVertex1024 may not be returned as kQelEffectVertex5120.
void CQelEffectSystemFreeList::Free(int nType, void* pMemory)
{
    RwFreeList** ppList = ListOf(nType);
    if (ppList == nullptr) {
        RWS_ASSERT(false, "!\"default\" Failed");
        return;
    }
    // After Destroy the pointer is null and the entry's block is gone with its pool, so a late
    // call has nothing left to return.
    if (pMemory != nullptr && *ppList != nullptr)
        RwFreeListFree(*ppList, pMemory);
}

// Only the system kinds have a case. The vertex buffer ids 12 and 13 have pools but no class, and
// 10 is no kind at all, so these end in the default branch with null.
CQelInstanceComponentSystem* CQelEffectSystemFreeList::CreateSystem(int nType)
{
    switch (nType) {
    case kQelEffectSystemParticle: return new CQelInstanceParticleSystem();
    case kQelEffectSystemMesh: return new CQelInstanceMeshSystem();
    case kQelEffectSystemBeam: return new CQelInstanceBeamSystem();
    case kQelEffectSystemHurricane: return new CQelInstanceHurricaneSystem();
    case kQelEffectSystemLightning: return new CQelInstanceLightningSystem();
    case kQelEffectSystemDecal: return new CQelInstanceDecalSystem();
    case kQelEffectSystemPostEffect: return new CQelInstancePostEffectSystem();
    case kQelEffectSystemTrace: return new CQelInstanceTraceSystem();
    case kQelEffectSystemLine: return new CQelInstanceLineSystem();
    case kQelEffectSystemTrail: return new CQelInstanceTrailSystem();
    default: RWS_ASSERT(false, "!\"default\" Failed"); return nullptr;
    }
}

// Takes what CreateSystem returned. A null pointer is reported here, while Free passes over one
// quietly.
void CQelEffectSystemFreeList::DeleteSystem(CQelInstanceComponentSystem* pSystem)
{
    if (pSystem == nullptr) {
        RWS_ASSERT(false, "Failed PRE-condition: pSystem");
        return;
    }
    delete pSystem;
}

// Looks the name up in the folders of m_strClumpTexturePath. The name goes on unchecked;
// CreateTexture of the component systems filters out null and empty names before it calls this.
RwTexture* CQelEffectSystemFreeList::FindTexture(const char* pName)
{
    RwTexture* pTexture = CQelPLResourceManager::GetInstance()->LoadTexture(pName, m_strClumpTexturePath.c_str());
    // Mode 2 is RenderWare's linear filter. It is set on the texture object itself, and only when
    // the lookup found one.
    if (pTexture != nullptr)
        RwTextureSetFilterMode(pTexture, 2);
    return pTexture;
}

// The folder is put in front of the name, so smoke.abc is asked for as Effect\smoke.abc and
// callers pass names without it.
CQelPLResource* CQelEffectSystemFreeList::FindAnimation(const char* pName)
{
    // Appending a null pointer to a std::string is undefined, and an empty name would ask for the
    // bare folder.
    if (pName == nullptr || pName[0] == '\0')
        return nullptr;
    return CQelPLResourceManager::GetInstance()->LoadAnimation((std::string("Effect\\") + pName).c_str());
}
