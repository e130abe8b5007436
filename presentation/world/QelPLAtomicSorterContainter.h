// The translucency pass: translucent atomics, terrain water and the sorted
// entity layers collected during the opaque layers, sorted far to near and
// drawn in four groups: under the water, the water, shore lines, above it.
#pragma once

#include "engine/types/RwV3d.h"

enum EPlSortType { PLSORT_ATOMIC = 0, PLSORT_WATER = 1, PLSORT_ENTITY = 2 };

struct _SPLSortData {
    EPlSortType eType = PLSORT_ATOMIC;
    void* pData = nullptr;
    float fDist = 0.0f;
};

struct _SPLSortList {
    _SPLSortData* pSortData = nullptr;
    _SPLSortData** ppSortData = nullptr;
    unsigned int uiGrow = 0;
    unsigned int uiMax = 0;
    unsigned int uiCount = 0;
};

struct RpAtomic;

class CQelPLAtomicSorterContainter
{
public:
    CQelPLAtomicSorterContainter();
    virtual ~CQelPLAtomicSorterContainter();
    CQelPLAtomicSorterContainter(const CQelPLAtomicSorterContainter&) = delete;
    CQelPLAtomicSorterContainter& operator=(const CQelPLAtomicSorterContainter&) = delete;

    static CQelPLAtomicSorterContainter* GetInstance() { return m_pInstance; }

    int Crete();
    void Destroy();
    void Reset();
    void Push(EPlSortType eType, void* pData, const RwV3d* pCamPos);
    void Push(EPlSortType eType, void* pData, float fDist);
    void DepthSort();
    void Render();

    const _SPLSortList* GetUnderWater() const { return m_pSortUnderWater; }
    const _SPLSortList* GetWater() const { return m_pSortWater; }
    const _SPLSortList* GetShoreLine() const { return m_pSortShoreLine; }
    const _SPLSortList* GetOverWater() const { return m_pSortOverWater; }

    // Replaces the terrain plug-in's water draw (null: the plug-in's).
    static void (*s_pfnWaterRender)(void* pSector);

private:
    void CreatSorter();
    static void Append(_SPLSortList& list, EPlSortType eType, void* pData, float fDist);
    void FileByWater(EPlSortType eType, void* pData, float fDist, const RwV3d& vRef, float fRefHeight);
    static void RenderList(const _SPLSortList& list);
    static void SortedAtomicRender(RpAtomic* pAtomic);

    _SPLSortList* m_pSortUnderWater = nullptr;
    _SPLSortList* m_pSortWater = nullptr;
    _SPLSortList* m_pSortShoreLine = nullptr;
    _SPLSortList* m_pSortOverWater = nullptr;

    static CQelPLAtomicSorterContainter* m_pInstance;
};

int DepthSortFunc(const void* pA, const void* pB);
