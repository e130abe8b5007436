// CQelPLWorldState: the probe that finds the mini-indoor object under the
// avatar, the change of space, and the environment-change filters.
#include "presentation/world/QelPLWorldState.h"
#include "presentation/world/QelWorldStateControl.h"

#include <cfloat>
#include <vector>

#include "core/RwsEventHandler.h"
#include "core/RwsMsg.h"
#include "engine/RpAtomic.h"
#include "engine/RpCollisionQuery.h"
#include "engine/RpQelAtomic.h"
#include "presentation/core/QelPLEvent.h"
#include "presentation/core/QelPLGlobal.h"
#include "presentation/world/object/QelPLObject.h"
#include "presentation/world/QelWorldEntityControl.h"
#include "presentation/world/environment/QelPLOccluder_Quad.h"
#include "presentation/core/QelPLSceneManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "presentation/world/QelWorldFieldManager.h"
#include "presentation/world/QelWorldSector.h"

// Tracks which mini-indoor object the avatar stands in and filters environment messages
// accordingly. Each Update probes downward from the avatar through GetQelWorldSpace; when the
// object found differs from the active one, the occluders of the surrounding sectors are told and,
// on leaving, the field's message is raised again. Handlers link a family of three messages and
// ask the matching check function whether one applies to the current space. The state is static
// and shared, and CWorldStateControl exposes it through an interface. Probing needs a scene
// manager with a ready world.
EActiveWorldType CQelPLWorldState::eActiveWorldType = AW_NONE;
CQelPLObject* CQelPLWorldState::pActiveMiniIndoor = nullptr;
CQelPLObject* CQelPLWorldState::pActiveMiniIndoorNew = nullptr;

namespace {

constexpr float kProbeRadius = 2.0f;
// The probe starts slightly above the position, so a floor level with it is still crossed; with
// kProbeBelow the line is 512.1 units long.
constexpr float kProbeAbove = 0.1f;
constexpr float kProbeBelow = 512.0f;
constexpr unsigned int kStateTileNoHeight = 0x4000;

// Passed through both callbacks as their user data. The atomic callback sets pCandidate before
// testing triangles, and the triangle callback copies it to pResult when a hit is nearer than
// fBest, so the nearest floor wins across objects.
struct SWorldSpaceSearch {
    CQelPLObject* pCandidate = nullptr;
    float fBest = FLT_MAX;
    CQelPLObject* pResult = nullptr;
    RwV3d vHit{0.0f, 0.0f, 0.0f};
    RwLine line{};
};

RpCollisionTriangle* WorldSpaceTriangleCB(RpIntersection* pIntersection, RpCollisionTriangle* pTriangle, float t,
                                          void* pData)
{
    auto& search = *static_cast<SWorldSpaceSearch*>(pData);
    // Here t is the fraction along the line, which is why it can be used to interpolate the hit
    // point. For an avatar at y = 100 the line runs from 100.1 to -412, and t = 0.1 gives y =
    // 48.89. On equal fractions the first hit stays.
    if (t < search.fBest) {
        const RwLine& l = pIntersection->t.line;
        search.fBest = t;
        search.pResult = search.pCandidate;
        search.vHit = RwV3d{l.start.x + (l.end.x - l.start.x) * t, l.start.y + (l.end.y - l.start.y) * t,
                            l.start.z + (l.end.z - l.start.z) * t};
    }
    // A non-null return continues the search, which is needed because a later triangle may be
    // nearer.
    return pTriangle;
}

RpAtomic* WorldSpaceAtomicCB(RpIntersection*, RpWorldSector*, RpAtomic* pAtomic, float, void* pData)
{
    auto& search = *static_cast<SWorldSpaceSearch*>(pData);
    auto* pOwner = static_cast<CQelPLEntity*>(RpQelAtomicGetData(pAtomic));
    // An atomic without an owner ends the probe.
    if (pOwner == nullptr)
        return nullptr;
    // The class type is checked before the cast to CQelPLObject, as atomics of other entities
    // reach this callback too. Returning the atomic skips it and goes on with the next.
    if (pOwner->GetClassType() != PLENTITY_OBJECT)
        return pAtomic;
    auto* pObject = static_cast<CQelPLObject*>(pOwner);
    if (!pObject->IsMiniIndoor())
        return pAtomic;
    // Being near the avatar is not enough: the object counts only if the vertical line crosses one
    // of its triangles. An atomic that the line misses leaves pResult as it was.
    search.pCandidate = pObject;
    RpIntersection line{};
    line.type = rpINTERSECTLINE;
    line.t.line = search.line;
    RpAtomicForAllIntersections(pAtomic, &line, &WorldSpaceTriangleCB, &search);
    return pAtomic;
}

bool IsMessage(const RWS::CMsg& msg, RWS::CEventId& id)
{
    // Ids are compared by pointer. The null test keeps a message without an id from matching, even
    // if the event's registered id were null as well.
    return msg.Id != nullptr && msg.Id == id.GetRegisteredMsgs();
}

// Inside a mini-indoor the object supplies the environment, so only the object message passes;
// elsewhere the field and block messages pass and the object message is refused. A message outside
// the three given ids is never accepted.
bool EffectChangedBy(const RWS::CMsg& msg, RWS::CEventId& field, RWS::CEventId& block, RWS::CEventId& object)
{
    const CQelPLObject* pActive = CQelPLWorldState::GetActiveMiniIndoor();
    const bool bOwnProperties = pActive != nullptr && pActive->IsMiniIndoor();
    if (IsMessage(msg, field) || IsMessage(msg, block))
        return !bOwnProperties;
    if (IsMessage(msg, object))
        return bOwnProperties;
    return false;
}

} // namespace

