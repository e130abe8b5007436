// CQelSobCharProxyTransform: the forms a character takes and leaves.
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobCharProxyTransform.h"
#include "presentation/core/QelPLEvent.h"
#include "shared/tables/TextTable.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLDirectionEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Item.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Skill.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTableRecord.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobCharDecorationProxy.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobCharEquipProxy.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobCharProxy.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobBattleAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobPlayerAttr.h"
#include "core/QelLog.h"
#include "core/RwsDebugStream.h"
#include "presentation/character/QelDefaultItemTable.h"
#include "presentation/character/QelPLCharacter.h"
#include "presentation/character/QelPLEquipItem.h"
#include "presentation/character/QelPLItem.h"
#include "presentation/core/QelPLHelpers.h"
#include "presentation/core/QelPLResourceManager.h"
#include "presentation/core/QelPLSceneManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "shared/rules/VyrCharState.h"
#include "shared/tables/ItemTable.h"
#include "shared/tables/MobTable.h"
#include "shared/tables/TableContainer.h"
#include "shared/tables/TextAllTable.h"

#include <string>

namespace qelsobcharproxytransform_detail {
// These two class ids are compared with GetClassID(): only class 1 gets preview copies of a form's
// model, and class 4 takes the monster candy model, scaled by its height.
constexpr std::uint32_t kAvatarClass = 1, kMonsterClass = 4;
// State ids as returned by Logic_GetActorStateId; they must stay in step with the simulation's
// state numbering, or leaving the giant form and the skill fallback in Update would test the wrong
// states.
constexpr unsigned int kIdleState = 3, kFightingPoseState = 19;
constexpr unsigned int kSkillReady = 30, kSkillCasting = 31, kSkillAction = 32;
// Limits in the unit of the elapsed value given to Update: 0.3 is how long to wait for the hit
// once the actor is out of the skill states, 5.0 ends the wait even inside them.
constexpr float kHitWait = 0.3f, kSkillGiveUp = 5.0f;
constexpr float kGiantTime = 2.5f, kGiantRange = 3.0f;
constexpr unsigned int kPureAnimation = 2000, kCandyAnimation = 4500, kMobAnimation = 4505;
constexpr int kMonsterNameTexts = 5;
constexpr float kPureStart = 0.35f;
constexpr unsigned int kPreviewIdle = 2;
constexpr unsigned int kPreviewFlag = 0x400000;
constexpr const char* kSuperBones[] = {"Bip01 Head",      "Bip01 L Calf", "Bip01 R Calf", "Bip01 L Forearm",
                                       "Bip01 R Forearm", "Bip01 L Foot", "Bip01 R Foot"};
constexpr const char* kFervaxBones[] = {"Bip01 L Foot",    "Bip01 R Foot",    "Bip01 L Calf", "Bip01 R Calf",
                                        "Bip01 L Forearm", "Bip01 R Forearm", "Bip01 Head"};
// Indexed directly by the player's m_byRace, so the order of the names is part of the data: race 1
// gives A_QNV_CANDY, and a race of 3 or more has no candy model.
constexpr const char* kCandyModels[] = {"A_HUM_CANDY", "A_QNV_CANDY", "A_GZQ_CANDY"};

// The candy's size follows the model it replaces.
float CandyScale(float height)
{
    // The limits belong to the larger size: 3.5 gives 3, 3.4 gives 2, 1.5 gives 2 and 1.4 gives 1.
    // A height of 0, used when there is no proxy, also gives 1.
    return height >= 3.5f ? 3.0f : height >= 1.5f ? 2.0f : 1.0f;
}

// Callers test the result for null before use, so a missing scene manager means no entity is made
// or deleted.
CQelPLSceneManager* Scene()
{
    return CQelPLSceneManagerFactory::GetInstance();
}
} // namespace qelsobcharproxytransform_detail

namespace tform = qelsobcharproxytransform_detail;

CQelSobCharProxyTransform::CQelSobCharProxyTransform(CQelSob* owner, CQelPLCharacter* character)
    : m_pSobObj(owner), m_pCharacter(character)
{}

CQelSobCharProxyTransform::~CQelSobCharProxyTransform()
{
    Destory();
}

// Only the two pointers change. Saved models, attached effects and the transform flags keep their
// values, so a form that is on stays on across the call.
void CQelSobCharProxyTransform::SetActor(CQelSob* owner, CQelPLCharacter* character)
{
    m_pSobObj = owner;
    m_pCharacter = character;
}

// Null when there is no owner or the owner is not an actor; the skill paths then have no state to
// read and raise no form.
CQelSobActor* CQelSobCharProxyTransform::Actor() const
{
    return dynamic_cast<CQelSobActor*>(m_pSobObj);
}

CQelSobCharProxy* CQelSobCharProxyTransform::CharProxy() const
{
    return m_pSobObj ? dynamic_cast<CQelSobCharProxy*>(m_pSobObj->GetSobProxy()) : nullptr;
}

// Turns a skill's transform code into the aspect id that EventSobTransform switches on. A code
// without its own case passes through unchanged, so it is taken to be an aspect id already.
std::uint8_t CQelSobCharProxyTransform::AspectOfSkillCode(std::uint8_t code)
{
    switch (code) {
    case ACTIVE_SUPER_SOLVAN: return ASPECT_SUPER_SOLVAN;
    case ACTIVE_PURE_GUMERI: return ASPECT_PURE_GUMERI;
    case ACTIVE_GREAT_VUREVO: return ASPECT_BIG_VUREVO;
    case ACTIVE_FERVAX: return ASPECT_FERVAX;
    default: return code;
    }
}

