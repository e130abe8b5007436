// CQelInstanceMeshSystem: the model is placed through its clump's frame;
// the colour is written into the materials only around the clump's draw, so
// a shared model keeps its own colours for everyone else.
#include "presentation/effects/instances/QelInstanceMeshSystem.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/RpClump.h"
#include "engine/RpHAnim.h"
#include "engine/RpUVAnim.h"
#include "engine/RtAnim.h"
#include "engine/RtDict.h"
#include "engine/RwFrame.h"
#include "engine/RwImage.h"
#include "engine/RwMatrixOps.h"
#include "engine/memory/RwSList.h"
#include "engine/types/RwMatrixRules.h"
#include "presentation/core/QelMaterialAnimHelpers.h"
#include "presentation/core/QelPLApiHelpers.h"
#include "presentation/core/QelPLResource.h"
#include "presentation/core/QelPLResourceManager.h"
#include "presentation/effects/QelEffectRenderState.h"
#include "presentation/effects/QelEffectSplinePath.h"
#include "presentation/effects/QelEffectSystemControl.h"
#include "presentation/effects/QelResourceFileManager.h"
#include "presentation/effects/instances/QelInstanceEffect.h"
#include "presentation/effects/instances/QelInstanceTrailSystem.h"
#include "presentation/effects/records/QelResourceMeshSystem.h"

// Loads a clump with optional skeletal and UV animation and moves, tints and draws it as one part
// of an effect. Create has to succeed before anything shows, because Update and Render do no model
// work without a clump. Update turns the elapsed time into a life fraction and rebuilds scale,
// turn, path pose and colour from it, then SetWorldMatrix joins the matrices into m_matRender and
// PlaceModel hands that to the clump's frame. A changed matrix therefore reaches the model only
// through another SetWorldMatrix call, which m_bUpdateMatrix requests. Delete gives everything
// back in dependency order.
struct RpMaterial;

namespace qel_mesh_detail {

constexpr std::uint32_t kMeshFlagTrail = 0x4000;
// SetWorldMatrix keeps the first matrix whose at axis is not exactly (0, 0, 1) and uses it in
// place of all later ones.
constexpr std::uint32_t kMeshFlagFrozenWorld = 0x80000000u;
// The finish modes are bits and can be combined: a mode of 3 fades and shrinks together.
constexpr unsigned int kMeshFinishFade = 0x1;
constexpr unsigned int kMeshFinishShrink = 0x2;
const char* const kMeshEffectFolder = "Effect\\";

RwMatrix MeshIdentity()
{
    RwMatrix m;
    rwMatrixSetIdentity(&m);
    return m;
}

RwMatrix MeshScaleBy(const RwV3d& scale)
{
    RwMatrix m = MeshIdentity();
    RwMatrixScale(&m, &scale, CombineReplace);
    return m;
}

// Degrees about x, then y, then z, each after what the matrix already holds.
void MeshRotateXYZ(RwMatrix& m, const RwV3d& degrees)
{
    static const RwV3d kAxes[3] = {{1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 1.0f}};
    const float angles[3] = {degrees.x, degrees.y, degrees.z};
    for (int i = 0; i < 3; ++i)
        RwMatrixRotate(&m, &kAxes[i], angles[i], CombinePostConcat);
}

// Only the position is cleared, so a scale held in the three axes stays in the result.
RwMatrix MeshRotationPart(const RwMatrix& m)
{
    RwMatrix r = m;
    r.pos = RwV3d{0.0f, 0.0f, 0.0f};
    return r;
}

} // namespace qel_mesh_detail

using namespace qel_mesh_detail;

// Memory comes from the pool slot for this kind of system, so a larger derived object is refused.
// Being noexcept matters: when null is returned, the new expression skips the constructor and
// yields null.
void* CQelInstanceMeshSystem::operator new(std::size_t size) noexcept
{
    return size > sizeof(CQelInstanceMeshSystem) ? nullptr
                                                 : CQelEffectSystemControl::GetInstance()->Alloc(kQelEffectSystemMesh);
}

