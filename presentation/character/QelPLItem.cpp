// The presentation item: its model, its animations, and how a character wears it.
#include "presentation/character/QelPLItem.h"
#include "presentation/character/QelPLLinkEffect.h"
#include "presentation/character/QelPLItemEMUVController.h"

#include <cstdio>

#include "core/QelCallback.h"
#include "core/RwsDebugStream.h"
#include "engine/RpAtomic.h"
#include "engine/RpClump.h"
#include "engine/RpGeometry.h"
#include "engine/RpHAnim.h"
#include "engine/RpQelAtomic.h"
#include "engine/RpSkin.h"
#include "engine/RpToon.h"
#include "engine/RpWorldObject.h"
#include "engine/RwFrame.h"
#include "engine/RwMatrixOps.h"
#include "engine/RwTexture.h"
#include "presentation/character/LinkItemTrasformList.h"
#include "presentation/character/QelDefaultItemTable.h"
#include "presentation/character/QelPLCharacter.h"
#include "presentation/character/QelPLItemProperty.h"
#include "presentation/character/QelPLMaterialExtWrapper.h"
#include "presentation/character/QelPLPalette.h"
#include "presentation/core/QelPLGlobal.h"
#include "presentation/core/QelPLHelpers.h"
#include "presentation/core/QelPLResource.h"
#include "presentation/core/QelPLResourceManager.h"
#include "presentation/core/QelPLSceneManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "presentation/core/QelTypeAnimData.h"
#include "presentation/effects/instances/QelInstanceEffect.h"
#include "presentation/effects/instances/QelInstanceTraceSystem.h"

namespace {

// Loads an item's model in the background, then keeps its atomics, bones, effects and animation,
// and fastens it to a wearer. Requests made before the model arrives, such as visibility, place,
// animation and wearer, are stored and carried out later. Equipping takes one of three ways: the
// item stays unattached and only copies the owner's look, its skinned atomics move into the
// owner's clump, or its whole clump hangs on a bone. SetRemoveEquip undoes the way that was taken,
// and it has to run while the clump still exists, which is why Destroy calls it before it frees
// anything.
constexpr const char* kItemTexturePath = "Texture\\Item\\";
constexpr std::uint32_t kTranslucentFlag = 0x10000;
constexpr std::uint32_t kSimpleMaterialFlag = 0x200;
constexpr std::uint32_t kPetrifyFlag = 0x1000;
constexpr int kUniformSlot = 3;

// The bone a bone-attached item hangs on, by its slot.
const char* BoneOfSlot(int slot)
{
    switch (slot) {
    case 1:
    case 13: return "Bip01 Head";
    case 6:
    case 10: return "nullRhand";
    case 8: return "nulleye";
    case 11: return "nullLhand";
    case 12: return "nullback";
    default: return nullptr;
    }
}

} // namespace

CQelPLItem::CQelPLItem()
{
    m_uiClassType = PLENTITY_ITEM;
    m_uiLayer = 4;
    // Includes bit 0x1, which SetThreadSafeProperty clears for items that need a per-frame update.
    m_uiFlags = 0x89;
    m_matWorld = CQelPLGlobal::m_matIden;
}

CQelPLItem::~CQelPLItem()
{
    // Destroy clears both members, so an item already destroyed is not taken down a second time.
    if (m_pResourceClump != nullptr || m_bLoadComplete)
        Destroy();
}

const CQelPLItemProperty* CQelPLItem::ItemProperty() const
{
    // Gives null for a missing property and for a property of another kind alike, so callers need
    // one check only.
    return dynamic_cast<const CQelPLItemProperty*>(m_pProperty);
}

RpClump* CQelPLItem::GetClump() const
{
    return m_pResourceClump != nullptr ? static_cast<RpClump*>(m_pResourceClump->GetData()) : nullptr;
}

int CQelPLItem::Create(const _SPLEntityCreateParam* pParam)
{
    // CreateThreadSafe reads the grade when the model arrives, so it is stored before the load is
    // asked for. The parameter block has to be an SPLItemCreateParam, as the cast does not check.
    if (pParam != nullptr)
        m_iUpgradeGrade = static_cast<const SPLItemCreateParam*>(pParam)->byUpgrade;
    CreateScheduling(pParam);
    // Success is reported even when scheduling found no property; such an item counts as loaded
    // with nothing to show.
    return 1;
}

int CQelPLItem::CreateScheduling(const _SPLEntityCreateParam*)
{
    const CQelPLItemProperty* pProperty = ItemProperty();
    if (pProperty == nullptr) {
        RWS_WARNING(false, "CQelPLItem::CreateScheduling - Property is null.");
        // Departure [missing-item-model-counts-loaded]: an item with no description or no readable model counts
        // as loaded with nothing to show, so a wearer waiting for its items does not wait for it forever.
        m_bLoadComplete = 1;
        return 0;
    }
    // The two parts are joined as they are, so the path has to end in its own separator.
    const std::string path = pProperty->m_strMeshPath + pProperty->m_strMeshFileName;
    CQelPLResourceManager::GetInstance()->LoadSchedulingClump(path.c_str(), kItemTexturePath, this);
    return 1;
}

