// CQelPLPlant: visibility is decided per tile, a sphere of one tile's size,
// never per plant; each model's one clump is moved to every plant it draws.
#include "presentation/world/environment/QelPLPlant.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdint>

#include "core/QelLoadingController.h"
#include "core/RwsDebugStream.h"
#include "engine/RpClump.h"
#include "engine/RwCamera.h"
#include "engine/RwFrame.h"
#include "engine/RwMatrixOps.h"
#include "engine/RwRenderState.h"
#include "port/device/BgfxD3D9States.h"
#include "port/device/BgfxD3D9Transforms.h"
#include "presentation/world/environment/QelPLPlantProperty.h"
#include "presentation/world/QelWorldStateControl.h"
#include "presentation/world/QelSectorPlantSet.h"
#include "presentation/world/QelWorldFieldControl.h"
#include "presentation/world/QelWorldSector.h"
#include "presentation/core/QelPLGlobal.h"
#include "presentation/core/QelPLResource.h"
#include "presentation/core/QelPLResourceManager.h"
#include "presentation/core/QelPLSceneManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "presentation/core/QelWorldParam.h"

namespace {

// Grows plants on the tiles of loaded sectors and draws those near the camera. OnLoad takes a
// reference on each model and grows or queues the tiles; OnGenerator fills one matrix list per
// model, and Update works through the queue and periodically collects the visible lists, which
// RenderSector draws. The addresses of those lists serve as keys of m_mapBatch and as entries of
// m_mapVisible. They must stay put while in use, and OnUnload has to run before a sector's plant
// data goes.
constexpr std::uintptr_t kAlphaGreater = 5;
constexpr std::uintptr_t kAlphaGreaterEqual = 7;
constexpr std::uint32_t kClipPlaneEnable = 152;

// A random fraction in [0, 1), as the C library's rand() over 2^31.
float plantRandom()
{
    return static_cast<float>(std::rand()) / 2147483648.0f;
}

// The engine takes state values as void pointers, so the number travels in the pointer itself.
void plantState(RwRenderState state, std::uintptr_t value)
{
    RwRenderStateSet(state, reinterpret_cast<void*>(value));
}

} // namespace

CQelPLPlant::CQelPLPlant()
{
    m_uiClassType = PLENTITY_PLANT;
    m_uiLayer = 4;
    m_uiFlags = 0x10;
}

CQelPLPlant::~CQelPLPlant()
{
    // The batches hold the models' materials: they go before the models.
    m_mapBatch.clear();
    CQelPLResourceManager* pResources = CQelPLResourceManager::GetInstance();
    for (auto& [name, resource] : m_mapResource)
        if (resource.pResource != nullptr && pResources != nullptr)
            pResources->UnLoad(resource.pResource);
}

int CQelPLPlant::SetProperty(const CQelPLProperty* pProperty)
{
    // A property of another type leaves m_pProperty null and the clip distance as it was. The
    // object is borrowed: the destructor does not delete it, so it has to outlive its use here.
    m_pProperty = dynamic_cast<const CQelPLPlantProperty*>(pProperty);
    if (m_pProperty != nullptr)
        m_fClipDistance = m_pProperty->m_fClipDistance;
    return 1;
}

void CQelPLPlant::OnLoad(CQelWorldSector* pSector)
{
    if (pSector == nullptr)
        return;
    // While the game loads the player looks at the loading screen (and the sectors mostly come from the loading
    // thread): the plants grow with their sector. In play they wait for the frames.
    const bool bLoading = CQelLoadingController::GetInstance().GetMutex() != nullptr;
    for (const auto& pSet : pSector->m_vecPlantSet) {
        // One reference per set, even if the set has no tiles; OnUnload gives back exactly one per
        // set.
        LoadResourceSet(pSet->iPlantSetIdx);
        for (const auto& pObj : pSet->vecPlantObj) {
            const SPendingTile tile{pSector, pSet.get(), pObj->iTileIdx};
            if (bLoading)
                GrowTile(tile);
            else
                m_Pending.push_back(tile);
        }
    }
}