void CQelPLWorldState::Init()
{
    eActiveWorldType = AW_NONE;
    pActiveMiniIndoor = nullptr;
    pActiveMiniIndoorNew = nullptr;
}

void CQelPLWorldState::Terminate()
{
    Init();
}

// Unlike Init it keeps eActiveWorldType, since the world stays the same and only the avatar's
// place in it is forgotten.
void CQelPLWorldState::InitSpace()
{
    pActiveMiniIndoor = nullptr;
    pActiveMiniIndoorNew = nullptr;
}

void CQelPLWorldState::Update(const RwV3d& vPos)
{
    CQelPLSceneManager* pScene = CQelPLSceneManagerFactory::GetInstance();
    if (pScene != nullptr && pScene->IsWorldReady())
        UpdateSpace(vPos);
}

void CQelPLWorldState::UpdateSpace(const RwV3d& vPos)
{
    CQelPLEntity* pFound = nullptr;
    // The cast holds because the probe returns only entities it has already checked to be objects.
    // A failed probe gives null, which stands for being outside.
    pActiveMiniIndoorNew = GetQelWorldSpace(&vPos, &pFound, nullptr) ? static_cast<CQelPLObject*>(pFound) : nullptr;
    if (pActiveMiniIndoorNew == pActiveMiniIndoor)
        return;
    CQelWorldFieldManager* pFields = GetActiveFieldManager();
    // The occluders around switch to the object entered (none when it was left).
    const int iSector = pFields != nullptr ? pFields->GetSectorIdx(vPos) : -1;
    // A position in no sector skips the occluders, but the change of space is still recorded
    // below.
    if (iSector != -1) {
        std::vector<int> around;
        pFields->GetNeighborSectors(iSector, around);
        // The avatar's own sector is added to its neighbours so that its occluders switch too.
        // Entries of -1 are skipped in the loop.
        around.push_back(iSector);
        const char* pName = pActiveMiniIndoorNew != nullptr ? pActiveMiniIndoorNew->GetName() : nullptr;
        for (int index : around)
            if (CQelWorldSector* pSector = index != -1 ? pFields->GetSector(index) : nullptr)
                for (CQelPLOccluder_Quad* pOccluder : pSector->m_vecQelPLEntityOccluder)
                    if (pOccluder != nullptr)
                        pOccluder->RunableTrigger(pName);
    }
    // Leaving every mini-indoor raises the field's message again.
    if (pActiveMiniIndoorNew == nullptr && pFields != nullptr)
        pFields->SetAnotherField(0);
    // Assigned last, so during the occluder triggers and the field call pActiveMiniIndoor still
    // holds the previous object and pActiveMiniIndoorNew the next one.
    pActiveMiniIndoor = pActiveMiniIndoorNew;
}

