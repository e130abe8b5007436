// CQelPicking: placed objects are exact; characters, items and the other
// pickable entities go through their spheres and then, at most five of
// them, through their polygons.
#include "presentation/world/QelPicking.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "engine/RpAtomic.h"
#include "engine/types/RwMatrixRules.h"
#include "engine/RpCollisionQuery.h"
#include "engine/RpQelAtomic.h"
#include "engine/RwCamera.h"
#include "engine/RwRaster.h"
#include "engine/types/RwSphere.h"
#include "presentation/core/QelPLEntity.h"
#include "presentation/core/QelPLGlobal.h"
#include "presentation/world/object/QelPLObject.h"
#include "presentation/core/QelPLProperty.h"
#include "presentation/world/QelAtomicHitRules.h"

// Turns a screen point into a ray and finds the entity it hits by filing candidates first and
// choosing afterwards. Pick resets the shared state, walks the world's atomics through
// ResizeBoundingSphereCB and PickAtomicBoundBoxCB, sorts and trims the records, and then chooses
// by polygon test or, failing that, by distance band. The records belong to the pool; the list
// only points at them until the next pick or Delete gives them back. The filing number and nearest
// distance are static, so two picks must not overlap, even on different instances. The line
// queries at the end use none of this state and write straight into the caller's record.
unsigned short CQelPicking::s_ID = 0;
// Nearest distance found so far in the current pick, starting at the pick distance. Objects and
// entities both lower it, but only object triangles have to beat it to be recorded.
float CQelPicking::s_fMinDist = 0.0f;

namespace {

using namespace qelatomichit;

constexpr unsigned int kEnlargedPickingFlag = 0x40000;
constexpr unsigned int kObjectPropertyPickable = 0x2;
// Each entity record kept costs a polygon walk in ResolvePickRayos, so this bounds that work per
// pick.
constexpr int kMaxEntityRecords = 5;

// The smallest picking sphere by the distance to its centre.
float OptimizeRadius(float d)
{
    struct Band {
        float fFrom, fTo, fRadius;
    };
    static constexpr Band arfOptimizeRadius[] = {
        {5.0f, 10.0f, 0.5f}, {10.0f, 25.0f, 1.0f}, {25.0f, 50.0f, 1.8f}, {50.0f, 70.0f, 2.0f}, {70.0f, 512.0f, 2.4f}};
    // Bands are half-open, so a distance of exactly 10 gives 1.0, not 0.5. Below 5 and from 512 on
    // the result is 0, which leaves the atomic's own radius in force in the caller's max.
    for (const Band& b : arfOptimizeRadius)
        if (d >= b.fFrom && d < b.fTo)
            return b.fRadius;
    return 0.0f;
}

// Without a polygon hit, an entity counts when its own radius suits its distance.
bool AcceptedByBand(float fDist, float fRadius)
{
    struct Band {
        float fFrom, fTo, fLimit;
    };
    static constexpr Band bands[] = {{5.0f, 10.0f, 1.5f},  {10.0f, 25.0f, 1.6f},  {25.0f, 50.0f, 2.6f},
                                     {50.0f, 70.0f, 3.5f}, {70.0f, 120.0f, 4.5f}, {120.0f, 512.0f, 6.0f}};
    constexpr float kEdge = 0.0001f;
    // Both ends are inclusive here, so a distance on a border may pass by either band: at 10, a
    // radius of 1.55 fails the limit 1.5 but passes 1.6. Nearer than 5 no band applies, and such
    // an entity needs a polygon hit.
    for (const Band& b : bands)
        if (fDist >= b.fFrom - kEdge && fDist <= b.fTo + kEdge && fRadius < b.fLimit)
            return true;
    return false;
}

struct RayPolygonHit {
    float fDist;
    RwV3d vPos;
};

RpCollisionTriangle* PickAtomicRayPolygonCB(RpIntersection* pIntersection, RpCollisionTriangle* pTriangle, float t,
                                            void* pData)
{
    // Triangles come in no order of distance, so the nearest is kept and the triangle is returned
    // to keep the walk going.
    auto& hit = *static_cast<RayPolygonHit*>(pData);
    const RwV3d pos = HitPoint(pIntersection, t);
    const float d = Length(rwV3dSub(pos, pIntersection->t.line.start));
    if (d < hit.fDist) {
        hit.fDist = d;
        hit.vPos = pos;
    }
    return pTriangle;
}

bool PickableObjectAtomic(RpAtomic* pAtomic, CQelPLEntity* pOwner)
{
    const uint32_t flags = RpQelAtomicGetFlag(pAtomic);
    // The cast relies on the caller having checked that the owner's class type is PLENTITY_OBJECT.
    const CQelPLProperty* pProperty = static_cast<CQelPLObject*>(pOwner)->GetProperty();
    const bool propertyPickable = pProperty != nullptr && (pProperty->GetFlag() & kObjectPropertyPickable);
    if (!(flags & kAtomicCollision) && !propertyPickable)
        return false;
    // Collision-only geometry is refused even when the property makes the object pickable, unless
    // its atomic also carries kAtomicCollisionOnlyCounts.
    return !((flags & kAtomicCollisionOnly) && !(flags & kAtomicCollisionOnlyCounts));
}

} // namespace

