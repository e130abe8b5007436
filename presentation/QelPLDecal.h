// CQelPLDecal: the base of decals; its allocation functions take the
// entries of the decal pool for every decal class.
#pragma once

#include <cstddef>

#include "presentation/QelPLEntity.h"
#include "presentation/QelPLEntityFreeList.h"

class CQelPLDecal : public CQelPLEntity
{
public:
    // Sized for the largest decal class; a larger one gets no entry.
    static constexpr std::size_t kEntrySize = 512;

    static void* operator new(std::size_t size) noexcept
    {
        return size > kEntrySize ? nullptr : CQelPLEntityFreeList::Alloc(PLENTITY_WORLD_DECAL);
    }
    static void operator delete(void* pObj) { CQelPLEntityFreeList::Free(PLENTITY_WORLD_DECAL, pObj); }
};
