// The world sectors' render passes: the terrain, plants and water of each
// sector in view, then its atomics, culled by the camera, the mini-indoor the
// avatar stands in and the indoor world's PVS and occluders; translucent
// atomics and water go to the sorter.
#include "presentation/world/QelWorldSectorRender.h"

#include "engine/RpAtomic.h"
#include "engine/RpPVS.h"
#include "engine/RpQelAtomic.h"
#include "engine/RpWorldObject.h"
#include "engine/RpWorldSector.h"
#include "engine/RwCamera.h"
#include "engine/RwEngine.h"
#include "engine/RwFrame.h"
#include "port/device/BgfxDeviceLights.h"
#include "presentation/core/QelPLAtomicRenderState.h"
#include "presentation/core/QelPLEntity.h"
#include "presentation/core/QelPLGlobal.h"
#include "presentation/core/QelPLSceneManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "presentation/world/QelPLAtomicSorterContainter.h"
#include "presentation/world/QelWorldEntityControl.h"
#include "presentation/world/QelPLWorldState.h"
#include "presentation/world/QelWorldFieldManager4RWWorld.h"
#include "presentation/world/QelWorldSector.h"
#include "presentation/world/environment/QelPLPlant.h"
#include "presentation/world/object/QelPLObject.h"
#include "presentation/world/terrain/RpQelWorld.h"