CQelPicking::SPICK_INFO* CQelPicking::CPickEntityPool::Alloc()
{
    // The pool grows by whole blocks and keeps them until it is destroyed. Growing the block
    // vector moves only the owning pointers, so records already handed out stay where they are.
    // The reset below matters: a null pPLEntity is how PickAtomicBoundBoxCB sees that no triangle
    // was hit.
    if (m_listFree.empty()) {
        m_vecBlocks.push_back(std::make_unique<SPICK_INFO[]>(kBlock));
        for (int i = 0; i < kBlock; ++i)
            m_listFree.push_back(&m_vecBlocks.back()[i]);
    }
    SPICK_INFO* pInfo = m_listFree.front();
    m_listFree.pop_front();
    *pInfo = SPICK_INFO{};
    return pInfo;
}

void CQelPicking::CPickEntityPool::Free(SPICK_INFO* pInfo)
{
    // A record must be given back only once, or two later Alloc calls would return the same one.
    // Its contents stay until it is taken again.
    m_listFree.push_back(pInfo);
}

CQelPicking::~CQelPicking()
{
    Delete();
}

int CQelPicking::Create()
{
    m_pPickEntityPool = std::make_unique<CPickEntityPool>();
    // The first Alloc builds the block; the loop then passes each of its 50 records through once
    // and leaves them all free.
    for (int i = 0; i < CPickEntityPool::kBlock; ++i)
        m_pPickEntityPool->Free(m_pPickEntityPool->Alloc());
    m_pPickEntityList = std::make_unique<CPickEntityList>();
    m_pPickEntityList->m_vecInfo.reserve(255);
    return 1;
}

void CQelPicking::Delete()
{
    // Records go back while the pool still exists. After a second call both pointers are simply
    // null again, and Pick returns 0 until Create is called.
    if (m_pPickEntityList && m_pPickEntityPool)
        RecycleRecords();
    m_pPickEntityList.reset();
    m_pPickEntityPool.reset();
}

void CQelPicking::RecycleRecords()
{
    // The map holds every record of the pick, the trimmed ones too.
    for (auto& entry : m_pPickEntityList->m_mapInfo)
        m_pPickEntityPool->Free(entry.second);
    m_pPickEntityList->m_mapInfo.clear();
    m_pPickEntityList->m_vecInfo.clear();
}

RwSphere* CQelPicking::ResizeBoundingSphereCB(RpAtomic* pAtomic, void* pData)
{
    // The result points at one static sphere, valid only until the next call; working on a copy
    // leaves the atomic's own sphere unchanged.
    static RwSphere s_sphere;
    auto* self = static_cast<CQelPicking*>(pData);
    const RwSphere* pOwn = RpAtomicGetWorldBoundingSphere(pAtomic);
    s_sphere = *pOwn;
    // PickAtomicBoundBoxCB reads this radius for the same atomic, so it must be set on every path,
    // enlarged or not.
    self->m_fResizeRadius = pOwn->radius;
    CQelPLEntity* pOwner = Owner(pAtomic);
    if (self->m_bCharacterExclusion || pOwner == nullptr ||
        (pOwner->GetClassType() != PLENTITY_CHARACTER && pOwner->GetClassType() != PLENTITY_ITEM) ||
        !(pOwner->GetFlags() & kEnlargedPickingFlag))
        return &s_sphere;
    const float d = Length(rwV3dSub(pOwn->center, self->m_vRayStart));
    // The sphere only ever grows: an own radius of 0.8 at distance 30 becomes 1.8, while an own
    // radius of 3 stays 3.
    s_sphere.radius = std::max(pOwn->radius, OptimizeRadius(d));
    self->m_fResizeRadius = s_sphere.radius;
    return &s_sphere;
}

