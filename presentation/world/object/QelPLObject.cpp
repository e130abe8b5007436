// CQelPLObject: the scheduled load, the transform and the bounds. Calls that
// need the clump before it exists only store their values; the creation
// applies them when the clump arrives.
#include "presentation/world/object/QelPLObject.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "core/RwsDebugStream.h"
#include "engine/RpAtomic.h"
#include "engine/RpClump.h"
#include "engine/RpCollisionQuery.h"
#include "engine/RpGeometry.h"
#include "engine/RpQelAtomic.h"
#include "engine/RpToon.h"
#include "engine/RpWorld.h"
#include "engine/RpWorldObject.h"
#include "engine/RpWorldSector.h"
#include "engine/RwFrame.h"
#include "engine/RwMatrixOps.h"
#include "engine/RpHAnim.h"
#include "engine/RtAnim.h"
#include "engine/RwVectorOps.h"
#include "presentation/world/QelWorldStateControl.h"
#include "presentation/world/terrain/QelWorldShadow.h"
#include "presentation/character/QelPLLinkEffect.h"
#include "presentation/character/QelPLMaterialExtWrapper.h"
#include "presentation/core/QelAnimLayer.h"
#include "presentation/core/QelInstanceAnimTable.h"
#include "presentation/core/QelPLEntityAlphaWeightBlend.h"
#include "presentation/core/QelPLEntityBlendController.h"
#include "presentation/core/QelPLEventGenerator.h"
#include "presentation/core/QelPLGlobal.h"
#include "presentation/core/QelPLResource.h"
#include "presentation/core/QelPLResourceManager.h"
#include "presentation/core/QelPLSceneManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "presentation/core/QelPLUVAnim.h"
#include "presentation/world/object/QelPLObjectProperty.h"
#include "presentation/world/object/QelPLObjectType.h"
#include "presentation/world/object/QelPLObjectType_MiniIndoor_Close.h"
#include "presentation/world/object/QelPLObjectType_MiniIndoor_Object.h"
#include "presentation/world/object/QelPLObjectType_MiniIndoor_Open.h"
#include "sound/QelSoundManager.h"

