// The presentation character: its creation over several frames, its frame,
// its base animation and the per-frame update that thins work out by
// distance.
#include "presentation/character/QelPLCharacter.h"
#include "sound/QelSoundManager.h"
#include "presentation/character/QelPLCharacterParser.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <string>

#include "core/QelCallback.h"
#include "presentation/core/QelPrefetch.h"
#include "core/RwsDebugStream.h"
#include "engine/RtQuat.h"
#include "engine/types/RwMatrixRules.h"
#include "engine/RpAtomic.h"
#include "engine/RpClump.h"
#include "engine/RpGeometry.h"
#include "engine/RpHAnim.h"
#include "engine/RpMaterial.h"
#include "engine/RpQelAtomic.h"
#include "engine/RpQelMaterialExt.h"
#include "engine/RpToon.h"
#include "engine/RpWorldObject.h"
#include "engine/RwCamera.h"
#include "engine/RwFrame.h"
#include "engine/RwMatrixOps.h"
#include "port/device/BgfxD3D9Transforms.h"
#include "presentation/character/QelPLCharMeshRenderPipe00.h"
#include "presentation/character/QelPLCharMeshRenderPipe01.h"
#include "presentation/character/QelPLCharMeshRenderPipeFarAway.h"
#include "presentation/character/QelPLCharacterProperty.h"
#include "presentation/core/QelPLAtomicRenderState.h"
#include "presentation/character/QelPLEquipItem.h"
#include "presentation/character/QelPLItem.h"
#include "presentation/character/QelPLLinkEffect.h"
#include "presentation/character/QelPLMaterialExtWrapper.h"
#include "presentation/core/QelPLEventGenerator.h"
#include "presentation/core/QelPLGlobal.h"
#include "presentation/core/QelPLRenderHelpers.h"
#include "presentation/core/QelPLResource.h"
#include "presentation/core/QelPLResourceManager.h"
#include "presentation/effects/instances/QelInstanceEffect.h"
#include "shared/maths/QelMath.h"

namespace {

// Byte offset of the device's simultaneous-texture count in its capability record.
constexpr std::uint32_t kCapsMaxSimultaneousTextures = 152;
// The gauge item, drawn only while gauges are.
constexpr int kGaugelSlot = 8;
// Material-extension flags that choose how an item's material is coloured.
constexpr std::uint32_t kSkinMaterial = 0x1, kHairMaterial = 0x2, kBeltMaterial = 0x8, kEmblemMaterial = 0x100,
                        kUniformMaterial = 0x800, kUniformMaterial2 = 0x2000;

// Names the animation by its keyword where the parser knows one.
void ReportMissingAnimation(const std::string& model, unsigned int uiAnimKey)
{
    // The search is limited to the three character keyword groups. A key without a name in any of
    // them is still reported, by its number alone.
    const std::string* name = CQelPLCharacterParser::GetInstance()->FindString(
        uiAnimKey, {CQelPLCharacterParser::KEYWORD_CHARACTER, CQelPLCharacterParser::KEYWORD_CHARACTER_REDUCED,
                    CQelPLCharacterParser::KEYWORD_CHARACTER_REDUCED_2});
    if (name != nullptr)
        RWS_WARNING(false,
                    "Find not animation: ModelName: " << model << " AnimName: " << *name << " AnimID: " << uiAnimKey);
    else
        RWS_WARNING(false, "Find not animation : ModelName(" << model << "), AnimID(" << uiAnimKey << ")");
}

// Two search directories in one string, separated by a semicolon, passed along with the model's
// path when the clump is requested.
constexpr const char* kTexturePaths = "Texture\\character\\;Texture\\item\\";
// Besides being an ordinary key, this is the clip SetBaseAnimation falls back on when the
// requested one is missing, and the one that is made to loop when the model arrives.
constexpr unsigned int kIdleAnim = 2;
constexpr unsigned int kWalkAnim = 15;
constexpr unsigned int kRunAnim = 16;
// Entity flag that exempts a character from the distance savings in Update: it keeps its full
// material and its animation is not thinned out.
constexpr unsigned int kDialogPreviewFlag = 0x400000;
// An occlusion query about a sphere, answered by occluders that hide characters.
constexpr unsigned int kOccluderSphereTest = 0;
constexpr unsigned int kOccluderAskCharacters = 0x8;

// There is no check here: the caller must have a matrix array and an index below the node count,
// as UpdatePostBoneScale ensures before its loop.
RwMatrix* matrixOf(RpHAnimHierarchy* pHierarchy, int i)
{
    return &pHierarchy->pMatrixArray[i];
}

// A crowd's skeletons do not stay cached from one frame to the next, and the hierarchy update reaches each bone's
// frame and matrices one after the other: asking for all of them first lets the misses overlap.
// The node records and bone matrices first; the frames they point to after.
void prefetchSkeletonRecords(const RpHAnimHierarchy* pHierarchy)
{
    const auto nodes = static_cast<std::size_t>(pHierarchy->numNodes);
    QelPrefetchBytes(pHierarchy->pNodeInfo, nodes * sizeof(RpHAnimNodeInfo));
    if (pHierarchy->pMatrixArray != nullptr)
        QelPrefetchBytes(pHierarchy->pMatrixArray, nodes * sizeof(RwMatrix));
}

void prefetchSkeletonFrames(const RpHAnimHierarchy* pHierarchy, RwFrame* pClumpFrame)
{
    if (pClumpFrame != nullptr)
        QelPrefetchBytes(pClumpFrame, sizeof(RwFrame));
    // Reading a node's frame pointer touches the node record itself, so this loop gains most when
    // prefetchSkeletonRecords ran some time earlier. Nodes without a frame are skipped.
    for (std::size_t i = 0; i < static_cast<std::size_t>(pHierarchy->numNodes); ++i)
        if (const RwFrame* pFrame = pHierarchy->pNodeInfo[i].pFrame)
            QelPrefetchBytes(pFrame, sizeof(RwFrame));
}

} // namespace

CQelPLCharacter::CQelPLCharacter()
{
    // RenderCallBack tests this class type before it casts an atomic's owner to a character, so it
    // has to be set before any atomic is tied to this object.
    m_uiClassType = PLENTITY_CHARACTER;
    m_uiLayer = 4;
    m_uiFlags = 0x88;
    m_vecAtomicList.reserve(10);
}

CQelPLCharacter::~CQelPLCharacter()
{
    // Either condition is enough, because CreateThreadSafe can stop early, for example on a
    // missing animation. The character then holds its resource without counting as created, and
    // the resource must still be given back.
    if (m_pResourceClump != nullptr || m_bCreated)
        Destroy();
}

const CQelPLCharacterProperty* CQelPLCharacter::CharProperty() const
{
    // Gives null both when no property is set and when the property is of another type, so callers
    // test the result before reading from it.
    return dynamic_cast<const CQelPLCharacterProperty*>(m_pProperty);
}

RpClump* CQelPLCharacter::GetClump() const
{
    // Null until the scheduled model has arrived and again after Destroy. The frame, world and
    // render methods rely on this to do nothing in between.
    return m_pResourceClump != nullptr ? static_cast<RpClump*>(m_pResourceClump->GetData()) : nullptr;
}

int CQelPLCharacter::SetThreadSafeProperty(const CQelPLProperty* pProperty)
{
    if (pProperty == nullptr) {
        RWS_ASSERT(false, "pData Failed");
        return 0;
    }
    // Only the pointer is kept. The property has to outlive the character, since m_pTypeBoneData
    // may point straight into it and sizes and speeds are read from it every frame.
    m_pProperty = pProperty;
    return 1;
}

int CQelPLCharacter::SetProperty(const CQelPLProperty* pProperty)
{
    return SetThreadSafeProperty(pProperty);
}

int CQelPLCharacter::Create(const _SPLEntityCreateParam* pParam)
{
    // Departure [character-without-world-fails]: without a world the character could never show, so its creation
    // reports the failure it is instead of a success that builds nothing.
    if (CQelPLGlobal::m_pRpWorld == nullptr) {
        RWS_ASSERT(false, "CQelPLGlobal::m_pRpWorld Failed");
        return 0;
    }
    if (pParam == nullptr) {
        RWS_ASSERT(false, "NULL Param");
        return 0;
    }
    m_pEquipItem = std::make_unique<CQelPLEquipItem>();
    m_pEquipItem->SetOwner(this);
    // The parameter is cast without a check, so the caller must really pass the character's own
    // parameter type. The whole block is copied because CreateThreadSafe reads it later, when the
    // caller's copy may be gone.
    m_sParam = *static_cast<const SPLCharacterCreateParam*>(pParam);
    // The stored copy must not keep a pointer into the caller's memory, so the position is taken
    // by value below and the pointer is dropped. Without a given position m_vPos stays as it was.
    m_sParam.pPos = nullptr;
    if (pParam->pPos)
        m_vPos = *pParam->pPos;
    SetSerialID(m_sParam.uiSerialId);
    // A player's body is its equipment: the default pieces of its kind, then what it wears.
    if (m_sParam.bPcFlag)
        m_pEquipItem->Create(m_sParam.uiClass, m_sParam.uiRace, m_sParam.uiGender, m_sParam.uiHeadType,
                             m_sParam.uiFaceType, m_sParam.uiSkinColorType, m_sParam.uiHeadColorType,
                             m_sParam.bIsAdult);
    if (const CQelPLCharacterProperty* pProperty = CharProperty()) {
        m_pTypeBoneData = &pProperty->m_TypeBoneData;
        if (m_sParam.bPcFlag && (m_sParam.uiRace == 1 || m_sParam.uiRace == 2)) {
            // Bone data is normally shared with every character of the same property. Players of
            // these two races get a private copy at once, so changing their bone scales leaves the
            // shared description alone.
            m_pOwnBoneData = std::make_unique<STypeBoneData>(pProperty->m_TypeBoneData);
            m_pTypeBoneData = m_pOwnBoneData.get();
        }
    }
    return CreateScheduling(pParam);
}