void CQelSobCharProxyTransform::HandleEvents(RWS::CMsg& msg)
{
    if (!msg.Id || !msg.pData || !m_pSobObj)
        return;
    const std::uint32_t owner = m_pSobObj->GetSerialID();
    // The id is read before the event type is known, so every event struct handled here must begin
    // with the 32-bit serial id of its target. Events for other objects stop at this test.
    if (*static_cast<const std::uint32_t*>(msg.pData) != owner)
        return;
    if (msg.Id == g_EventTransform) {
        m_sTransform = *static_cast<const SQelEventTransform*>(msg.pData);
        // A form needs the loaded model, since it looks up bones and equipment on it. Until
        // loading completes the event is only stored, and Update replays it. A later transform
        // event overwrites the stored one, so only the newest is applied.
        if (m_pCharacter && !m_pCharacter->IsSchedulingLoadingComplete()) {
            m_bDeferred = 1;
            return;
        }
        EventSobTransform(m_sTransform);
    } else if (msg.Id == g_EventSobSkillAction) {
        const auto& action = *static_cast<const SQelEventSobSkillAction*>(msg.pData);
        // The code is 0 for a skill that does not transform, so starting such a skill also cancels
        // a wait left over from an earlier one. Otherwise Update counts from zero until the hit
        // arrives.
        m_bySkillCode = static_cast<std::uint8_t>(Logic_IsTransformSkill(action.uiSkillTblidx));
        m_bSkillPending = m_bySkillCode != 0 ? 1 : 0;
        m_fSkillTime = 0.0f;
    } else if (msg.Id == g_EventAnimHit) {
        // The first hit ends the wait, so further hits of the same skill do not raise the form
        // again.
        if (!m_bSkillPending)
            return;
        CQelSobActor* actor = Actor();
        const CQelBeCharData* data = actor ? actor->GetBehaviorData() : nullptr;
        // The code comes from the skill the actor is now performing, not from m_bySkillCode, which
        // serves only the fallback in Update.
        const auto code = static_cast<std::uint8_t>(data ? Logic_IsTransformSkill(data->sSkillStuff.uiSkillTblId) : 0);
        m_bSkillPending = 0;
        m_fSkillTime = 0.0f;
        if (code != 0)
            RaiseTransform(code);
    } else if (msg.Id == g_EventSobEquipChange) {
        // A weapon changed while a form is on is noted here, so that AttachWeapon gives back the
        // new weapon and not the one held before. Outside a form nothing needs to be remembered.
        if (!m_bIsTransform)
            return;
        const auto& change = *static_cast<const SQelEventSobEquipChange*>(msg.pData);
        // Both entries are created even if only one slot changes, because AttachWeapon does
        // nothing unless both exist.
        for (auto& saved : m_pSavedWeapon)
            if (!saved)
                saved = std::make_unique<SEquipItem>();
        // Only slots 0 and 1 have a saved entry; changes to other slots are ignored.
        if (change.bySlotIdx < 2) {
            m_pSavedWeapon[change.bySlotIdx]->uiItemTblId = change.uiTblidx;
            m_pSavedWeapon[change.bySlotIdx]->byGrade = change.byGrade;
        }
    } else if (msg.Id == g_EventMobTransform) {
        // Mob and candy changes carry no aspect. They go past EventSobTransform and set
        // m_bIsTransform themselves.
        OnTransform_Mob(static_cast<const SQelEventMobTransform*>(msg.pData)->uiMobTblidx);
    } else if (msg.Id == g_EventTransformCandy) {
        OnTransform_Candy(static_cast<const SQelEventTransformCandy*>(msg.pData)->bTransform);
    } else if (msg.Id == g_EventSobChangeAdult) {
        EventSobChangeAdult();
    } else if (msg.Id == g_EventCinematicScale) {
        const auto& scale = *static_cast<const SQelEventSobCinematicScale*>(msg.pData);
        if (CQelSobProxy* proxy = m_pSobObj->GetSobProxy())
            proxy->AddVisualSystemEffectScale(scale.fScale, scale.fTime);
    }
}

// The form the skill starts reaches this proxy as the server's would.
void CQelSobCharProxyTransform::RaiseTransform(std::uint8_t code)
{
    CQelSobActor* actor = Actor();
    if (!actor)
        return;
    // The change is made on a copy of the full state, so everything but the aspect id is kept. The
    // state is stored before the event is raised, so whoever handles the event and then reads the
    // actor's state finds the new aspect there.
    sCHARSTATE_BASE state = *actor->GetServerFullState();
    state.sAspectState.byAspectStateId = AspectOfSkillCode(code);
    actor->SetServerFullState(state);
    CQelSLEventGenerator::SobTransform(actor->GetSerialID(), state.sAspectState);
}

void CQelSobCharProxyTransform::EventSobTransform(const SQelEventTransform& transform)
{
    if (!m_pSobObj || transform.hSerialId != m_pSobObj->GetSerialID())
        return;
    const std::uint8_t aspect = transform.sAspectState.byAspectStateId;
    // A return to the normal form also cancels a pending skill; otherwise the fallback in Update
    // could put the character back into the form just left.
    if (aspect == ASPECT_NONE)
        m_bSkillPending = 0;
    const int transformed = aspect != ASPECT_NONE ? 1 : 0;
    // A second form while one is on is not taken.
    if (transformed == m_bIsTransform)
        return;
    m_bIsTransform = transformed;
    // The leaving event carries only ASPECT_NONE, so the form to undo comes from m_iAspect. For
    // example, after ASPECT_FERVAX an event with ASPECT_NONE gives transformed 0 and form
    // ASPECT_FERVAX, so OnTransform_FerVax(0) runs. That is why m_iAspect is updated only after
    // the switch.
    const int form = transformed ? aspect : m_iAspect;
    switch (form) {
    case ASPECT_SUPER_SOLVAN: OnTransform_SuperSolvan(transformed); break;
    case ASPECT_PURE_GUMERI: OnTransform_PureGumeri(transformed); break;
    case ASPECT_BIG_VUREVO: OnTransform_BigVurevo(transformed); break;
    case ASPECT_FERVAX: OnTransform_FerVax(transformed, transform.sAspectState.abyAspectStateDetail[0]); break;
    default: break;
    }
    m_iAspect = aspect;
}

