// CQelPLAtomicSorterContainter: entries filed by the water level at them,
// kept in flat arrays reused every frame, sorted by pointer.
#include "presentation/world/QelPLAtomicSorterContainter.h"

#include <cfloat>
#include <cstdlib>
#include <cstring>

#include "core/RwsDebugStream.h"
#include "engine/RpAtomic.h"
#include "engine/RwRenderState.h"
#include "engine/RpQelAtomic.h"
#include "engine/RwFrame.h"
#include "engine/RwVectorOps.h"
#include "engine/memory/RwMemory.h"
#include "presentation/core/QelPLEntity.h"
#include "presentation/world/object/QelPLObject.h"
#include "presentation/core/QelPLProperty.h"
#include "presentation/core/QelPLSceneManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "presentation/world/QelPLRenderState.h"
#include "presentation/core/QelWorldParam.h"
#include "presentation/world/QelWorldSector.h"
#include "presentation/world/terrain/RpQelWorld.h"
#include "engine/RwEngine.h"

// Gathers the translucent things of one frame, decides from the water height at each one which
// group it joins, and draws the groups in a fixed order. A frame runs Reset, then Push for each
// item, DepthSort and Render; Crete comes before them, since Push drops its item while there are
// no lists. The lists borrow their items and free none, so an item must outlive the Render that
// draws it. Entries stay where they were appended: sorting and drawing go through a second array
// of pointers to them.
CQelPLAtomicSorterContainter* CQelPLAtomicSorterContainter::m_pInstance = nullptr;
void (*CQelPLAtomicSorterContainter::s_pfnWaterRender)(void*) = nullptr;

namespace {

constexpr RwUInt32 kSorterHint = 0x40000;

// The size is both the first capacity and the step by which Append grows the list, so it must be
// above 0, or growing would make no room.
_SPLSortList* sorterNewList(unsigned int uiSize)
{
    auto* pList = new _SPLSortList;
    pList->uiGrow = pList->uiMax = uiSize;
    pList->pSortData = static_cast<_SPLSortData*>(RwMalloc(sizeof(_SPLSortData) * uiSize, kSorterHint));
    pList->ppSortData = static_cast<_SPLSortData**>(RwMalloc(sizeof(_SPLSortData*) * uiSize, kSorterHint));
    return pList;
}

// The caller's pointer is nulled as well, so Destroy can run twice and CreatSorter can build the
// list anew.
void sorterFreeList(_SPLSortList*& pList)
{
    if (pList == nullptr)
        return;
    RwFree(pList->pSortData);
    RwFree(pList->ppSortData);
    delete pList;
    pList = nullptr;
}

float sorterDistance2(const RwV3d& a, const RwV3d& b)
{
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz;
}

// The sphere is stored in the atomic's own space, so its centre goes through the frame's world
// matrix; without a frame it is returned untransformed.
RwV3d sorterAtomicCentre(RpAtomic* pAtomic)
{
    // A sphere marked stale is recomputed first, or the distance would be taken from an earlier
    // pose.
    if (pAtomic->interpolator.flags & 0x02)
        _rpAtomicResyncInterpolatedSphere(pAtomic);
    RwV3d centre = pAtomic->boundingSphere.center;
    if (RwFrame* pFrame = RpAtomicGetFrame(pAtomic))
        RwV3dTransformPoint(&centre, &pAtomic->boundingSphere.center, RwFrameGetLTM(pFrame));
    return centre;
}

// Without a scene the height lies far below the world, so FileByWater files things as above water.
float sorterWaterHeight(const RwV3d& vPos)
{
    CQelPLSceneManager* pScene = CQelPLSceneManagerFactory::GetInstance();
    return pScene != nullptr ? pScene->GetWorldWaterHeight(vPos) : -9999.0f;
}

} // namespace