int CQelPLPlant::GrowTile(const SPendingTile& tile)
{
    OnGenerator(tile.pSector, tile.pSet, tile.iTile);
    const sPLANT_PROP* pProp = m_pProperty != nullptr ? m_pProperty->FindSet(tile.pSet->iPlantSetIdx) : nullptr;
    sSECTOR_PLANT_SET_ATTR::sSECTOR_PLANT_OBJ_ATTR* pObj = nullptr;
    for (const auto& p : tile.pSet->vecPlantObj)
        if (p->iTileIdx == tile.iTile)
            pObj = p.get();
    if (pProp == nullptr || pObj == nullptr)
        return 0;
    // A plant whose terrain query failed cost its query all the same.
    int cost = std::min(pProp->iNumMin, pProp->iNumMax);
    int placed = 0;
    for (const std::vector<RwMatrix>& list : pObj->vecPlantInstance)
        placed += static_cast<int>(list.size());
    // With limits 10 and 20, a draw of 15 that places 4 plants costs 10, and one that places all
    // 15 costs 15.
    cost = std::max(cost, placed);
    const RwCamera* pCamera = CQelPLGlobal::m_RwCamera;
    const RwFrame* pFrame = pCamera != nullptr ? RwCameraGetFrame(pCamera) : nullptr;
    if (pFrame == nullptr)
        return cost;
    const RwV3d eye = RwFrameGetLTM(const_cast<RwFrame*>(pFrame))->pos;
    // Tiles near enough to be drawn soon are baked now rather than during rendering. With a clip
    // distance of 300 and tiles of 64, that means centres within 364 on the ground plane; farther
    // ones are baked by RenderSector when first drawn.
    const float reach = m_fClipDistance + static_cast<float>(g_sQelWorldParam.WorldSectorTileSize);
    const RwV3d c = TileCentre(tile.pSector, tile.iTile, true);
    if ((c.x - eye.x) * (c.x - eye.x) + (c.z - eye.z) * (c.z - eye.z) <= reach * reach)
        for (std::size_t j = 0; j < pObj->vecPlantInstance.size() && j < pProp->vecResourceName.size(); ++j)
            if (!pObj->vecPlantInstance[j].empty())
                if (RpClump* pClump = ModelOf(pProp->vecResourceName[j]))
                    BatchOf(pClump, pObj->vecPlantInstance[j]);
    return cost;
}

void CQelPLPlant::GrowPending(int iPlants)
{
    // A tile is never split: the first always grows, a later one only when its most plants still fit.
    for (bool bFirst = true; !m_Pending.empty(); bFirst = false) {
        // Taken by value, because pop_front destroys the queue's entry before GrowTile uses it.
        const SPendingTile tile = m_Pending.front();
        const sPLANT_PROP* pProp = m_pProperty != nullptr ? m_pProperty->FindSet(tile.pSet->iPlantSetIdx) : nullptr;
        const int most = pProp != nullptr ? std::max(pProp->iNumMin, pProp->iNumMax) : 0;
        if (!bFirst && most > iPlants)
            return;
        m_Pending.pop_front();
        // With a budget of 30, a first tile costing 40 leaves -10, and the next tile waits for
        // another frame. Counting at least 1 makes tiles without plants use up the budget too, so
        // a long run of them cannot take a whole frame.
        iPlants -= std::max(1, GrowTile(tile));
    }
}

void CQelPLPlant::OnUnload(CQelWorldSector* pSector)
{
    if (pSector == nullptr)
        return;
    // Visible lists and queued tiles hold raw pointers into the sector, so they go first. The
    // batches follow before UnloadResourceSet, since they hold materials of the models it may
    // release.
    m_mapVisible.erase(pSector);
    std::erase_if(m_Pending, [pSector](const SPendingTile& tile) { return tile.pSector == pSector; });
    for (const auto& pSet : pSector->m_vecPlantSet) {
        for (const auto& pObj : pSet->vecPlantObj)
            DropBatches(pObj->vecPlantInstance);
        UnloadResourceSet(pSet->iPlantSetIdx);
    }
}

