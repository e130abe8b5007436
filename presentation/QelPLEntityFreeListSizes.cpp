// CQelPLEntityFreeList::AllocFreeList: the pools sized by the entity classes
// themselves, so it lives where every pooled class is known.
#include "presentation/core/QelPLEntityFreeList.h"

#include <cstddef>

#include "core/RwsDebugStream.h"
#include "engine/memory/RwFreeList.h"
#include "engine/memory/RwMemory.h"
#include "presentation/effects/instances/QelInstanceEffect.h"
#include "presentation/character/QelPLCharacter.h"
#include "presentation/effects/entities/QelPLDamageBox.h"
#include "presentation/effects/entities/QelPLDecal.h"
#include "presentation/core/QelPLDummyWorld.h"
#include "presentation/character/QelPLItem.h"
#include "presentation/world/object/QelPLObject.h"
#include "presentation/world/environment/QelPLPlanet.h"
#include "presentation/character/QelPLPlayerName.h"
#include "presentation/effects/entities/QelPLSound.h"
#include "presentation/world/environment/QelPLSoundBGM.h"
#include "presentation/world/environment/QelPLSun.h"
#include "presentation/effects/entities/QelPLWorldDecal.h"
#include "presentation/world/QelPLWorldEntity.h"

namespace {

struct SPool {
    EQelPLEntityType eKey;
    std::size_t entrySize;
    int entriesPerBlock;
    const char* pFailure;
};

// One line per pool, in creation order.
const SPool kPools[] = {
    {PLENTITY_OBJECT, sizeof(CQelPLObject), 100, "object failed to allocate free list"},
    {PLENTITY_CHARACTER, sizeof(CQelPLCharacter), 100, "character failed to allocate free list"},
    {PLENTITY_EFFECT, sizeof(CQelInstanceEffect), 100, "effect failed to allocate free list"},
    {PLENTITY_WORLD, sizeof(CQelPLWorldEntity), 2, "world failed to allocate free list"},
    {PLENTITY_DUMMY_WORLD, sizeof(CQelPLDummyWorld), 2, "dummy world failed to allocate free list"},
    {PLENTITY_SOUND, sizeof(CQelPLSound), 100, "sound failed to allocate free list"},
    {PLENTITY_SOUND_BGM, sizeof(CQelPLSoundBGM), 10, "sound failed to allocate free list"},
    {PLENTITY_ITEM, sizeof(CQelPLItem), 100, nullptr},
    {PLENTITY_PLAYER_NAME, sizeof(CQelPLPlayerName), 10, "player name failed to allocate free list"},
    {PLENTITY_DAMAGE_BOX, sizeof(CQelPLDamageBox), 50, "damage box failed to allocate free list"},
    {PLENTITY_WORLD_DECAL, CQelPLDecal::kEntrySize, 50, "decal failed to allocate free list"},
    {PLENTITY_SUN, sizeof(CQelPLSun), 5, "Sun Failed to allocate free list"},
    {PLENTITY_PLANET, sizeof(CQelPLPlanet), 5, "Sun_Planet Failed to allocate free list"},
};

static_assert(sizeof(CQelPLWorldDecal) <= CQelPLDecal::kEntrySize);

} // namespace

int CQelPLEntityFreeList::AllocFreeList()
{
    RWS_ASSERT(m_pObjFreeList == nullptr, "Failed PRE-condition: m_pObjFreeList == 0");
    for (const SPool& pool : kPools) {
        RwFreeList** ppList = ListOf(pool.eKey);
        // Departure [entity-pools-made-once]: a second making reports, then
        // keeps the pools there are, where the design makes new ones over
        // them; the entities living in the old entries would later be given
        // back to a pool that never held them, and the old blocks would leak.
        if (*ppList != nullptr)
            continue;
        *ppList = RwFreeListCreate(static_cast<RwInt32>(pool.entrySize), pool.entriesPerBlock, kAlignment, kHint);
        if (*ppList == nullptr && pool.pFailure != nullptr)
            RWS_ASSERT(false, pool.pFailure);
    }
    return 1;
}