// Puts the farthest first: for 400 against 25 it returns -1 and 400 leads. qsort passes the
// address of each array element, and the elements are pointers themselves, hence the double
// indirection. Equal distances give 0, and qsort does not promise their order.
int DepthSortFunc(const void* pA, const void* pB)
{
    const float a = (*static_cast<_SPLSortData* const*>(pA))->fDist;
    const float b = (*static_cast<_SPLSortData* const*>(pB))->fDist;
    return a > b ? -1 : (a < b ? 1 : 0);
}

CQelPLAtomicSorterContainter::CQelPLAtomicSorterContainter()
{
    if (m_pInstance != nullptr)
        RWS_ASSERT(false, "m_pInstance == __null Failed");
    m_pInstance = this;
}

CQelPLAtomicSorterContainter::~CQelPLAtomicSorterContainter()
{
    Destroy();
    // Cleared only while it still names this container, as one constructed later takes the pointer
    // over.
    if (m_pInstance == this)
        m_pInstance = nullptr;
}

void CQelPLAtomicSorterContainter::CreatSorter()
{
    if (m_pSortUnderWater == nullptr)
        m_pSortUnderWater = sorterNewList(100);
    if (m_pSortWater == nullptr)
        m_pSortWater = sorterNewList(20);
    if (m_pSortShoreLine == nullptr)
        m_pSortShoreLine = sorterNewList(50);
    if (m_pSortOverWater == nullptr)
        m_pSortOverWater = sorterNewList(100);
}

int CQelPLAtomicSorterContainter::Crete()
{
    CreatSorter();
    return 1;
}

void CQelPLAtomicSorterContainter::Destroy()
{
    sorterFreeList(m_pSortUnderWater);
    sorterFreeList(m_pSortWater);
    sorterFreeList(m_pSortShoreLine);
    sorterFreeList(m_pSortOverWater);
}

// Only the counts return to 0. The arrays keep the size they have grown to, so a frame no larger
// than earlier ones allocates nothing.
void CQelPLAtomicSorterContainter::Reset()
{
    for (_SPLSortList* pList : {m_pSortUnderWater, m_pSortWater, m_pSortShoreLine, m_pSortOverWater})
        if (pList != nullptr)
            pList->uiCount = 0;
}

// A full list grows by its fixed step: the 101st entry of a list made for 100 takes it to 200. The
// entries then move to a new block, so each pointer is set again, in order of arrival. That undoes
// a sort, and an entry added without growth lands behind the sorted ones; either way DepthSort has
// to come after the last Push.
void CQelPLAtomicSorterContainter::Append(_SPLSortList& list, EPlSortType eType, void* pData, float fDist)
{
    if (list.uiCount == list.uiMax) {
        const unsigned int uiMax = list.uiMax + list.uiGrow;
        auto* pData2 = static_cast<_SPLSortData*>(RwMalloc(sizeof(_SPLSortData) * uiMax, kSorterHint));
        if (list.uiCount != 0)
            std::memcpy(pData2, list.pSortData, sizeof(_SPLSortData) * list.uiCount);
        RwFree(list.pSortData);
        RwFree(list.ppSortData);
        list.pSortData = pData2;
        list.ppSortData = static_cast<_SPLSortData**>(RwMalloc(sizeof(_SPLSortData*) * uiMax, kSorterHint));
        for (unsigned int i = 0; i < list.uiCount; ++i)
            list.ppSortData[i] = &list.pSortData[i];
        list.uiMax = uiMax;
    }
    list.pSortData[list.uiCount] = _SPLSortData{eType, pData, fDist};
    list.ppSortData[list.uiCount] = &list.pSortData[list.uiCount];
    ++list.uiCount;
}

// Distances stay squared, since only their order counts and a square root would not change it.
// Water sectors get 0 each, so their order among themselves is left open.
void CQelPLAtomicSorterContainter::Push(EPlSortType eType, void* pData, const RwV3d* pCamPos)
{
    if (pData == nullptr || pCamPos == nullptr)
        return;
    switch (eType) {
    case PLSORT_ATOMIC:
        Push(eType, pData, sorterDistance2(*pCamPos, sorterAtomicCentre(static_cast<RpAtomic*>(pData))));
        return;
    case PLSORT_ENTITY:
        Push(eType, pData, sorterDistance2(*pCamPos, static_cast<CQelPLEntity*>(pData)->GetPosition()));
        return;
    case PLSORT_WATER:
        if (m_pSortWater != nullptr)
            Append(*m_pSortWater, eType, pData, 0.0f);
        return;
    default: return;
    }
}