void CQelPLPlant::LoadResourceSet(int iIndex)
{
    const sPLANT_PROP* pSet = m_pProperty != nullptr ? m_pProperty->FindSet(iIndex) : nullptr;
    if (pSet == nullptr) {
        RWS_ASSERT(false, "Property find failed.");
        return;
    }
    CQelPLResourceManager* pResources = CQelPLResourceManager::GetInstance();
    for (const std::string& name : pSet->vecResourceName) {
        sQELPLPlantResource& resource = m_mapResource[name];
        // The count rises even when the load fails, which keeps it in step with UnloadResourceSet.
        // A failed model is not tried again until its count has dropped to 0 and the entry is
        // gone.
        if (resource.iRefCount++ == 0 && pResources != nullptr) {
            const std::string path = m_pProperty->m_strResourcePath + name;
            resource.pResource = pResources->LoadClump(path.c_str(), m_pProperty->m_strTexPath.c_str());
        }
        if (resource.pResource == nullptr)
            RWS_ASSERT(false, "Resource load failed.");
    }
}

void CQelPLPlant::UnloadResourceSet(int iIndex)
{
    const sPLANT_PROP* pSet = m_pProperty != nullptr ? m_pProperty->FindSet(iIndex) : nullptr;
    if (pSet == nullptr) {
        RWS_ASSERT(false, "Property find failed.");
        return;
    }
    for (const std::string& name : pSet->vecResourceName) {
        sQELPLPlantResource& resource = m_mapResource[name];
        // If two sets name the same model, the first unload takes its count from 2 to 1 and the
        // model stays; the second releases it.
        if (--resource.iRefCount == 0 && resource.pResource != nullptr)
            if (CQelPLResourceManager* pResources = CQelPLResourceManager::GetInstance())
                pResources->UnLoad(resource.pResource);
        if (resource.iRefCount <= 0)
            m_mapResource.erase(name);
    }
}

// Tiles run along x first, then z. With tile size 64, 16 tiles a row, sector size 1024 and the
// datum at 0, tile 18 is column 2, row 1: its centre is x = -512 + 32 + 128 = -352, z = -512 + 32
// + 64 = -416. Without bCentred the result is the tile's low corner, (-384, -448). The height is
// left at 0.
RwV3d CQelPLPlant::TileCentre(const CQelWorldSector* pSector, int iTile, bool bCentred) const
{
    const int T = g_sQelWorldParam.WorldSectorTileSize;
    // At least 1, because the row length is a divisor below.
    const int S = std::max(1, g_sQelWorldParam.WorldSectorTileNum);
    const int H = g_sQelWorldParam.WorldSectorSize / 2;
    const float fHalfTile = bCentred ? static_cast<float>(T / 2) : 0.0f;
    return RwV3d{pSector->m_DatumPoint.x - static_cast<float>(H) + fHalfTile + static_cast<float>(T * (iTile % S)),
                 0.0f,
                 pSector->m_DatumPoint.z - static_cast<float>(H) + fHalfTile + static_cast<float>(T * (iTile / S))};
}