void CQelSobCharProxyTransform::Update(float elapsed)
{
    // Fallback for a transform skill whose hit event does not arrive. With 0.4 elapsed the wait
    // goes on in state 31 but ends in state 3; past 5.0 it ends in any state. Without an actor the
    // state counts as 0, so the wait ends after 0.3 and raises nothing.
    if (m_bSkillPending) {
        m_fSkillTime += elapsed;
        CQelSobActor* actor = Actor();
        const unsigned int state = actor ? Logic_GetActorStateId(actor) : 0;
        const bool casting =
            state == tform::kSkillReady || state == tform::kSkillCasting || state == tform::kSkillAction;
        if ((m_fSkillTime > tform::kHitWait && !casting) || m_fSkillTime > tform::kSkillGiveUp) {
            // Cleared before the form is raised, so the fallback runs once per skill and not again
            // on the next update.
            m_bSkillPending = 0;
            m_fSkillTime = 0.0f;
            // The hit never came: apply the form unless the server's has arrived meanwhile.
            if (m_bySkillCode != 0 && !m_bIsTransform && actor &&
                actor->GetServerFullState()->sAspectState.byAspectStateId == ASPECT_NONE) {
                const std::uint8_t aspect = AspectOfSkillCode(m_bySkillCode);
                QelLogFilePrintArgs("[transform] respaldo sin AnimHit: aspect %u aplicado a %u", aspect,
                                    actor->GetSerialID());
                RaiseTransform(m_bySkillCode);
            }
        }
    }
    // The flag is dropped before the replay, so the stored event is applied once.
    if (m_bDeferred && m_pCharacter && m_pCharacter->IsSchedulingLoadingComplete()) {
        m_bDeferred = 0;
        EventSobTransform(m_sTransform);
    }
    // Hides the model that is not in use on every update, so if something else makes it visible
    // this lasts no longer than the next one.
    if (m_iAspect == ASPECT_PURE_GUMERI) {
        CQelPLCharacter* hidden = m_bIsTransform ? m_pPureSaved : m_pPureModel;
        if (hidden)
            hidden->SetVisible(0);
    }
}

// Creates one effect per bone plus a separate one on the pelvis, and keeps them in m_vecEffect for
// DetachEffects. Both forms that use it share that list. If it is not empty nothing is added, so
// entering twice does not double the effects.
void CQelSobCharProxyTransform::AttachBoneEffects(CQelPLCharacter* character, const char* const* bones,
                                                  std::size_t count, const char* effect, const char* pelvisEffect)
{
    CQelPLSceneManager* scene = tform::Scene();
    if (!character || !scene || !m_vecEffect.empty())
        return;
    const auto attach = [&](const char* bone, const char* name) {
        // A skeleton without this bone just goes without that effect; the others are still
        // attached.
        if (!character->GetBoneByName(bone))
            return;
        // The parameter block holds a pointer to this local, which must therefore live until
        // CreateEntity returns.
        const RwV3d at = character->GetPosition();
        _SPLEntityCreateParam param;
        param.pPos = &at;
        CQelPLEntity* entity = scene->CreateEntity(PLENTITY_EFFECT, name, &param);
        if (!entity)
            return;
        Helper_AttachBone(character, entity, bone, RwV3d{0.0f, 0.0f, 0.0f});
        m_vecEffect.push_back(entity);
    };
    for (std::size_t i = 0; i < count; ++i)
        attach(bones[i], effect);
    attach("Bip01 Pelvis", pelvisEffect);
}

void CQelSobCharProxyTransform::AttachEffectSuperSolvan(CQelPLCharacter* character)
{
    AttachBoneEffects(character, tform::kSuperBones, std::size(tform::kSuperBones), "HUM_Super_Solvan",
                      "HUM_Super_Solvan_02");
}

void CQelSobCharProxyTransform::AttachEffectFervax(CQelPLCharacter* character, std::uint8_t)
{
    AttachBoneEffects(character, tform::kFervaxBones, std::size(tform::kFervaxBones), "COM_SKL_AVE_011_01",
                      "COM_SKL_AVE_011_02");
}

// Each effect is detached from the character before it is deleted, so no bone is left holding an
// entity that is gone. It relies on the effects having been attached to m_pCharacter, which both
// forms pass in.
void CQelSobCharProxyTransform::DetachEffects()
{
    CQelPLSceneManager* scene = tform::Scene();
    for (CQelPLEntity* effect : m_vecEffect) {
        if (m_pCharacter)
            Helper_DetachPLEntity(m_pCharacter, effect);
        if (scene)
            scene->DeleteEntity(effect);
    }
    m_vecEffect.clear();
}

// The handles are taken by reference and cleared even when there is no proxy left to remove them
// from, so a second call does nothing.
void CQelSobCharProxyTransform::RemoveColorEffects(CQelSobProxySystemEffect*& first, CQelSobProxySystemEffect*& second)
{
    CQelSobProxy* proxy = m_pSobObj ? m_pSobObj->GetSobProxy() : nullptr;
    for (CQelSobProxySystemEffect** effect : {&first, &second}) {
        if (*effect && proxy)
            proxy->RemoveVisualSystemEffectColor(*effect);
        *effect = nullptr;
    }
}