void CQelInstanceMeshSystem::operator delete(void* pObj)
{
    CQelEffectSystemControl::GetInstance()->Free(kQelEffectSystemMesh, pObj);
}

// Resets plain values only. The model, dictionary, trail and frozen matrix are not released here;
// they start null and Delete brings them back to that state. The memory count is assigned, so
// Create's additions start from the object's own size.
void CQelInstanceMeshSystem::Init()
{
    CQelInstanceComponentSystem::Init();
    m_pMeshResource = nullptr;
    m_rgbColor = RwRGBA{255, 255, 255, 255};
    m_nMeshSeed = 0;
    m_bConstantRotate = m_bUpdateMatrix = 0;
    m_matRotate = MeshIdentity();
    m_matPathRender = MeshIdentity();
    m_fFinishTime = 0.0f;
    m_nMemoryUseSize = static_cast<int>(sizeof(CQelInstanceMeshSystem));
}

// Each pointer is nulled once released, so a second call, such as the destructor's after Reset,
// finds nothing left to free. The record in m_pMeshResource is not owned and is just dropped.
void CQelInstanceMeshSystem::Delete()
{
    // The trail goes first because it was created with this system as its owner.
    if (m_pTrail != nullptr) {
        m_pTrail->Delete();
        CQelEffectSystemControl::GetInstance()->DeleteSystem(m_pTrail);
        m_pTrail = nullptr;
    }
    m_pFrozenWorld.reset();
    // The list holds pointers to the clump's materials, so it goes before the clump does.
    if (m_pAnimatedMaterials != nullptr) {
        _rwSListDestroy(m_pAnimatedMaterials);
        m_pAnimatedMaterials = nullptr;
    }
    CQelPLResourceManager* pResources = CQelPLResourceManager::GetInstance();
    // Only one of the private and the shared clump is ever set by LoadModel. The private one is
    // destroyed here, the shared one is handed back to the resource manager, and m_pClump is
    // merely an alias of either.
    if (m_pPrivateClump != nullptr) {
        RpClumpDestroy(m_pPrivateClump);
        m_pPrivateClump = nullptr;
    }
    if (m_pClumpResource != nullptr) {
        pResources->UnLoad(m_pClumpResource);
        m_pClumpResource = nullptr;
    }
    m_pClump = nullptr;
    m_pHierarchy = nullptr;
    // The dictionary must outlive the private clump, whose materials refer to its animations.
    if (m_pUvDict != nullptr) {
        RtDictDestroy(m_pUvDict);
        m_pUvDict = nullptr;
    }
    if (m_pAnimResource != nullptr) {
        pResources->UnLoad(m_pAnimResource);
        m_pAnimResource = nullptr;
    }
    m_pMeshResource = nullptr;
    CQelInstanceComponentSystem::Delete();
}

int CQelInstanceMeshSystem::LoadModel(const CQelResourceMeshSystem& r)
{
    if (!r.m_strUvFile.empty()) {
        // The index is asked for the full path first. A name it does not know is looked for in the
        // effect folder, so ring.uva becomes Effect\ring.uva.
        const char* pIndexed =
            CQelEffectSystemControl::GetInstance()->GetUvAnimationFileManager().GetPathName(r.m_strUvFile.c_str());
        const std::string path = pIndexed != nullptr ? std::string(pIndexed) : kMeshEffectFolder + r.m_strUvFile;
        m_pUvDict = API_PL_LoadUVAnimDict(path.c_str());
        // The dictionary has to be current before the clump is read, because the UV animation
        // plugin resolves the materials' animation names against the current dictionary while
        // streaming.
        if (m_pUvDict != nullptr)
            RtDictSchemaSetCurrentDict(&rpUVAnimDictSchema, m_pUvDict);
    }
    const std::string path = kMeshEffectFolder + r.m_strMeshFile;
    const std::string& texPath = CQelEffectSystemControl::GetInstance()->GetClumpTexturePath();
    if (m_pUvDict != nullptr) {
        // Its materials hold animations of this system's own dictionary.
        RwImageSetPath(texPath.c_str());
        m_pPrivateClump = API_PL_LoadClump(path.c_str());
        m_pClump = m_pPrivateClump;
        m_nMemoryUseSize += static_cast<int>(sizeof(RpClump*));
    } else if ((m_pClumpResource = CQelPLResourceManager::GetInstance()->LoadClump(path.c_str(), texPath.c_str()))) {
        m_pClump = static_cast<RpClump*>(m_pClumpResource->GetData());
    }
    return m_pClump != nullptr ? 1 : 0;
}