int CQelPLItem::SetThreadSafeProperty(const CQelPLProperty* pProperty)
{
    if (pProperty == nullptr) {
        RWS_ASSERT(false, "pData Failed");
        return 0;
    }
    // Only the pointer is kept, so the property has to outlive the item.
    m_pProperty = pProperty;
    if (const CQelPLItemProperty* property = ItemProperty()) {
        m_eSlotType = property->m_eSlotType;
        m_bTraceEnable = property->m_bTraceEnable;
        // Trails, linked effects and animations need the per-frame update.
        const SEventTrace& trace = property->m_eventTrace;
        // A trail needs both bone names; one alone does not count.
        if ((trace.strStartBoneName[0] && trace.strEndBoneName[0]) || !property->m_vecLinkEffect.empty() ||
            !property->m_TypeAnimTable.GetTypeAnimMap().empty())
            m_uiFlags &= ~0x1u;
    }
    return 1;
}

int CQelPLItem::SetProperty(const CQelPLProperty* pProperty)
{
    return SetThreadSafeProperty(pProperty);
}

void CQelPLItem::CallSchedulingResource(CQelPLResource* pResource)
{
    if (pResource == nullptr) {
        RWS_ASSERT(false, "m_pResourceClump Failed");
        // Departure [missing-item-model-counts-loaded]: a model that cannot be read shows nothing, but its
        // wearer still shows.
        m_bLoadComplete = 1;
        return;
    }
    m_pResourceClump = pResource;
    CreateThreadSafe();
}

// Finishes the item once its clump is there. Order matters: the atomic list comes before the loops
// that walk it, and the loaded flag before SetVisible and SetAnimation, which otherwise only store
// their argument. Registration for updates comes last, when everything Update touches has been set
// up.
int CQelPLItem::CreateThreadSafe()
{
    RpClump* pClump = GetClump();
    const int resType = GetResType();
    // The last argument asks for clones for skinned items, so the atomics can be moved into a
    // wearer's clump while the model's own stay where they are.
    Helper_SetClumpAllAtomics(pClump, &m_vecAtomicList, resType == 0);
    Helper_GetBoneList(pClump, m_mapFrame);
    if (resType == 1 || resType == 100)
        SetPicking(0);
    for (SEntityAtomicData* pData : m_vecAtomicList) {
        RpAtomic* pAtomic = pData->pData;
        // Links the atomic back to this item; Destroy clears the link before the item goes away.
        RpQelAtomicSetData(pAtomic, this);
        Helper_SetAtomicAllMaterialSkinInfo(pAtomic);
        if (m_eSlotType == 0) {
            // The atomic's own callback is stored before it is replaced, so Destroy can put it
            // back. Items of other slots get this wrapping when they are equipped by a wearer with
            // toon data.
            RpQelAtomicSetRenderCallBack(pAtomic, pAtomic->renderCallBack);
            pAtomic->renderCallBack = &CQelPLCharacter::RenderCallBack;
            QelMatExtSetPipeline(pAtomic);
        }
    }
    // Grades 0 to 2 get no controller; grade 3 is the first that does.
    if (m_iUpgradeGrade > 2)
        CQelPLItemEMUVController::SetActiveController(m_pEMUVController, m_iUpgradeGrade);
    m_bLoadComplete = 1;
    m_pLinkEffect = std::make_unique<CQelPLLinkEffect>();
    if (const CQelPLItemProperty* pProperty = ItemProperty())
        for (SEventLinkEffect* pRecord : pProperty->m_vecLinkEffect)
            m_pLinkEffect->AttachLinkEffect(this, pRecord);
    // An item of its own (lying in the world) takes the place it was given before its model arrived.
    if (m_pOwner == nullptr)
        SetMatrix(m_matWorld);
    AddWorld();
    SetVisible(m_bVisible);
    // Key 0 means that no animation was asked for while loading.
    if (m_uiPendingAnimKey != 0)
        SetAnimation(m_uiPendingAnimKey);
    if (CQelPLSceneManager* pScene = CQelPLSceneManagerFactory::GetInstance())
        pScene->AddUpdate(this);
    return 1;
}

const char* const g_strTraceBoneName[4] = {"Bip01 R Finger0", "Bip01 R Finger2", "Bip01 L Finger0", "Bip01 L Finger2"};