int CQelPLCharacter::CreateScheduling(const _SPLEntityCreateParam* pParam)
{
    const CQelPLCharacterProperty* pProperty = CharProperty();
    if (pParam == nullptr || pProperty == nullptr) {
        RWS_ASSERT(false, "NULL Param");
        return 0;
    }
    const std::string path = pProperty->m_strMeshPath + pProperty->m_strMeshFileName;
    // Only places the request. The result 1 means the load was asked for, not that a model exists;
    // it comes in through CallSchedulingResource. Until then the setters store their values, and
    // CreateThreadSafe applies position, angles, scale, colour, alpha and visibility.
    CQelPLResourceManager::GetInstance()->LoadSchedulingClump(path.c_str(), kTexturePaths, this);
    return 1;
}

void CQelPLCharacter::CallSchedulingResource(CQelPLResource* pResource)
{
    if (pResource == nullptr) {
        RWS_ASSERT(false, "m_pResourceClump Failed");
        return;
    }
    // The resource is stored before the build starts, because GetClump, and through it nearly
    // every step of CreateThreadSafe, reads it from this member.
    m_pResourceClump = pResource;
    CreateThreadSafe();
}

void CQelPLCharacter::CreateThreadSafe()
{
    RpClump* pClump = GetClump();
    const CQelPLCharacterProperty* pProperty = CharProperty();
    m_pBaseHierarchy = pClump != nullptr ? Helper_GetHierarchyClump(pClump) : nullptr;
    if (m_pBaseHierarchy == nullptr || pProperty == nullptr) {
        RWS_ASSERT(false, "m_pBaseHierarchy Failed");
        return;
    }
    // A player's body consists of equipment, so the model gives only its skeleton. The atomics
    // have to go before the atomic list is gathered further down, or the list would point at
    // removed ones.
    if (m_sParam.bPcFlag)
        Helper_RemoveClumpAllAtomics(pClump);
    // The table marks its records loaded; that is run-time state, not the description.
    m_InstanceAnimTable.Create(const_cast<CQelTypeAnimTable*>(&pProperty->m_TypeAnimTable));
    // Idle loops whatever was asked for before the model arrived; other clips keep the loop
    // setting stored by SetBaseAnimation.
    if (m_uiCurAnimKey == kIdleAnim)
        m_bAnimLoop = 1;
    // On failure the character stays uncreated and outside the world, yet it keeps its resource,
    // which the destructor later releases through Destroy.
    if (!CreateAnim(m_uiCurAnimKey, m_fAnimStart, m_bAnimLoop))
        return;

    CQelPLResourceManager* pManager = CQelPLResourceManager::GetInstance();
    m_pToonTexture = pManager->LoadTexture("smooth.png", "texture/toon/");
    // The ink is made here and takes the stored thickness and colour. SetInkColor and
    // SetInkThickness ignore calls made earlier, so these are the members' starting values on a
    // first creation.
    m_ToonData.pToonInk = RpToonInkCreate();
    RpToonInkSetOverallThickness(m_ToonData.pToonInk, m_fInkThickness);
    RpToonInkSetColor(m_ToonData.pToonInk, m_sInkColor);
    RpToonInkSetName(m_ToonData.pToonInk, "silhouette");
    m_ToonData.pToonPaint = RpToonPaintCreate();
    RpToonPaintSetGradientTexture(m_ToonData.pToonPaint, m_pToonTexture);
    Helper_SetToonClump(pClump, &m_ToonData);
    Helper_GetBoneList(pClump, m_mapFrame);

    m_BaseAnimLayer.SetCallBack(new CQelCallbackVPWidget1<CQelPLCharacter>(this, &CQelPLCharacter::CallBackBaseAnim));
    m_nNodeCount = m_pBaseHierarchy->numNodes;
    RpQelClumpSetData(pClump, this);
    UpdateCharacterAtomicList();
    bool bEnvNamed = false;
    for (SEntityAtomicData* pData : m_vecAtomicList) {
        // The atomic's own callback is saved first and replaced second. The other way round
        // RenderCallBack would be saved as the atomic's own, and DrawToonAtomic would then call
        // back into it without end. Destroy also reads the saved callback to undo the hook.
        RpQelAtomicSetRenderCallBack(pData->pData, pData->pData->renderCallBack);
        pData->pData->renderCallBack = &CQelPLCharacter::RenderCallBack;
        RpQelAtomicSetData(pData->pData, this);
        const unsigned int uiEnv = RpQelAtomicGetEnvTexName(pData->pData);
        // The first atomic with a non-zero number decides the one environment texture of the
        // character; later numbers are ignored. The number is the file name, so 12 asks for "12".
        // RenderCallBack then uses this texture for every atomic that carries a number.
        if (!bEnvNamed && uiEnv != 0) {
            bEnvNamed = true;
            m_pEnvTexture = pManager->LoadTexture(std::to_string(uiEnv).c_str(), ".\\Texture\\EnvMap\\");
        }
    }
    // This must be set before the calls below. RebuildFrame, SetAlpha, SetWeightAlpha and
    // SetVisible return early on an uncreated character, and SetColor would not reach the
    // equipment, so the values collected while waiting would not be applied.
    m_bCreated = 1;
    m_pLinkEffect = std::make_unique<CQelPLLinkEffect>();
    if (const CQelPLCharacterProperty* pProperty = CharProperty())
        for (SEventLinkEffect* pRecord : pProperty->m_vecLinkEffect)
            m_pLinkEffect->AttachLinkEffect(this, pRecord);

    m_bAnimUpdate = 1;
    RebuildFrame();
    SetColor(m_sColor.red, m_sColor.green, m_sColor.blue);
    SetAlpha(m_byAlpha);
    SetWeightAlpha(GetWeightAlpha());
    SetSerialID(m_sParam.uiSerialId);
    SetVisible(m_bVisible);
    CreateOccluderProxy();
    // Joining the world comes last, so the character enters it already posed, placed and coloured.
    AddWorld();
}

int CQelPLCharacter::CreateAnim(unsigned int uiAnimKey, float fStartTime, int bLoop)
{
    if (m_pResourceClump == nullptr) {
        RWS_ASSERT(false, "m_pResourceClump != __null Failed");
        return 0;
    }
    // Things bound to the previous animation are dropped only when the key changes. Creation
    // passes the current key, so nothing is cleared then.
    if (uiAnimKey != m_uiCurAnimKey)
        ClearAnimBound();
    SInstanceAnimData* pData = m_InstanceAnimTable.Get(uiAnimKey);
    if (pData == nullptr) {
        ReportMissingAnimation(m_pProperty->GetName(), uiAnimKey);
        return 0;
    }
    auto* pAnim = static_cast<RtAnimAnimation*>(pData->pResource->GetData());
    if (pAnim == nullptr)
        return 0;
    // The time waited for the model counts as played: a fraction of a loop, or the end of a single play.
    if (m_fPendingElapsed > 0.0f && pAnim->duration > 0.0f) {
        // Start times are fractions of the clip. After 3 seconds of waiting for a clip of 2
        // seconds the start moves from 0 to 1.5: a loop begins at 0.5, a single play at 1.0, its
        // end. The waiting time is then cleared so that it counts once.
        fStartTime += m_fPendingElapsed / pAnim->duration;
        fStartTime = bLoop ? std::fmod(fStartTime, 1.0f) : std::min(fStartTime, 1.0f);
        m_fPendingElapsed = 0.0f;
    }
    // The clip goes into the hierarchy's interpolator before the matrices are updated and before
    // the layer is built on this hierarchy; both need a current animation to start from.
    RtAnimInterpolatorSetCurrentAnim(m_pBaseHierarchy->currentAnim, pAnim);
    RpClump* pClump = GetClump();
    Helper_SetHierarchyClumpSkin(pClump, m_pBaseHierarchy);
    m_pBaseHierarchy->flags |= rpHANIMHIERARCHYUPDATEMODELLINGMATRICES | rpHANIMHIERARCHYUPDATELTMS;
    RpHAnimHierarchyAttach(m_pBaseHierarchy);
    RpHAnimHierarchyUpdateMatrices(m_pBaseHierarchy);
    if (!m_BaseAnimLayer.Create(m_pBaseHierarchy))
        return 0;
    // The layer starts from weight 0 with the type and time last given to SetBlend, which stores
    // them so that a call made before creation still counts here.
    m_BaseAnimLayer.SetBlend(m_eBlendType, 0.0f, m_fBlendTime);
    m_BaseAnimLayer.SetAllAnimation(pData, fStartTime, bLoop);
    m_uiCurAnimKey = uiAnimKey;
    m_fAnimStart = fStartTime;
    return 1;
}