// Looks up the water at vRef and compares it with fRefHeight, which need not be the height of
// vRef. Water exactly at the reference height counts as not covering it, so the item goes above
// the water.
void CQelPLAtomicSorterContainter::FileByWater(EPlSortType eType, void* pData, float fDist, const RwV3d& vRef,
                                               float fRefHeight)
{
    _SPLSortList* pList = sorterWaterHeight(vRef) > fRefHeight ? m_pSortUnderWater : m_pSortOverWater;
    if (pList != nullptr)
        Append(*pList, eType, pData, fDist);
}

void CQelPLAtomicSorterContainter::Push(EPlSortType eType, void* pData, float fDist)
{
    // The four lists are made together and freed together, so testing one answers for the others.
    if (pData == nullptr || m_pSortOverWater == nullptr)
        return;
    if (eType == PLSORT_WATER) {
        Append(*m_pSortWater, eType, pData, fDist);
        return;
    }
    if (eType == PLSORT_ATOMIC) {
        auto* pAtomic = static_cast<RpAtomic*>(pData);
        auto* pOwner = static_cast<CQelPLEntity*>(RpQelAtomicGetData(pAtomic));
        if (pOwner != nullptr && pOwner->GetClassType() == PLENTITY_OBJECT) {
            const CQelPLProperty* pProperty = static_cast<CQelPLObject*>(pOwner)->GetProperty();
            // An object whose property has this bit is judged by its position alone, however far
            // its mesh reaches above it.
            if (pProperty != nullptr && (pProperty->GetFlag() & 0x1) != 0) {
                const RwV3d pos = pOwner->GetPosition();
                FileByWater(eType, pData, fDist, pos, pos.y);
                return;
            }
        }
        const RwSphere* pSphere = RpAtomicGetWorldBoundingSphere(pAtomic);
        const RwSphere sphere = pSphere != nullptr ? *pSphere : RwSphere{};
        // The top of the sphere plus a small margin is compared, so an atomic that reaches the
        // surface is drawn after the water. With centre 3 and radius 2 the reference is 5.1: water
        // at 5 files it above, water at 6 below.
        FileByWater(eType, pData, fDist, sphere.center, sphere.center.y + sphere.radius + 0.1f);
        return;
    }
    if (eType != PLSORT_ENTITY)
        return;
    // The void pointer is cast straight back, so callers must push a CQelPLEntity pointer, not one
    // to another base of the object.
    auto* pEntity = static_cast<CQelPLEntity*>(pData);
    // FLT_MIN is the smallest normal positive float, so weather sorts behind any entry with a
    // larger distance and is drawn over it. Filing it directly also skips the water test.
    if (pEntity->GetClassType() == PLENTITY_WEATHER) {
        Append(*m_pSortOverWater, eType, pData, FLT_MIN);
        return;
    }
    // A shore line is drawn once, after the water it borders.
    if (pEntity->GetClassType() == PLENTITY_SHORELINE) {
        Append(*m_pSortShoreLine, eType, pData, fDist);
        return;
    }
    const RwV3d pos = pEntity->GetPosition();
    FileByWater(eType, pData, fDist, pos, pos.y);
}

namespace {

void sorterEngineState(int32_t state, std::uintptr_t value)
{
    RwRenderStateSet(static_cast<RwRenderState>(state), reinterpret_cast<void*>(value));
}

} // namespace

void CQelPLAtomicSorterContainter::DepthSort()
{
    for (_SPLSortList* pList : {m_pSortUnderWater, m_pSortWater, m_pSortShoreLine, m_pSortOverWater})
        if (pList != nullptr && pList->uiCount > 1)
            std::qsort(pList->ppSortData, pList->uiCount, sizeof(_SPLSortData*), &DepthSortFunc);
}