// Makes one trail per hand from a pair of bones: hand 0 uses names 0 and 1, hand 1 uses names 2
// and 3. A hand whose first bone is not found is skipped, so a one-handed item gets a single
// trail. The trace is switched on even when the event is null and no trail is made.
int CQelPLItem::ActiveTraceEffect(SEventTrace* pEventTrace)
{
    m_bTraceEnable = 1;
    if (pEventTrace == nullptr)
        return 0;
    const CQelPLItemProperty* pProperty = ItemProperty();
    for (int hand = 0; hand < 2; ++hand) {
        const char* pStart = g_strTraceBoneName[2 * hand];
        const char* pEnd = g_strTraceBoneName[2 * hand + 1];
        if (GetBoneByName(pStart) == nullptr)
            continue;
        // The animation's and the property's records are shared by every wearer: each trail takes a copy.
        SEventTrace trace;
        if (pEventTrace->eTraceKind == 0) {
            trace = *pEventTrace;
        } else if (pEventTrace->eTraceKind == 1 && pProperty != nullptr) {
            // Kind 1 takes the look from the item's property and only the three times from the
            // animation's event.
            trace = pProperty->m_eventTrace;
            trace.fTime = pEventTrace->fTime;
            trace.fLifeTime = pEventTrace->fLifeTime;
            trace.fEdgeLifeTime = pEventTrace->fEdgeLifeTime;
        } else {
            CQelInstanceTraceSystem::CreateTraceEffect(nullptr, this);
            continue;
        }
        // Written into the local copy, and cut to the size of the field if too long.
        std::snprintf(trace.strStartBoneName, sizeof trace.strStartBoneName, "%s", pStart);
        std::snprintf(trace.strEndBoneName, sizeof trace.strEndBoneName, "%s", pEnd);
        CQelInstanceTraceSystem::CreateTraceEffect(&trace, this);
    }
    return 1;
}

int CQelPLItem::AttachVisualEffect(CQelInstanceEffect* pEffect, SEventVisualEffect* pEvent)
{
    if (pEffect == nullptr || pEvent == nullptr)
        return 0;
    // The effect goes by the item's serial ID, and it has it before it is attached.
    pEffect->SetSerialID(GetSerialID());
    return AttachBone(pEffect, pEvent->chBoneName, nullptr);
}

// Runs from the outside in: effects, world and update list first, then the wearer, then the
// atomics, and the model resource last. Each earlier step still needs the clump, which GetClump
// reads from that resource. The final resets bring the item back to its unloaded state.
void CQelPLItem::Destroy()
{
    DeleteAttachedNamed({"TraceEffect", "GradeEffect"});
    m_pLinkEffect.reset();
    RemoveWorld();
    if (CQelPLSceneManager* pScene = CQelPLSceneManagerFactory::GetInstance())
        pScene->RemoveUpdate(this);
    // Takes the clones out of the wearer's clump before they are destroyed below, and needs the
    // loaded flag still set to do anything.
    if (m_bApplied)
        SetRemoveEquip();
    for (SEntityAtomicData* pData : m_vecAtomicList) {
        RpAtomic* pAtomic = pData->pData;
        // Put back only while the wrapper is still in place, so a callback set by someone else
        // stays.
        if (pAtomic != nullptr && pAtomic->renderCallBack == &CQelPLCharacter::RenderCallBack)
            pAtomic->renderCallBack = RpQelAtomicGetRenderCallBack(pAtomic);
        if (pAtomic != nullptr)
            RpQelAtomicSetData(pAtomic, nullptr);
    }
    // Clones made for skinning belong to the item; the clump's own atomics go with the clump.
    Helper_DestroyAllAtomics(m_vecAtomicList);
    m_mapFrame.clear();
    m_pAnimLayer.reset();
    m_pInstanceAnimTable.reset();
    m_pHierarchy = nullptr;
    m_bAnimPlaying = 0;
    delete m_pEMUVController;
    m_pEMUVController = nullptr;
    ReleaseToon();
    SetBaseTexture(nullptr);
    SetMultiTexture(nullptr);
    CQelPLResourceManager::GetInstance()->UnLoadScheduling(this, m_pResourceClump);
    m_pResourceClump = nullptr;
    m_bLoadComplete = 0;
}

// Gives back the references taken in SetApplyEquipDataOwner. Clearing the struct afterwards makes
// a second call do nothing.
void CQelPLItem::ReleaseToon()
{
    if (m_ToonData.pToonPaint != nullptr)
        RpToonPaintDestroy(m_ToonData.pToonPaint);
    if (m_ToonData.pToonInk != nullptr)
        RpToonInkDestroy(m_ToonData.pToonInk);
    m_ToonData = SToonData{};
}

int CQelPLItem::GetResType() const
{
    const CQelPLItemProperty* pProperty = ItemProperty();
    if (pProperty == nullptr) {
        RWS_ASSERT(false, "m_pProperty Failed");
        // Zero is also the skinned type, so an item without a property takes the skinned paths.
        return 0;
    }
    return pProperty->m_eResType;
}