namespace {

// Draws the world in two sector passes, the ground first and the atomics second, branching on the
// active world type: 2 takes the terrain, plant and water path, 1 the indoor path with its PVS and
// occluders. The atomic pass walks a sector's atomics through rsAtomicInSector, which culls them
// and passes the survivors to QelAtomicRender, where they are drawn or queued in the sorter. The
// passes share the engine's frame counter, stamped on atomics so that one lying in several sectors
// is handled once. Callbacks return their argument even when they skip it, because RenderWare
// iterators stop on null.
int rsActiveWorldType()
{
    CQelPLSceneManager* pScene = CQelPLSceneManagerFactory::GetInstance();
    return pScene != nullptr ? pScene->GetActiveWorldType() : 0;
}

// Null unless the scene's world is a CQelWorldEntityControl whose field manager is the RW-world
// kind, so callers must check it.
CQelWorldFieldManager4RWWorld* rsIndoorFields()
{
    CQelPLSceneManager* pScene = CQelPLSceneManagerFactory::GetInstance();
    auto* pWorld = pScene != nullptr ? dynamic_cast<CQelWorldEntityControl*>(pScene->GetWorld()) : nullptr;
    return pWorld != nullptr ? dynamic_cast<CQelWorldFieldManager4RWWorld*>(pWorld->GetFieldManager()) : nullptr;
}

const RwCamera* rsCurrentCamera()
{
    return RwEngineInstance != nullptr ? static_cast<const RwCamera*>(RwEngineInstance->currentCamera) : nullptr;
}

bool rsSphereInView(RpAtomic* pAtomic)
{
    const RwCamera* pCamera = rsCurrentCamera();
    const RwSphere* pSphere = RpAtomicGetWorldBoundingSphere(pAtomic);
    // Without a camera or a sphere the atomic counts as in view; otherwise only a sphere wholly
    // outside the frustum is rejected, and one cutting its edge stays.
    return pCamera == nullptr || pSphere == nullptr || RwCameraFrustumTestSphere(pCamera, pSphere) != rwSPHEREOUTSIDE;
}

struct rsAtomicPass {
    RwV3d vCamPos;
    RpWorldSector* pSector;
};

// Indoor sectors show only their own objects; the avatar's mini-indoor shell decides between inside and outside.
bool rsObjectHidden(const CQelPLObject& object, const RpWorldSector* pSector)
{
    // The answer depends on the sector being walked: an object refused here may still be drawn
    // from another sector that is in its list.
    if (rsActiveWorldType() == 1 && CQelPLGlobal::m_UseTerrainPVSMode && !object.IsRpWorldSectorList(pSector))
        return true;
    const CQelPLObject* pInside = CQelPLWorldState::GetActiveMiniIndoor();
    const unsigned int uiInside = pInside != nullptr ? pInside->GetObjectTypeID() : QEL_OBJECT_TYPE_NONE;
    // Inside a closed shell, objects of type NONE are hidden; inside an open one nothing is;
    // anywhere else the closed shells' own objects are hidden.
    if (uiInside == QEL_OBJECT_TYPE_MINI_INDOOR_CLOSE)
        return object.GetObjectTypeID() == QEL_OBJECT_TYPE_NONE;
    if (uiInside == QEL_OBJECT_TYPE_MINI_INDOOR_OPEN)
        return false;
    return object.GetObjectTypeID() == QEL_OBJECT_TYPE_MINI_INDOOR_CLOSE;
}

RpAtomic* rsAtomicInSector(RpAtomic* pAtomic, void* pData)
{
    const auto* pass = static_cast<rsAtomicPass*>(pData);
    const uint16_t frame = RwEngineInstance->renderFrameCount;
    // An atomic linked to several sectors comes by once for each; the frame stamp stops a second
    // draw or a second push to the sorter.
    if ((pAtomic->object.object.objectFlags & AtomicRender) == 0 || pAtomic->renderFrame == frame)
        return pAtomic;
    auto* pOwner = static_cast<CQelPLEntity*>(RpQelAtomicGetData(pAtomic));
    if (pOwner == nullptr) {
        if (!rsSphereInView(pAtomic)) {
            // The sphere test does not depend on the sector, so a failed atomic without an owner
            // is stamped and not tested again this frame. The rejections of owned atomics below
            // leave the stamp alone, as a later sector may still show them.
            pAtomic->renderFrame = frame;
            return pAtomic;
        }
    } else {
        const EQelPLEntityType type = pOwner->GetClassType();
        // These three types decide by their own CullingTest against the scene camera; other owners
        // need to be visible and to pass the sphere test against the engine's current camera.
        if (type == PLENTITY_OBJECT || type == PLENTITY_CHARACTER || type == PLENTITY_ITEM) {
            if (pOwner->CullingTest(CQelPLGlobal::m_RwCamera, CQelPLGlobal::m_uiRenderFrame))
                return pAtomic;
        } else if (!pOwner->IsVisible(0xFFFFFFFFu) || !rsSphereInView(pAtomic)) {
            return pAtomic;
        }
        if (!CQelPLGlobal::m_bCollObjVisible && (RpQelAtomicGetFlag(pAtomic) & 0x2000) != 0)
            return pAtomic;
        // The type must be checked first, since it is what makes the cast to CQelPLObject valid.
        if (type == PLENTITY_OBJECT && rsObjectHidden(*static_cast<CQelPLObject*>(pOwner), pass->pSector))
            return pAtomic;
    }
    QelAtomicRender(pAtomic, &pass->vCamPos);
    _rwD3D9LightsEnable(1, 1);
    pAtomic->renderFrame = frame;
    return pAtomic;
}

} // namespace

void QelAtomicRender(RpAtomic* pAtomic, const RwV3d* pCamPos)
{
    if (pAtomic == nullptr)
        return;
    const uint32_t flags = RpQelAtomicGetFlag(pAtomic);
    // Either bit defers the atomic. With no sorter instance it is not drawn at all, and the
    // alpha-test and two-side states below are never begun for it.
    if (flags & (0x40 | 0x10000)) {
        if (CQelPLAtomicSorterContainter* pSorter = CQelPLAtomicSorterContainter::GetInstance())
            pSorter->Push(PLSORT_ATOMIC, pAtomic, pCamPos);
        return;
    }
    if (flags & 0x20)
        BeginQelAotmicAlphaTestState();
    if (flags & 0x10)
        BeginQelAtomicTwoSideState();
    if (pAtomic->renderCallBack != nullptr)
        pAtomic->renderCallBack(pAtomic);
    // States are ended in the reverse order of their beginning, under the same flags, so that
    // neither leaks into the next atomic.
    if (flags & 0x10)
        EndQelAtomicTwoSideState();
    if (flags & 0x20)
        EndQelAtomicAlphaTestState();
}