// Takes the character apart from the outside in: out of the world first, so it can't be drawn half
// dismantled, then effects and equipment, then the render hooks, toon data and animation, and the
// model last. Nearly every earlier step still uses the clump or its atomics, so the order matters.
// Afterwards the object is uncreated.
void CQelPLCharacter::Destroy()
{
    RemoveWorld();
    DeleteAttachedNamed({"TraceEffect"});
    ClearAnimBound();
    m_pLinkEffect.reset();
    if (m_pEquipItem != nullptr)
        m_pEquipItem->Destroy();
    m_pEquipItem.reset();
    // Only atomics that still carry this class's hook are put back; a callback set by someone else
    // since is left alone. This has to happen while the list and the model both exist.
    for (SEntityAtomicData* pData : m_vecAtomicList)
        if (pData->pData != nullptr && pData->pData->renderCallBack == &CQelPLCharacter::RenderCallBack) {
            pData->pData->renderCallBack = RpQelAtomicGetRenderCallBack(pData->pData);
            RpQelAtomicSetData(pData->pData, nullptr);
        }
    if (m_ToonData.pToonPaint != nullptr)
        RpToonPaintDestroy(m_ToonData.pToonPaint);
    if (m_ToonData.pToonInk != nullptr)
        RpToonInkDestroy(m_ToonData.pToonInk);
    // Both pointers are cleared together, so the setters for ink colour and thickness see that
    // there is no ink and leave the freed one alone.
    m_ToonData = SToonData{};
    CQelPLResourceManager* pManager = CQelPLResourceManager::GetInstance();
    if (m_pToonTexture != nullptr)
        pManager->UnLoadTexture(m_pToonTexture);
    m_pToonTexture = nullptr;
    if (m_pEnvTexture != nullptr)
        pManager->UnLoadTexture(m_pEnvTexture);
    m_pEnvTexture = nullptr;
    m_mapFrame.clear();
    m_BaseAnimLayer.Destroy();
    m_InstanceAnimTable.Destroy();
    Helper_DestroyAllAtomics(m_vecAtomicList);
    m_pOccluderSlots.reset();
    // The hierarchy lives in the clump's frames and goes with them.
    m_pBaseHierarchy = nullptr;
    // After this call the clump may be gone, so the hierarchy pointer is cleared before it and the
    // resource pointer directly after.
    pManager->UnLoadScheduling(this, m_pResourceClump);
    m_pResourceClump = nullptr;
    m_bCreated = 0;
}

void CQelPLCharacter::AddWorld()
{
    RpClump* pClump = GetClump();
    // A clump already in a world is left there, so repeated calls are harmless, as are calls made
    // before the model or the world exists.
    if (pClump != nullptr && CQelPLGlobal::m_pRpWorld != nullptr && RpClumpGetWorld(pClump) == nullptr)
        RpWorldAddClump(CQelPLGlobal::m_pRpWorld, pClump);
}

void CQelPLCharacter::RemoveWorld()
{
    RpClump* pClump = GetClump();
    // The clump is removed from the world it is actually in, which is asked from the clump itself
    // instead of being taken from the global pointer.
    if (pClump != nullptr && RpClumpGetWorld(pClump) != nullptr)
        RpWorldRemoveClump(RpClumpGetWorld(pClump), pClump);
}

int CQelPLCharacter::IsExistWorld() const
{
    RpClump* pClump = GetClump();
    return pClump != nullptr && RpClumpGetWorld(pClump) != nullptr ? 1 : 0;
}

void CQelPLCharacter::UpdateCharacterAtomicList()
{
    // The occluder slots are numbered by position in the atomic list, so the old ones are dropped
    // before the list changes and new ones are made to its new size.
    m_pOccluderSlots.reset();
    Helper_DestroyAllAtomics(m_vecAtomicList);
    Helper_SetClumpAllAtomics(GetClump(), &m_vecAtomicList, false);
    CreateOccluderProxy();
}

int CQelPLCharacter::CreateOccluderProxy()
{
    // One slot for each atomic and one more for the whole figure. With 6 atomics there are 7
    // slots: 0 to 5 for the pieces and 6 for the bounding sphere, as CullingTest numbers them.
    m_pOccluderSlots = MakeOccluderSlots(0.5f, static_cast<unsigned int>(m_vecAtomicList.size()) + 1);
    return 1;
}

void CQelPLCharacter::UpdateMaterialSkinInfo()
{
    for (SEntityAtomicData* pData : m_vecAtomicList)
        Helper_SetAtomicAllMaterialSkinInfo(pData->pData);
}

RwFrame* CQelPLCharacter::GetFrame()
{
    RpClump* pClump = GetClump();
    return pClump != nullptr ? RpClumpGetFrame(pClump) : nullptr;
}

void CQelPLCharacter::RebuildFrame()
{
    if (!m_bCreated)
        return;
    RwFrame* pFrame = GetFrame();
    if (pFrame == nullptr) {
        RWS_ASSERT(false, "m_pResourceClump Failed");
        return;
    }
    // The first rotation replaces the matrix and each later step is applied after the ones before.
    // The translations therefore come last and are neither turned nor scaled: with scale 2, an
    // offset of 0.5 and a position of 10 in height, the origin lands at 10.5. Moving a scale below
    // a translation would shift the figure. Replacing also discards whatever SetMatrix wrote.
    RwFrameRotate(pFrame, &CQelPLGlobal::m_vXAxisV3, m_fAngleX, CombineReplace);
    RwFrameRotate(pFrame, &CQelPLGlobal::m_vYAxisV3, m_fAngleY, CombinePostConcat);
    if (m_pTypeBoneData != nullptr) {
        if (m_pTypeBoneData->bBaseScale)
            RwFrameScale(pFrame, &m_pTypeBoneData->vBaseScale, CombinePostConcat);
        RwFrameScale(pFrame, &m_vScale, CombinePostConcat);
        if (m_pTypeBoneData->bBoneScale)
            RwFrameTranslate(pFrame, &m_pTypeBoneData->vPosOffset, CombinePostConcat);
    } else {
        RwFrameScale(pFrame, &m_vScale, CombinePostConcat);
    }
    RwFrameTranslate(pFrame, &m_vPos, CombinePostConcat);
    RwFrameUpdateObjects(pFrame);
}

void CQelPLCharacter::SetPosition(const RwV3d* pPos)
{
    if (pPos == nullptr)
        return;
    // Stored even while there is no model; RebuildFrame does nothing then, and CreateThreadSafe
    // calls it again once the frame exists.
    m_vPos = *pPos;
    RebuildFrame();
    // The looping sounds of its animation go where the character goes.
    if (!m_vecLoopSound.empty())
        if (CQelSoundManager* pSound = CQelSoundManager::GetInstance())
            for (unsigned int uiHandle : m_vecLoopSound)
                pSound->SetSoundPosition(uiHandle, m_vPos.x, m_vPos.y, m_vPos.z);
}

RwV3d CQelPLCharacter::GetPosition()
{
    RwFrame* pFrame = m_bCreated ? GetFrame() : nullptr;
    // Once created, the answer comes from the frame and includes the bone data's position offset,
    // so it can differ from the m_vPos that was set. Before that it is the stored value.
    return pFrame != nullptr ? RwFrameGetMatrix(pFrame)->pos : m_vPos;
}

void CQelPLCharacter::SetAngleX(float fAngle)
{
    m_fAngleX = fAngle;
    RebuildFrame();
}

void CQelPLCharacter::SetAngleY(float fAngle)
{
    m_fAngleY = fAngle;
    RebuildFrame();
}

void CQelPLCharacter::SetScale(float fScale)
{
    // One factor for all three axes. It is applied on top of the bone data's base scale, not in
    // place of it.
    m_vScale = RwV3d{fScale, fScale, fScale};
    RebuildFrame();
}

void CQelPLCharacter::SetDirection(const RwV3d* pDir)
{
    if (pDir == nullptr || !m_bCreated)
        return;
    float fPitch = 0.0f;
    float fYaw = 0.0f;
    CQelMath::LineToAngleXY(pDir, fPitch, fYaw);
    m_fAngleX += fPitch;
    m_fAngleY += fYaw;
    RebuildFrame();
}

RwV3d CQelPLCharacter::GetDirection()
{
    // The frame's axis has passed through the scale steps, so its length follows the scale. The
    // formula further down, used before creation, gives a unit vector.
    if (RwFrame* pFrame = m_bCreated ? GetFrame() : nullptr)
        return RwFrameGetMatrix(pFrame)->at;
    constexpr float kDegToRad = 0.017453292f;
    const float pitch = m_fAngleX * kDegToRad;
    const float yaw = m_fAngleY * kDegToRad;
    // Matches turning about X first and Y second: angles of 0 and 90 give (1, 0, 0), and a pitch
    // of 90 gives (0, -1, 0).
    return RwV3d{std::cos(pitch) * std::sin(yaw), -std::sin(pitch), std::cos(pitch) * std::cos(yaw)};
}

RwV3d CQelPLCharacter::GetUp()
{
    RwFrame* pFrame = m_bCreated ? GetFrame() : nullptr;
    return pFrame != nullptr ? RwFrameGetMatrix(pFrame)->up : RwV3d{0.0f, 1.0f, 0.0f};
}

RwV3d CQelPLCharacter::GetRight()
{
    RwFrame* pFrame = m_bCreated ? GetFrame() : nullptr;
    return pFrame != nullptr ? RwFrameGetMatrix(pFrame)->right : RwV3d{1.0f, 0.0f, 0.0f};
}

void CQelPLCharacter::SetMatrix(RwMatrix& matrix)
{
    RwFrame* pFrame = GetFrame();
    if (pFrame == nullptr)
        return;
    RwMatrix* pOut = RwFrameGetMatrix(pFrame);
    pOut->right = matrix.right;
    pOut->up = matrix.up;
    pOut->at = matrix.at;
    // The position is cleared so that the base scale acts on the axes alone, then added back.
    // Scaling with it in place would move the character: a position of 10 with a base scale of 2
    // would become 20. The stored position, angles and scale don't change, so the next
    // RebuildFrame replaces this matrix.
    pOut->pos = RwV3d{0.0f, 0.0f, 0.0f};
    const float fBase = GetBaseScale();
    const RwV3d vBase{fBase, fBase, fBase};
    RwFrameScale(pFrame, &vBase, CombinePostConcat);
    RwFrameTranslate(pFrame, &matrix.pos, CombinePostConcat);
    RwFrameUpdateObjects(pFrame);
}