RpCollisionTriangle* CQelPicking::PickAtomicPolygonCB(RpIntersection* pIntersection, RpCollisionTriangle* pTriangle,
                                                      float t, void* pData)
{
    auto* pInfo = static_cast<SPICK_INFO*>(pData);
    CQelPLEntity* pOwner = Owner(pInfo->pAtomic);
    if (pOwner == nullptr || pOwner->GetClassType() != PLENTITY_OBJECT)
        return pTriangle;
    const RwV3d pos = HitPoint(pIntersection, t);
    const float d = Length(rwV3dSub(pos, pIntersection->t.line.start));
    // The limit carries over from earlier atomics, so an object gets a record only if it is nearer
    // than everything met before it in this pick.
    if (d < s_fMinDist) {
        s_fMinDist = d;
        pInfo->fDist = d;
        pInfo->pPLEntity = pOwner;
        pInfo->vPickPos = pos;
    }
    return pTriangle;
}

RpAtomic* CQelPicking::PickAtomicBoundBoxCB(RpIntersection* pIntersection, RpWorldSector*, RpAtomic* pAtomic, float t,
                                            void* pData)
{
    auto* self = static_cast<CQelPicking*>(pData);
    CQelPLEntity* pOwner = Owner(pAtomic);
    // Returning the atomic, here and on every other path, lets the world walk continue.
    if (pOwner == nullptr)
        return pAtomic;
    if (pOwner->GetClassType() == PLENTITY_OBJECT) {
        if (!pOwner->IsVisible(0) || !PickableObjectAtomic(pAtomic, pOwner))
            return pAtomic;
        SPICK_INFO* pInfo = self->m_pPickEntityPool->Alloc();
        pInfo->byType = 0;
        pInfo->pAtomic = pAtomic;
        // pAtomic has to be set before this call, because the triangle callback finds the owner
        // through it.
        RpAtomicForAllIntersections(pAtomic, pIntersection, &PickAtomicPolygonCB, pInfo);
        if (pInfo->pPLEntity == nullptr) {
            self->m_pPickEntityPool->Free(pInfo);
            return pAtomic;
        }
        // Numbers are given only to records that are filed, so they count up from 0 in filing
        // order.
        pInfo->uiId = s_ID++;
        pInfo->fRadius = RpAtomicGetWorldBoundingSphere(pAtomic)->radius;
        self->m_pPickEntityList->Push(pInfo->uiId, pInfo);
        return pAtomic;
    }
    if (self->m_bCharacterExclusion || !pOwner->IsVisible(0) || !(pOwner->GetFlags() & QEL_PLEFLAG_PICKING))
        return pAtomic;
    const RwLine& line = pIntersection->t.line;
    const RwV3d D = rwV3dSub(line.end, line.start);
    const float L = Length(D);
    if (L <= 0.0f)
        return pAtomic;
    const RwSphere* pOwn = RpAtomicGetWorldBoundingSphere(pAtomic);
    // Here t is used as a fraction of the ray. From the point at t the code steps back half the
    // chord to the sphere's entry point. With L 100, t 0.3, r 1 and e 0.6, half the chord is 0.8
    // and s is (30 - 0.8) / 100 = 0.292, a distance of 29.2. The max keeps the root valid when e
    // exceeds r.
    const RwV3d v = rwV3dScale(D, t);
    const RwV3d c = rwV3dSub(pOwn->center, line.start);
    const float e = Length(rwV3dSub(c, v));
    const float r = self->m_fResizeRadius;
    float s = (Length(v) - std::sqrt(std::max(0.0f, r * r - e * e))) / L;
    // A negative s puts the entry point behind the ray's start, as when the start lies inside the
    // sphere; the point at t is used instead.
    if (s < 0.0f)
        s = t;
    SPICK_INFO* pInfo = self->m_pPickEntityPool->Alloc();
    pInfo->byType = 1;
    pInfo->pAtomic = pAtomic;
    pInfo->fDist = Length(rwV3dScale(D, s));
    // The atomic's own radius is stored, not the enlarged one, so AcceptedByBand judges the real
    // size.
    pInfo->fRadius = pOwn->radius;
    pInfo->pPLEntity = pOwner;
    pInfo->vPickPos = rwV3dAdd(line.start, rwV3dScale(D, s));
    if (pInfo->fDist <= s_fMinDist)
        s_fMinDist = pInfo->fDist;
    self->m_bEntityPicked = true;
    pInfo->uiId = s_ID++;
    self->m_pPickEntityList->Push(pInfo->uiId, pInfo);
    return pAtomic;
}