// Returns 0 without a record, a mesh name or a loadable model. Whatever was loaded up to then
// stays in the members until Delete. A missing animation, dictionary or trail does not fail the
// call.
int CQelInstanceMeshSystem::Create(CQelInstanceEffect* pEffect, CQelResourceComponentSystem* pResource,
                                   const RwMatrix& matWorld)
{
    if (pResource == nullptr)
        return 0;
    CQelInstanceComponentSystem::Create(pEffect, pResource, matWorld);
    m_pMeshResource = static_cast<CQelResourceMeshSystem*>(pResource);
    const CQelResourceMeshSystem& r = *m_pMeshResource;
    if (r.m_strMeshFile.empty() || !LoadModel(r))
        return 0;
    if (!r.m_strAniFile.empty()) {
        m_pAnimResource = CQelEffectSystemControl::GetInstance()->FindAnimation(r.m_strAniFile.c_str());
        // The hierarchy is fetched only when the animation was attached. If it stays null, Update
        // leaves the skeleton alone and the model is shown unanimated.
        if (m_pAnimResource != nullptr &&
            API_SetAnimation(m_pClump, static_cast<RtAnimAnimation*>(m_pAnimResource->GetData())) != nullptr)
            RpClumpForAllAtomics(m_pClump, &API_GetSkinHierarchy, &m_pHierarchy);
    }
    if (m_pUvDict != nullptr) {
        m_pAnimatedMaterials = _rwSListCreate(sizeof(RpMaterial*), 0);
        API_AddAnimatedMaterialsList(m_pAnimatedMaterials, m_pClump);
    }
    // Without a size block the scale is fixed here. UpdateFinish later subtracts from
    // m_vFinishSize, so that has to start at the same scale.
    if (!(r.m_uiDataFlags & kQelEffectFlagSize)) {
        m_matScale = MeshScaleBy(r.m_vMeshScale);
        m_vFinishSize = r.m_vMeshScale;
    }
    if (!(r.m_uiDataFlags & kQelEffectFlagRotate) &&
        (r.m_vRotateSpeed.x != 0.0f || r.m_vRotateSpeed.y != 0.0f || r.m_vRotateSpeed.z != 0.0f))
        m_bConstantRotate = 1;
    if (!(r.m_uiDataFlags & kQelEffectFlagColor))
        m_rgbColor = r.m_rgbMeshColor;
    // One seed is drawn for each Create and passed to every Rebuild call, so size, turn and colour
    // are worked out from the same seed on every update.
    m_nMeshSeed = std::rand();
    // Tells Update to place the model again each time. A mesh with none of these is placed only
    // when its world matrix is set, until a shrinking finish turns the flag on.
    m_bUpdateMatrix =
        (r.m_uiDataFlags & (kQelEffectFlagRotate | kQelEffectFlagSize)) || m_bConstantRotate || m_pSplinePath != nullptr
            ? 1
            : 0;
    // The scale and the rotation flag have only just been set, and a mesh without m_bUpdateMatrix
    // would not be placed with them by Update.
    SetWorldMatrix(m_matWorld);
    if (r.m_uiDataFlags & kMeshFlagTrail) {
        m_pTrail = static_cast<CQelInstanceTrailSystem*>(
            CQelEffectSystemControl::GetInstance()->CreateSystem(kQelEffectSystemTrail));
        if (m_pTrail != nullptr && m_pTrail->Create(this, &r.m_EmitterTrail))
            m_nMemoryUseSize += m_pTrail->GetMemoryUseSize();
    }
    return 1;
}