// Picks the hair by race, gender, adulthood and head type, so each look has its own item name. The
// new item is not yet worn: the caller equips it, keeps the pointer and must see that it is
// deleted. Null means no manager, no name for this look or a failed creation.
CQelPLItem* CQelSobCharProxyTransform::MakeHairItem(int visible)
{
    CQelPLSceneManager* scene = tform::Scene();
    const CQelDefaultItemTable* defaults = CQelDefaultItemTable::GetInstance();
    if (!m_pCharacter || !scene || !defaults)
        return nullptr;
    const SPLCharacterCreateParam& look = m_pCharacter->GetCreateParam();
    const char* name = defaults->GetSuperSolvanHeadKeyName(
        CQelDefaultItemTable::GetClassGenderType(look.uiRace, look.uiGender, look.bIsAdult), look.uiHeadType);
    if (!name)
        return nullptr;
    const RwV3d at = m_pCharacter->GetPosition();
    SPLItemCreateParam param;
    param.pPos = &at;
    auto* hair = dynamic_cast<CQelPLItem*>(scene->CreateEntity(PLENTITY_ITEM, name, &param));
    if (!hair) {
        RWS_ASSERT(false, "Not Exist Transform Item");
        return nullptr;
    }
    hair->SetPicking(0);
    hair->SetVisible(visible);
    return hair;
}

// Makes the world model's hair on first use and then returns the same item, which stays here
// between transformations until Destory.
CQelPLItem* CQelSobCharProxyTransform::GetTransformItem()
{
    if (m_pHairItem || !m_pCharacter)
        return m_pHairItem;
    CQelPLResourceManager* resources = CQelPLResourceManager::GetInstance();
    // The setting belongs to the shared resource manager, so it is put back after the item is
    // made. The hair loads at once when the character is complete, and is scheduled and kept
    // hidden while it is not.
    const int scheduling = resources->m_bLoadScheduling;
    const bool loaded = m_pCharacter->IsSchedulingLoadingComplete() != 0;
    resources->m_bLoadScheduling = loaded ? 0 : 1;
    if (!loaded)
        m_bDeferred = 1;
    m_pHairItem = MakeHairItem(loaded && m_pSobObj && m_pSobObj->IsVisible() ? 1 : 0);
    resources->m_bLoadScheduling = scheduling;
    return m_pHairItem;
}

// Pairs each model with the field that holds its hair, so that writing through the pointer updates
// the member. The order matters: entries 0 and 1 are the status and dogi previews, entry 2 the
// world model. A preview may be null, and callers skip it.
std::array<std::pair<CQelPLCharacter*, CQelPLItem**>, 3> CQelSobCharProxyTransform::SuperFormModels()
{
    CQelSobCharProxy* proxy = CharProxy();
    return {{{proxy ? proxy->GetUIPcStatusCharacter() : nullptr, &m_pStatusHairItem},
             {proxy ? proxy->GetUIPcDogiCharacter() : nullptr, &m_pDogiHairItem},
             {m_pCharacter, &m_pHairItem}}};
}

// The face keeps the form's texture and stops blinking, which would put its own back.
void CQelSobCharProxyTransform::WearSuperFace(CQelPLCharacter* model)
{
    // Call it only after m_pFaceTexture has been set for this form. A model without equipment or a
    // face item is left as it is.
    CQelPLEquipItem* equipment = model ? model->GetEquipItem() : nullptr;
    CQelPLItem* face = equipment ? equipment->GetDefItem(ITEM_EQUIP_SLOT_FACE) : nullptr;
    if (!face)
        return;
    equipment->SetApplyFaceData(face);
    face->SetMultiTexture(m_pFaceTexture);
    equipment->SetChangeFaceEnable(0);
}

void CQelSobCharProxyTransform::OnTransform_SuperSolvan(int on)
{
    CQelSobCharProxy* proxy = CharProxy();
    const auto models = SuperFormModels();
    if (on) {
        if (CQelPLItem* hair = GetTransformItem(); hair && m_pCharacter) {
            // The item may have been created hidden, so it is shown explicitly before it is worn.
            hair->SetVisible(1);
            m_pCharacter->SetChangeEquipItem(hair, 1, 0xFFFFFFFF);
        }
        CQelPLSceneManager* scene = tform::Scene();
        for (const auto& [preview, hair] : {models[0], models[1]}) {
            if (!preview)
                continue;
            // Previews get new hair each time the form is entered; the item from the last time is
            // deleted first so that it is not lost when the pointer is overwritten.
            if (*hair && scene)
                scene->DeleteEntity(*hair);
            *hair = MakeHairItem(1);
            if (*hair)
                preview->SetChangeEquipItem(*hair, 1, 0xFFFFFFFF);
        }
        CQelPLResourceManager* resources = CQelPLResourceManager::GetInstance();
        // One texture is held at a time. The old one is released before the name is looked up
        // again, since the character's look decides which texture is needed.
        if (m_pFaceTexture)
            resources->UnLoadTexture(m_pFaceTexture);
        m_pFaceTexture = nullptr;
        const CQelDefaultItemTable* defaults = CQelDefaultItemTable::GetInstance();
        if (m_pCharacter && defaults) {
            const SPLCharacterCreateParam& look = m_pCharacter->GetCreateParam();
            const char* name = defaults->GetSuperSolvanFaceMultiTextureName(
                CQelDefaultItemTable::GetClassGenderType(look.uiRace, look.uiGender, look.bIsAdult), look.uiFaceType,
                1);
            if (name)
                m_pFaceTexture = resources->LoadTexture(name, "Texture\\Item\\;");
        }
        // All three models share the one texture, so it has to stay loaded for as long as any of
        // them wears it.
        for (const auto& [model, hair] : models)
            WearSuperFace(model);
        AttachEffectSuperSolvan(m_pCharacter);
        if (proxy) {
            proxy->SetInkColor(255, 255, 255);
            // The handles are kept because the tints can only be taken off through them.
            // RemoveColorEffects uses both when the form ends.
            m_pSuperColor[0] = proxy->AddVisualSystemEffectColor(255, 255, 120, 0);
            m_pSuperColor[1] = proxy->AddVisualSystemEffectColor(20, 20, 20, 1);
        }
        return;
    }
    if (m_pHairItem)
        for (const auto& [model, hair] : models) {
            if (!model)
                continue;
            // The hair is only taken off, not deleted: the world item is used again next time, and
            // the preview items are replaced on the next entry or deleted by Destory.
            if (*hair)
                model->SetRemoveEquipItem(*hair, 0xFFFFFFFF);
            // Undoes WearSuperFace, so that the face may change and blink again.
            if (CQelPLEquipItem* equipment = model->GetEquipItem())
                equipment->SetChangeFaceEnable(1);
        }
    DetachEffects();
    if (proxy)
        proxy->SetInkColor(0, 0, 0);
    RemoveColorEffects(m_pSuperColor[0], m_pSuperColor[1]);
}