unsigned short CQelPicking::ResolvePickRayos(RpIntersection* pIntersection)
{
    float best = FLT_MAX;
    unsigned short result = 0xFFFF;
    for (SPICK_INFO* pInfo : m_pPickEntityList->m_vecInfo) {
        if (pInfo->byType != 1)
            continue;
        RayPolygonHit hit{FLT_MAX, RwV3d{0.0f, 0.0f, 0.0f}};
        RpAtomicForAllIntersections(pInfo->pAtomic, pIntersection, &PickAtomicRayPolygonCB, &hit);
        // The strict comparison lets the earlier record in sorted order win a tie. Only the number
        // is returned; the record keeps the distance and position of its sphere hit.
        if (hit.fDist < best) {
            best = hit.fDist;
            result = pInfo->uiId;
        }
    }
    return result;
}

bool CQelPicking::CCompare::operator()(const SPICK_INFO* a, const SPICK_INFO* b) const
{
    // Filed records all have an entity, so the picking order is compared for every pair, which
    // keeps the ordering consistent as std::sort requires.
    if (a->pPLEntity != nullptr && b->pPLEntity != nullptr) {
        const unsigned short oa = a->pPLEntity->GetPickingOrder(), ob = b->pPLEntity->GetPickingOrder();
        if (oa != ob)
            return oa > ob;
    }
    return a->fDist < b->fDist;
}

void CQelPicking::SortAndTrim()
{
    std::vector<SPICK_INFO*>& v = m_pPickEntityList->m_vecInfo;
    std::sort(v.begin(), v.end(), CCompare{});
    int entities = 0;
    // The list is cut at the sixth entity record, and objects sorted behind it go too. For E E O E
    // E E E O, the first six stay: five entities and one object.
    for (std::size_t i = 0; i < v.size(); ++i)
        if (v[i]->byType == 1 && ++entities > kMaxEntityRecords) {
            v.resize(i);
            break;
        }
}

CQelPicking::SPICK_INFO* CQelPicking::ChooseByBands() const
{
    // An object record has already been hit on a triangle and needs no band; the first acceptable
    // record in sorted order wins.
    for (SPICK_INFO* pInfo : m_pPickEntityList->m_vecInfo)
        if (pInfo->byType == 0 || AcceptedByBand(pInfo->fDist, pInfo->fRadius))
            return pInfo;
    return nullptr;
}

int CQelPicking::Pick(RwCamera* pCamera, RpWorld* pWorld, RwV2d& vScreenPos, float fPickDist,
                      _SWorldPickInfo& sPickInfo)
{
    if (pCamera == nullptr || pWorld == nullptr || pCamera->frameBuffer == nullptr || !m_pPickEntityList)
        return 0;
    const RwRaster* pRaster = pCamera->frameBuffer;
    if (vScreenPos.x < 0.0f || vScreenPos.x >= static_cast<float>(pRaster->width) || vScreenPos.y < 0.0f ||
        vScreenPos.y >= static_cast<float>(pRaster->height))
        return 0;
    // Both world callbacks read this, so it is set before the walk.
    m_bCharacterExclusion = sPickInfo.bCharacterExclusion != 0;

    RpIntersection intersection{};
    intersection.type = rpINTERSECTLINE;
    RwLine& ray = intersection.t.line;
    RwCameraCalcPixelRay(pCamera, &ray, &vScreenPos);
    const RwV3d dir = rwV3dSub(ray.end, ray.start);
    const float len = Length(dir);
    if (len <= 0.0f)
        return 0;
    // The ray keeps its direction but ends at the pick distance: a length of 400 with fPickDist
    // 100 is scaled by 0.25.
    ray.end = rwV3dAdd(ray.start, rwV3dScale(dir, fPickDist / len));

    m_bEntityPicked = false;
    RecycleRecords();
    s_ID = 0;
    s_fMinDist = fPickDist;
    m_vRayStart = ray.start;
    QelWorldForAllAtomicIntersections_CustomBBox(pWorld, &intersection, &ResizeBoundingSphereCB, this,
                                                 &PickAtomicBoundBoxCB, this);
    if (m_pPickEntityList->m_vecInfo.empty())
        return 0;
    SortAndTrim();

    SPICK_INFO* pChosen = nullptr;
    if (m_bEntityPicked) {
        // An entity whose polygons are hit is chosen ahead of any object record, whatever their
        // distances.
        const unsigned short id = ResolvePickRayos(&intersection);
        if (id != 0xFFFF)
            pChosen = m_pPickEntityList->m_mapInfo[id];
    }
    if (pChosen == nullptr)
        pChosen = ChooseByBands();
    if (pChosen == nullptr)
        return 0;
    // The caller's outputs are written only from here on, so every earlier return leaves them as
    // they were.
    sPickInfo.pPLEntity = pChosen->pPLEntity;
    sPickInfo.fMinDist = pChosen->fDist;
    sPickInfo.pAtomic = pChosen->pAtomic;
    sPickInfo.vPickPos = pChosen->vPickPos;
    return 1;
}

