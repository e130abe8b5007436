// CQelPLEntityFreeList: one engine free list per pooled entity type. The
// entry sizes are the entity classes' own, so the pools are made where every
// class is known (QelPLEntityFreeListSizes.cpp); taking and giving back an
// entry needs only the type.
#include "presentation/core/QelPLEntityFreeList.h"

#include <algorithm>
#include <iterator>

#include "core/RwsDebugStream.h"
#include "engine/memory/RwFreeList.h"
#include "engine/memory/RwMemory.h"

// Maps each pooled entity type to a static pool pointer and moves entries out of and back into
// that pool. Alloc, Free and DeAllocFreeList all work through one table that holds the addresses
// of the pointers, so a pool created later is seen without touching the table. The pointers start
// null, and Alloc yields null until the pools are made and again after DeAllocFreeList. An entry
// is raw memory; no constructor or destructor runs here.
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

struct SPoolSlot {
    EQelPLEntityType eKey;
    RwFreeList** ppList;
};

// A pooled type needs a row here as well as its static pointer. Without one the lookup returns
// null, so Alloc gives no entry, Free ignores the object and DeAllocFreeList never destroys the
// pool.
const SPoolSlot kSlots[] = {
    {PLENTITY_OBJECT, &CQelPLEntityFreeList::m_pObjFreeList},
    {PLENTITY_CHARACTER, &CQelPLEntityFreeList::m_pCharFreeList},
    {PLENTITY_EFFECT, &CQelPLEntityFreeList::m_pEffectFreeList},
    {PLENTITY_WORLD, &CQelPLEntityFreeList::m_pWorldFreeList},
    {PLENTITY_DUMMY_WORLD, &CQelPLEntityFreeList::m_pDummyWorldFreeList},
    {PLENTITY_SOUND, &CQelPLEntityFreeList::m_pSoundFreeList},
    {PLENTITY_SOUND_BGM, &CQelPLEntityFreeList::m_pSoundBGMFreeList},
    {PLENTITY_ITEM, &CQelPLEntityFreeList::m_pItemFreeList},
    {PLENTITY_PLAYER_NAME, &CQelPLEntityFreeList::m_pPlayerNameFreeList},
    {PLENTITY_DAMAGE_BOX, &CQelPLEntityFreeList::m_pDamageBoxFreeList},
    {PLENTITY_WORLD_DECAL, &CQelPLEntityFreeList::m_pDecalFreeList},
    {PLENTITY_SUN, &CQelPLEntityFreeList::m_pSunFreeList},
    {PLENTITY_PLANET, &CQelPLEntityFreeList::m_pPlanetFreeList},
};

RwFreeList** listOf(EQelPLEntityType eType)
{
    const auto found = std::find_if(std::begin(kSlots), std::end(kSlots),
                                    [eType](const SPoolSlot& slot) { return slot.eKey == eType; });
    // PLENTITY_SKY, for example, has no row, so the search reaches the end and the result is null.
    return found == std::end(kSlots) ? nullptr : found->ppList;
}

} // namespace

RwFreeList** CQelPLEntityFreeList::ListOf(EQelPLEntityType eType)
{
    return listOf(eType);
}

void CQelPLEntityFreeList::DeAllocFreeList()
{
    // Nulling the pointers, after destroying the pools that exist, lets a second call pass without
    // effect and makes later Alloc calls return null instead of using a destroyed list.
    for (const SPoolSlot& slot : kSlots) {
        if (*slot.ppList != nullptr)
            RwFreeListDestroy(*slot.ppList);
        *slot.ppList = nullptr;
    }
}

void* CQelPLEntityFreeList::Alloc(EQelPLEntityType eType)
{
    RwFreeList** ppList = listOf(eType);
    // No pool, or not yet made: no entry rather than a write through null.
    if (ppList == nullptr || *ppList == nullptr)
        return nullptr;
    return RwFreeListAlloc(*ppList, kHint);
}

// eType must be the type the entry was taken with: it alone selects the pool, and nothing here
// checks that pObj came from it.
void CQelPLEntityFreeList::Free(EQelPLEntityType eType, void* pObj)
{
    if (pObj == nullptr) {
        RWS_ASSERT(false, "Failed PRE-condition: pObj");
        return;
    }
    RwFreeList** ppList = listOf(eType);
    if (ppList == nullptr)
        return;
    if (*ppList == nullptr) {
        RWS_ASSERT(false, "Failed PRE-condition: m_pObjFreeList");
        return;
    }
    RwFreeListFree(*ppList, pObj);
}