void CQelPLPlant::OnGenerator(CQelWorldSector* pSector, sSECTOR_PLANT_SET_ATTR* pSet, int iTile)
{
    const sPLANT_PROP* pProp =
        m_pProperty != nullptr && pSet != nullptr ? m_pProperty->FindSet(pSet->iPlantSetIdx) : nullptr;
    if (pProp == nullptr || pSector == nullptr) {
        RWS_ASSERT(false, "Property find failed.");
        return;
    }
    sSECTOR_PLANT_SET_ATTR::sSECTOR_PLANT_OBJ_ATTR* pObj = nullptr;
    for (const auto& p : pSet->vecPlantObj)
        if (p->iTileIdx == iTile)
            pObj = p.get();
    if (pObj == nullptr)
        return;
    const int lo = std::min(pProp->iNumMin, pProp->iNumMax);
    // Both ends are included: limits 3 and 7 give 3 + rand() % 5, so 3 to 7. The limits may come
    // in either order.
    const int n =
        pProp->iNumMin != pProp->iNumMax ? lo + std::rand() % (std::abs(pProp->iNumMax - pProp->iNumMin) + 1) : lo;
    // Drawn once per tile, so all plants of a tile share the same height factor; x and z keep the
    // model's own size.
    const float fLo = std::min(pProp->fScaleMin, pProp->fScaleMax);
    const float fScale = pProp->fScaleMin != pProp->fScaleMax
                             ? fLo + plantRandom() * std::fabs(pProp->fScaleMax - pProp->fScaleMin)
                             : fLo;
    // Must come before the assign: it may move the lists or reuse their addresses, and a batch
    // left under an old key would then be drawn for the new plants.
    DropBatches(pObj->vecPlantInstance);
    pObj->vecPlantInstance.assign(pProp->vecResourceName.size(), {});
    if (n < 1 || pProp->vecResourceName.empty())
        return;
    CQelPLSceneManager* pScene = CQelPLSceneManagerFactory::GetInstance();
    const RwV3d base = TileCentre(pSector, iTile, false);
    const float T = static_cast<float>(g_sQelWorldParam.WorldSectorTileSize);
    const RwV3d vScale{1.0f, fScale, 1.0f};
    for (int i = 0; i < n; ++i) {
        const float fx = plantRandom();
        const float fz = plantRandom();
        RwV3d pos{base.x + fx * T, 0.0f, base.z + fz * T};
        RwMatrix terrain;
        rwMatrixSetIdentity(&terrain);
        // A plant without terrain under it is skipped and not drawn again elsewhere, so a tile may
        // end up with fewer than n plants.
        if (pScene == nullptr || !pScene->GetWorldTerrainRotate(&terrain, &pos, 1, 1000.0f))
            continue;
        RwMatrix m;
        rwMatrixSetIdentity(&m);
        if (pProp->bRotationTerrain) {
            m = terrain;
            // Just the tilt is wanted from the terrain matrix; a position left in it would be
            // added to the translation below.
            m.pos = RwV3d{0, 0, 0};
        }
        // Combined in front of the tilt, the scale stretches the plant along its own upright axis,
        // not along the world's.
        RwMatrixScale(&m, &vScale, CombinePreConcat);
        const RwV3d axis = pProp->bRotationTerrain ? terrain.up : RwV3d{0, 1, 0};
        // Less than a degree: the models' own variety does the rest.
        RwMatrixRotate(&m, &axis, plantRandom(), CombinePostConcat);
        // The move comes last, so that the turn before it goes about the plant's foot and not
        // about the world origin.
        RwMatrixTranslate(&m, &pos, CombinePostConcat);
        const std::size_t model = pProp->vecResourceName.size() > 1
                                      ? static_cast<std::size_t>(std::rand()) % pProp->vecResourceName.size()
                                      : 0;
        pObj->vecPlantInstance[model].push_back(m);
    }
}

