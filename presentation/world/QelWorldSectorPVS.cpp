// CQelWorldSectorPVS: the visibility bytes and the showing and hiding of a
// sector's PVS-culled entities.
#include "presentation/world/QelWorldSectorPVS.h"

#include <cstring>

#include "core/RwsDebugStream.h"
#include "presentation/effects/instances/QelInstanceEffect.h"
#include "presentation/world/object/QelPLObject.h"
#include "presentation/world/object/QelPLObjectProperty.h"
#include "presentation/world/environment/QelPLShoreLine.h"
#include "presentation/effects/entities/QelPLWorldDecal.h"
#include "presentation/world/QelWorldFieldControl.h"
#include "presentation/world/QelWorldStateControl.h"
#include "presentation/world/QelWorldSector.h"

namespace {

// The sector of that index in the scene's world: the world entity's field
// manager, once it has been handed over whole.
CQelWorldSector* sceneWorldSector(int iSectorIdx)
{
    // Looked up afresh on each call; with no world set the result is null, and SetVisibility then
    // touches no entity.
    CQelWorldFieldControl* pFields = CQelWorldStateControl::GetInstance().GetActiveFieldManager();
    return pFields != nullptr ? pFields->GetSector(iSectorIdx) : nullptr;
}

} // namespace

// Replaces the whole table with a private copy, so the caller keeps its buffer. pBytes must hold
// kBytes bytes, 13 * 13 * 6 = 1014; null just drops the old table.
void CQelWorldSectorPVS::SetVisibilityNeighbor(const unsigned char* pBytes)
{
    m_pVisibilityNeighbor.reset();
    if (pBytes == nullptr)
        return;
    m_pVisibilityNeighbor = std::make_unique<unsigned char[]>(kBytes);
    std::memcpy(m_pVisibilityNeighbor.get(), pBytes, kBytes);
}

unsigned char CQelWorldSectorPVS::GetVisibilityNeighbor(int iNeighbor, int iLayer) const
{
    if (iNeighbor < 0 || iNeighbor >= kNeighbors || iLayer < 0 || iLayer >= kLayers) {
        RWS_ASSERT(false, "_NeighborIdx < 169 Failed");
        return 0;
    }
    // Layers lie one after another, 169 bytes each: the sector itself (kSelf, 84) in layer 1 is
    // byte 84 + 169 = 253. Without a table the answer is also 0, so HasVisibilityNeighbor is what
    // tells the two apart.
    return m_pVisibilityNeighbor ? m_pVisibilityNeighbor[iNeighbor + kNeighbors * iLayer] : 0;
}

bool CQelWorldSectorPVS::IsPVSCulled(CQelPLObject* pObject)
{
    // A null object, or one whose property is of another kind, counts as not culled, and the
    // sector PVS leaves it alone.
    const auto* pProperty =
        pObject != nullptr ? dynamic_cast<const CQelPLObjectProperty*>(pObject->GetProperty()) : nullptr;
    return pProperty != nullptr && pProperty->m_bApplyPVS != 0;
}

void CQelWorldSectorPVS::SetVisibility(int iSectorIdx, int bVisible)
{
    if (iSectorIdx == -1) {
        RWS_ASSERT(false, "_SectorIdx != -1 Failed");
        return;
    }
    // Entities are found through iSectorIdx while the state is kept in this object, so the index
    // must be that of the sector owning this set.
    if (CQelWorldSector* pSector = sceneWorldSector(iSectorIdx)) {
        // The cull flag has the opposite sense to bVisible: visible 1 clears QEL_CULL_PVS, visible
        // 0 sets it.
        const int bHide = bVisible ? 0 : 1;
        // Only ornaments are filtered by their property; effects, decals and the shore line below
        // follow the sector unconditionally.
        for (CQelPLObject* pObject : pSector->m_vecQelPLEntityOrnament)
            if (pObject != nullptr && IsPVSCulled(pObject))
                static_cast<CQelPLEntity*>(pObject)->SetCullFlags(QEL_CULL_PVS, bHide);
        for (CQelInstanceEffect* pEffect : pSector->m_vecQelPLEntityEffect)
            if (pEffect != nullptr)
                static_cast<CQelPLEntity*>(pEffect)->SetCullFlags(QEL_CULL_PVS, bHide);
        for (CQelPLWorldDecal* pDecal : pSector->m_vecQelPLEntityDecal)
            if (pDecal != nullptr)
                static_cast<CQelPLEntity*>(pDecal)->SetCullFlags(QEL_CULL_PVS, bHide);
        if (pSector->m_pQelPLEntityShoreLine != nullptr)
            static_cast<CQelPLEntity*>(pSector->m_pQelPLEntityShoreLine)->SetCullFlags(QEL_CULL_PVS, bHide);
    }
    // Recorded even when no sector was found; only index -1 leaves the old state.
    m_bVisibility = bVisible;
}
