// CQelPLEntityFreeList: one engine free list per pooled entity type.
#include "presentation/QelPLEntityFreeList.h"

#include <algorithm>
#include <cstddef>

#include "core/RwsDebugStream.h"
#include "engine/memory/RwFreeList.h"
#include "engine/memory/RwMemory.h"
#include "presentation/QelInstanceEffect.h"
#include "presentation/QelPLCharacter.h"
#include "presentation/QelPLDamageBox.h"
#include "presentation/QelPLDecal.h"
#include "presentation/QelPLDummyWorld.h"
#include "presentation/QelPLItem.h"
#include "presentation/QelPLObject.h"
#include "presentation/QelPLPlanet.h"
#include "presentation/QelPLPlayerName.h"
#include "presentation/QelPLSound.h"
#include "presentation/QelPLSoundBGM.h"
#include "presentation/QelPLSun.h"
#include "presentation/QelPLWorldDecal.h"
#include "presentation/QelPLWorldEntity.h"

// Keeps the memory of pooled entity classes in one RwFreeList per type, found through a constant
// table keyed by entity type. AllocFreeList must run before the first pooled new, since Alloc
// gives null while a pool is unmade. The operator new and delete of classes such as CQelPLItem
// call Alloc and Free with their own key. DeAllocFreeList leaves the pointers null, so the pools
// can be made again.
RwFreeList* CQelPLEntityFreeList::m_pObjFreeList = nullptr;
RwFreeList* CQelPLEntityFreeList::m_pCharFreeList = nullptr;
RwFreeList* CQelPLEntityFreeList::m_pEffectFreeList = nullptr;
RwFreeList* CQelPLEntityFreeList::m_pWorldFreeList = nullptr;
RwFreeList* CQelPLEntityFreeList::m_pDummyWorldFreeList = nullptr;
RwFreeList* CQelPLEntityFreeList::m_pSoundFreeList = nullptr;
RwFreeList* CQelPLEntityFreeList::m_pSoundBGMFreeList = nullptr;
RwFreeList* CQelPLEntityFreeList::m_pItemFreeList = nullptr;
RwFreeList* CQelPLEntityFreeList::m_pPlayerNameFreeList = nullptr;
RwFreeList* CQelPLEntityFreeList::m_pDamageBoxFreeList = nullptr;
RwFreeList* CQelPLEntityFreeList::m_pDecalFreeList = nullptr;
RwFreeList* CQelPLEntityFreeList::m_pSunFreeList = nullptr;
RwFreeList* CQelPLEntityFreeList::m_pPlanetFreeList = nullptr;

