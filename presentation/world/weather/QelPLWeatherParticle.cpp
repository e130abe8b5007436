/*
 * Keeps one shared engine free list and builds and ends particles in its raw records by hand;
 * Create must come before Alloc.
 */
#include "presentation/world/weather/QelPLWeatherParticle.h"

#include <new>

#include "engine/memory/RwFreeList.h"

// A repeated call keeps the existing list and returns true.
bool CQelPLWeatherParticleFreeList::Create()
{
    if (!s_pFreeList)
        s_pFreeList = RwFreeListCreate(sizeof(SPLWeatherParticle), PARTICLES_PER_BLOCK, 4, 0);
    return s_pFreeList != nullptr;
}

void CQelPLWeatherParticleFreeList::Destroy()
{
    if (s_pFreeList)
        RwFreeListDestroy(s_pFreeList);
    s_pFreeList = nullptr;
}

SPLWeatherParticle* CQelPLWeatherParticleFreeList::Alloc()
{
    void* memory = s_pFreeList ? _rwFreeListAllocReal(s_pFreeList, 0) : nullptr;
    return memory ? new (memory) SPLWeatherParticle : nullptr;
}

void CQelPLWeatherParticleFreeList::Free(SPLWeatherParticle* particle)
{
    if (particle && s_pFreeList) {
        // Placement new built the particle, so its destructor is called explicitly before the
        // record returns to the list.
        particle->~SPLWeatherParticle();
        _rwFreeListFreeReal(s_pFreeList, particle);
    }
}