// Unlike the super form it leaves hair and face alone: bone effects, ink colour and two tints are
// all there is to undo. Its tint handles are kept apart from the super form's.
void CQelSobCharProxyTransform::OnTransform_FerVax(int on, std::uint8_t level)
{
    CQelSobCharProxy* proxy = CharProxy();
    if (on) {
        AttachEffectFervax(m_pCharacter, level);
        if (proxy) {
            proxy->SetInkColor(211, 170, 187);
            m_pFervaxColor[0] = proxy->AddVisualSystemEffectColor(242, 181, 140, 0);
            m_pFervaxColor[1] = proxy->AddVisualSystemEffectColor(160, 7, 12, 1);
        }
        return;
    }
    DetachEffects();
    if (proxy)
        proxy->SetInkColor(0, 0, 0);
    RemoveColorEffects(m_pFervaxColor[0], m_pFervaxColor[1]);
}

// The giant is the same model scaled up over 2.5, with empty hands and an attack range of 3. No
// model is swapped, so leaving means scaling back to 1, asking for the weapons again and restoring
// the range.
void CQelSobCharProxyTransform::OnTransform_BigVurevo(int on)
{
    CQelSobCharProxy* proxy = CharProxy();
    auto* battle = m_pSobObj ? dynamic_cast<CQelSobBattleAttr*>(m_pSobObj->GetSobAttr()) : nullptr;
    if (proxy)
        proxy->AddVisualSystemEffectScale(
            on ? Vyr_GetTransformScale(static_cast<eASPECTSTATE>(ASPECT_BIG_VUREVO), 1) : 1.0f, tform::kGiantTime);
    if (on) {
        DetachWeapon();
        if (battle) {
            // The range must be saved before it is overwritten, as this is the only copy from
            // which leaving the form can restore it.
            m_fSavedAttackRange = battle->m_fAttackRange;
            battle->m_fAttackRange = tform::kGiantRange;
        }
        return;
    }
    AttachWeapon();
    if (battle)
        battle->m_fAttackRange = m_fSavedAttackRange;
    CQelSobActor* actor = Actor();
    const unsigned int state = actor ? Logic_GetActorStateId(actor) : 0;
    // Only a character standing idle or in the fighting pose gets its idle animation set anew; in
    // other states the running animation is not interrupted.
    if (proxy && (state == tform::kIdleState || state == tform::kFightingPoseState))
        proxy->SetBaseAnimation(Logic_GetIdleAnimationID(m_pSobObj), 1, 0.0f);
}

void CQelSobCharProxyTransform::DetachWeapon()
{
    CQelSobCharProxy* proxy = CharProxy();
    for (auto& saved : m_pSavedWeapon)
        if (!saved)
            saved = std::make_unique<SEquipItem>();
    if (!proxy)
        return;
    for (std::uint8_t slot = 0; slot < 2; ++slot) {
        // Id and grade are copied out before DeleteEquipItem, after which the proxy's entry can no
        // longer be relied on.
        if (const SEquipItem* item = proxy->GetEquipItem(slot)) {
            m_pSavedWeapon[slot]->uiItemTblId = item->uiItemTblId;
            m_pSavedWeapon[slot]->byGrade = item->byGrade;
        }
        proxy->DeleteEquipItem(slot);
    }
}

// Sends an equip model change event for each saved slot and does not touch the proxy directly.
// Without both saved entries, meaning no weapon was ever put away or noted, it does nothing.
void CQelSobCharProxyTransform::AttachWeapon()
{
    if (!m_pSavedWeapon[0] || !m_pSavedWeapon[1] || !m_pSobObj)
        return;
    for (std::uint8_t slot = 0; slot < 2; ++slot) {
        const SEquipItem& saved = *m_pSavedWeapon[slot];
        // This id marks a slot with no item, so no event is sent for it.
        if (saved.uiItemTblId == 0xFFFFFFFF)
            continue;
        const auto* item = SLFindTableRecord<sITEM_TBLDAT>(CTableContainer::TABLE_ITEM, saved.uiItemTblId);
        // The battle attribute is not saved with the weapon but read from the item table, and is 0
        // if the table has no such item.
        CQelSLEventGenerator::SobEquipModelChange(m_pSobObj->GetSerialID(), slot, saved.uiItemTblId, saved.byGrade,
                                                  item ? item->byBattle_Attribute : 0);
    }
}