RwV3d CQelPLItem::GetAttachOffset() const
{
    const CQelPLItemProperty* property = ItemProperty();
    return property ? property->m_vAttachOffset : RwV3d{0.0f, 0.0f, 0.0f};
}

void CQelPLItem::AddWorld()
{
    // Skinned items never enter the world by themselves, since their clones are drawn through the
    // wearer's clump. A clump already in a world is not added again.
    RpClump* pClump = GetClump();
    if (pClump == nullptr || GetResType() == 0 || CQelPLGlobal::m_pRpWorld == nullptr)
        return;
    if (RpClumpGetWorld(pClump) == nullptr)
        RpWorldAddClump(CQelPLGlobal::m_pRpWorld, pClump);
}

void CQelPLItem::RemoveWorld()
{
    RpClump* pClump = GetClump();
    if (pClump == nullptr || GetResType() == 0)
        return;
    // Asks the clump for its world instead of using the global one, so it leaves the world it is
    // really in.
    if (RpClumpGetWorld(pClump) != nullptr)
        RpWorldRemoveClump(RpClumpGetWorld(pClump), pClump);
}

int CQelPLItem::Update(float fElapsed)
{
    // Attached objects stand still while the item is hidden, but its own animation and texture
    // movement run on.
    if (IsVisible(0xFFFFFFFFu))
        CQelPLAttach::Update(fElapsed);
    if (m_bAnimPlaying && m_pAnimLayer != nullptr) {
        m_pAnimLayer->Update(fElapsed);
        // The layer has just changed the pose; without this the bone matrices would stay one step
        // behind.
        if (m_pHierarchy != nullptr)
            RpHAnimHierarchyUpdateMatrices(m_pHierarchy);
    }
    if (m_pEMUVController != nullptr)
        m_pEMUVController->Update(fElapsed);
    return 1;
}

int CQelPLItem::CullingTest(RwCamera* pCamera, unsigned short uiFrame)
{
    // A worn item shares its wearer's result, so the two cannot be culled differently.
    if (m_pOwner != nullptr)
        return m_pOwner->CullingTest(pCamera, uiFrame);
    return CQelPLAttach::CullingTest(pCamera, uiFrame);
}

// Builds the table, hierarchy and layer for the first animation played. Every failure leaves
// m_pAnimLayer null, so the next SetAnimation starts over from here. The first key must have its
// animation resource, because the interpolator is started with it.
int CQelPLItem::CreateAnimData(unsigned int uiAnimKey)
{
    const CQelPLItemProperty* pProperty = ItemProperty();
    RpClump* pClump = GetClump();
    if (pClump == nullptr || pProperty == nullptr)
        return 0;
    m_pInstanceAnimTable = std::make_unique<CQelInstanceAnimTable>();
    // The table marks its records loaded; that is run-time state, not the description.
    m_pInstanceAnimTable->Create(const_cast<CQelTypeAnimTable*>(&pProperty->m_TypeAnimTable));
    SInstanceAnimData* pData = m_pInstanceAnimTable->Get(uiAnimKey);
    m_pHierarchy = pData != nullptr ? Helper_GetHierarchyClump(pClump) : nullptr;
    if (m_pHierarchy == nullptr || pData->pResource == nullptr) {
        m_pInstanceAnimTable.reset();
        m_pHierarchy = nullptr;
        return 0;
    }
    Helper_SetHierarchyClumpSkin(pClump, m_pHierarchy);
    RtAnimInterpolatorSetCurrentAnim(m_pHierarchy->currentAnim,
                                     static_cast<RtAnimAnimation*>(pData->pResource->GetData()));
    // Makes the hierarchy write its result to the attached frames too, so whatever hangs on those
    // bones follows the animation.
    m_pHierarchy->flags |= rpHANIMHIERARCHYUPDATEMODELLINGMATRICES | rpHANIMHIERARCHYUPDATELTMS;
    RpHAnimHierarchyAttach(m_pHierarchy);
    RpHAnimHierarchyUpdateMatrices(m_pHierarchy);
    m_pAnimLayer = std::make_unique<CQelAnimLayer>();
    if (!m_pAnimLayer->Create(m_pHierarchy)) {
        m_pAnimLayer.reset();
        return 0;
    }
    // Has the layer report its events to CallBackBaseAnim, which goes back to idle after an
    // attack.
    m_pAnimLayer->SetCallBack(new CQelCallbackVPWidget1<CQelPLItem>(this, &CQelPLItem::CallBackBaseAnim));
    return 1;
}