void CQelPLAtomicSorterContainter::SortedAtomicRender(RpAtomic* pAtomic)
{
    if (pAtomic == nullptr || pAtomic->renderCallBack == nullptr)
        return;
    // Read once, so that the states closed after the callback are the ones opened before it, even
    // if the callback changes the flags. They close in reverse order.
    const uint32_t flags = RpQelAtomicGetFlag(pAtomic);
    if (flags & 0x20)
        BeginQelAotmicAlphaTestState();
    if (flags & 0x10)
        BeginQelAtomicTwoSideState();
    if (flags & 0x40) {
        UpdateAlphaState(1);
        pAtomic->renderCallBack(pAtomic);
        UpdateAlphaState(0);
    } else {
        pAtomic->renderCallBack(pAtomic);
    }
    if (flags & 0x10)
        EndQelAtomicTwoSideState();
    if (flags & 0x20)
        EndQelAtomicAlphaTestState();
}

void CQelPLAtomicSorterContainter::RenderList(const _SPLSortList& list)
{
    // The entities further down the list are asked for their memory while this one draws.
    const auto entityAt = [&](std::size_t k) -> const CQelPLEntity* {
        const _SPLSortData& entry = *list.ppSortData[k];
        return entry.eType == PLSORT_ENTITY ? static_cast<const CQelPLEntity*>(entry.pData) : nullptr;
    };
    // Negative positions run the prefetch stages for the first entities, which have no earlier
    // entry to be fetched behind. Atomics yield null in entityAt.
    for (std::ptrdiff_t at = -CQelPLEntity::kPrefetchStages; at < 0; ++at)
        CQelPLEntity::PrefetchAhead(list.uiCount, at, entityAt, &CQelPLEntity::PrefetchRenderStage);
    for (unsigned int i = 0; i < list.uiCount; ++i) {
        CQelPLEntity::PrefetchAhead(list.uiCount, i, entityAt, &CQelPLEntity::PrefetchRenderStage);
        const _SPLSortData& entry = *list.ppSortData[i];
        if (entry.eType == PLSORT_ENTITY) {
            auto* pEntity = static_cast<CQelPLEntity*>(entry.pData);
            BeginRenderGroupLayer(pEntity->GetLayer());
            pEntity->Render();
            // The layer is asked for again after drawing, so Begin and End match only if Render
            // leaves it unchanged.
            EndRenderGroupLayer(pEntity->GetLayer());
        } else if (entry.eType == PLSORT_ATOMIC)
            SortedAtomicRender(static_cast<RpAtomic*>(entry.pData));
    }
}

// Things under water come first so that the water blends over them, and things above it last so
// that they blend over the water. DepthSort must have run, as the lists are drawn in the order
// found.
void CQelPLAtomicSorterContainter::Render()
{
    if (m_pSortUnderWater != nullptr)
        RenderList(*m_pSortUnderWater);
    // The water states are set and restored every frame, with or without water.
    SetWaterRenderStateBegin(g_sQelWorldParam.WorldDNEffect);
    sorterEngineState(12, 1);
    if (m_pSortWater != nullptr)
        for (unsigned int i = 0; i < m_pSortWater->uiCount; ++i) {
            // The replacement receives the same pointer that was pushed; without one it has to be
            // a CQelWorldSector.
            if (s_pfnWaterRender != nullptr)
                s_pfnWaterRender(m_pSortWater->ppSortData[i]->pData);
            else
                RpQelWorldSectorWaterRender(static_cast<CQelWorldSector*>(m_pSortWater->ppSortData[i]->pData));
        }
    sorterEngineState(12, 0);
    // These are fixed values, not ones saved before the water, so the shore lines and the last
    // group start from them whatever was set earlier.
    sorterEngineState(10, 5);
    sorterEngineState(11, 6);
    SetWaterRenderStateEnd();
    if (m_pSortShoreLine != nullptr)
        RenderList(*m_pSortShoreLine);
    if (m_pSortOverWater != nullptr)
        RenderList(*m_pSortOverWater);
}