int CQelInstanceMeshSystem::Finish()
{
    CQelInstanceComponentSystem::Finish();
    return m_pMeshResource != nullptr && (m_pMeshResource->m_uiDataFlags & kQelEffectFlagFinish) ? 1 : 0;
}

int CQelInstanceMeshSystem::Update(float fElapsedTime)
{
    CQelInstanceComponentSystem::Update(fElapsedTime);
    if (m_pMeshResource == nullptr || m_pClump == nullptr)
        return 0;
    const CQelResourceMeshSystem& r = *m_pMeshResource;
    // A waiting mesh answers 1 so that it counts as alive, though nothing on it is stepped.
    if (StepLifeCycle(fElapsedTime) == LIFE_WAITING)
        return 1;
    // The global mesh switch stops the animation as well as the drawing, but the finish check
    // below still runs, so a hidden mesh can end.
    if (m_bActive && CQelInstanceEffect::m_bRenderMeshSystem) {
        // An eternal mesh repeats its sequence every life time.
        const float fRatio = r.m_fLifeTime > 0.0f ? m_fElapsedTime / r.m_fLifeTime : 0.0f;
        // Keeps the fraction part only: with a life time of 2 and 5 seconds elapsed the ratio is
        // 2.5 and t is 0.5. A life time of 0 holds t at 0.
        const float t = fRatio - std::floor(fRatio);
        if (m_pSplinePath != nullptr) {
            RwMatrix matPose;
            m_pSplinePath->FrameAnimation(m_fElapsedTime, matPose, r.m_SplinePathAction->bLoop,
                                          r.m_SplinePathAction->bUseRotate, m_fScale);
            RwMatrixMultiply(&m_matPathRender, &matPose, &r.m_matPath);
        }
        if (r.m_uiDataFlags & kQelEffectFlagSize) {
            RwV3d vSize;
            if (r.m_uiDataFlags & kQelEffectFlagMultiSize)
                RebuildMultiSize(vSize, m_nMeshSeed, t, r.m_EmitterPrtSize, r.m_EmitterPrtMultiSize);
            else
                RebuildSize(vSize, m_nMeshSeed, t, r.m_EmitterPrtSize);
            m_matScale = MeshScaleBy(RwV3d{vSize.x * m_fScale, vSize.y * m_fScale, vSize.z * m_fScale});
        }
        if (r.m_uiDataFlags & kQelEffectFlagRotate) {
            UpdateRotate(t);
        } else if (m_bConstantRotate) {
            // The speed is in degrees a second, so 90 over a 0.02 second update adds 1.8 degrees
            // to the turn already gathered in m_matRotate.
            const RwV3d& v = r.m_vRotateSpeed;
            MeshRotateXYZ(m_matRotate, RwV3d{v.x * fElapsedTime, v.y * fElapsedTime, v.z * fElapsedTime});
        }
        if (r.m_uiDataFlags & kQelEffectFlagColor) {
            if (r.m_uiDataFlags & kQelEffectFlagMultiColor)
                RebuildMultiColor(m_rgbColor, m_nMeshSeed, t, r.m_EmitterPrtCol, r.m_EmitterPrtMultiCol);
            else
                RebuildColor(m_rgbColor, m_nMeshSeed, t, r.m_EmitterPrtCol);
        }
        if (m_pHierarchy != nullptr && m_pHierarchy->currentAnim != nullptr) {
            RtAnimInterpolatorAddAnimTime(m_pHierarchy->currentAnim, fElapsedTime);
            // Adding time only moves the interpolated keys; the node matrices used for skinning
            // are rebuilt from them here.
            RpHAnimHierarchyUpdateMatrices(m_pHierarchy);
        }
        if (m_pAnimatedMaterials != nullptr) {
            API_MaterialsInterpolatorsAddAnimTime(m_pAnimatedMaterials, fElapsedTime);
            API_MaterialsAnimApply(m_pAnimatedMaterials);
        }
        // Has to follow the path, size and turn steps, since it joins their matrices, and to
        // precede the trail, which then steps with the model already in its new place.
        if (m_bUpdateMatrix)
            SetWorldMatrix(m_matWorld);
        if (m_pTrail != nullptr)
            m_pTrail->Update(fElapsedTime);
    }
    // Without a finish block the mesh goes inactive at once. With one, UpdateFinish keeps it
    // active until its time is used up.
    if (!m_bPlaying || m_bFinishing)
        m_bActive = (r.m_uiDataFlags & kQelEffectFlagFinish) ? UpdateFinish(fElapsedTime) : 0;
    return m_bActive;
}