RwMatrix& CQelPLCharacter::GetMatrix()
{
    RwFrame* pFrame = GetFrame();
    // A reference to the frame's live matrix or, without a frame, to the identity matrix that
    // everyone shares. Callers should only read from the latter.
    return pFrame != nullptr ? *RwFrameGetMatrix(pFrame) : CQelPLGlobal::m_matIden;
}

// The equipment's pieces follow the character's looks once it stands.
void CQelPLCharacter::SetAlpha(unsigned char byAlpha)
{
    // Stored before SwitchRunTimeAlpha runs, because that method reads the member to decide
    // whether the character is faded.
    m_byAlpha = byAlpha;
    if (!m_bCreated)
        return;
    if (m_pEquipItem != nullptr)
        m_pEquipItem->SetDefItemAlpha(byAlpha);
    if (SwitchRunTimeAlpha())
        SetDXT1AlphaCheck(byAlpha != 0);
}

void CQelPLCharacter::SetWeightAlpha(float fWeightAlpha)
{
    // The base class takes the weight first, since SwitchRunTimeAlpha asks for it again through
    // GetWeightAlpha.
    CQelPLAttach::SetWeightAlpha(fWeightAlpha);
    if (!m_bCreated)
        return;
    if (m_pEquipItem != nullptr)
        m_pEquipItem->SetDefItemWeightAlpha(fWeightAlpha);
    SwitchRunTimeAlpha();
}

void CQelPLCharacter::SetAtomicWeightAlpha(const char* pAtomicName, float fWeightValue)
{
    if (pAtomicName == nullptr)
        return;
    for (SEntityAtomicData* pData : m_vecAtomicList) {
        const char* pName = pData->pData != nullptr ? Helper_AtomicName(pData->pData) : nullptr;
        if (pName != nullptr && std::strcmp(pName, pAtomicName) == 0) {
            // The weight is limited to 0 to 1 and cut down to a byte, so 0.5 becomes 127.
            // RenderCallBack multiplies it with the character's alpha. Only the first atomic of
            // that name is changed.
            RpQelAtomicSetAlpha(pData->pData,
                                static_cast<std::uint8_t>(std::clamp(fWeightValue, 0.0f, 1.0f) * 255.0f));
            return;
        }
    }
}

bool CQelPLCharacter::SwitchRunTimeAlpha()
{
    if (m_sParam.bPcFlag)
        return false;
    const bool bFaded = m_byAlpha != 255 || GetWeightAlpha() < 1.0f;
    // Reports true only when the state flips: going from alpha 255 to 200 does, going on from 200
    // to 100 doesn't. This keeps the atomics and materials from being walked on every step of a
    // fade. Players are excluded above, their looks being those of their equipment.
    if (bFaded == (m_bRunTimeAlpha != 0))
        return false;
    m_bRunTimeAlpha = bFaded ? 1 : 0;
    SetApplyRunTimeAlpha(m_bRunTimeAlpha);
    return true;
}

void CQelPLCharacter::SetApplyRunTimeAlpha(int bApply)
{
    for (SEntityAtomicData* pData : m_vecAtomicList)
        if (pData->pData != nullptr) {
            const std::uint32_t flags = RpQelAtomicGetFlag(pData->pData);
            // Only this one bit is set or cleared; the atomic's other flags, which the culling and
            // draw code tests, must survive.
            RpQelAtomicSetFlag(pData->pData, bApply ? flags | 0x10000u : flags & ~0x10000u);
        }
}

void CQelPLCharacter::SetDXT1AlphaCheck(int bCheck)
{
    for (SEntityAtomicData* pData : m_vecAtomicList) {
        RpGeometry* pGeometry = pData->pData != nullptr ? RpAtomicGetGeometry(pData->pData) : nullptr;
        // The loop condition repeats the geometry test, so an atomic without geometry simply has
        // no materials to visit.
        for (int i = 0; pGeometry != nullptr && i < RpGeometryGetNumMaterials(pGeometry); ++i) {
            RpMaterial* pMaterial = RpGeometryGetMaterial(pGeometry, i);
            const std::uint32_t flags = RpQelMaterialExtGetFlag(pMaterial);
            RpQelMaterialExtSetFlag(pMaterial, bCheck ? flags | 0x400u : flags & ~0x400u);
        }
    }
}

void CQelPLCharacter::SetColor(unsigned char byRed, unsigned char byGreen, unsigned char byBlue)
{
    // The alpha stored here is not the one drawn: RenderCallBack replaces it with the combined
    // alpha of character and atomic.
    m_sColor = RwRGBA{byRed, byGreen, byBlue, 255};
    if (m_bCreated && m_pEquipItem != nullptr)
        m_pEquipItem->SetDefItemColor(byRed, byGreen, byBlue);
}

void CQelPLCharacter::SetAddColor(unsigned char byRed, unsigned char byGreen, unsigned char byBlue)
{
    m_sAddColor = RwRGBA{byRed, byGreen, byBlue, 255};
    if (m_bCreated && m_pEquipItem != nullptr)
        m_pEquipItem->SetDefItemAddColor(byRed, byGreen, byBlue);
}

void CQelPLCharacter::SetPetrifyMaterial(int bOn)
{
    // RenderCallBack turns this into a material flag on each draw, so the change shows from the
    // next frame without touching the materials here.
    m_bPetrify = bOn;
    if (m_pEquipItem != nullptr)
        m_pEquipItem->SetPetrifyMaterial(bOn);
    // Stone gives off no glow or smoke.
    if (m_pLinkEffect != nullptr)
        m_pLinkEffect->SetVisible(bOn ? 0 : 1);
}

void CQelPLCharacter::SetPicking(int bEnable)
{
    if (m_pEquipItem != nullptr)
        m_pEquipItem->SetItemPicking(bEnable);
    CQelPLAttach::SetPicking(bEnable);
}

void CQelPLCharacter::SetSkinColor(unsigned char byRed, unsigned char byGreen, unsigned char byBlue)
{
    m_sSkinColor = RwRGBA{byRed, byGreen, byBlue, 255};
}

void CQelPLCharacter::SetHeadColor(unsigned char byRed, unsigned char byGreen, unsigned char byBlue)
{
    m_sHeadColor = RwRGBA{byRed, byGreen, byBlue, 255};
}

// Only an existing ink takes them: the ink is made with its defaults.
void CQelPLCharacter::SetInkColor(unsigned char byRed, unsigned char byGreen, unsigned char byBlue)
{
    if (m_ToonData.pToonInk == nullptr)
        return;
    m_sInkColor = RwRGBA{byRed, byGreen, byBlue, 255};
    RpToonInkSetColor(m_ToonData.pToonInk, m_sInkColor);
}

void CQelPLCharacter::SetInkThickness(float fThickness)
{
    if (m_ToonData.pToonInk == nullptr)
        return;
    m_fInkThickness = fThickness;
    RpToonInkSetOverallThickness(m_ToonData.pToonInk, fThickness);
}

void CQelPLCharacter::SetVisible(int bVisible)
{
    // Kept even before creation, when CreateThreadSafe passes it on later. A created character
    // also hides or shows its default equipment and the effects bound to its animation.
    m_bVisible = bVisible;
    if (!m_bCreated)
        return;
    if (m_pEquipItem != nullptr)
        m_pEquipItem->SetDefItemVisible(bVisible);
    for (const SAnimBoundEffect& bound : m_vecAnimEffect)
        bound.pEffect->SetVisible(bVisible);
    CQelPLAttach::SetVisible(bVisible);
}

int CQelPLCharacter::IsVisible(unsigned int uiCullFlags)
{
    return m_bVisible && CQelPLAttach::IsVisible(uiCullFlags);
}

bool CQelPLCharacter::SetBaseAnimation(unsigned int uiAnimKey, float fStartTime, int bLoop)
{
    // Without a model the request is only remembered, to start from the beginning of the clip with
    // no waiting time counted yet. The result false therefore doesn't mean that the request was
    // lost.
    if (!m_bCreated) {
        m_uiCurAnimKey = uiAnimKey;
        m_fAnimStart = 0.0f;
        m_fPendingElapsed = 0.0f;
        m_bAnimLoop = bLoop;
        return false;
    }
    if (uiAnimKey != m_uiCurAnimKey)
        ClearAnimBound();
    SInstanceAnimData* pData = m_InstanceAnimTable.Get(uiAnimKey);
    if (pData == nullptr) {
        ReportMissingAnimation(m_pProperty->GetName(), uiAnimKey);
        // A missing clip is reported and idle plays in its place. If idle is missing too, the
        // running animation continues and the stored key stays as it was.
        pData = m_InstanceAnimTable.Get(kIdleAnim);
        if (pData == nullptr)
            return false;
    }
    if (pData->pResource == nullptr)
        return false;
    // This keeps the key that was asked for, even when the idle clip stands in. Asking for the
    // same missing key again is therefore no change of key.
    m_uiCurAnimKey = uiAnimKey;
    m_fAnimStart = fStartTime;
    m_bAnimLoop = bLoop;
    m_BaseAnimLayer.SetAnimation(pData, fStartTime, bLoop, 1);
    return true;
}