int CQelPLPlant::Update(float fElapsed)
{
    // Ahead of the camera checks, so queued tiles grow even while there is no camera.
    GrowPending(kPlantsGrownPerFrame);
    const RwCamera* pCamera = CQelPLGlobal::m_RwCamera;
    const RwFrame* pFrame = pCamera != nullptr ? RwCameraGetFrame(pCamera) : nullptr;
    if (pFrame == nullptr)
        return 1;
    const RwMatrix& view = *RwFrameGetLTM(const_cast<RwFrame*>(pFrame));
    const RwV3d P = view.pos;
    const RwV3d A = view.at;
    const RwV3d far{P.x + A.x * m_fClipDistance, P.y + A.y * m_fClipDistance, P.z + A.z * m_fClipDistance};
    // The normal points back at the eye, making the near side positive. Looking along +z from the
    // origin with a clip distance of 300, a point at z = 200 reads 100 and one at z = 350 reads
    // -50.
    const RwV3d normal{-A.x, -A.y, -A.z};
    m_ClipPlane.PlaneFromPointNormal(&far, &normal);

    m_fRebuildTime += fElapsed;
    // The clip plane above is renewed each frame, but the visible lists are kept between rebuilds
    // because collecting them is the costly part.
    if (m_fRebuildTime < kRebuildInterval)
        return 1;
    m_fRebuildTime = 0.0f;
    // Cleared before the sector lookup, so that a camera outside the field leaves nothing to draw
    // instead of the last view's plants.
    m_mapVisible.clear();
    CQelWorldFieldControl* pFields = CQelWorldStateControl::GetInstance().GetActiveFieldManager();
    const int iCamera = pFields != nullptr ? pFields->GetSectorIdx(P) : -1;
    if (iCamera < 0 || m_pProperty == nullptr)
        return 1;
    std::vector<int> candidates;
    pFields->GetNeighborSectors(iCamera, candidates);
    candidates.push_back(iCamera);
    CQelPLSceneManager* pScene = CQelPLSceneManagerFactory::GetInstance();
    const float H = static_cast<float>(g_sQelWorldParam.WorldSectorSize / 2);
    const float T = static_cast<float>(g_sQelWorldParam.WorldSectorTileSize);
    for (const int index : candidates) {
        CQelWorldSector* pSector = index != -1 ? pFields->GetSector(index) : nullptr;
        if (pSector == nullptr || pSector->m_vecPlantSet.empty())
            continue;
        const float dx = pSector->m_DatumPoint.x - P.x;
        const float dz = pSector->m_DatumPoint.z - P.z;
        if (dx * dx + dz * dz - H * H > m_fClipDistance * m_fClipDistance)
            continue;
        for (const auto& pSet : pSector->m_vecPlantSet) {
            const sPLANT_PROP* pProp = m_pProperty->FindSet(pSet->iPlantSetIdx);
            if (pProp == nullptr) {
                RWS_ASSERT(false, "Property find failed.");
                continue;
            }
            for (const auto& pObj : pSet->vecPlantObj) {
                RwV3d c = TileCentre(pSector, pObj->iTileIdx, true);
                float fHeight = 0.0f;
                // When the terrain has no height here, the centre stays at height 0.
                if (pScene != nullptr && pScene->GetTerrainHeight(&c, fHeight))
                    c.y = fHeight;
                // One tile size serves as the radius. With tiles of 64, a centre reading -50 is
                // kept, since some of its plants may reach inside the distance, and one reading
                // -70 is dropped.
                if (m_ClipPlane.DotProduct(&c) < -T)
                    continue;
                bool bCulled = false;
                for (int p = 1; p < 6 && !bCulled; ++p) {
                    const RwPlane& plane = pCamera->frustumPlanes[p].plane;
                    // These normals point out of the frustum, the opposite of the clip plane's, so
                    // a tile is culled when it lies more than T on the positive side.
                    bCulled = plane.normal.x * c.x + plane.normal.y * c.y + plane.normal.z * c.z - plane.distance > T;
                }
                if (bCulled)
                    continue;
                // Both bounds are checked because a queued tile has no lists yet. The stored
                // pointers lead into the sector's own data and are not copies.
                for (std::size_t j = 0; j < pObj->vecPlantInstance.size() && j < pProp->vecResourceName.size(); ++j)
                    if (!pObj->vecPlantInstance[j].empty())
                        m_mapVisible[pSector][pProp->vecResourceName[j]].push_back(&pObj->vecPlantInstance[j]);
            }
        }
    }
    return 1;
}

// A model that cannot be baked is moved to each plant in turn.
void CQelPLPlant::DrawPlants(RpClump* pModel, const std::vector<RwMatrix>& plants)
{
    RwFrame* pFrame = RpClumpGetFrame(pModel);
    for (const RwMatrix& m : plants) {
        // Replacing the matrix keeps one plant's placement from adding to the last. The model's
        // frame is left at the final plant.
        RwFrameTransform(pFrame, &m, CombineReplace);
        RpClumpRender(pModel);
    }
}

