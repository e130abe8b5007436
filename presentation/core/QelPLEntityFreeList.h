// The fixed-entry pools that the frequent entity classes take their memory
// from; created when the presentation layer starts, destroyed when it ends.
#pragma once

#include "presentation/core/QelPLEntityType.h"

struct RwFreeList;

class CQelPLEntityFreeList
{
public:
    static int AllocFreeList();
    static void DeAllocFreeList();
    // One entry of the type's pool, or null for a type without one (or before the pools exist).
    static void* Alloc(EQelPLEntityType eType);
    static void Free(EQelPLEntityType eType, void* pObj);
    // The pool slot of a pooled type, null for any other.
    static RwFreeList** ListOf(EQelPLEntityType eType);

    static constexpr int kAlignment = 16;
    static constexpr unsigned int kHint = 0x40000;

    static RwFreeList* m_pObjFreeList;
    static RwFreeList* m_pCharFreeList;
    static RwFreeList* m_pEffectFreeList;
    static RwFreeList* m_pWorldFreeList;
    static RwFreeList* m_pDummyWorldFreeList;
    static RwFreeList* m_pSoundFreeList;
    static RwFreeList* m_pSoundBGMFreeList;
    static RwFreeList* m_pItemFreeList;
    static RwFreeList* m_pPlayerNameFreeList;
    static RwFreeList* m_pDamageBoxFreeList;
    static RwFreeList* m_pDecalFreeList;
    static RwFreeList* m_pSunFreeList;
    static RwFreeList* m_pPlanetFreeList;
};