int CQelPLItem::SetAnimation(unsigned int uiAnimKey, float, int)
{
    if (!m_bLoadComplete) {
        // Only the latest key is kept; an earlier one asked for during loading is replaced.
        m_uiPendingAnimKey = uiAnimKey;
        return 1;
    }
    // The table exists whenever the layer does, so it can be read below without a check of its
    // own.
    if (m_pAnimLayer == nullptr && !CreateAnimData(uiAnimKey))
        return 0;
    SInstanceAnimData* pData = m_pInstanceAnimTable->Get(uiAnimKey);
    // An unknown key leaves the running animation as it is.
    if (pData == nullptr)
        return 0;
    m_uiCurAnimKey = uiAnimKey;
    m_bAnimPlaying = 1;
    m_pAnimLayer->SetAnimation(pData, 1.0f, 1, 1);
    return 1;
}

int CQelPLItem::IsHaveAnimData() const
{
    const CQelPLItemProperty* property = ItemProperty();
    return property && !property->m_TypeAnimTable.GetTypeAnimMap().empty() ? 1 : 0;
}

int CQelPLItem::CallBackBaseAnim(void* pEvent)
{
    auto* pAnimEvent = static_cast<SEventAnim*>(pEvent);
    // The end of any other animation is ignored, so only the attack falls back to idle.
    if (pAnimEvent != nullptr && pAnimEvent->eEventID == EVENT_ANIM_END &&
        static_cast<SEventAnimEnd*>(pAnimEvent)->uiAnimKey == kAttackAnim)
        SetAnimation(kIdleAnim);
    return 1;
}

void CQelPLItem::SetPosition(const RwV3d* pPos)
{
    if (pPos == nullptr)
        return;
    // Stored even without a model; CreateThreadSafe puts an unowned item here once its clump
    // arrives.
    m_matWorld.pos = *pPos;
    // CombineReplace drops the frame's former matrix, so the position is absolute and repeated
    // calls do not add up.
    if (RwFrame* pFrame = GetFrame())
        RwFrameTranslate(pFrame, pPos, CombineReplace);
}

void CQelPLItem::SetMatrix(RwMatrix& matrix)
{
    m_matWorld = matrix;
    if (RwFrame* pFrame = GetFrame()) {
        *RwFrameGetMatrix(pFrame) = matrix;
        // The matrix was written directly, so RenderWare has to be told that the frame changed;
        // otherwise the world matrices below it would stay old.
        RwFrameUpdateObjects(pFrame);
    }
}

RwFrame* CQelPLItem::GetFrame()
{
    RpClump* pClump = GetClump();
    return pClump != nullptr ? RpClumpGetFrame(pClump) : nullptr;
}

RwFrame* CQelPLItem::GetBoneByName(const char* pBoneName)
{
    if (pBoneName == nullptr)
        return nullptr;
    const auto found = m_mapFrame.find(pBoneName);
    // The name must exist in the item's own model even when the wearer's bone is what gets
    // returned; a bone that only the wearer has is not found.
    if (found == m_mapFrame.end())
        return nullptr;
    // A worn skinned item moves with the wearer's bones, not its own.
    if (m_pOwner != nullptr && GetResType() == 0)
        return m_pOwner->GetBoneByName(pBoneName);
    return found->second;
}

RwMatrix* CQelPLItem::GetBoneMatrix(const char* pBoneName)
{
    RwFrame* pFrame = GetBoneByName(pBoneName);
    return pFrame != nullptr ? RwFrameGetLTM(pFrame) : nullptr;
}

// Stores the request and carries it out at once if the wearer is loaded; otherwise
// CQelPLEquipItem::Update does it later. An item still applied to another wearer must go through
// SetRemoveEquip first, because SetApplyEquipData does nothing while m_bApplied is set.
void CQelPLItem::SetChangeEquip(CQelPLCharacter* pOwner, int bAttach)
{
    m_pOwner = pOwner;
    m_bEquipRequest = 1;
    m_bAttach = bAttach;
    if (pOwner != nullptr && pOwner->IsSchedulingLoadingComplete())
        SetApplyEquipData();
}

std::string CQelPLItem::TransformKey() const
{
    const CQelPLItemProperty* pProperty = ItemProperty();
    if (pProperty == nullptr)
        return std::string();
    // The key is the file name up to its second underscore: "cap_01_a" has them at 3 and 6 and
    // gives "cap_01", so variants share one entry.
    const std::string& name = pProperty->m_strMeshFileName;
    const std::size_t first = name.find('_');
    const std::size_t second = first == std::string::npos ? std::string::npos : name.find('_', first + 1);
    // Fewer than two underscores: the whole name is the key.
    return second == std::string::npos ? name : name.substr(0, second);
}