SPLBaseAnimPlayInfo* CQelPLCharacter::GetBaseAnimPlayInfo()
{
    if (!m_bCreated)
        return nullptr;
    SInstanceAnimData* pData = m_InstanceAnimTable.Get(m_uiCurAnimKey);
    if (pData == nullptr || pData->pTypeAnimData == nullptr)
        return nullptr;
    m_sBaseAnimPlayInfo.uiAnimKey = m_uiCurAnimKey;
    // The result is a member that each call refills, so the list must be emptied first and callers
    // shouldn't hold the pointer across calls. The events in it still belong to the animation's
    // type data.
    m_sBaseAnimPlayInfo.vecAnimHit.clear();
    for (SEventAnim* pEvent : pData->pTypeAnimData->vecAnimEvent)
        if (pEvent != nullptr && pEvent->eEventID == EVENT_ANIM_HIT)
            m_sBaseAnimPlayInfo.vecAnimHit.push_back(static_cast<SEventAnimHit*>(pEvent));
    return &m_sBaseAnimPlayInfo;
}

STypeBoneData* CQelPLCharacter::GetOwnBoneData()
{
    // Copies the bone data on first use. The shared description is cloned, or an empty one made,
    // and m_pTypeBoneData is pointed at the copy, so edits reach this character alone. Later calls
    // return the same copy.
    if (!m_pOwnBoneData) {
        m_pOwnBoneData =
            m_pTypeBoneData ? std::make_unique<STypeBoneData>(*m_pTypeBoneData) : std::make_unique<STypeBoneData>();
        m_pTypeBoneData = m_pOwnBoneData.get();
    }
    return m_pOwnBoneData.get();
}

STypeBoneEntry* CQelPLCharacter::GetBoneScaleEntry(const char* pBoneName)
{
    const int index = pBoneName != nullptr ? GetBoneIndex(pBoneName) : -1;
    // The index is checked before GetOwnBoneData is called, so an unknown bone name doesn't cost a
    // private copy. Bones beyond the scale array have no entry to give.
    if (index < 0 || index >= kMaxBoneScale)
        return nullptr;
    return &GetOwnBoneData()->BoneScale[index];
}

void CQelPLCharacter::SetSBoneStretchTargetPos(const RwV3d& vTarget, const char* pBone)
{
    m_vStretchTarget = vTarget;
    // The length is cut to leave room for the closing zero, so a long name is shortened, not
    // written past the array. A null name becomes an empty one, which StretchBoneIndex takes as no
    // stretching.
    const std::size_t length = pBone != nullptr ? strnlen(pBone, sizeof m_chStretchBoneName - 1) : 0;
    std::memcpy(m_chStretchBoneName, pBone != nullptr ? pBone : "", length);
    m_chStretchBoneName[length] = '\0';
}

int CQelPLCharacter::GetBaseCurrentAnimEnd() const
{
    return m_bCreated ? m_BaseAnimLayer.GetCurrentAnimEnd() : 0;
}

float CQelPLCharacter::GetBaseCurrentAnimTime() const
{
    return m_bCreated ? m_BaseAnimLayer.GetCurrentAnimTime() : 0.0f;
}

float CQelPLCharacter::GetBaseDurationAnimTime() const
{
    return m_bCreated ? m_BaseAnimLayer.GetDurationAnimTime() : 0.0f;
}

void CQelPLCharacter::SetBaseCurrentAnimTime(float fTime)
{
    if (m_bCreated)
        m_BaseAnimLayer.SetCurrentAnimTime(fTime);
}

float CQelPLCharacter::GetDurationAnimTime(unsigned int uiAnimKey)
{
    if (!m_bCreated)
        return 0.0f;
    SInstanceAnimData* pData = m_InstanceAnimTable.Get(uiAnimKey);
    if (pData == nullptr)
        return 0.0f;
    if (pData->pResource == nullptr) {
        RWS_ASSERT(false, "pInstanceAnimData->pResource Failed");
        return 0.0f;
    }
    // The clip's own length. The character's speed and the walk and run factors that Update
    // applies are not included.
    return static_cast<RtAnimAnimation*>(pData->pResource->GetData())->duration;
}

int CQelPLCharacter::SetBlend(EBlendType eType, float fStartWeight, float fBlendTime)
{
    m_eBlendType = eType;
    m_fBlendTime = fBlendTime;
    return m_BaseAnimLayer.SetBlend(eType, fStartWeight, fBlendTime);
}

int CQelPLCharacter::IsExistAnim(unsigned int uiAnimKey)
{
    const CQelPLCharacterProperty* pProperty = CharProperty();
    // Asks the property's table, not the instance's, so the question can be answered before the
    // model has arrived.
    return pProperty != nullptr && pProperty->m_TypeAnimTable.Get(uiAnimKey) != nullptr ? 1 : 0;
}

void CQelPLCharacter::OnAfterAnimEventRun()
{
    ++m_uiAfterAnimEventRuns;
    if (m_bCreated)
        m_BaseAnimLayer.OnAfterAnimEventRun();
}

int CQelPLCharacter::Update(float fElapsed)
{
    if (fElapsed == 0.0f)
        return 1;
    // Computed before the early returns below, so GetBoundingSphere has a current size even for a
    // character that is hidden or still loading.
    m_fMaxExtent = std::max({GetWidth(), GetHeight(), GetDepth()});
    if (!IsVisible(0xFFFFFFFFu) && CQelPLGlobal::m_bCharacterUpdateVisible)
        return 1;
    if (!m_bCreated) {
        // CreateAnim turns this waiting time into a later start, so a character that loads slowly
        // appears in the middle of its animation. Time spent hidden is not counted when the return
        // above applies.
        m_fPendingElapsed += fElapsed;
        return 1;
    }
    if (m_pEquipItem != nullptr)
        m_pEquipItem->Update(fElapsed);
    // Without a camera the distance stays 0, which means full materials and no thinning by
    // distance.
    float fDistance = 0.0f;
    if (CQelPLGlobal::m_RwCamera != nullptr) {
        const RwV3d camera = RwFrameGetLTM(RwCameraGetFrame(CQelPLGlobal::m_RwCamera))->pos;
        const RwV3d at = GetPosition();
        const float dx = at.x - camera.x, dy = at.y - camera.y, dz = at.z - camera.z;
        fDistance = std::sqrt(dx * dx + dy * dy + dz * dz);
    }
    const bool bPreview = (GetFlags() & kDialogPreviewFlag) != 0;
    // Both limits must hold: a figure of extent 2 at distance 80 gets the simple material, one of
    // extent 5 at the same distance keeps its full one, because it still fills much of the view.
    m_bSimpleMaterial = fDistance > 70.0f && m_fMaxExtent < 4.0f && !bPreview ? 1 : 0;
    if (m_pEquipItem != nullptr)
        m_pEquipItem->SetSimpleMaterial(m_bSimpleMaterial);
    // With this default, any frame longer than a millisecond advances the animation, so thinning
    // is in effect off unless the block below changes it.
    m_fAnimUpdateInterval = 0.001f;
    if (m_SkipAnimUpdate && !bPreview) {
        // The farther away, the rarer the update: at distance 100 a figure of extent 2 waits 0.1
        // seconds, a larger one 0.05. A culled character is advanced about once a second.
        if (GetCullFlags() == 0)
            m_fAnimUpdateInterval = fDistance * (m_fMaxExtent <= 4.0f ? 0.2f : 0.1f) / 200.0f;
        else
            m_fAnimUpdateInterval = 1.0f;
    }
    m_fAnimElapsed += fElapsed;
    const bool bScale = m_pTypeBoneData != nullptr && m_pTypeBoneData->bBoneScale;
    // While the interval lasts, the pose is not advanced, but the matrices are still rebuilt so
    // that the skeleton follows a character that moves.
    if (m_fAnimElapsed <= m_fAnimUpdateInterval) {
        if (m_sParam.bPcFlag) {
            // Sets the clip to the time it already has, to renew the pose. UpdatePreBoneScale
            // multiplies the pose in place, so running it twice over the same one would turn a
            // factor of 1.1 into 1.21.
            m_BaseAnimLayer.SetCurrentAnimTime(m_BaseAnimLayer.GetCurrentAnimTime());
            if (bScale)
                UpdatePreBoneScale();
            UpdateHierarchyMatrices();
            if (bScale)
                UpdatePostBoneScale();
        } else {
            UpdateHierarchyMatrices();
        }
    } else {
        if (!m_bAnimUpdate) {
            m_BaseAnimLayer.SetCurrentAnimTime(m_BaseAnimLayer.GetCurrentAnimTime());
        } else {
            float fSpeed = m_fAnimSpeed;
            if (const CQelPLCharacterProperty* pProperty = CharProperty()) {
                if (m_uiCurAnimKey == kWalkAnim)
                    fSpeed *= pProperty->m_fWalkAnimSpeed;
                else if (m_uiCurAnimKey == kRunAnim)
                    fSpeed *= pProperty->m_fRunAnimSpeed;
            }
            // The layer gets all the time gathered since its last update, so thinning costs
            // smoothness, not speed. With an interval of 0.1 and frames of 0.016 seconds, the
            // seventh frame passes on 0.112.
            m_BaseAnimLayer.Update(m_fAnimElapsed * fSpeed);
        }
        // The order is fixed: the first step changes the pose from which the matrices are built,
        // the second changes the finished matrices. Scaling the matrices before the update would
        // be overwritten by it.
        if (bScale)
            UpdatePreBoneScale();
        UpdateHierarchyMatrices();
        if (bScale)
            UpdatePostBoneScale();
        m_fAnimElapsed = 0.0f;
    }
    return CQelPLAttach::Update(fElapsed);
}

void CQelPLCharacter::PrefetchUpdate() const
{
    if (!m_bCreated || m_pBaseHierarchy == nullptr)
        return;
    // Does in one go what PrefetchUpdateStage spreads over several steps. It changes no state, so
    // leaving it out costs only time.
    prefetchSkeletonRecords(m_pBaseHierarchy);
    PrefetchFramesAndPoses();
}