namespace {

struct ObjectLineQuery {
    _SWorldPickInfo* pInfo;
    bool bCollisionOnly;
};

RpCollisionTriangle* Pick_IntersectionLineTriangleCB(RpIntersection* pIntersection, RpCollisionTriangle* pTriangle,
                                                     float t, void* pData)
{
    auto* pInfo = static_cast<_SWorldPickInfo*>(pData);
    CQelPLEntity* pOwner = Owner(pInfo->pAtomic);
    if (pOwner == nullptr || pOwner->GetClassType() != PLENTITY_OBJECT)
        return pTriangle;
    const RwV3d pos = HitPoint(pIntersection, t);
    const float d = Length(rwV3dSub(pos, pIntersection->t.line.start));
    // The caller's fMinDist is the upper limit; left at its default of 0, no hit could count.
    if (d < pInfo->fMinDist) {
        pInfo->fMinDist = d;
        pInfo->pPLEntity = pOwner;
        pInfo->vPickPos = pos;
    }
    return pTriangle;
}

RpAtomic* ObjectLineAtomic(RpIntersection* pIntersection, RpAtomic* pAtomic, ObjectLineQuery& q)
{
    CQelPLEntity* pOwner = Owner(pAtomic);
    const uint32_t flags = RpQelAtomicGetFlag(pAtomic);
    if (pOwner == nullptr || !pOwner->IsVisible(0) || pOwner->GetClassType() != PLENTITY_OBJECT ||
        (flags & kAtomicCollisionOnly) || (q.bCollisionOnly && !(flags & kAtomicCollision)))
        return pAtomic;
    q.pInfo->pAtomic = pAtomic;
    RpAtomicForAllIntersections(pAtomic, pIntersection, &Pick_IntersectionLineTriangleCB, q.pInfo);
    // Returning null ends the world walk. Within one atomic the nearest triangle wins, but between
    // atomics the first one visited with a hit does. After a miss, pAtomic still names the last
    // atomic tested.
    return q.pInfo->pPLEntity != nullptr ? nullptr : pAtomic;
}

RpAtomic* Collision_IntersectionObjectCB(RpIntersection* pIntersection, RpWorldSector*, RpAtomic* pAtomic, float,
                                         void* pData)
{
    return ObjectLineAtomic(pIntersection, pAtomic, *static_cast<ObjectLineQuery*>(pData));
}

RpAtomic* CollisionTarget_IntersectionObjectCB(RpIntersection* pIntersection, RpWorldSector*, RpAtomic* pAtomic, float,
                                               void* pData)
{
    return ObjectLineAtomic(pIntersection, pAtomic, *static_cast<ObjectLineQuery*>(pData));
}

int ObjectLine(const RwLine& line, _SWorldPickInfo* pPickInfo, bool bCollisionOnly)
{
    RpWorld* pWorld = CQelPLGlobal::m_pRpWorld;
    if (pPickInfo == nullptr || pWorld == nullptr)
        return 0;
    RpIntersection intersection{};
    intersection.type = rpINTERSECTLINE;
    intersection.t.line = line;
    ObjectLineQuery q{pPickInfo, bCollisionOnly};
    RpWorldForAllAtomicIntersections(
        pWorld, &intersection, bCollisionOnly ? &CollisionTarget_IntersectionObjectCB : &Collision_IntersectionObjectCB,
        &q);
    // Success is read from pPLEntity, so a value left over from an earlier query would count as a
    // hit.
    return pPickInfo->pPLEntity != nullptr ? 1 : 0;
}

} // namespace

int Collision_WorldIntersectionObject(const RwLine& line, _SWorldPickInfo* pPickInfo)
{
    return ObjectLine(line, pPickInfo, false);
}

int Collision_WorldIntersectionObjectForTarget(const RwLine& line, _SWorldPickInfo* pPickInfo)
{
    return ObjectLine(line, pPickInfo, true);
}