bool CQelPLWorldState::InClosedMiniIndoor()
{
    return pActiveMiniIndoor != nullptr && pActiveMiniIndoor->GetObjectTypeID() == QEL_OBJECT_TYPE_MINI_INDOOR_CLOSE;
}

// Works in two stages: a sphere around the position selects nearby atomics, then a vertical line
// through each mini-indoor finds the nearest surface. A final terrain test can still reject the
// hit. The outputs are optional and are written only on success.
bool GetQelWorldSpace(const RwV3d* pPos, CQelPLEntity** ppEntity, float* pDist)
{
    CQelPLSceneManager* pScene = CQelPLSceneManagerFactory::GetInstance();
    if (pPos == nullptr || pScene == nullptr || !pScene->IsWorldReady() || CQelPLGlobal::m_pRpWorld == nullptr)
        return false;
    SWorldSpaceSearch search;
    search.line.start = RwV3d{pPos->x, pPos->y + kProbeAbove, pPos->z};
    search.line.end = RwV3d{pPos->x, pPos->y - kProbeBelow, pPos->z};
    RpIntersection sphere{};
    sphere.type = rpINTERSECTSPHERE;
    sphere.t.sphere = RwSphere{*pPos, kProbeRadius};
    RpWorldForAllAtomicIntersections(CQelPLGlobal::m_pRpWorld, &sphere, &WorldSpaceAtomicCB, &search);
    if (search.pResult == nullptr)
        return false;
    // Where the tile has the no-height bit, terrain is not compared and the object found stands.
    // Otherwise, with a floor at 10 and the avatar at 15, terrain at 12 means outside, while
    // terrain at 8 or at 20 leaves the avatar inside.
    if ((pScene->GetWorldAttribute(*pPos) & kStateTileNoHeight) == 0) {
        float fTerrain = -999.0f;
        // Terrain between the object's floor and the avatar: the avatar stands outside.
        if (pScene->GetTerrainHeight(pPos, fTerrain) && search.vHit.y < fTerrain && fTerrain < pPos->y)
            return false;
    }
    if (ppEntity != nullptr)
        *ppEntity = search.pResult;
    // This is the fraction along the probe line, not a length in units: 0.1 means about 51 units
    // below the line's start.
    if (pDist != nullptr)
        *pDist = search.fBest;
    return true;
}

bool CheckEventsWorldEffectChanged(const RWS::CMsg& msg)
{
    return EffectChangedBy(msg, NPEI_IS_ANOTHER_FIELD_CHANGED, NPEI_IS_ANOTHER_BLOCK_CHANGED,
                           NPEI_IS_ANOTHER_OBJECT_CHANGED);
}

namespace {

// A field, block and object change message each, at the environment's priority, or none of them.
void LinkEffectMessages(RWS::CEventHandler& handler, bool bLink, RWS::CEventId& field, RWS::CEventId& block,
                        RWS::CEventId& object)
{
    // Linking and unlinking go through the same list, so a handler has to be unlinked with the
    // same family of ids it was linked with.
    for (RWS::CEventId* pId : {&field, &block, &object}) {
        if (bLink)
            handler.LinkMsg(*pId, nullptr, 0x8000);
        else
            handler.UnLinkMsg(*pId);
    }
}

} // namespace

// All three messages are linked wherever the avatar is, because it may change space later. The
// handler therefore has to pass each message it receives to CheckEventsWorldEffectChanged.
void LinkWorldEffectChanged(RWS::CEventHandler& handler)
{
    LinkEffectMessages(handler, true, NPEI_IS_ANOTHER_FIELD_CHANGED, NPEI_IS_ANOTHER_BLOCK_CHANGED,
                       NPEI_IS_ANOTHER_OBJECT_CHANGED);
}

void UnLinkWorldEffectChanged(RWS::CEventHandler& handler)
{
    LinkEffectMessages(handler, false, NPEI_IS_ANOTHER_FIELD_CHANGED, NPEI_IS_ANOTHER_BLOCK_CHANGED,
                       NPEI_IS_ANOTHER_OBJECT_CHANGED);
}