void CQelPLCharacter::PrefetchFramesAndPoses() const
{
    m_BaseAnimLayer.Prefetch();
    RpClump* pClump = GetClump();
    prefetchSkeletonFrames(m_pBaseHierarchy, pClump != nullptr ? RpClumpGetFrame(pClump) : nullptr);
}

void CQelPLCharacter::PrefetchUpdateStage(int stage) const
{
    static_assert(kPrefetchStages == 4, "one case a step");
    // The stages count down from 3 to 0, each reading pointers that an earlier one fetched. This
    // one returns before the check below, because even that check would read members not yet in
    // the cache.
    if (stage == 3) {
        // The figure itself: every later step starts from its pointers.
        QelPrefetchBytes(this, sizeof(*this));
        return;
    }
    if (!m_bCreated || m_pBaseHierarchy == nullptr)
        return;
    switch (stage) {
    case 2:
        m_BaseAnimLayer.PrefetchHierarchies();
        if (m_pResourceClump != nullptr)
            QelPrefetchBytes(m_pResourceClump, sizeof(CQelPLResource));
        if (m_pEquipItem != nullptr)
            QelPrefetchBytes(m_pEquipItem.get(), sizeof(CQelPLEquipItem));
        break;
    case 1: {
        // The records asked for here hold the frame pointers that stage 0 follows, so the two
        // can't share a stage without waiting for memory.
        m_BaseAnimLayer.PrefetchInterpolatorHeads();
        prefetchSkeletonRecords(m_pBaseHierarchy);
        if (m_pResourceClump != nullptr && m_pResourceClump->GetData() != nullptr)
            QelPrefetchBytes(m_pResourceClump->GetData(), sizeof(RpClump));
        break;
    }
    case 0:
        // Frames and poses, whose addresses the steps before brought in.
        PrefetchFramesAndPoses();
        break;
    default: break;
    }
}

void CQelPLCharacter::UpdateHierarchyMatrices()
{
    if (m_pBaseHierarchy != nullptr)
        RpHAnimHierarchyUpdateMatrices(m_pBaseHierarchy);
}

// Adjusts the pose so that each bone starts where its scaled parent ends. The walk follows node
// order and rebuilds the tree from the push and pop flags, since the nodes hold no parent index.
// It must run once per fresh pose and before the matrices are updated.
void CQelPLCharacter::UpdatePreBoneScale()
{
    RpHAnimHierarchy* pHierarchy = m_pBaseHierarchy;
    if (pHierarchy == nullptr || m_pTypeBoneData == nullptr || pHierarchy->numNodes < 2)
        return;
    // Nodes past the bone array have no entry of their own.
    const int nodes = std::min(pHierarchy->numNodes, kMaxBoneScale);
    const int stretchBone = StretchBoneIndex();
    const float stretchDegrees = stretchBone >= 0 ? StretchAngle() * 57.295776f : 0.0f;
    const RwV3d zAxis{0.0f, 0.0f, 1.0f};
    int stack[kMaxBoneScale];
    int depth = 0;
    int parent = 0;
    // Starts at 1 because the root has no parent whose length could move it.
    for (int i = 1; i < nodes; ++i) {
        const STypeBoneEntry& entry = m_pTypeBoneData->BoneScale[parent];
        auto* pFrame = static_cast<RpHAnimInterpFrame*>(rtANIMGETINTERPFRAME(pHierarchy->currentAnim, i));
        // The parent's entry is used, not the bone's own: with a parent length of 1.2, a child 10
        // units along it moves to 12.
        pFrame->t.x *= entry.fLength;
        pFrame->t.y *= entry.fWidth;
        pFrame->t.z *= entry.fWidth;
        // The turn goes to the children of the stretch bone. Without a stretch bone the index is
        // -1, which no parent equals.
        if (parent == stretchBone)
            RtQuatRotate(&pFrame->q, &zAxis, stretchDegrees, CombinePreConcat);
        const std::int32_t flags = pHierarchy->pNodeInfo[i].flags;
        // Push is handled before pop because a node can carry both. Say node 1 pushes and node 2
        // pops: after node 1 the stack holds 0 and the parent is 1; after node 2 the parent is 0
        // again, so node 3 hangs on the root. A node with both flags leaves the parent as it was
        // for its next sibling.
        if ((flags & rpHANIMPUSHPARENTMATRIX) && depth < kMaxBoneScale)
            stack[depth++] = parent;
        if (flags & rpHANIMPOPPARENTMATRIX)
            parent = depth > 0 ? stack[--depth] : 0;
        else
            parent = i;
    }
}

int CQelPLCharacter::StretchBoneIndex()
{
    // A target exactly at the origin counts as no target, the same as an empty bone name.
    const bool atOrigin = m_vStretchTarget.x == 0.0f && m_vStretchTarget.y == 0.0f && m_vStretchTarget.z == 0.0f;
    if (m_chStretchBoneName[0] == '\0' || atOrigin)
        return -1;
    return GetBoneIndex(m_chStretchBoneName);
}

// The turn from the horizontal towards the target, seen from the stretch bone's height above the
// character; its sign by the side the bone is on.
float CQelPLCharacter::StretchAngle()
{
    const RwMatrix* pBone = GetBoneMatrix(m_chStretchBoneName);
    if (pBone == nullptr)
        return 0.0f;
    const RwV3d& d = m_vPos;
    const RwV3d& t = m_vStretchTarget;
    // The character's own ground position raised to the bone's height, so the angle measures only
    // how far the target lies above or below that bone.
    const RwV3d c{d.x, pBone->pos.y, d.z};
    auto unit = [](RwV3d v) {
        const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
        // A zero length gives a zero vector instead of a division by zero. For a target straight
        // overhead the horizontal direction is then zero, the dot product 0 and the angle a right
        // angle.
        return length > 0.0f ? RwV3d{v.x / length, v.y / length, v.z / length} : RwV3d{0.0f, 0.0f, 0.0f};
    };
    const RwV3d a = unit(RwV3d{t.x - d.x, 0.0f, t.z - d.z});
    const RwV3d b = unit(RwV3d{t.x - c.x, t.y - c.y, t.z - c.z});
    // Rounding can push the product of two unit vectors slightly past 1, where acos gives no
    // number, hence the limit. A target 3 units away and 3 units up gives 0.707 and so 45 degrees,
    // in radians here.
    const float angle = std::acos(std::clamp(a.x * b.x + a.y * b.y + a.z * b.z, -1.0f, 1.0f));
    const bool targetAbove = c.y <= t.y;
    // The side is read from the bone's name, with the letter standing alone between spaces so that
    // an L inside a word doesn't count. Both sides need opposite signs to turn the same way; a
    // bone with neither mark is not turned.
    if (std::strstr(m_chStretchBoneName, " L ") != nullptr)
        return targetAbove ? angle : -angle;
    if (std::strstr(m_chStretchBoneName, " R ") != nullptr)
        return targetAbove ? -angle : angle;
    return 0.0f;
}

void CQelPLCharacter::UpdatePostBoneScale()
{
    RpHAnimHierarchy* pHierarchy = m_pBaseHierarchy;
    if (pHierarchy == nullptr || m_pTypeBoneData == nullptr || pHierarchy->pMatrixArray == nullptr)
        return;
    // The hierarchy may have more nodes than the scale array has entries; those beyond it keep
    // their matrices unscaled.
    const int nodes = std::min(pHierarchy->numNodes, kMaxBoneScale);
    for (int i = 0; i < nodes; ++i) {
        const STypeBoneEntry& entry = m_pTypeBoneData->BoneScale[i];
        const RwV3d scale{entry.fLength, entry.fWidth, entry.fWidth};
        // Scaling in front of the matrix works along the bone's own axes and leaves its position
        // alone. The matrices are already final here, so children don't inherit it;
        // UpdatePreBoneScale has moved them to match.
        RwMatrixScale(matrixOf(pHierarchy, i), &scale, CombinePreConcat);
    }
}

int CQelPLCharacter::IsCullingTestAllAtomic()
{
    const CQelPLCharacterProperty* pProperty = CharProperty();
    const STypeAnimData* pRecord = pProperty != nullptr ? pProperty->m_TypeAnimTable.Get(m_uiCurAnimKey) : nullptr;
    // Testing piece by piece is the default: it applies when the animation has no record, and
    // otherwise when the record's lowest flag asks for it.
    return pRecord == nullptr || (pRecord->flagAnim & 0x1) ? 1 : 0;
}

RwSphere* CQelPLCharacter::GetBoundingSphere()
{
    const RwV3d at = GetPosition();
    // The position is at the feet, so the centre is raised by half the extent: an extent of 2 at
    // height 0 gives a centre at 1 and a radius of 1. The sphere is a member that the next call
    // overwrites.
    m_BSphere.center = RwV3d{at.x, at.y + m_fMaxExtent * 0.5f, at.z};
    m_BSphere.radius = m_fMaxExtent * 0.5f;
    return &m_BSphere;
}