void CQelPLPlant::DropBatches(const std::vector<std::vector<RwMatrix>>& lists)
{
    // Erasing a list that was never baked does nothing, so callers need not check.
    for (const std::vector<RwMatrix>& list : lists)
        m_mapBatch.erase(&list);
}

// Looks up without building; null means the list has no batch at present.
const CQelPLPlantBatch* CQelPLPlant::GetBatch(const std::vector<RwMatrix>* pPlants) const
{
    const auto it = m_mapBatch.find(pPlants);
    return it != m_mapBatch.end() ? it->second.get() : nullptr;
}

const std::map<std::string, std::list<const std::vector<RwMatrix>*>>*
CQelPLPlant::GetVisible(CQelWorldSector* pSector) const
{
    const auto it = m_mapVisible.find(pSector);
    return it != m_mapVisible.end() ? &it->second : nullptr;
}

RpClump* CQelPLPlant::ModelOf(const std::string& name) const
{
    const auto resource = m_mapResource.find(name);
    auto* pClump = resource != m_mapResource.end() && resource->second.pResource != nullptr
                       ? static_cast<RpClump*>(resource->second.pResource->GetData())
                       : nullptr;
    // A clump without a frame is refused, since DrawPlants places the model through it.
    return pClump != nullptr && RpClumpGetFrame(pClump) != nullptr ? pClump : nullptr;
}

const CQelPLPlantBatch* CQelPLPlant::BatchOf(RpClump* pModel, const std::vector<RwMatrix>& plants)
{
    // The address alone is enough as a key because each list belongs to one model. A failed build
    // leaves a null entry, so the next call tries again and the caller falls back on DrawPlants.
    std::unique_ptr<CQelPLPlantBatch>& batch = m_mapBatch[&plants];
    if (!batch) {
        batch = std::make_unique<CQelPLPlantBatch>();
        if (!batch->Build(pModel, plants))
            batch.reset();
    }
    return batch.get();
}

int CQelPLPlant::RenderSector(CQelWorldSector* pSector)
{
    const auto it = m_mapVisible.find(pSector);
    // Leaves before a render state is touched, so sectors without visible plants cost just the
    // lookup.
    if (it == m_mapVisible.end())
        return 1;
    plantState(rwRENDERSTATEALPHATESTFUNCTIONREF, 144);
    plantState(rwRENDERSTATEALPHATESTFUNCTION, kAlphaGreaterEqual);
    plantState(rwRENDERSTATECULLMODE, rwCULLMODECULLNONE);
    // Kept tiles can reach past the clip distance, so the plane cuts their plants off exactly
    // there. The value 1 set below is a bit mask that switches on plane 0.
    const float plane[4] = {m_ClipPlane.normal.x, m_ClipPlane.normal.y, m_ClipPlane.normal.z, m_ClipPlane.d};
    RwD3D9SetClipPlane(0, plane);
    RwD3D9SetRenderState(kClipPlaneEnable, 1);
    for (const auto& [name, lists] : it->second) {
        RpClump* pClump = ModelOf(name);
        if (pClump == nullptr)
            continue;
        for (const std::vector<RwMatrix>* pList : lists) {
            if (const CQelPLPlantBatch* pBatch = BatchOf(pClump, *pList))
                pBatch->Render();
            else
                DrawPlants(pClump, *pList);
        }
    }
    // The states return to fixed values, not to those found on entry. Left enabled, the clip plane
    // would also cut whatever is drawn next.
    RwD3D9SetRenderState(kClipPlaneEnable, 0);
    plantState(rwRENDERSTATECULLMODE, rwCULLMODECULLBACK);
    plantState(rwRENDERSTATEALPHATESTFUNCTIONREF, 0);
    plantState(rwRENDERSTATEALPHATESTFUNCTION, kAlphaGreater);
    return 1;
}