void CQelPLItem::SetApplyEquipData()
{
    // Each condition may be met at a later time, so the call is simply repeated until all hold.
    // m_bApplied keeps the work from being done twice.
    if (!m_bLoadComplete || m_bApplied || m_pOwner == nullptr || !m_bEquipRequest || GetClump() == nullptr)
        return;
    CQelPLCharacter* pOwner = m_pOwner;
    // Read before anything leaves the world, so that the former state can be restored afterwards.
    const int bOwnerInWorld = pOwner->IsExistWorld();
    if (m_bAttach == 0) {
        RemoveWorld();
        for (SEntityAtomicData* pData : m_vecAtomicList)
            SetApplyEquipDataOwner(pData->pData, pOwner);
        if (bOwnerInWorld)
            AddWorld();
        m_bApplied = 1;
        return;
    }
    if (GetResType() == 0) {
        RpClump* pOwnerClump = pOwner->GetClump();
        if (pOwnerClump == nullptr) {
            RWS_ASSERT(false, "pOwnerClump Failed");
            // Returns without setting m_bApplied, so the next Update tries again.
            return;
        }
        // The wearer's clump is out of the world while atomics are added, and brings the new ones
        // in with it when it returns.
        pOwner->RemoveWorld();
        for (SEntityAtomicData* pData : m_vecAtomicList) {
            RpAtomic* pAtomic = pData->pData;
            // A clone has no frame of its own: the bone is the one its original sits on.
            RwFrame* pFrame = pData->pFrame;
            const char* pBoneName = pFrame != nullptr ? Helper_BoneName(pFrame) : nullptr;
            RwFrame* pNewFrame = pBoneName != nullptr ? pOwner->GetBoneByName(pBoneName) : nullptr;
            if (pAtomic == nullptr || pFrame == nullptr || pBoneName == nullptr || pNewFrame == nullptr) {
                RWS_ASSERT(pAtomic != nullptr, "pAtomic Failed");
                RWS_ASSERT(pFrame != nullptr, "pFrame Failed");
                RWS_ASSERT(pBoneName != nullptr, "chBoneName Failed");
                RWS_ASSERT(pBoneName == nullptr || pNewFrame != nullptr, "pNewFrame Failed " << pBoneName);
                // One piece without a matching bone is left out; the others are still attached and
                // the item counts as applied.
                continue;
            }
            RpAtomicSetFrame(pAtomic, pNewFrame);
            // Lets the skin bend with the wearer's skeleton instead of the one in the item's own
            // model.
            RpSkinAtomicSetHAnimHierarchy(pAtomic, pOwner->GetBaseHierarchy());
            RpClumpAddAtomic(pOwnerClump, pAtomic);
            SetApplyEquipDataOwner(pAtomic, pOwner);
        }
        if (bOwnerInWorld)
            pOwner->AddWorld();
        m_bApplied = 1;
        return;
    }
    RemoveWorld();
    // Hangs by the offset from the item's property and does not use the transform list.
    if (m_eSlotType == 20) {
        pOwner->AttachBoneOffsetPosRootRotateY(this, "Bip01", GetAttachOffset());
    } else if (const char* pBone = BoneOfSlot(m_eSlotType)) {
        std::string key = TransformKey();
        // The same item can sit differently on each kind of character, so the lookup takes the
        // wearer's type as well as the name.
        const eRACE_GENDER_CLASS_TYPE type =
            CQelDefaultItemTable::GetCharType(pOwner->GetClass(), pOwner->GetGender(), pOwner->IsAdult());
        _SPLAttachAttr attr;
        const sLINK_ITEM_TRASFORM* pTransform = CLinkItemTrasformList::GetInstance()->Get(key, type);
        if (pTransform != nullptr) {
            attr.vOffsetPos = RwV3d{pTransform->POS_X, pTransform->POS_Y, pTransform->POS_Z};
            attr.vScale = RwV3d{pTransform->SCL_X, pTransform->SCL_Y, pTransform->SCL_Z};
            attr.vRot = RwV3d{pTransform->ROT_X, pTransform->ROT_Y, pTransform->ROT_Z};
        }
        // Without an entry in the list a null goes in, not an attribute block with default values.
        pOwner->AttachBone(this, pBone, pTransform != nullptr ? &attr : nullptr);
    }
    if (bOwnerInWorld)
        AddWorld();
    for (SEntityAtomicData* pData : m_vecAtomicList)
        SetApplyEquipDataOwner(pData->pData, pOwner);
    m_bApplied = 1;
}