int CQelPLCharacter::CullingTest(RwCamera* pCamera, unsigned short uiFrame)
{
    // The tests run when the frame number differs from the last one tested; a repeated call in the
    // same frame goes straight to the stored answer.
    if (uiFrame != m_uiCullTestFrame) {
        unsigned int uiFlags = 0;
        if (CQelPLEntity::CullingTest(pCamera, uiFrame) == 0) {
            if (!m_bCreated || m_vecAtomicList.empty()) {
                uiFlags = 2;
            } else if (IsCullingTestAllAtomic()) {
                bool bAnyOccluded = false, bAnyShown = false;
                // One visible piece is enough to show the whole character, so the loop stops there
                // and saves the remaining occlusion queries.
                for (std::size_t i = 0; i < m_vecAtomicList.size() && !bAnyShown; ++i) {
                    RpAtomic* pAtomic = m_vecAtomicList[i]->pData;
                    // Pieces with this flag are left out unless collision objects are being shown,
                    // since they would otherwise keep an unseen character alive.
                    const bool bColl = (RpQelAtomicGetFlag(pAtomic) & 0x2000) && !CQelPLGlobal::m_bCollObjVisible;
                    RwSphere sphere = *RpAtomicGetWorldBoundingSphere(pAtomic);
                    if (bColl || pCamera == nullptr || RwCameraFrustumTestSphere(pCamera, &sphere) == 0)
                        continue;
                    if (Occluded(&sphere, static_cast<unsigned int>(i)))
                        bAnyOccluded = true;
                    else
                        bAnyShown = true;
                }
                // Of three pieces, two out of view and one hidden behind an occluder give 4; all
                // three out of view give 2; any piece in plain sight gives 0.
                uiFlags = bAnyShown ? 0 : bAnyOccluded ? 4 : 2;
            } else if (pCamera != nullptr && RwCameraFrustumTestSphere(pCamera, GetBoundingSphere()) == 0) {
                uiFlags = 2;
            } else if (Occluded(GetBoundingSphere(), static_cast<unsigned int>(m_vecAtomicList.size()))) {
                uiFlags = 4;
            }
        }
        // The new flags are added to those already set, so a reason found by the base class's test
        // is kept.
        SetCullFlags(GetCullFlags() | uiFlags);
    }
    return IsVisible(0xFFFFFFFFu) ? 0 : 1;
}

void CQelPLCharacter::SetCullFlags(unsigned int uiFlags, int bEnable)
{
    CQelPLAttach::SetCullFlags(uiFlags, bEnable);
    if (m_pEquipItem != nullptr)
        m_pEquipItem->SetCullFlags(uiFlags, bEnable);
}

void CQelPLCharacter::SetCullFlags(unsigned int uiFlags)
{
    CQelPLAttach::SetCullFlags(uiFlags);
    if (m_pEquipItem != nullptr)
        m_pEquipItem->SetCullFlags(uiFlags);
}

bool CQelPLCharacter::Occluded(RwSphere* pSphere, unsigned int uiSlot)
{
    // Without slots nothing counts as hidden, so the character is drawn rather than lost.
    return m_pOccluderSlots != nullptr &&
           m_pOccluderSlots->OccluderQuery(kOccluderSphereTest, kOccluderAskCharacters, pSphere, uiSlot) != 0;
}

RwMatrix* CQelPLCharacter::GetBoneMatrix(const char* pBoneName)
{
    RwFrame* pFrame = GetBoneByName(pBoneName);
    // This is the frame's world matrix, not the one in the hierarchy's array that
    // UpdatePostBoneScale changes.
    return pFrame != nullptr ? RwFrameGetLTM(pFrame) : nullptr;
}

RwFrame* CQelPLCharacter::GetBoneByName(const char* pBoneName)
{
    if (!m_bCreated || pBoneName == nullptr)
        return nullptr;
    const auto found = m_mapFrame.find(pBoneName);
    return found != m_mapFrame.end() ? found->second : nullptr;
}

int CQelPLCharacter::GetBoneIndex(const char* pBoneName)
{
    if (m_pBaseHierarchy == nullptr || pBoneName == nullptr)
        return -1;
    // A linear search by exact name. The index found fits the node records, the matrix array and
    // the bone scale entries alike, because all of them are in node order. It needs only the
    // hierarchy, so it also works during creation.
    for (int i = 0; i < m_pBaseHierarchy->numNodes; ++i) {
        const char* pName = Helper_BoneName(m_pBaseHierarchy->pNodeInfo[i].pFrame);
        if (pName != nullptr && std::strcmp(pName, pBoneName) == 0)
            return i;
    }
    return -1;
}

float CQelPLCharacter::GetWidth()
{
    const CQelPLCharacterProperty* property = CharProperty();
    // The size comes from the property's animation box, not from the current pose or angle: a box
    // from -0.5 to 0.5 at scale 2 is 2 wide. The bone data's base scale is not part of it.
    return property ? (property->m_bboxAnim.sup.x - property->m_bboxAnim.inf.x) * m_vScale.x : 0.0f;
}

float CQelPLCharacter::GetHeight()
{
    const CQelPLCharacterProperty* property = CharProperty();
    return property ? (property->m_bboxAnim.sup.y - property->m_bboxAnim.inf.y) * m_vScale.y : 0.0f;
}

float CQelPLCharacter::GetDepth()
{
    const CQelPLCharacterProperty* property = CharProperty();
    return property ? (property->m_bboxAnim.sup.z - property->m_bboxAnim.inf.z) * m_vScale.z : 0.0f;
}

float CQelPLCharacter::GetAlphaDistance()
{
    const CQelPLCharacterProperty* property = CharProperty();
    const float fade = property ? property->m_fAlphaDist : 0.0f;
    // A distance of 0 in the property means none was given, and one and a half heights are used: 3
    // for a figure 2 high.
    return fade != 0.0f ? fade : GetHeight() * 1.5f;
}

float CQelPLCharacter::GetBaseScale()
{
    return m_pTypeBoneData != nullptr ? m_pTypeBoneData->vBaseScale.x : 1.0f;
}

int CQelPLCharacter::IsApplyGroundPitchAngle()
{
    return m_pProperty && (m_pProperty->GetFlag() & 0x1) ? 1 : 0;
}

int CQelPLCharacter::SetChangeEquipItem(CQelPLItem* pItem, int bAttach, unsigned int uiSlotFlags)
{
    if (pItem == nullptr || m_pEquipItem == nullptr)
        return 0;
    // Each call adds a record, so an item given twice has two; SetRemoveEquipItem erases them all.
    // The record holds the bare pointer.
    m_vecEquip.push_back(SEquipRecord{pItem, bAttach, uiSlotFlags});
    // All bits set stands for no particular slot and takes the plain path; any other value is
    // passed on as slot flags. Removal makes the same distinction, so use the same value for both.
    if (uiSlotFlags == 0xFFFFFFFFu)
        m_pEquipItem->AddItem(pItem, bAttach);
    else
        m_pEquipItem->AddCItem(pItem, bAttach, uiSlotFlags);
    return 1;
}

int CQelPLCharacter::SetRemoveEquipItem(CQelPLItem* pItem, unsigned int uiSlotFlags)
{
    // The records go first, so the item is forgotten even when there is no equipment left to take
    // it from.
    std::erase_if(m_vecEquip, [pItem](const SEquipRecord& record) { return record.pItem == pItem; });
    if (m_pEquipItem == nullptr)
        return 0;
    if (uiSlotFlags == 0xFFFFFFFFu)
        m_pEquipItem->RemoveItem(pItem);
    else
        m_pEquipItem->RemoveCItem(pItem, uiSlotFlags);
    return 1;
}

RpAtomic* CQelPLCharacter::RenderCallBack(RpAtomic* pAtomic)
{
    // RenderWare hands over only the atomic, so the owner is found through the data that creation
    // stored on it. The class type is tested before each cast because the casts themselves check
    // nothing.
    auto* pOwner = static_cast<CQelPLEntity*>(RpQelAtomicGetData(pAtomic));
    // An item's atomic draws with its wearer's looks, or with its own when nobody wears it.
    if (pOwner != nullptr && pOwner->GetClassType() == PLENTITY_ITEM) {
        auto* pItem = static_cast<CQelPLItem*>(pOwner);
        return RenderItemAtomic(pAtomic, pItem, pItem->GetOwner());
    }
    CQelPLCharacter* pCharacter = pOwner != nullptr && pOwner->GetClassType() == PLENTITY_CHARACTER
                                      ? static_cast<CQelPLCharacter*>(pOwner)
                                      : nullptr;
    if (pCharacter == nullptr)
        return pAtomic;
    RpGeometry* pGeometry = RpAtomicGetGeometry(pAtomic);
    // Both alphas are multiplied as bytes and the result is cut down: 128 and 127 give 63. Two
    // values of 255 stay 255.
    const unsigned int uiAlpha = pCharacter->m_byAlpha * RpQelAtomicGetAlpha(pAtomic) / 255u;
    RwTexture* pEnv = RpQelAtomicGetEnvTexName(pAtomic) != 0 ? pCharacter->m_pEnvTexture : nullptr;
    for (int i = 0; pGeometry != nullptr && i < RpGeometryGetNumMaterials(pGeometry); ++i) {
        RpMaterial* pMaterial = RpGeometryGetMaterial(pGeometry, i);
        // Set before the flags are read, so any change this call makes to the flag word is carried
        // along when the word is written back below.
        if (pEnv != nullptr)
            RpQelMaterialExtSetEnvMapTexture(pMaterial, pEnv);
        // Materials keep their flags from one draw to the next, so both bits are cleared first and
        // set only if they apply now. Otherwise a character coming closer would stay in its simple
        // material.
        std::uint32_t flags = QelMatExtGetFlag(pMaterial) & ~(0x200u | 0x1000u);
        if (pCharacter->m_bSimpleMaterial)
            flags |= 0x200u;
        if (pCharacter->m_bPetrify)
            flags |= 0x1000u;
        QelMatExtSetFlag(pMaterial, flags);
        // From here on RenderWare's toon drawing calls fpRenderCB for each mesh, which is where
        // the colours and flags set in this loop take effect.
        RpQelMaterialSetRenderCB(pMaterial, &CQelPLCharacter::fpRenderCB);
        RwRGBA colour = pCharacter->m_sColor;
        colour.alpha = static_cast<std::uint8_t>(uiAlpha);
        pMaterial->color = colour;
        // The pipes tint skin by the extension's colour times the material's.
        if (flags & 0x1u) {
            RwRGBA skin = pCharacter->m_sSkinColor;
            skin.alpha = pCharacter->m_byAlpha;
            RpQelMaterialExtSetSkinColor(pMaterial, &skin);
        }
        RpQelMaterialExtSetAddColor(pMaterial, pCharacter->m_sAddColor.red, pCharacter->m_sAddColor.green,
                                    pCharacter->m_sAddColor.blue);
    }
    RpAtomic* pDrawn = DrawToonAtomic(pAtomic, &pCharacter->m_ToonData);
    // Clearing a material's environment map clears its whole flag word; the other flags are kept.
    for (int i = 0; pEnv != nullptr && pGeometry != nullptr && i < RpGeometryGetNumMaterials(pGeometry); ++i) {
        RpMaterial* pMaterial = RpGeometryGetMaterial(pGeometry, i);
        const std::uint32_t flags = QelMatExtGetFlag(pMaterial) & ~static_cast<std::uint32_t>(rpQELMATEXTENVMAP);
        RpQelMaterialExtSetEnvMapTexture(pMaterial, nullptr);
        QelMatExtSetFlag(pMaterial, flags);
    }
    return pDrawn;
}