// Each call adds to m_matRotate, so the total turn depends on the number of updates: 3 degrees
// about z over 60 updates makes 180.
void CQelInstanceMeshSystem::UpdateRotate(float t)
{
    const CQelResourceMeshSystem& r = *m_pMeshResource;
    RwV3d vRotate;
    if (r.m_uiDataFlags & kQelEffectFlagMultiRotate)
        RebuildMultiRotate(vRotate, m_nMeshSeed, t, r.m_EmitterPrtRotate, r.m_EmitterPrtMultiRotate);
    else
        RebuildRotate(vRotate, m_nMeshSeed, t, r.m_EmitterPrtRotate);
    // The block gives degrees per update.
    MeshRotateXYZ(m_matRotate, vRotate);
}

int CQelInstanceMeshSystem::UpdateFinish(float fElapsedTime)
{
    const CQelResourceMeshSystem& r = *m_pMeshResource;
    const SQelFinishBlock& finish = r.m_EmitterPrtFinish;
    if ((finish.uiFinishMode & kMeshFinishFade) && m_rgbColor.alpha != 0) {
        const unsigned char drop = UpdateFinishAlpha(r.m_rgbMeshColor.alpha, fElapsedTime, finish.fFinishTime);
        // The comparison comes before the subtraction so the byte cannot wrap: alpha 3 with a drop
        // of 5 gives 0.
        m_rgbColor.alpha = static_cast<unsigned char>(m_rgbColor.alpha > drop ? m_rgbColor.alpha - drop : 0);
    }
    if (finish.uiFinishMode & kMeshFinishShrink) {
        // This frame's placement is already done, so the smaller scale reaches the frame on the
        // next update, and only if this flag is on.
        m_bUpdateMatrix = 1;
        // The loss is a share of the record's scale, not of what is left: scale 2 over 0.5 seconds
        // in 0.1 second updates falls by 0.4 each time and reaches 0 after five. A finish time of
        // 0 takes it all in one step.
        const float fStep = finish.fFinishTime > 0.0f ? fElapsedTime / finish.fFinishTime : 1.0f;
        m_vFinishSize = RwV3d{m_vFinishSize.x - r.m_vMeshScale.x * fStep, m_vFinishSize.y - r.m_vMeshScale.y * fStep,
                              m_vFinishSize.z - r.m_vMeshScale.z * fStep};
        m_matScale = MeshScaleBy(m_vFinishSize);
    }
    m_fFinishTime += fElapsedTime;
    return m_fFinishTime < finish.fFinishTime ? 1 : 0;
}