// Makes a character entity at the owner's position under the owner's serial id. A null name is
// allowed and gives null, which CreateCandyModel relies on when no model fits.
CQelPLCharacter* CQelSobCharProxyTransform::MakeModel(const char* name)
{
    CQelPLSceneManager* scene = tform::Scene();
    if (!scene || !name || !m_pSobObj)
        return nullptr;
    CQelPLResourceManager* resources = CQelPLResourceManager::GetInstance();
    // Scheduling is off during the creation, so the model is loaded when the call returns and can
    // be shown in the same step. It is switched on again right afterwards.
    resources->m_bLoadScheduling = 0;
    const RwV3d at = m_pSobObj->GetPosition();
    SPLCharacterCreateParam param;
    param.pPos = &at;
    param.uiSerialId = m_pSobObj->GetSerialID();
    auto* model = dynamic_cast<CQelPLCharacter*>(scene->CreateEntity(PLENTITY_CHARACTER, name, &param));
    resources->m_bLoadScheduling = 1;
    if (model)
        model->SetSerialID(m_pSobObj->GetSerialID());
    return model;
}

CQelPLCharacter* CQelSobCharProxyTransform::MakePreviewCopy(const char* name)
{
    // Only the avatar class gets a copy; for others the null result makes ShowPreview leave the
    // interface alone.
    if (!m_pSobObj || m_pSobObj->GetClassID() != tform::kAvatarClass)
        return nullptr;
    CQelPLCharacter* copy = MakeModel(name);
    if (!copy)
        return nullptr;
    copy->SetBaseAnimation(tform::kPreviewIdle, 0.0f, 1);
    copy->SetFlags(copy->GetFlags() | tform::kPreviewFlag);
    copy->SetVisible(0);
    // The skin colour is the character's own and not part of the form's model, so it has to be
    // carried over.
    if (m_pCharacter) {
        const RwRGBA skin = m_pCharacter->GetSkinColor();
        copy->SetSkinColor(skin.red, skin.green, skin.blue);
    }
    return copy;
}

// Remembers both preview models and then replaces only the status one. The saved pointers must be
// read before ChangeUIModel, or the way back would be lost.
void CQelSobCharProxyTransform::ShowPreview(CQelPLCharacter* copy, CQelPLCharacter*& savedStatus,
                                            CQelPLCharacter*& savedDogi)
{
    CQelSobCharProxy* proxy = CharProxy();
    if (!copy || !proxy)
        return;
    savedStatus = proxy->GetUIPcStatusCharacter();
    // The dogi preview keeps the untransformed model: no copy is made for it.
    savedDogi = proxy->GetUIPcDogiCharacter();
    proxy->ChangeUIModel(copy);
}

void CQelSobCharProxyTransform::RestorePreview(CQelPLCharacter*& savedStatus, CQelPLCharacter*& savedDogi)
{
    if (CQelSobCharProxy* proxy = CharProxy()) {
        proxy->ChangeUIModel(savedStatus);
        proxy->ChangeUIModel_Dogi(savedDogi);
    }
    savedStatus = savedDogi = nullptr;
}

// Takes the pointer by reference and clears it even when there is no scene manager, so it cannot
// be deleted or used again.
void CQelSobCharProxyTransform::DeleteModel(CQelPLCharacter*& model)
{
    if (model)
        if (CQelPLSceneManager* scene = tform::Scene())
            scene->DeleteEntity(model);
    model = nullptr;
}

CQelPLCharacter* CQelSobCharProxyTransform::CreatePureGumeriModel()
{
    // The model is kept after the form ends, so a second transformation reuses it along with its
    // preview.
    if (m_pPureModel)
        return m_pPureModel;
    m_pPureModel = MakeModel("A_PURE_GUMERI");
    if (!m_pPureModel)
        RWS_ASSERT(false, "Can't Create Pure Gumeri Model : A_PURE_GUMERI");
    else if (m_pCharacter) {
        const RwRGBA skin = m_pCharacter->GetSkinColor();
        m_pPureModel->SetSkinColor(skin.red, skin.green, skin.blue);
    }
    if (m_pPureModel)
        m_pPurePreview = MakePreviewCopy("A_PURE_GUMERI");
    return m_pPureModel;
}

CQelPLCharacter* CQelSobCharProxyTransform::CreateCandyModel()
{
    if (m_pCandyModel)
        return m_pCandyModel;
    const char* name = nullptr;
    // A monster always takes A_MON_CANDY. Others need player attributes with a race inside the
    // table; if not, the name stays null and no candy is made.
    if (m_pSobObj && m_pSobObj->GetClassID() == tform::kMonsterClass) {
        name = "A_MON_CANDY";
    } else if (const auto* player = m_pSobObj ? dynamic_cast<CQelSobPlayerAttr*>(m_pSobObj->GetSobAttr()) : nullptr;
               player && player->m_byRace < std::size(tform::kCandyModels)) {
        name = tform::kCandyModels[player->m_byRace];
    }
    m_pCandyModel = MakeModel(name);
    if (!m_pCandyModel) {
        RWS_ASSERT(false, "Can't Create Candy Model : " << (name ? name : "NULL"));
        return nullptr;
    }
    // The owner needs no test here, because MakeModel returns null without one.
    CQelSobProxy* proxy = m_pSobObj->GetSobProxy();
    // The height is read while the original model is still shown. A monster 4 high gets a candy of
    // scale 3, one 2 high a candy of scale 2; player candies keep their own size.
    if (m_pSobObj->GetClassID() == tform::kMonsterClass && proxy)
        m_pCandyModel->SetScale(tform::CandyScale(proxy->GetPLEntityHeight()));
    m_pCandyPreview = MakePreviewCopy(name);
    return m_pCandyModel;
}