RpAtomic* CQelPLCharacter::DrawToonAtomic(RpAtomic* pAtomic, SToonData* pToonData)
{
    RpQelAtomicRenderCallBack pfnOwn = RpQelAtomicGetRenderCallBack(pAtomic);
    if (!m_SkipAdge)
        Helper_SetToonAtomicRender(pAtomic, pToonData);
    // The atomic's own callback is used only with outlines on, when one was saved and its flag
    // doesn't forbid it. In all other cases RenderWare's default draws the atomic.
    const bool own = !m_SkipAdge && pfnOwn != nullptr && !(RpQelAtomicGetFlag(pAtomic) & 0x40000);
    return own ? pfnOwn(pAtomic) : AtomicDefaultRenderCallBack(pAtomic);
}

// An equipment item's atomic: its own colours, textures and uniform colour, the wearer's skin, hair
// colour and alpha, its glow and its simple and petrify materials only while it draws.
// Departure [unworn-item-own-looks]: without a wearer the skin, hair and alpha rules that read the
// wearer take the item's own values, where they would read through a null owner.
RpAtomic* CQelPLCharacter::RenderItemAtomic(RpAtomic* pAtomic, CQelPLItem* pItem, CQelPLCharacter* pOwner)
{
    // This test stands before the item's temporary changes, because a return after them would skip
    // the matching restores at the end.
    if (pItem->GetSlotType() == kGaugelSlot && !CQelPLGlobal::m_bRenderGaugel)
        return pAtomic;
    pItem->SetEMUVController(1);
    pItem->CreateSimpleMaterial();
    pItem->CreatePetrifyMaterial();
    const RwRGBA item = pItem->GetColor();
    const RwRGBA uniform = pItem->GetDogiEditedColor();
    // A device of four textures or fewer draws without the item colour.
    const bool bItemColour = BgfxD3D9CapsField(kCapsMaxSimultaneousTextures) >= 5;
    const bool bPetrified = pOwner != nullptr && pOwner->m_bPetrify != 0;
    const RwRGBA added = pOwner != nullptr ? pOwner->m_sAddColor : pItem->GetAddColor();
    const float fWeight = std::clamp(pItem->GetWeightAlpha(), 0.0f, 1.0f);
    RpGeometry* pGeometry = RpAtomicGetGeometry(pAtomic);
    for (int i = 0; pGeometry != nullptr && i < RpGeometryGetNumMaterials(pGeometry); ++i) {
        RpMaterial* pMaterial = RpGeometryGetMaterial(pGeometry, i);
        const std::uint32_t flags = QelMatExtGetFlag(pMaterial);
        RpQelMaterialSetRenderCB(pMaterial, &CQelPLCharacter::fpRenderCB);
        // The texture is set only when it differs, which spares the material a needless change on
        // every draw.
        if (RwTexture* pBase = pItem->GetBaseTexture(); pBase != nullptr && pMaterial->texture != pBase)
            RpMaterialSetTexture(pMaterial, pBase);
        if ((flags & (kEmblemMaterial | kUniformMaterial | kUniformMaterial2)) && !bPetrified)
            RpQelMaterialExtSetDogiColor(pMaterial, &uniform);
        float colour[4] = {bItemColour ? item.red / 255.0f : 1.0f, bItemColour ? item.green / 255.0f : 1.0f,
                           bItemColour ? item.blue / 255.0f : 1.0f, item.alpha / 255.0f};
        if (pOwner == nullptr) {
            // Unworn, the item keeps its own colour and alpha.
        } else if (flags & kSkinMaterial) {
            RwRGBA skin = pOwner->m_sSkinColor;
            skin.alpha = pOwner->m_byAlpha;
            RpQelMaterialExtSetSkinColor(pMaterial, &skin);
            colour[3] = pOwner->m_byAlpha / 255.0f;
        } else if ((flags & kHairMaterial) && !bPetrified) {
            // Hair multiplies the two colours: an item red of 200 with a head red of 128 gives
            // 100. Only the three colour channels change here, so the item's own alpha stays in
            // place.
            colour[0] *= pOwner->m_sHeadColor.red / 255.0f;
            colour[1] *= pOwner->m_sHeadColor.green / 255.0f;
            colour[2] *= pOwner->m_sHeadColor.blue / 255.0f;
        } else if (!(flags & kBeltMaterial) || bPetrified) {
            // Only a living wearer's second-colour part keeps the item's alpha; stone fades with the wearer.
            colour[3] = pOwner->m_byAlpha / 255.0f;
        }
        // Adding 0.5 rounds to the nearest byte instead of always down. The weight touches only
        // the alpha: an item alpha of 128 at weight 0.5 becomes 64. No factor exceeds 1, so 255
        // can't overflow.
        pMaterial->color = RwRGBA{static_cast<std::uint8_t>(colour[0] * 255.0f + 0.5f),
                                  static_cast<std::uint8_t>(colour[1] * 255.0f + 0.5f),
                                  static_cast<std::uint8_t>(colour[2] * 255.0f + 0.5f),
                                  static_cast<std::uint8_t>(colour[3] * fWeight * 255.0f + 0.5f)};
        RpQelMaterialExtSetAddColor(pMaterial, added.red, added.green, added.blue);
    }
    // Only the first material receives the second texture, and the count is checked because a
    // geometry may have no materials.
    if (pItem->GetMultiTexture() != nullptr && pGeometry != nullptr && RpGeometryGetNumMaterials(pGeometry) > 0)
        QelMatExtSetMultiTexture(RpGeometryGetMaterial(pGeometry, 0), pItem->GetMultiTexture());
    RpAtomic* pDrawn = DrawToonAtomic(pAtomic, pItem->GetToonData());
    // The glow, simple and petrify settings were switched on for this one draw. They are undone
    // after it, so nothing may return between the two ends.
    pItem->SetEMUVController(0);
    pItem->RestoreSimpleMaterial();
    pItem->RestorePetrifyMaterial();
    return pDrawn;
}

void* CQelPLCharacter::fpRenderCB(void* pParam)
{
    auto* pRender = static_cast<SMaterialRenderParam*>(pParam);
    if (pRender == nullptr || pRender->material == nullptr)
        return pParam;
    CQelPLCharMeshRenderPipe* pPipe = nullptr;
    // The simple flag, set by distance, wins over everything unless it is globally switched off.
    // Otherwise the device decides: 8 textures choose the full pipe, 4 the reduced one. The limit
    // is the same one by which RenderItemAtomic leaves out the item colour.
    if (!m_SkipSimpleMaterial && (QelMatExtGetFlag(pRender->material) & 0x200u))
        pPipe = CQelPLCharMeshRenderPipeFarAway::GetInstance();
    else if (BgfxD3D9CapsField(kCapsMaxSimultaneousTextures) > 4)
        pPipe = CQelPLCharMeshRenderPipe01::GetInstance();
    else
        pPipe = CQelPLCharMeshRenderPipe00::GetInstance();
    pPipe->Execute(pParam);
    return pParam;
}

RpAtomic* CQelPLCharacter::RenderToTextureAtomic(RpAtomic* pAtomic, void*)
{
    if (pAtomic == nullptr || pAtomic->renderCallBack == nullptr)
        return pAtomic;
    const std::uint32_t flags = RpQelAtomicGetFlag(pAtomic);
    // Each flag opens a render state that is closed again after the draw, in reverse order, so the
    // next atomic doesn't inherit it.
    if (flags & 0x20u)
        BeginQelAotmicAlphaTestState();
    if (flags & 0x10u)
        BeginQelAtomicTwoSideState();
    if (flags & 0x40u)
        UpdateAlphaState(1);
    pAtomic->renderCallBack(pAtomic);
    if (flags & 0x40u)
        UpdateAlphaState(0);
    if (flags & 0x10u)
        EndQelAtomicTwoSideState();
    if (flags & 0x20u)
        EndQelAtomicAlphaTestState();
    // RpClumpForAllAtomics stops when its callback returns null, so handing back the atomic keeps
    // the walk going to the last one.
    return pAtomic;
}

int CQelPLCharacter::RenderToTexture()
{
    RpClump* pClump = GetClump();
    if (!m_bCreated || pClump == nullptr)
        return 0;
    // The clump's own atomics are drawn first and the equipment after them; for a player, whose
    // atomics were removed at creation, the equipment is the visible part.
    RpClumpForAllAtomics(pClump, &CQelPLCharacter::RenderToTextureAtomic, nullptr);
    if (m_pEquipItem != nullptr)
        m_pEquipItem->RenderToTexture();
    return 1;
}