void CQelInstanceMeshSystem::SetWorldMatrix(const RwMatrix& matWorld)
{
    const RwMatrix* pUsed = &matWorld;
    if (m_pFrozenWorld != nullptr) {
        pUsed = m_pFrozenWorld.get();
    } else if (m_pMeshResource != nullptr && (m_pMeshResource->m_uiDataFlags & kMeshFlagFrozenWorld) &&
               (matWorld.at.x != 0.0f || matWorld.at.y != 0.0f || matWorld.at.z != 1.0f)) {
        m_pFrozenWorld = std::make_unique<RwMatrix>(matWorld);
        m_nMemoryUseSize += static_cast<int>(sizeof(RwMatrix));
        pUsed = m_pFrozenWorld.get();
    }
    // Create and Update pass m_matWorld itself, so the copy keeps the input unchanged throughout
    // the base call and the path step.
    const RwMatrix matGiven = *pUsed;
    CQelInstanceComponentSystem::SetWorldMatrix(matGiven);
    if (m_pMeshResource == nullptr)
        return;
    // The position is set aside while turns are multiplied in, otherwise they would swing the
    // model around the world origin.
    RwV3d vPos = m_matRender.pos;
    m_matRender.pos = RwV3d{0.0f, 0.0f, 0.0f};
    if (m_pSplinePath != nullptr) {
        // The path's offset is turned with the effect but not moved by it, as vPos already holds
        // the position. With the effect turned 90 degrees about z, an offset of (1, 0, 0) adds (0,
        // 1, 0).
        const RwMatrix matTurn = MeshRotationPart(matGiven);
        RwMatrix matPath;
        RwMatrixMultiply(&matPath, &m_matPathRender, &matTurn);
        vPos = RwV3d{vPos.x + matPath.pos.x, vPos.y + matPath.pos.y, vPos.z + matPath.pos.z};
        // Without the rotate flag the path only moves the model.
        if (m_pMeshResource->m_SplinePathAction->bUseRotate) {
            matPath.pos = RwV3d{0.0f, 0.0f, 0.0f};
            const RwMatrix matRender = m_matRender;
            RwMatrixMultiply(&m_matRender, &matPath, &matRender);
        }
    }
    if ((m_pMeshResource->m_uiDataFlags & kQelEffectFlagRotate) || m_bConstantRotate) {
        // RwMatrixMultiply must not write to one of its inputs, hence the copy. The spin stands on
        // the left, so it is applied first and the model turns about its own axes.
        const RwMatrix matRender = m_matRender;
        RwMatrixMultiply(&m_matRender, &m_matRotate, &matRender);
    }
    m_matRender.pos = vPos;
    // The matrix may now hold scale, so the flags that mark it as orthonormal are dropped; the
    // engine would otherwise take shortcuts that hold only for pure rotations.
    m_matRender.flags &= ~rwMATRIXTYPEMASK;
    PlaceModel();
}

void CQelInstanceMeshSystem::PlaceModel()
{
    RwFrame* pFrame = m_pClump != nullptr ? RpClumpGetFrame(m_pClump) : nullptr;
    if (pFrame == nullptr)
        return;
    RwFrameTransform(pFrame, &m_matRender, CombineReplace);
    RwFrameUpdateObjects(pFrame);
}

// Stores the scale and rebuilds m_matScale without moving the model; the change shows after the
// next SetWorldMatrix. Before Create there is no record, and a scale of 1 stands in for its own.
void CQelInstanceMeshSystem::SetScale(float fScale)
{
    m_fScale = fScale;
    const RwV3d& v = m_pMeshResource != nullptr ? m_pMeshResource->m_vMeshScale : RwV3d{1.0f, 1.0f, 1.0f};
    m_matScale = MeshScaleBy(RwV3d{v.x * fScale, v.y * fScale, v.z * fScale});
}

int CQelInstanceMeshSystem::Render()
{
    if (!CQelInstanceEffect::m_bRenderMeshSystem || !m_bActive || !m_bVisible || m_pClump == nullptr ||
        m_pMeshResource == nullptr)
        return 1;
    const CQelResourceMeshSystem& r = *m_pMeshResource;
    BeginEffectMeshSystemState(static_cast<int>(r.m_bAlphaBlend), static_cast<RwBlendFunction>(r.m_nSrcBlend),
                               static_cast<RwBlendFunction>(r.m_nDestBlend), static_cast<int>(r.m_bDepthWrite));
    RwRGBA colour = m_rgbColor;
    RpClumpForAllAtomics(m_pClump, &API_MeshColorUpdate, &colour);
    RpClumpRender(m_pClump);
    RwRGBA white{255, 255, 255, 255};
    RpClumpForAllAtomics(m_pClump, &API_MeshColorUpdate, &white);
    EndEffectMeshSystemState(static_cast<int>(r.m_bAlphaBlend));
    // Drawn after the mesh state has ended, so the trail does not inherit the mesh's blend and
    // depth settings.
    if (m_pTrail != nullptr)
        m_pTrail->Render();
    return 1;
}