// Uses the same rule on a separate set of ids, so a message of the delayed family gives false here
// and the reverse.
bool CheckEventsWorldEffectChangedWithOutDelay(const RWS::CMsg& msg)
{
    return EffectChangedBy(msg, NPEI_IS_ANOTHER_FIELD_CHANGED_WITHOUT_DELAY,
                           NPEI_IS_ANOTHER_BLOCK_CHANGED_WITHOUT_DELAY, NPEI_IS_ANOTHER_OBJECT_CHANGED_WITHOUT_DELAY);
}

void LinkWorldEffectChangedWithOutDelay(RWS::CEventHandler& handler)
{
    LinkEffectMessages(handler, true, NPEI_IS_ANOTHER_FIELD_CHANGED_WITHOUT_DELAY,
                       NPEI_IS_ANOTHER_BLOCK_CHANGED_WITHOUT_DELAY, NPEI_IS_ANOTHER_OBJECT_CHANGED_WITHOUT_DELAY);
}

void UnLinkWorldEffectChangedWithOutDelay(RWS::CEventHandler& handler)
{
    LinkEffectMessages(handler, false, NPEI_IS_ANOTHER_FIELD_CHANGED_WITHOUT_DELAY,
                       NPEI_IS_ANOTHER_BLOCK_CHANGED_WITHOUT_DELAY, NPEI_IS_ANOTHER_OBJECT_CHANGED_WITHOUT_DELAY);
}

CQelWorldFieldManager* GetActiveFieldManager()
{
    CQelPLSceneManager* pScene = CQelPLSceneManagerFactory::GetInstance();
    // A missing world, or one that does not implement the control interface, ends as null here.
    // With CQelPLWorldEntity the result is also null until its fields are published, so callers
    // have to test it.
    auto* pWorld = pScene != nullptr ? dynamic_cast<CQelWorldEntityControl*>(pScene->GetWorld()) : nullptr;
    return pWorld != nullptr ? pWorld->GetFieldManager() : nullptr;
}

namespace {

// The world state's static members and messages, as the sub-folders ask for them.
class CWorldStateControl final : public CQelWorldStateControl
{
public:
    CQelPLObject* GetActiveMiniIndoor() const override { return CQelPLWorldState::GetActiveMiniIndoor(); }
    bool InClosedMiniIndoor() const override { return CQelPLWorldState::InClosedMiniIndoor(); }
    void InitSpace() override { CQelPLWorldState::InitSpace(); }
    bool CheckEventsWorldEffectChanged(const RWS::CMsg& msg) const override
    {
        // The leading :: selects the free function; without it the name would find this member and
        // call itself without end. The other forwarding members with the same names need it too.
        return ::CheckEventsWorldEffectChanged(msg);
    }
    void LinkWorldEffectChanged(RWS::CEventHandler& handler) override { ::LinkWorldEffectChanged(handler); }
    void UnLinkWorldEffectChanged(RWS::CEventHandler& handler) override { ::UnLinkWorldEffectChanged(handler); }
    bool CheckEventsWorldEffectChangedWithOutDelay(const RWS::CMsg& msg) const override
    {
        return ::CheckEventsWorldEffectChangedWithOutDelay(msg);
    }
    void LinkWorldEffectChangedWithOutDelay(RWS::CEventHandler& handler) override
    {
        ::LinkWorldEffectChangedWithOutDelay(handler);
    }
    void UnLinkWorldEffectChangedWithOutDelay(RWS::CEventHandler& handler) override
    {
        ::UnLinkWorldEffectChangedWithOutDelay(handler);
    }
    CQelWorldFieldControl* GetActiveFieldManager() const override { return ::GetActiveFieldManager(); }
};

} // namespace

CQelWorldStateControl& CQelWorldStateControl::GetInstance()
{
    // Built on the first call and shared by all callers. It has no data of its own, so its answers
    // follow the static members of CQelPLWorldState and the active scene.
    static CWorldStateControl control;
    return control;
}