namespace {

constexpr int kAlignment = 16;
constexpr unsigned int kHint = 0x40000;

// ppList holds the address of the static pointer, so the table can stay const while pools are made
// and destroyed through it. entriesPerBlock is a growth step, not a limit: with 100, the 101st
// live object makes the list add a second block. A null pFailure means a failed creation is not
// reported.
struct SPool {
    EQelPLEntityType eKey;
    RwFreeList** ppList;
    std::size_t entrySize;
    int entriesPerBlock;
    const char* pFailure;
};

// One line per pool, in creation order.
const SPool kPools[] = {
    {PLENTITY_OBJECT, &CQelPLEntityFreeList::m_pObjFreeList, sizeof(CQelPLObject), 100,
     "object failed to allocate free list"},
    {PLENTITY_CHARACTER, &CQelPLEntityFreeList::m_pCharFreeList, sizeof(CQelPLCharacter), 100,
     "character failed to allocate free list"},
    {PLENTITY_EFFECT, &CQelPLEntityFreeList::m_pEffectFreeList, sizeof(CQelInstanceEffect), 100,
     "effect failed to allocate free list"},
    {PLENTITY_WORLD, &CQelPLEntityFreeList::m_pWorldFreeList, sizeof(CQelPLWorldEntity), 2,
     "world failed to allocate free list"},
    {PLENTITY_DUMMY_WORLD, &CQelPLEntityFreeList::m_pDummyWorldFreeList, sizeof(CQelPLDummyWorld), 2,
     "dummy world failed to allocate free list"},
    {PLENTITY_SOUND, &CQelPLEntityFreeList::m_pSoundFreeList, sizeof(CQelPLSound), 100,
     "sound failed to allocate free list"},
    {PLENTITY_SOUND_BGM, &CQelPLEntityFreeList::m_pSoundBGMFreeList, sizeof(CQelPLSoundBGM), 10,
     "sound failed to allocate free list"},
    {PLENTITY_ITEM, &CQelPLEntityFreeList::m_pItemFreeList, sizeof(CQelPLItem), 100, nullptr},
    {PLENTITY_PLAYER_NAME, &CQelPLEntityFreeList::m_pPlayerNameFreeList, sizeof(CQelPLPlayerName), 10,
     "player name failed to allocate free list"},
    {PLENTITY_DAMAGE_BOX, &CQelPLEntityFreeList::m_pDamageBoxFreeList, sizeof(CQelPLDamageBox), 50,
     "damage box failed to allocate free list"},
    {PLENTITY_WORLD_DECAL, &CQelPLEntityFreeList::m_pDecalFreeList, CQelPLDecal::kEntrySize, 50,
     "decal failed to allocate free list"},
    {PLENTITY_SUN, &CQelPLEntityFreeList::m_pSunFreeList, sizeof(CQelPLSun), 5, "Sun Failed to allocate free list"},
    {PLENTITY_PLANET, &CQelPLEntityFreeList::m_pPlanetFreeList, sizeof(CQelPLPlanet), 5,
     "Sun_Planet Failed to allocate free list"},
};

// Decal entries have a fixed size instead of a sizeof, so this stops the build when
// CQelPLWorldDecal outgrows the 512 bytes; at run time CQelPLDecal's operator new would only
// return null.
static_assert(sizeof(CQelPLWorldDecal) <= CQelPLDecal::kEntrySize);

const SPool* poolOf(EQelPLEntityType eType)
{
    const auto found =
        std::find_if(std::begin(kPools), std::end(kPools), [eType](const SPool& pool) { return pool.eKey == eType; });
    return found == std::end(kPools) ? nullptr : found;
}

} // namespace

int CQelPLEntityFreeList::AllocFreeList()
{
    RWS_ASSERT(m_pObjFreeList == nullptr, "Failed PRE-condition: m_pObjFreeList == 0");
    for (const SPool& pool : kPools) {
        // A pool that exists is kept, since its entries may hold live entities that must go back
        // to the same list. A second call therefore fills only the gaps.
        if (*pool.ppList != nullptr)
            continue;
        *pool.ppList = RwFreeListCreate(static_cast<RwInt32>(pool.entrySize), pool.entriesPerBlock, kAlignment, kHint);
        if (*pool.ppList == nullptr && pool.pFailure != nullptr)
            RWS_ASSERT(false, pool.pFailure);
    }
    // The result does not tell whether each pool was made; a missing one shows later, when Alloc
    // returns null for its type.
    return 1;
}

// Destroying a list releases its blocks, so pooled entities must be deleted first; a Free that
// comes later finds a null list and gives nothing back.
void CQelPLEntityFreeList::DeAllocFreeList()
{
    for (const SPool& pool : kPools) {
        if (*pool.ppList != nullptr)
            RwFreeListDestroy(*pool.ppList);
        *pool.ppList = nullptr;
    }
}

void* CQelPLEntityFreeList::Alloc(EQelPLEntityType eType)
{
    const SPool* pool = poolOf(eType);
    // No pool, or not yet made: no entry rather than a write through null.
    if (pool == nullptr || *pool->ppList == nullptr)
        return nullptr;
    return RwFreeListAlloc(*pool->ppList, kHint);
}

// eType must be the key the entry was taken with, because the entry joins that type's list and is
// handed out again at that list's entry size. A type without a pool is ignored.
void CQelPLEntityFreeList::Free(EQelPLEntityType eType, void* pObj)
{
    if (pObj == nullptr) {
        RWS_ASSERT(false, "Failed PRE-condition: pObj");
        return;
    }
    const SPool* pool = poolOf(eType);
    if (pool == nullptr)
        return;
    if (*pool->ppList == nullptr) {
        RWS_ASSERT(false, "Failed PRE-condition: m_pObjFreeList");
        return;
    }
    RwFreeListFree(*pool->ppList, pObj);
}