// Runs once per atomic, but also sets values of the whole item: serial ID, uniform colour and toon
// data. Repeating those for each atomic gives the same result.
void CQelPLItem::SetApplyEquipDataOwner(RpAtomic* pAtomic, CQelPLCharacter* pOwner)
{
    if (pAtomic == nullptr || pOwner == nullptr)
        return;
    SetSerialID(pOwner->GetSerialID());
    if (m_eSlotType == kUniformSlot) {
        const unsigned char index = Logic_GetDogiColorIndex(GetSerialID());
        // Index 255 means no dye, and the uniform stays white. Any other index without a palette
        // leaves the colour as it was.
        if (index == 255) {
            m_sDogiColor = RwRGBA{255, 255, 255, 255};
        } else if (const CQelPLPalette* pPalette = CQelPLPalette::GetInstance()) {
            // Red in the lowest byte, then green, then blue.
            const unsigned int colour = pPalette->GetColor(PALETTETYPE_DOGI, index);
            // For example, 0x00332211 becomes red 0x11, green 0x22 and blue 0x33; the top byte is
            // ignored and alpha is always 255.
            m_sDogiColor =
                RwRGBA{static_cast<std::uint8_t>(colour & 0xFF), static_cast<std::uint8_t>((colour >> 8) & 0xFF),
                       static_cast<std::uint8_t>((colour >> 16) & 0xFF), 255};
        }
    }
    const SToonData* pOwnerToon = pOwner->GetToonData();
    // Both ink and paint are needed; with either missing the atomic keeps the callback it has.
    if (pOwnerToon == nullptr || pOwnerToon->pToonInk == nullptr || pOwnerToon->pToonPaint == nullptr)
        return;
    // Gives up the references taken for the previous atomic, so the item holds one of each however
    // many atomics it has.
    ReleaseToon();
    m_ToonData.pToonInk = RpToonInkAddRef(pOwnerToon->pToonInk);
    m_ToonData.pToonPaint = RpToonPaintAddRef(pOwnerToon->pToonPaint);
    // Reset first, so that on a second equipping the wrapper is not stored below as the callback
    // it wraps. What Helper_SetToonAtomic leaves in place is stored, and the wrapper then goes on
    // top.
    pAtomic->renderCallBack = AtomicDefaultRenderCallBack;
    Helper_SetToonAtomic(pAtomic, &m_ToonData);
    RpQelAtomicSetRenderCallBack(pAtomic, pAtomic->renderCallBack);
    pAtomic->renderCallBack = &CQelPLCharacter::RenderCallBack;
    pOwner->UpdateCharacterAtomicList();
}

// Follows the same three ways as SetApplyEquipData. It does nothing for an item that was never
// applied, and in that case the owner pointer stays too.
void CQelPLItem::SetRemoveEquip()
{
    if (!m_bLoadComplete || !m_bApplied || GetClump() == nullptr)
        return;
    CQelPLCharacter* pOwner = m_pOwner;
    if (m_bAttach == 0) {
        RemoveWorld();
    } else if (GetResType() != 0) {
        RemoveWorld();
        if (pOwner != nullptr)
            pOwner->Detach(this);
    } else if (pOwner != nullptr) {
        const int bOwnerInWorld = pOwner->IsExistWorld();
        RpClump* pOwnerClump = pOwner->GetClump();
        if (pOwnerClump != nullptr)
            pOwner->RemoveWorld();
        for (SEntityAtomicData* pData : m_vecAtomicList) {
            RpAtomic* pAtomic = pData->pData;
            if (pAtomic == nullptr) {
                RWS_ASSERT(false, "pAtomic Failed");
                continue;
            }
            if (pOwnerClump != nullptr)
                RpClumpRemoveAtomic(pOwnerClump, pAtomic);
            // Back to the frame noted when the atomic list was built, since the wearer's bone may
            // go away before the item does.
            RpAtomicSetFrame(pAtomic, pData->pFrame);
            RpSkinAtomicSetHAnimHierarchy(pAtomic, nullptr);
        }
        if (bOwnerInWorld)
            pOwner->AddWorld();
        // Refreshed after the atomics have left, so the wearer's list does not keep naming them.
        pOwner->UpdateCharacterAtomicList();
    }
    // Allows the item to be applied again, to this wearer or another.
    m_bApplied = 0;
    m_pOwner = nullptr;
}

void CQelPLItem::SetVisible(int bVisible)
{
    // Kept before the loaded check, so a call during loading takes effect when CreateThreadSafe
    // repeats it.
    m_bVisible = bVisible;
    if (!m_bLoadComplete)
        return;
    CQelPLAttach::SetVisible(bVisible);
}

int CQelPLItem::IsVisible(unsigned int uiCullFlags)
{
    return m_bVisible && CQelPLAttach::IsVisible(uiCullFlags);
}

void CQelPLItem::SetAlpha(unsigned char byAlpha)
{
    m_sColor.alpha = byAlpha;
    // Passes the unchanged weight through again, because the translucent flag depends on both
    // values.
    SetWeightAlpha(GetWeightAlpha());
}