// The shown model must not be null; the hidden one may be. The old model leaves the world before
// the new one enters, so the two do not stand in the same place together.
void CQelSobCharProxyTransform::ShowModel(CQelPLCharacter* shown, CQelPLCharacter* hidden, unsigned int animation,
                                          float startTime)
{
    CQelSobCharProxy* proxy = CharProxy();
    if (hidden) {
        hidden->SetVisible(0);
        hidden->RemoveWorld();
    }
    shown->SetVisible(1);
    shown->AddWorld();
    if (proxy) {
        proxy->ChangeModel(shown, 0, 0);
        proxy->EnableDecorationProxyVisible(1);
    }
    // A blend time of 0 makes the animation start without mixing in an earlier pose, and the
    // update by 0 applies that pose at once, before time moves on.
    shown->SetBlend(BLEND_TWEEN, 0.0f, 0.0f);
    shown->SetBaseAnimation(animation, startTime, 0);
    shown->Update(0.0f);
}

// The saved model must not be null, which both callers test. Clearing it at the end matters: a set
// pointer marks the form as shown, for these callers and for the ownership choice in Destory.
void CQelSobCharProxyTransform::RestoreModel(CQelPLCharacter*& saved, CQelPLCharacter* shownForm)
{
    CQelSobCharProxy* proxy = CharProxy();
    if (shownForm) {
        shownForm->SetVisible(0);
        shownForm->RemoveWorld();
    }
    saved->SetVisible(1);
    saved->AddWorld();
    if (proxy)
        proxy->ChangeModel(saved, 0, 0);
    saved = nullptr;
}

// The effect is not kept in m_vecEffect, so DetachEffects does not reach it. It stays where the
// owner stood and does not follow.
void CQelSobCharProxyTransform::PlayEffectAtOwner(const char* name, float scale)
{
    CQelPLSceneManager* scene = tform::Scene();
    if (!scene || !m_pSobObj)
        return;
    const RwV3d at = m_pSobObj->GetPosition();
    _SPLEntityCreateParam param;
    param.pPos = &at;
    if (CQelPLEntity* effect = scene->CreateEntity(PLENTITY_EFFECT, name, &param); effect && scale != 1.0f)
        effect->SetScale(scale);
}

void CQelSobCharProxyTransform::OnTransform_PureGumeri(int on)
{
    if (on) {
        // The current model is noted before anything is created or swapped, since it is the one to
        // bring back.
        CQelPLCharacter* world = m_pCharacter;
        CQelPLCharacter* pure = CreatePureGumeriModel();
        if (!pure || !world)
            return;
        m_pPureSaved = world;
        ShowModel(pure, world, tform::kPureAnimation, tform::kPureStart);
        ShowPreview(m_pPurePreview, m_pPureSavedStatus, m_pPureSavedDogi);
        return;
    }
    // Nothing was swapped if the form's model could not be made, so there is nothing to restore
    // and no effect to play.
    if (!m_pPureSaved)
        return;
    RestoreModel(m_pPureSaved, m_pPureModel);
    RestorePreview(m_pPureSavedStatus, m_pPureSavedDogi);
    PlayEffectAtOwner("GZQ_SKL_AVE_001_02", 1.0f);
}

void CQelSobCharProxyTransform::OnTransform_Candy(int on)
{
    // Candy does not pass through EventSobTransform, so it makes the same no-change test itself.
    // As the flag is shared, a candy request is ignored while another form is on.
    if (!m_pCharacter || (on ? 1 : 0) == m_bIsTransform)
        return;
    m_bIsTransform = on ? 1 : 0;
    if (on) {
        CQelPLCharacter* candy = CreateCandyModel();
        if (!candy)
            return;
        m_pCandySaved = m_pCharacter;
        ShowModel(candy, m_pCharacter, tform::kCandyAnimation, 0.0f);
        ShowPreview(m_pCandyPreview, m_pCandySavedStatus, m_pCandySavedDogi);
        return;
    }
    if (!m_pCandySaved)
        return;
    CQelSobProxy* proxy = m_pSobObj ? m_pSobObj->GetSobProxy() : nullptr;
    // Taken before the original model returns. The same steps as for the candy size set the burst:
    // 3.5 or more plays it at 3, below 1.5 at 1.
    const float height = proxy ? proxy->GetPLEntityHeight() : 0.0f;
    RestoreModel(m_pCandySaved, m_pCandyModel);
    RestorePreview(m_pCandySavedStatus, m_pCandySavedDogi);
    PlayEffectAtOwner("GME_ITM_BOMB", tform::CandyScale(height));
}