RpWorldSector* QelWorldSectorRenderCallback(RpWorldSector* pSector, void*)
{
    if (!CQelPLGlobal::m_bWorldTerrainVisible || pSector == nullptr)
        return pSector;
    const int worldType = rsActiveWorldType();
    if (worldType == 2) {
        RpQelWorldSectorRender(pSector);
        QelWorldSectorPlantRender(pSector);
        sQelWorldLocals* pLocals = RpQelWorldSectorGetLocals(pSector);
        CQelWorldSector* pQel = pLocals != nullptr ? pLocals->pQelSector : nullptr;
        // Water is queued, not drawn here, and only if its atomic's sphere is in view; its sort
        // position comes from the scene camera, or the origin if there is none.
        if (pQel != nullptr && pQel->m_pWater != nullptr && pQel->m_pWater->pAtomic != nullptr &&
            rsSphereInView(pQel->m_pWater->pAtomic)) {
            if (CQelPLAtomicSorterContainter* pSorter = CQelPLAtomicSorterContainter::GetInstance()) {
                const RwV3d camPos = CQelPLGlobal::m_RwCamera != nullptr
                                         ? RwFrameGetLTM(RwCameraGetFrame(CQelPLGlobal::m_RwCamera))->pos
                                         : RwV3d{0, 0, 0};
                pSorter->Push(PLSORT_WATER, pQel, &camPos);
            }
        }
    } else if (worldType == 1) {
        RpWorldSectorRender(pSector);
        // The field manager is told of each indoor sector sent to render in this pass.
        if (CQelWorldFieldManager4RWWorld* pFields = rsIndoorFields())
            pFields->AddRenderSector(pSector);
    }
    return pSector;
}

RpWorldSector* QelWorldSectorPlantRender(RpWorldSector* pSector)
{
    sQelWorldLocals* pLocals = RpQelWorldSectorGetLocals(pSector);
    CQelWorldSector* pQel = pLocals != nullptr ? pLocals->pQelSector : nullptr;
    CQelPLSceneManager* pScene = CQelPLSceneManagerFactory::GetInstance();
    auto* pPlant = pScene != nullptr ? dynamic_cast<CQelPLPlant*>(pScene->GetPlant()) : nullptr;
    // A sector without plant sets, or one marked culled, costs no call to the plant renderer.
    if (pQel != nullptr && pQel->m_bCulled == 0 && pPlant != nullptr && pPlant->IsVisible(0xFFFFFFFFu) &&
        !pQel->m_vecPlantSet.empty())
        pPlant->RenderSector(pQel);
    return pSector;
}

RpWorldSector* QelWorldSectorRenderCallBack_PVS(RpWorldSector* pSector)
{
    // With PVS mode on, nothing is visible until the camera's sector is known. The occluder query
    // below runs only for sectors that pass this test.
    const bool visible = !CQelPLGlobal::m_UseTerrainPVSMode ||
                         (CQelPLGlobal::m_RpWorldSector != nullptr && RpPVSWorldSectorVisible(pSector));
    CQelWorldFieldManager4RWWorld* pFields = rsIndoorFields();
    if (visible && (pFields == nullptr || !pFields->RpSectorOccluderQuery(pSector)))
        _rpSectorDefaultRenderCallBack(pSector);
    return pSector;
}

RpWorldSector* QelWorldSectorAtomicCallback(RpWorldSector* pSector, void*)
{
    // rsAtomicInSector reads the engine instance unchecked, so a missing engine must be caught
    // here.
    if (pSector == nullptr || RwEngineInstance == nullptr)
        return pSector;
    if (rsActiveWorldType() == 1 && CQelPLGlobal::m_UseTerrainPVSMode && !RpPVSWorldSectorVisible(pSector))
        return pSector;
    // Shared by all atomics of the sector; the camera position stays at the origin when the engine
    // has no current camera.
    rsAtomicPass pass{RwV3d{0, 0, 0}, pSector};
    if (const RwCamera* pCamera = rsCurrentCamera())
        if (RwFrame* pFrame = RwCameraGetFrame(pCamera))
            pass.vCamPos = RwFrameGetLTM(pFrame)->pos;
    RpWorldSectorForAllAtomics(pSector, rsAtomicInSector, &pass);
    return pSector;
}