void CQelPLItem::SetWeightAlpha(float fWeightAlpha)
{
    CQelPLAttach::SetWeightAlpha(fWeightAlpha);
    // Opaque needs both: alpha 255 with weight 1.0 is opaque, while 255 with 0.5 and 200 with 1.0
    // are both translucent.
    const int bTranslucent = !(m_sColor.alpha == 255 && fWeightAlpha >= 1.0f);
    // The atomics are walked only when the answer changes, so a fade does not rewrite the flags at
    // every step.
    if (bTranslucent == m_bTranslucent)
        return;
    m_bTranslucent = bTranslucent;
    for (SEntityAtomicData* pData : m_vecAtomicList) {
        const std::uint32_t flags = RpQelAtomicGetFlag(pData->pData);
        RpQelAtomicSetFlag(pData->pData, bTranslucent ? flags | kTranslucentFlag : flags & ~kTranslucentFlag);
    }
}

void CQelPLItem::SetColor(unsigned char byRed, unsigned char byGreen, unsigned char byBlue)
{
    m_sColor.red = byRed;
    m_sColor.green = byGreen;
    m_sColor.blue = byBlue;
}

void CQelPLItem::SetAddColor(unsigned char byRed, unsigned char byGreen, unsigned char byBlue)
{
    m_sAddColor = RwRGBA{byRed, byGreen, byBlue, 255};
}

namespace {

// Holds one reference of its own to the texture. Setting the same texture again changes nothing,
// and null just lets go of the old one, which is how Destroy uses it.
void KeepTexture(RwTexture*& pHeld, RwTexture* pTexture)
{
    if (pHeld == pTexture)
        return;
    if (pHeld != nullptr)
        CQelPLResourceManager::GetInstance()->UnLoadTexture(pHeld);
    pHeld = pTexture != nullptr ? RwTextureAddRef(pTexture) : nullptr;
}

} // namespace

void CQelPLItem::SetBaseTexture(RwTexture* pTexture)
{
    KeepTexture(m_pBaseTexture, pTexture);
}

void CQelPLItem::SetMultiTexture(RwTexture* pTexture)
{
    KeepTexture(m_pMultiTexture, pTexture);
}

void CQelPLItem::SetMaterialFlag(std::uint32_t uiFlag, bool bOn)
{
    for (SEntityAtomicData* pData : m_vecAtomicList) {
        RpGeometry* pGeometry = pData->pData != nullptr ? RpAtomicGetGeometry(pData->pData) : nullptr;
        for (int i = 0; pGeometry != nullptr && i < RpGeometryGetNumMaterials(pGeometry); ++i) {
            RpMaterial* pMaterial = RpGeometryGetMaterial(pGeometry, i);
            const std::uint32_t flags = QelMatExtGetFlag(pMaterial);
            // Only the given bit changes: 0x200 with the petrify bit set becomes 0x1200, and
            // clearing that bit gives 0x200 again, so the two effects can overlap.
            QelMatExtSetFlag(pMaterial, bOn ? flags | uiFlag : flags & ~uiFlag);
        }
    }
}

// Acts only if m_bPetrify is already set, so the member has to be written before the call.
void CQelPLItem::CreatePetrifyMaterial()
{
    if (m_bPetrify)
        SetMaterialFlag(kPetrifyFlag, true);
}

void CQelPLItem::RestorePetrifyMaterial()
{
    SetMaterialFlag(kPetrifyFlag, false);
}

void CQelPLItem::CreateSimpleMaterial()
{
    if (m_bSimpleMaterial)
        SetMaterialFlag(kSimpleMaterialFlag, true);
}

void CQelPLItem::RestoreSimpleMaterial()
{
    // Clears its own switch at the end, so a second call returns here.
    if (!m_bSimpleMaterial)
        return;
    SetMaterialFlag(kSimpleMaterialFlag, false);
    m_bSimpleMaterial = 0;
}

int CQelPLItem::RenderToTexture()
{
    RpClump* pClump = GetClump();
    if (pClump == nullptr)
        return 0;
    // Walks the item's own clump, so clones handed to a wearer are not among the atomics drawn.
    RpClumpForAllAtomics(pClump, &CQelPLCharacter::RenderToTextureAtomic, nullptr);
    return 1;
}

// On the atomics the item draws: a worn skinned item's clones are not in its own clump.
void CQelPLItem::SetEMUVController(int bOn)
{
    for (SEntityAtomicData* pData : m_vecAtomicList) {
        if (pData->pData == nullptr)
            continue;
        // Switching off resets the materials even without a controller. Switching on needs the one
        // CreateThreadSafe made for the grade, and does nothing otherwise.
        if (!bOn)
            Helper_ResetAtomicAllMaterialsEMUV(pData->pData);
        else if (m_pEMUVController != nullptr)
            Helper_SetAtomicAllMaterialsEMUV(pData->pData, m_pEMUVController->GetTexture(),
                                             m_pEMUVController->GetMatrix(), m_pEMUVController->IsOn());
    }
}