// Unlike the other model changes this one saves nothing to go back to: the new model becomes
// m_pCharacter. An unknown mob id or a failed model leaves the owner as it was.
void CQelSobCharProxyTransform::OnTransform_Mob(std::uint32_t mobTableId)
{
    CQelSobCharProxy* proxy = CharProxy();
    const auto* record = SLFindTableRecord<sMOB_TBLDAT>(CTableContainer::TABLE_MOB, mobTableId);
    if (!m_pCharacter || !proxy || !record)
        return;
    CQelPLCharacter* model = MakeModel(record->szModel);
    if (!model)
        return;
    proxy->ChangeModel(model, 0, 1);
    m_pCharacter = model;
    proxy->SetBaseAnimation(tform::kMobAnimation, 0, 0.0f);
    // The monster's name from the monster name texts; without one the owner keeps its own.
    CTableContainer* tables = API_GetTableContainer();
    CTextAllTable* texts = tables ? tables->GetTextAllTable() : nullptr;
    CTextTable* names = texts ? texts->GetTextTable(tform::kMonsterNameTexts) : nullptr;
    std::wstring name;
    auto* life = dynamic_cast<CQelSobLifeAttr*>(m_pSobObj->GetSobAttr());
    // The name changes only when the text is found and is not empty, so a monster is not left with
    // a blank name.
    if (life && names && names->GetText(record->Name, &name) && !name.empty())
        life->m_wstrName = name;
    Logic_SetHeadNameColor(m_pSobObj);
    // From here on, transform events that start a form are refused as a second form.
    m_bIsTransform = 1;
}

// First half of an adult change: it takes the form off but leaves m_bIsTransform, m_iAspect and
// m_sTransform as they are, so that PostChangeAdult knows there is a form to put back.
void CQelSobCharProxyTransform::EventSobChangeAdult()
{
    if (!m_bIsTransform)
        return;
    switch (m_iAspect) {
    case ASPECT_SUPER_SOLVAN: OnTransform_SuperSolvan(0); break;
    case ASPECT_PURE_GUMERI: OnTransform_PureGumeri(0); break;
    case ASPECT_BIG_VUREVO: OnTransform_BigVurevo(0); break;
    case ASPECT_FERVAX: OnTransform_FerVax(0, 0); break;
    default: break;
    }
}

void CQelSobCharProxyTransform::PostChangeAdult()
{
    if (!m_bIsTransform)
        return;
    // Without this reset EventSobTransform would find the state unchanged and return at once. The
    // stored event then applies the form again to the changed character.
    m_bIsTransform = 0;
    EventSobTransform(m_sTransform);
}

// Lists the models the pure and candy forms hold, null where there is none. The saved dogi
// pointers are left out because that model is never replaced and stays with the character proxy.
std::array<CQelPLCharacter*, 8> CQelSobCharProxyTransform::KeptModels() const
{
    return {m_pPureSaved,  m_pPureModel,        m_pPureSavedStatus, m_pPurePreview,
            m_pCandySaved, m_pCandySavedStatus, m_pCandyModel,      m_pCandyPreview};
}

void CQelSobCharProxyTransform::AddWorld()
{
    // The hair is a separate entity, so it has to enter the world by its own call and only matters
    // while a form is on.
    if (m_pHairItem && m_bIsTransform)
        m_pHairItem->AddWorld();
    for (CQelPLCharacter* model : KeptModels())
        if (model)
            model->AddWorld();
}

void CQelSobCharProxyTransform::RemoveWorld()
{
    if (m_pHairItem && m_bIsTransform && m_iAspect == ASPECT_SUPER_SOLVAN)
        m_pHairItem->RemoveWorld();
    for (CQelPLCharacter* model : KeptModels())
        if (model)
            model->RemoveWorld();
}

// Releases all that the forms made or set aside. Pointers are cleared as it goes, so the
// destructor can call it again after an earlier call without deleting anything twice.
void CQelSobCharProxyTransform::Destory()
{
    const bool superOn = m_bIsTransform && m_iAspect == ASPECT_SUPER_SOLVAN;
    for (const auto& [model, hair] : SuperFormModels()) {
        if (!*hair)
            continue;
        // A worn hair item comes off its model before deletion, so the model does not keep a
        // pointer to it.
        if (model && superOn)
            model->SetRemoveEquipItem(*hair, 0xFFFFFFFF);
        CQelPLEntity* item = *hair;
        *hair = nullptr;
        if (CQelPLSceneManager* scene = tform::Scene())
            scene->DeleteEntity(item);
    }
    if (m_pFaceTexture)
        CQelPLResourceManager::GetInstance()->UnLoadTexture(m_pFaceTexture);
    m_pFaceTexture = nullptr;
    for (auto& saved : m_pSavedWeapon)
        saved.reset();
    DetachEffects();
    // The tint handles show whether a form changed the ink colour, so they must be tested before
    // RemoveColorEffects clears them.
    if (CQelSobCharProxy* proxy = CharProxy(); proxy && (m_pSuperColor[0] || m_pFervaxColor[0]))
        proxy->SetInkColor(0, 0, 0);
    RemoveColorEffects(m_pSuperColor[0], m_pSuperColor[1]);
    RemoveColorEffects(m_pFervaxColor[0], m_pFervaxColor[1]);
    // While a form is shown the character proxy owns its model, and the world model is this one's.
    if (m_pPureSaved) {
        DeleteModel(m_pPureSaved);
        // The status preview follows the same rule: while the form's copy is in the interface, the
        // saved original is the one to delete here. Otherwise the copy is.
        DeleteModel(m_pPureSavedStatus);
    } else {
        DeleteModel(m_pPureModel);
        DeleteModel(m_pPurePreview);
    }
    if (m_pCandySaved) {
        DeleteModel(m_pCandySaved);
        DeleteModel(m_pCandySavedStatus);
    } else {
        DeleteModel(m_pCandyModel);
        DeleteModel(m_pCandyPreview);
    }
    // These are only forgotten, not deleted: models that belong here are already gone, and what is
    // left, including the dogi previews, is in the character proxy's hands.
    m_pPureModel = m_pPurePreview = m_pCandyModel = m_pCandyPreview = nullptr;
    m_pPureSavedDogi = m_pCandySavedDogi = nullptr;
}
