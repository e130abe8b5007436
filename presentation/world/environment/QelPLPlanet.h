// CQelPLPlanet: a sky body a field names; the planet handler compares it
// with each new field's planets and waits for its fade-out to end.
#pragma once

#include <cstddef>

#include "presentation/world/environment/QelPLSun.h"
#include "presentation/core/QelPLEntityFreeList.h"

struct sQEL_PLANET;

class CQelPLPlanet : public CQelPLSun
{
public:
    // Entries of the pool of key PLENTITY_PLANET; a larger (derived) object gets none.
    static void* operator new(std::size_t size) noexcept
    {
        return size > sizeof(CQelPLPlanet) ? nullptr : CQelPLEntityFreeList::Alloc(PLENTITY_PLANET);
    }
    static void operator delete(void* pObj) { CQelPLEntityFreeList::Free(PLENTITY_PLANET, pObj); }

    // Nonzero when the field's planet record names this planet: place and size as whole units,
    // the texture's first nine letters ("QEL" without one) and the flare.
    int Compare(const sQEL_PLANET& planet);
    int WasFadeOutDone() const;
};