namespace {

// Loads, places, bounds and tears down one placed model. SetProperty must come before Create,
// which requests the clump from the resource manager; CallSchedulingResource receives it, adds it
// to the world and runs CreateThreadSafe, which hooks the atomics, starts animation and sound and
// sets m_bLoadComplete and m_bCreated. Update skips most of its work until both are set. Position,
// rotation and scale are the source of the matrix, the trigger box and the sphere, which
// SetPosition, SetRotate and SetScale refresh once a clump exists. Destroy undoes these steps and
// clears both flags.
constexpr std::uint32_t kAtomicShadowMapFlag = 0x8000;
constexpr unsigned int kEntityPathCollision = 0x4000;
constexpr unsigned int kEntityShadow = 0x10000;
constexpr float kOccluderInterval = 0.5f;

// Scale, then Y, then the turned X, then the turned Z, then the position: the frame and the trigger box agree.
RwMatrix objectTransform(const RwV3d& vPos, const RwV3d& vRot, const RwV3d& vScale)
{
    RwMatrix m = CQelPLGlobal::m_matIden;
    const RwV3d xAxis{1.0f, 0.0f, 0.0f}, yAxis{0.0f, 1.0f, 0.0f}, zAxis{0.0f, 0.0f, 1.0f};
    // This call replaces the matrix and the later ones append to it, so their order matters:
    // without rotation, scale 2 and position (10, 0, 0) take the point (1, 0, 0) to (12, 0, 0),
    // while moving first would give (22, 0, 0).
    RwMatrixScale(&m, &vScale, CombineReplace);
    RwMatrixRotate(&m, &zAxis, vRot.z, CombinePostConcat);
    RwMatrixRotate(&m, &xAxis, vRot.x, CombinePostConcat);
    RwMatrixRotate(&m, &yAxis, vRot.y, CombinePostConcat);
    RwMatrixTranslate(&m, &vPos, CombinePostConcat);
    return m;
}

// Returning the atomic keeps RpClumpForAllAtomics going; a null return would end the walk early.
RpAtomic* objectCollectAtomic(RpAtomic* pAtomic, void* pData)
{
    static_cast<std::vector<RpAtomic*>*>(pData)->push_back(pAtomic);
    return pAtomic;
}

// The box of every vertex of the clump's geometries in model space.
RwBBox GetAABB(const std::vector<RpAtomic*>& atomics)
{
    // sup collects the maxima and inf the minima. Without a single vertex the box stays zero,
    // which GetTriggerAABBInfo reads as not computed yet.
    RwBBox box{{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}};
    bool bFirst = true;
    for (RpAtomic* pAtomic : atomics) {
        const RpGeometry* pGeometry = RpAtomicGetGeometry(pAtomic);
        if (pGeometry == nullptr || pGeometry->numMorphTargets < 1)
            continue;
        // Only morph target 0 is measured, so further targets do not widen the box.
        const RpMorphTarget* pTarget = RpGeometryGetMorphTarget(pGeometry, 0);
        for (int i = 0; pTarget->verts != nullptr && i < pGeometry->numVertices; ++i) {
            const RwV3d& v = pTarget->verts[i];
            // The first vertex seeds both corners; growing from the zero box would pull the model
            // origin into it.
            if (bFirst) {
                box.sup = box.inf = v;
                bFirst = false;
                continue;
            }
            box.sup = RwV3d{std::max(box.sup.x, v.x), std::max(box.sup.y, v.y), std::max(box.sup.z, v.z)};
            box.inf = RwV3d{std::min(box.inf.x, v.x), std::min(box.inf.y, v.y), std::min(box.inf.z, v.z)};
        }
    }
    return box;
}

float objectLength(const RwV3d& v)
{
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

void objectMoveSounds(const std::vector<unsigned int>& handles, const RwV3d& vPos)
{
    if (CQelSoundManager* pSound = CQelSoundManager::GetInstance())
        for (unsigned int uiHandle : handles)
            pSound->SetSoundPosition(uiHandle, vPos.x, vPos.y, vPos.z);
}

CQelPLSceneManager* objectScene()
{
    return CQelPLSceneManagerFactory::GetInstance();
}

// Carries the box under test and the result list through the void pointer of the sector callback.
struct SObjectSectorSearch {
    CQelPLObject* pObject;
    CQelOBB* pObb;
    std::vector<const RpWorldSector*>* pSectors;
};

// Expresses the sector's axis-aligned box as a CQelOBB so that the box-against-box test can refine
// the sphere query of CollectIndoorSectors. The sector is returned after a miss too, because a
// null return would stop the iteration.
RpWorldSector* QelRpWorldSectorIntersectionOBB(RpIntersection*, RpWorldSector* pSector, void* pData)
{
    auto& search = *static_cast<SObjectSectorSearch*>(pData);
    const RwBBox& box = pSector->boundingBox;
    CQelOBB sector;
    sector.center =
        RwV3d{(box.sup.x + box.inf.x) * 0.5f, (box.sup.y + box.inf.y) * 0.5f, (box.sup.z + box.inf.z) * 0.5f};
    sector.axis[0] = RwV3d{1.0f, 0.0f, 0.0f};
    sector.axis[1] = RwV3d{0.0f, 1.0f, 0.0f};
    sector.axis[2] = RwV3d{0.0f, 0.0f, 1.0f};
    // Extents are half sizes: inf.x 10 and sup.x 30 give centre 20 and extent 10.
    sector.extent[0] = (box.sup.x - box.inf.x) * 0.5f;
    sector.extent[1] = (box.sup.y - box.inf.y) * 0.5f;
    sector.extent[2] = (box.sup.z - box.inf.z) * 0.5f;
    if (CQelOBB::IntersectionOBBvsOBB(search.pObb, &sector))
        search.pSectors->push_back(pSector);
    return pSector;
}

} // namespace

CQelPLObject::CQelPLObject()
{
    m_uiClassType = PLENTITY_OBJECT;
    m_uiLayer = 4;
    // Objects start out as not updated; SetProperty and CreateThreadSafe clear that flag when
    // there is something to animate.
    m_uiFlags = QEL_PLEFLAG_NOT_UPDATE | QEL_PLEFLAG_ATTACH | QEL_PLEFLAG_COLLISION | QEL_PLEFLAG_FADE;
    m_matWorld = CQelPLGlobal::m_matIden;
}

CQelPLObject::~CQelPLObject()
{
    // Destroy leaves all four of these null, so an object that was already destroyed is not taken
    // down twice.
    if (m_pResourceClump != nullptr || m_pObjectType || m_pUVAnim || m_pLinkEffect)
        Destroy();
}

const CQelPLProperty* CQelPLObject::GetProperty() const
{
    return m_pProperty;
}

RpClump* CQelPLObject::GetClump() const
{
    return m_pResourceClump != nullptr ? static_cast<RpClump*>(m_pResourceClump->GetData()) : nullptr;
}

int CQelPLObject::SetProperty(const CQelPLProperty* pProperty)
{
    // A property of another type becomes null here, and Create then requests no model.
    m_pProperty = dynamic_cast<const CQelPLObjectProperty*>(pProperty);
    if (m_pProperty == nullptr)
        return 1;
    // Each of these four needs work per frame, so one of them is enough to take the object out of
    // the not-updated state.
    if (!m_pProperty->m_strAnimFileName.empty() || !m_pProperty->m_strUVAnimFileName.empty() ||
        !m_pProperty->m_vecLinkEffect.empty() || !m_pProperty->m_TypeAnimTable.GetTypeAnimMap().empty()) {
        m_bUpdate = true;
        m_uiFlags &= ~QEL_PLEFLAG_NOT_UPDATE;
    }
    // Before the clump arrives this can rest only on a box the property already holds;
    // CreateThreadSafe computes it again.
    m_bbox = GetTriggerAABBInfo();
    m_pInstanceAnimTable = std::make_unique<CQelInstanceAnimTable>();
    m_pInstanceAnimTable->Create(&m_pProperty->m_TypeAnimTable);
    return 1;
}

int CQelPLObject::Create(const _SPLEntityCreateParam* pParam)
{
    if (pParam == nullptr) {
        RWS_WARNING(false, "null create param");
    } else {
        if (pParam->pPos != nullptr)
            m_vPos = *pParam->pPos;
        // An unchecked cast: the caller has to pass an _SPLObjectCreateParam, as CQelPLDojo does.
        m_bNotFade = static_cast<const _SPLObjectCreateParam*>(pParam)->bNotFade != 0;
    }
    // An object without a mesh is accepted as well: no load is requested and the result is still
    // 1.
    if (m_pProperty == nullptr || m_pProperty->m_strMeshFileName.empty())
        return 1;
    // Departure [object-kind-keeps-folders]: the model comes from the folders its kind was read with, where the
    // design joins the class's folders, which follow the last object script read, so objects of an earlier
    // script with other folders would look for their models in the wrong place.
    const std::string path = m_pProperty->m_strOwnMeshPath + m_pProperty->m_strMeshFileName;
    CQelPLResourceManager::GetInstance()->LoadSchedulingClump(path.c_str(), m_pProperty->m_strOwnTexPath.c_str(), this);
    return 1;
}

void CQelPLObject::CallPreSchedulingResource()
{
    if (m_pProperty == nullptr || m_pProperty->m_strUVAnimFileName.empty() || m_pUVAnim)
        return;
    // Made ahead of the clump and bound to it in CreateThreadSafe. A failed Create drops it again,
    // so later tests of m_pUVAnim see no animation.
    m_pUVAnim = std::make_unique<CQelPLUVAnim>();
    if (!m_pUVAnim->Create(m_pProperty->m_strUVAnimFileName.c_str()))
        m_pUVAnim.reset();
}

void CQelPLObject::CallSchedulingResource(CQelPLResource* pResource)
{
    // Stored before the steps below, because GetClump reads the clump through this member.
    m_pResourceClump = pResource;
    if (pResource == nullptr)
        return;
    AddWorld();
    CreateThreadSafe();
    SetTransform();
    SetAlpha(m_sColor.alpha);
    CQelPLEventGenerator::CreateEventThreadLoading(m_uiOwnerSerialID);
}

void CQelPLObject::CallSchedulingResourceOnly()
{
    // AW_RWWORLD objects are left out here; CreateThreadSafe has ApplyLightmaps for them.
    if (m_eWorldType != AW_RWWORLD)
        ApplyPendingShadows();
}

int CQelPLObject::CreateThreadSafe()
{
    RpClump* pClump = GetClump();
    // Emptied first so that a second run does not list the same atomics twice.
    m_vecAtomic.clear();
    if (pClump != nullptr) {
        RpClumpForAllAtomics(pClump, &objectCollectAtomic, &m_vecAtomic);
        Helper_GetBoneList(pClump, m_mapFrame);
    }
    if (m_pProperty != nullptr && !m_pProperty->m_strAnimFileName.empty())
        SetAnimation(m_pProperty->m_strAnimFileName.c_str());
    m_bLoadComplete = true;
    if (m_sPendingAnim.bPending) {
        m_sPendingAnim.bPending = false;
        // The key was taken when asked; it must be free again to start.
        m_uiCurAnimKey = kNoAnimKey;
        SetTriggerAnimation(m_sPendingAnim.uiKey, m_sPendingAnim.fStartTime, m_sPendingAnim.bLoop);
    }
    if (m_pUVAnim) {
        m_pUVAnim->SetClump(pClump);
        m_pUVAnim->m_fAnimSpeed = m_pProperty != nullptr ? m_pProperty->m_fUVAnimSpeed : 1.0f;
        m_bAnimating = true;
        m_bUpdate = true;
        m_uiFlags &= ~QEL_PLEFLAG_NOT_UPDATE;
    }
    // Repeated now that the collected atomics can supply a model box the property did not have.
    m_bbox = GetTriggerAABBInfo();
    if (m_pProperty != nullptr && m_pProperty->m_bEnablePathCollision)
        m_uiFlags |= kEntityPathCollision;
    if (m_pProperty != nullptr && m_pProperty->m_bEnableShadow)
        m_uiFlags |= kEntityShadow;
    if (pClump != nullptr) {
        SetUpToon(pClump);
        for (RpAtomic* pAtomic : m_vecAtomic) {
            // The current callback is saved before it is replaced on the next line, so that
            // Destroy can put it back. In the other order the object's own callback would be
            // saved.
            RpQelAtomicSetRenderCallBack(pAtomic, pAtomic->renderCallBack);
            pAtomic->renderCallBack = &CQelPLObject::RenderCallBack;
            RpQelAtomicSetData(pAtomic, this);
            // A pipeline the atomic already has is kept.
            if (pAtomic->pipeline == nullptr && RpAtomicGetGeometry(pAtomic) != nullptr)
                QelMatExtSetPipeline(pAtomic);
        }
        if (RwFrame* pFrame = RpClumpGetFrame(pClump)) {
            *RwFrameGetMatrix(pFrame) = CQelPLGlobal::m_matIden;
            RwFrameUpdateObjects(pFrame);
        }
        RpQelClumpSetData(pClump, this);
        // Has to precede CalcBoundingSphere, which reads the atomics' world spheres and so needs
        // the frame in its final place.
        SetTransform();
        m_bbox = GetTriggerAABBInfo();
        CalcBoundingSphere();
    }
    if (CQelPLResourceManager::GetInstance()->m_bLoadScheduling) {
        if (m_eWorldType == AW_RWWORLD)
            ApplyLightmaps();
        AttachLightObject();
    }
    m_pFadeBlend = GetAlphaBlendController()->AddAlpha(1.0f, 0.0f, 1);
    m_pLinkEffect = std::make_unique<CQelPLLinkEffect>();
    if (m_pProperty != nullptr && !m_pProperty->m_vecLinkEffect.empty()) {
        for (SEventLinkEffect* pRecord : m_pProperty->m_vecLinkEffect)
            m_pLinkEffect->AttachLinkEffect(this, pRecord);
        Update(0.0f);
    }
    StartObjectSound();
    // An object starts hidden at weight 0 only if it may fade and the scene filters by distance;
    // otherwise it is visible at once.
    if (!m_bNotFade && objectScene() != nullptr && objectScene()->GetDistanceFilterEnable()) {
        m_iFadeState = FADE_HIDDEN;
        SetFadeWeight(0.0f);
    } else {
        m_iFadeState = FADE_VISIBLE;
    }
    CreateOccluderProxy();
    // Runs after the transform and the sphere are set, since the sector search uses both.
    if (m_eWorldType == AW_RWWORLD)
        CollectIndoorSectors();
    // Set last, so that Update does not animate or fade a half-built object.
    m_bCreated = true;
    return 1;
}

void CQelPLObject::Destroy()
{
    // Resets the space while this object is still whole, so that the world state does not go on
    // with a destroyed mini indoor.
    if (CQelWorldStateControl::GetInstance().GetActiveMiniIndoor() == this)
        CQelWorldStateControl::GetInstance().InitSpace();
    if (m_pObjectType) {
        // The type was given this object in its Create, so it goes before the parts it may reach.
        m_pObjectType->Destroy();
        m_pObjectType.reset();
    }
    for (CQelPLEntity* pLight : m_vecLightObject) {
        // Each light leaves the attach list before it is deleted, so that no deleted entity stays
        // attached.
        Detach(static_cast<CQelPLAttach*>(pLight));
        if (CQelPLSceneManager* pScene = objectScene())
            pScene->DeleteEntity(pLight);
    }
    m_vecLightObject.clear();
    m_vecPendingLight.clear();
    DestroyAtomicShadows();
    m_vecPendingShadow.clear();
    DestroyEmblemMap();
    StopEffectsAndSounds(true);
    m_pLinkEffect.reset();
    m_pUVAnim.reset();
    m_pAnimLayer.reset();
    if (m_pBaseAnimResource != nullptr) {
        CQelPLResourceManager::GetInstance()->UnLoad(m_pBaseAnimResource);
        m_pBaseAnimResource = nullptr;
    }
    m_pHierarchy = nullptr;
    m_bAnimating = false;
    if (m_ToonData.pToonPaint != nullptr)
        RpToonPaintDestroy(m_ToonData.pToonPaint);
    if (m_ToonData.pToonInk != nullptr)
        RpToonInkDestroy(m_ToonData.pToonInk);
    m_ToonData = SToonData{};
    if (m_pToonTexture != nullptr)
        CQelPLResourceManager::GetInstance()->UnLoadTexture(m_pToonTexture);
    m_pToonTexture = nullptr;
    if (RpClump* pClump = GetClump()) {
        for (RpAtomic* pAtomic : m_vecAtomic) {
            // Restored only while this class's callback is still in place; one installed by other
            // code since then is left alone.
            if (pAtomic->renderCallBack == &CQelPLObject::RenderCallBack)
                pAtomic->renderCallBack = RpQelAtomicGetRenderCallBack(pAtomic);
            // Nothing reached from the clump may still point at this object once it is gone.
            RpQelAtomicSetData(pAtomic, nullptr);
        }
        RpQelClumpSetData(pClump, nullptr);
        RemoveWorld();
    }
    m_vecAtomic.clear();
    m_mapFrame.clear();
    // Runs even when no clump ever arrived, passing the same requester that Create gave to
    // LoadSchedulingClump. It comes after RemoveWorld, so the clump has left the world before its
    // resource is given up.
    CQelPLResourceManager::GetInstance()->UnLoadScheduling(this, m_pResourceClump);
    m_pResourceClump = nullptr;
    m_pInstanceAnimTable.reset();
    // Not deleted here, because the pointer came from AddAlpha of the blend controller.
    m_pFadeBlend = nullptr;
    DestroyOccluderProxy();
    m_bCreated = false;
    m_bLoadComplete = false;
}

void CQelPLObject::AddWorld()
{
    RpClump* pClump = GetClump();
    // A clump that already belongs to a world is not added a second time.
    if (pClump != nullptr && CQelPLGlobal::m_pRpWorld != nullptr && RpClumpGetWorld(pClump) == nullptr)
        RpWorldAddClump(CQelPLGlobal::m_pRpWorld, pClump);
}

void CQelPLObject::RemoveWorld()
{
    RpClump* pClump = GetClump();
    // Uses the world the clump reports rather than the global one, so the removal matches wherever
    // it was added.
    if (pClump != nullptr && RpClumpGetWorld(pClump) != nullptr)
        RpWorldRemoveClump(RpClumpGetWorld(pClump), pClump);
}

int CQelPLObject::Update(float fElapsed)
{
    // Placed ahead of the load checks, so the type is also updated while the clump is missing.
    if (m_pObjectType)
        m_pObjectType->Update(fElapsed);
    // A start time of FLT_MAX is kept as it is. Otherwise a request at 0 that waits through three
    // updates of 0.1 starts at 0.3 in CreateThreadSafe.
    if (!m_bLoadComplete) {
        // A trigger animation asked for before the clump starts as far in as the wait lasted.
        if (m_sPendingAnim.bPending && m_sPendingAnim.fStartTime != FLT_MAX)
            m_sPendingAnim.fStartTime += fElapsed;
        return 1;
    }
    if (!m_bCreated)
        return 1;
    if (m_pUVAnim)
        m_pUVAnim->Update(fElapsed);
    // An animation layer, when present, advances the time itself; otherwise the interpolator of
    // the hierarchy is moved directly.
    if (m_bAnimating && m_pHierarchy != nullptr) {
        if (m_pAnimLayer)
            m_pAnimLayer->Update(m_fAnimSpeed * fElapsed);
        else if (m_pHierarchy->currentAnim != nullptr)
            RtAnimInterpolatorAddAnimTime(m_pHierarchy->currentAnim, m_fAnimSpeed * fElapsed);
        // Advancing the time does not change the bone matrices, so they are rebuilt from the new
        // pose here.
        RpHAnimHierarchyUpdateMatrices(m_pHierarchy);
    }
    if (m_iFadeState != FADE_VISIBLE && m_iFadeState != FADE_HIDDEN)
        UpdateFading(fElapsed);
    return CQelPLAttach::Update(fElapsed);
}

// ---- transform -------------------------------------------------------------

void CQelPLObject::SetTransform()
{
    // Kept even without a clump; CallSchedulingResource runs this again when there is a frame to
    // write to.
    m_matWorld = objectTransform(m_vPos, m_vRotate, m_vScale);
    RpClump* pClump = GetClump();
    RwFrame* pFrame = pClump != nullptr ? RpClumpGetFrame(pClump) : nullptr;
    if (pFrame == nullptr)
        return;
    *RwFrameGetMatrix(pFrame) = m_matWorld;
    // The matrix was written directly, which the frame does not notice, so this call marks it for
    // an update of its world matrix.
    RwFrameUpdateObjects(pFrame);
}

void CQelPLObject::UpdateTransformDependents()
{
    // Nothing to refresh yet: CreateThreadSafe computes the box, the sphere and the sectors when
    // the clump arrives.
    if (GetClump() == nullptr)
        return;
    m_bbox = GetTriggerAABBInfo();
    objectMoveSounds(m_vecLoopSound, m_vPos);
    // Comes before the sector search, which starts from this sphere.
    CalcBoundingSphere();
    if (m_eWorldType == AW_RWWORLD)
        CollectIndoorSectors();
}

void CQelPLObject::SetPosition(const RwV3d* pPos)
{
    if (pPos == nullptr)
        return;
    m_vPos = *pPos;
    // Just the position row is replaced, so an orientation given through SetMatrix survives a
    // move.
    m_matWorld.pos = m_vPos;
    RpClump* pClump = GetClump();
    if (RwFrame* pFrame = pClump != nullptr ? RpClumpGetFrame(pClump) : nullptr) {
        RwFrameGetMatrix(pFrame)->pos = m_vPos;
        RwFrameUpdateObjects(pFrame);
    }
    UpdateTransformDependents();
}

RwV3d CQelPLObject::GetPosition()
{
    return m_vPos;
}

RwV3d CQelPLObject::GetDirection()
{
    // Taken from the frame's matrix, scale included: after SetScale with 2 the vector has length
    // 2. Without a clump it is the identity's at axis.
    return GetMatrix().at;
}

void CQelPLObject::SetRotate(float fX, float fY, float fZ)
{
    m_vRotate = RwV3d{fX, fY, fZ};
    SetTransform();
    UpdateTransformDependents();
}

void CQelPLObject::SetScale(float fScale)
{
    const RwV3d scale{fScale, fScale, fScale};
    SetScale(&scale);
}

void CQelPLObject::SetScale(const RwV3d* pScale)
{
    if (pScale == nullptr)
        return;
    m_vScale = *pScale;
    SetTransform();
    UpdateTransformDependents();
}

void CQelPLObject::SetMatrix(RwMatrix& matrix)
{
    // m_vRotate and m_vScale keep their values, so a later SetRotate or SetScale rebuilds the
    // matrix from those and replaces this one. The trigger box and the sphere's offset are not
    // recomputed here either.
    m_matWorld = matrix;
    m_vPos = matrix.pos;
    RpClump* pClump = GetClump();
    if (RwFrame* pFrame = pClump != nullptr ? RpClumpGetFrame(pClump) : nullptr) {
        *RwFrameGetMatrix(pFrame) = matrix;
        RwFrameUpdateObjects(pFrame);
    }
    objectMoveSounds(m_vecLoopSound, m_vPos);
}

RwMatrix& CQelPLObject::GetMatrix()
{
    RpClump* pClump = GetClump();
    if (RwFrame* pFrame = pClump != nullptr ? RpClumpGetFrame(pClump) : nullptr)
        return *RwFrameGetMatrix(pFrame);
    // This identity is shared through CQelPLGlobal, so a caller that wants to write through the
    // reference needs a clump first.
    return CQelPLGlobal::m_matIden;
}

RwFrame* CQelPLObject::GetFrame()
{
    RpClump* pClump = GetClump();
    return pClump != nullptr ? RpClumpGetFrame(pClump) : nullptr;
}

RwMatrix* CQelPLObject::GetBoneMatrix(const char* pBoneName)
{
    if (pBoneName == nullptr || GetClump() == nullptr)
        return nullptr;
    const auto it = m_mapFrame.find(pBoneName);
    // The matrix is in world space and belongs to the bone's frame, so the pointer must not be
    // kept past Destroy.
    return it != m_mapFrame.end() ? RwFrameGetLTM(it->second) : nullptr;
}

// ---- bounds ----------------------------------------------------------------

RwBBox CQelPLObject::GetTriggerAABBInfo()
{
    return GetTriggerAABBInfo(m_vPos, m_vRotate, m_vScale);
}

RwBBox CQelPLObject::GetTriggerAABBInfo(const RwV3d& vPos, const RwV3d& vRot, const RwV3d& vScale)
{
    // Without a property the box shrinks to the position itself.
    if (m_pProperty == nullptr)
        return RwBBox{vPos, vPos};
    // A reference on purpose: a computed box is written back into the property, so later calls
    // reuse it. A zero sup marks it as unset, and an attempt without vertices leaves it zero, to
    // be tried again.
    RwBBox& model = m_pProperty->m_bbox;
    if (objectLength(model.sup) == 0.0f)
        model = GetAABB(m_vecAtomic);
    const RwMatrix m = objectTransform(vPos, vRot, vScale);
    RwBBox out{};
    // Bits 0, 1 and 2 of i choose sup or inf on x, y and z, so i = 5 takes sup.x, inf.y and sup.z.
    // All eight corners are needed, because after a rotation any of them can be the outermost.
    for (int i = 0; i < 8; ++i) {
        const RwV3d corner{(i & 1) ? model.sup.x : model.inf.x, (i & 2) ? model.sup.y : model.inf.y,
                           (i & 4) ? model.sup.z : model.inf.z};
        RwV3d p{};
        RwV3dTransformPoint(&p, &corner, &m);
        if (i == 0) {
            out.sup = out.inf = p;
            continue;
        }
        out.sup = RwV3d{std::max(out.sup.x, p.x), std::max(out.sup.y, p.y), std::max(out.sup.z, p.z)};
        out.inf = RwV3d{std::min(out.inf.x, p.x), std::min(out.inf.y, p.y), std::min(out.inf.z, p.z)};
    }
    return out;
}

void CQelPLObject::CalcBoundingSphere()
{
    // Departure [object-sphere-holds-every-atomic]: a true union, each atomic's sphere growing the one so far to
    // hold both, where the design moves the centre half way to each atomic's and adds half the distance left
    // to the larger radius, a sphere that leaves part of the atomic outside, so the object would be culled while
    // still in view.
    bool bAny = false;
    // If no atomic supplies a sphere, the result is a point at the object's position.
    RwV3d centre = m_vPos;
    float radius = 0.0f;
    for (RpAtomic* pAtomic : m_vecAtomic) {
        const RwSphere* pSphere = RpAtomicGetWorldBoundingSphere(pAtomic);
        if (pSphere == nullptr)
            continue;
        if (!bAny) {
            centre = pSphere->center;
            radius = pSphere->radius;
            bAny = true;
            continue;
        }
        const RwV3d d{pSphere->center.x - centre.x, pSphere->center.y - centre.y, pSphere->center.z - centre.z};
        const float dist = objectLength(d);
        // The next sphere already lies inside the one so far. The test below handles the reverse
        // case, and between them they catch equal centres, so dist is above 0 at the division.
        if (dist + pSphere->radius <= radius)
            continue;
        if (dist + radius <= pSphere->radius) {
            centre = pSphere->center;
            radius = pSphere->radius;
            continue;
        }
        // Half the span from the far side of one sphere to the far side of the other. Radius 2 and
        // radius 1 at distance 5 give 4, and t = 0.4 moves the centre 2 units along d.
        const float grown = (dist + radius + pSphere->radius) * 0.5f;
        const float t = (grown - radius) / dist;
        centre = RwV3d{centre.x + d.x * t, centre.y + d.y * t, centre.z + d.z * t};
        radius = grown;
    }
    // Kept relative to the position, so GetBoundingSphere only has to add m_vPos to follow a move.
    m_vSphereOffset = RwV3d{centre.x - m_vPos.x, centre.y - m_vPos.y, centre.z - m_vPos.z};
    m_fSphereRadius = radius;
}

RwSphere* CQelPLObject::GetBoundingSphere()
{
    m_sphere.center = RwV3d{m_vPos.x + m_vSphereOffset.x, m_vPos.y + m_vSphereOffset.y, m_vPos.z + m_vSphereOffset.z};
    m_sphere.radius = m_fSphereRadius;
    // Points at a member that the next call rewrites, so a caller that keeps the sphere must copy
    // it, as CollectIndoorSectors does.
    return &m_sphere;
}

// Searches in two stages: the bounding sphere picks candidate sectors, and the callback keeps
// those whose box meets the object's oriented box. The old list is dropped first, so without a
// property or a world it ends up empty.
void CQelPLObject::CollectIndoorSectors()
{
    m_vecRpWorldSector.clear();
    if (m_pProperty == nullptr || CQelPLGlobal::m_pRpWorld == nullptr)
        return;
    RwMatrix matrix = GetMatrix();
    CQelOBB::CalcOBBData(&m_obb, &matrix, &m_pProperty->m_bbox);
    RpIntersection sphere{};
    sphere.type = rpINTERSECTSPHERE;
    sphere.t.sphere = *GetBoundingSphere();
    SObjectSectorSearch search{this, &m_obb, &m_vecRpWorldSector};
    RpWorldForAllWorldSectorIntersections(CQelPLGlobal::m_pRpWorld, &sphere, &QelRpWorldSectorIntersectionOBB, &search);
}

bool CQelPLObject::IsRpWorldSectorList(const RpWorldSector* pSector) const
{
    // The sector list is not consulted for updated objects or those outside the RwWorld: they
    // count as being in whichever sector is asked about.
    if (m_bUpdate || m_eWorldType != AW_RWWORLD)
        return true;
    return std::find(m_vecRpWorldSector.begin(), m_vecRpWorldSector.end(), pSector) != m_vecRpWorldSector.end();
}

bool CQelPLObject::GetEnableGenShadowMap() const
{
    // One flagged atomic is enough, and an empty list gives false.
    return std::any_of(m_vecAtomic.begin(), m_vecAtomic.end(),
                       [](const RpAtomic* p) { return (RpQelAtomicGetFlag(p) & kAtomicShadowMapFlag) != 0; });
}

int CQelPLObject::CreateOccluderProxy()
{
    // The count comes from m_vecAtomic, so that list must be filled first. Three atomics ask for
    // four, and an empty list still asks for one.
    return COccluderProxy::CreateOccluderProxy(kOccluderInterval, static_cast<unsigned int>(m_vecAtomic.size()) + 1);
}

// ---- object type -----------------------------------------------------------

void CQelPLObject::SetObjectType(std::uint32_t uiType)
{
    // The old type is taken down before the switch, so choosing the same type again builds a new
    // one.
    if (m_pObjectType) {
        m_pObjectType->Destroy();
        m_pObjectType.reset();
    }
    switch (uiType) {
    case QEL_OBJECT_TYPE_MINI_INDOOR_CLOSE:
        m_pObjectType = std::make_unique<CQelPLObjectType_MiniIndoor_Close>();
        break;
    case QEL_OBJECT_TYPE_MINI_INDOOR_OPEN: m_pObjectType = std::make_unique<CQelPLObjectType_MiniIndoor_Open>(); break;
    case QEL_OBJECT_TYPE_MINI_INDOOR_OBJECT:
        m_pObjectType = std::make_unique<CQelPLObjectType_MiniIndoor_Object>();
        break;
    // An unlisted value leaves the object without a type, which GetObjectTypeID reports as
    // QEL_OBJECT_TYPE_NONE.
    default: break;
    }
    CQelPLSceneManager* pScene = objectScene();
    if (m_pObjectType) {
        m_pObjectType->Create(this);
        // The type relies on Update being called, so an object without m_bUpdate is registered for
        // it now; a mini indoor is added regardless of that flag.
        if (pScene != nullptr && (IsMiniIndoor() || !m_bUpdate))
            pScene->AddUpdate(this);
    } else if (pScene != nullptr && !m_bUpdate) {
        // Reached only without m_bUpdate; an object that updates for its own animation stays
        // registered when its type goes.
        pScene->RemoveUpdate(this);
    }
}

unsigned int CQelPLObject::GetObjectTypeID() const
{
    return m_pObjectType ? m_pObjectType->GetType() : QEL_OBJECT_TYPE_NONE;
}

bool CQelPLObject::IsMiniIndoor() const
{
    return m_pObjectType && m_pObjectType->IsPropertyType();
}

CQelWorldShadow* CQelPLObject::GetAtomicShadow(const RpAtomic* pAtomic) const
{
    if (pAtomic == nullptr || (RpQelAtomicGetFlag(pAtomic) & 0x100000) != 0)
        return nullptr;
    // The user data is compared with the shadows owned here rather than cast, so a pointer to
    // something else gives null.
    void* pUserData = RpQelAtomicGetUserDat(pAtomic);
    for (const std::unique_ptr<CQelWorldShadow>& pShadow : m_vecAtomicShadow)
        if (pShadow.get() == pUserData)
            return pShadow.get();
    return nullptr;
}
