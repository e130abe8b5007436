// The character proxy: the presentation character, its companions, and the
// message map that drives them.
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobCharProxy.h"

#include "VyrClient/Lib/QelSimulation/objects/QelGameCameraControl.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCreationEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLQuestEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobCharDecorationProxy.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobCharEquipProxy.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobCharPitchAngleProxy.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobCharPrivateShopProxy.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobCharProxyTransform.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLQuestEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobCharacterAttrs.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobEntityQueue.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobLookup.h"
#include "VyrClient/Lib/QelSimulation/objects/QelPcBrief.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobPlayerAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxySystemEffect.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatarLink.h"
#include "core/RwsDebugStream.h"
#include "engine/RwCamera.h"
#include "engine/RwFrame.h"
#include "engine/RwMatrixOps.h"
#include "presentation/character/QelPLCharacter.h"
#include "presentation/character/QelPLCharacterProperty.h"
#include "presentation/character/QelPLEquipItem.h"
#include "presentation/core/QelPLResourceManager.h"
#include "presentation/core/QelPLEvent.h"
#include "presentation/core/QelPLGlobal.h"
#include "presentation/core/QelPLHelpers.h"
#include "presentation/core/QelPLSceneManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "presentation/core/QelTypeAnimData.h"
#include "presentation/effects/instances/QelInstanceEffect.h"
#include "shared/maths/QelMath.h"
#include "shared/tables/NPCTable.h"

#include <cmath>
#include <cstring>
#include <iterator>
#include <optional>
#include <vector>

// Turns the messages and state changes of one owner object into calls on its presentation
// character and on the companions for equipment, decoration, ground pitch and shop stand.
// RegisterEventHandler has to fill this static table before HandleEvents can find a handler in it.
// The creation message leads to MakeEntities, at once or later through the entity queue, and look
// messages that arrive in between are kept and replayed. Update then drives the companions and
// waits for loading to finish before the character is shown. An avatar can also get two UI
// previews with characters, equipment and render textures of their own.
std::map<const RWS::CRegisteredMsgs*, CQelSobCharProxy::EventFunc> CQelSobCharProxy::m_mapEventFunc;

namespace {
constexpr std::uint32_t kCpAvatarClass = 1;
constexpr std::uint32_t kCpPlayerClass = 2;
constexpr std::uint32_t kCpNpcClass = 3;
constexpr std::uint32_t kCpMonsterClass = 4;
constexpr unsigned int kCpPrivateShopState = 43;
constexpr unsigned int kCpIdleLoop = 2;
constexpr unsigned int kCpSocialHappy = 1503;
constexpr unsigned int kCpSocialHi = 1511;
constexpr std::uint32_t kCpLifeGaugePart = 2;
// The gauge shows strictly below this camera distance; at exactly 40 it is hidden.
constexpr float kCpLifeGaugeRange = 40.0f;
constexpr float kCpOutlineCheck = 0.5f;
constexpr std::uint64_t kCpHiddenCondition = 0x20;

// Messages that only the decoration acts on.
RWS::CEventId* const kCpDecorationEvents[] = {
    &g_EventSobFainting,          &g_EventSobTargetSelect,
    &g_EventSobAttackSelect,      &g_EventSobTargetSelectRelease,
    &g_EventSobAttackMarkRelease, &g_EventQuestMark,
    &g_EventDirectionNfy,         &g_EventVURCleintState,
    &g_EventWorldChange,          &g_EventShareTargetSelect,
    &g_EventShareTargetRelease,   &g_EventOskaruMarking,
    &g_EventSobEventTitleEffect,  &g_EventSobTargetMarkSelect,
    &g_EventSobTargetMarkRelease, &g_EventTransform,
    &g_EventMobTransform,         &g_EventTransformCandy,
    &g_EventSobSkillAction,       &g_EventAnimHit,
    &g_EventCinematicScale,
};

// Messages that change how a character looks, with their payload's size: a
// character still waiting for its entities keeps them for when they are made,
// or it would show the look it spawned with.
struct SCpLookMsg {
    RWS::CEventId* id;
    // Number of payload bytes copied when the message is kept, 0 for a message without payload.
    // The copy is raw, so a payload listed here must not depend on pointers that die before the
    // replay.
    std::size_t size;
};
const SCpLookMsg kCpLookMsgs[] = {
    {&g_EventSobEquipChange, sizeof(SQelEventSobEquipChange)},
    {&g_EventSubWeaponActive, 0},
    {&g_EventSubWeaponDeActive, 0},
    {&g_EventSobConvertClass, sizeof(SQelEventSobConvertClass)},
    {&g_EventSobChangeAdult, sizeof(SqelEventSobChangeAdult)},
    {&g_EventTransform, sizeof(SQelEventTransform)},
    {&g_EventMobTransform, sizeof(SQelEventMobTransform)},
    {&g_EventTransformCandy, sizeof(SQelEventTransformCandy)},
};

CQelPLSceneManager* CpScene()
{
    return CQelPLSceneManagerFactory::GetInstance();
}

CQelSobActor* CpAsActor(CQelSob* sob)
{
    return dynamic_cast<CQelSobActor*>(sob);
}

// Gives 0 for a null object or one that is not an actor, so flag tests on the result simply fail.
std::uint32_t CpActorFlags(CQelSob* sob)
{
    CQelSobActor* actor = CpAsActor(sob);
    return actor ? actor->GetAttrKindFlags() : 0;
}

float CpDistance(const RwV3d& a, const RwV3d& b)
{
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// The outline fades out with the distance to the camera.
float CpOutlineFactor(float distance)
{
    // Full thickness below 20, then a linear fall, then nothing from 100 on. A distance of 20
    // gives 0.9, 60 gives 0.7 and 99 gives 0.505, so there is a small step at 20 and a larger one
    // at 100.
    if (distance < 20.0f)
        return 1.0f;
    if (distance >= 100.0f)
        return 0.0f;
    return std::max(0.5f, 1.0f - distance / 200.0f);
}

const SQelPLEventAnimData* CpAnimData(const RWS::CMsg& msg)
{
    return static_cast<const SQelPLEventAnimData*>(msg.pData);
}
} // namespace

// Rebuilds the table from nothing, so it can be called again. It has to run after the event ids
// are registered, because an id without registered messages is left out and its messages would
// then be ignored.
void CQelSobCharProxy::RegisterEventHandler()
{
    m_mapEventFunc.clear();
    // The key is the registered message pointer, which HandleEvents compares with msg.Id. Adding
    // the same id twice keeps the later handler.
    auto add = [](RWS::CEventId& id, EventFunc handler) {
        if (id.GetRegisteredMsgs())
            m_mapEventFunc[id.GetRegisteredMsgs()] = handler;
    };
    add(g_EventSobCreate, &CQelSobCharProxy::SobCreateEventHandler);
    add(g_EventSobEquipChange, &CQelSobCharProxy::SobEquipChangeEventHandler);
    add(g_EventSobGotFocus, &CQelSobCharProxy::SobGotFocusEventHandler);
    add(g_EventSobLostFocus, &CQelSobCharProxy::SobLostFocusEventHandler);
    add(g_EventQuestAcceptProposal_Nfy, &CQelSobCharProxy::SobQuestAcceptProposalNfy);
    add(g_EventQuestAcceptReward_Nfy, &CQelSobCharProxy::SobQuestAcceptRewardNfy);
    add(g_EventSubWeaponActive, &CQelSobCharProxy::SobSubWeaponActiveEventHandler);
    add(g_EventSubWeaponDeActive, &CQelSobCharProxy::SobSubWeaponDeActiveEventHandler);
    add(g_EventSobConvertClass, &CQelSobCharProxy::SobConvertClass);
    add(g_EventSobChangeAdult, &CQelSobCharProxy::SobChangeAdult);
    add(g_EventAnimPostEffect, &CQelSobCharProxy::SobPostEffectEventHandler);
    add(g_EventAnimColorChange, &CQelSobCharProxy::SobColorChangeEventHandler);
    for (RWS::CEventId* id : kCpDecorationEvents)
        add(*id, &CQelSobCharProxy::SobDecorationNotify);
}

CQelSobCharProxy::CQelSobCharProxy() = default;

// The queue may still hold a creation function that captured this proxy, so the entry is withdrawn
// before the object goes. The raw pointers are released in Destroy, not here.
CQelSobCharProxy::~CQelSobCharProxy()
{
    if (CQelSobEntityQueue* queue = Sob_EntityQueue())
        queue->Forget(this);
}

void CQelSobCharProxy::HandleEvents(RWS::CMsg& msg)
{
    if (!msg.Id)
        return;
    // While the entities are still to be made, look messages are stored instead of handled. Other
    // messages go on to their handlers, which therefore have to cope with a null character and
    // null companions.
    if (m_bEntityDeferred && KeepWhileDeferred(msg))
        return;
    if (auto it = m_mapEventFunc.find(msg.Id); it != m_mapEventFunc.end())
        (this->*(it->second))(msg);
}

// Returns true when the message has been dealt with here and must not be dispatched. The payload
// belongs to the sender and may be gone by the time of the replay, so its bytes are copied.
bool CQelSobCharProxy::KeepWhileDeferred(RWS::CMsg& msg)
{
    for (const SCpLookMsg& look : kCpLookMsgs) {
        if (!(msg.Id == *look.id))
            continue;
        // A look message that should have a payload but has none is swallowed: there is nothing to
        // copy and nothing to replay.
        if (look.size > 0 && !msg.pData)
            return true;
        const auto* bytes = static_cast<const unsigned char*>(msg.pData);
        m_vecKeptMsg.push_back({msg.Id, look.size > 0 ? std::vector<unsigned char>(bytes, bytes + look.size)
                                                      : std::vector<unsigned char>{}});
        return true;
    }
    return false;
}

// Sends the kept messages through HandleEvents in the order they arrived, so a later equipment
// change wins over an earlier one. m_bEntityDeferred must be cleared first, or they would be kept
// again instead of handled.
void CQelSobCharProxy::ReplayKept()
{
    // The list is moved to a local so that the loop does not walk a member that a handler could
    // change.
    std::vector<SKeptMsg> kept = std::move(m_vecKeptMsg);
    m_vecKeptMsg.clear();
    for (SKeptMsg& held : kept) {
        RWS::CMsg msg;
        msg.Id = held.id;
        // An empty copy stands for a message without payload and is replayed with a null pointer,
        // as it came.
        msg.pData = held.data.empty() ? nullptr : held.data.data();
        HandleEvents(msg);
    }
}

bool CQelSobCharProxy::Create(unsigned int flags)
{
    return CQelSobProxy::Create(flags);
}

// Takes the pointer by reference and sets it to null even when there is no scene manager left to
// delete the entity, so the caller is not left with a stale pointer.
void CQelSobCharProxy::DeleteCharacter(CQelPLCharacter*& character)
{
    if (character)
        if (CQelPLSceneManager* scene = CpScene())
            scene->DeleteEntity(character);
    character = nullptr;
}

// Undoes what SobColorChangeEventHandler set: ink colour, body colour and added colour. The effect
// pointers are cleared after removal so that a second call does not remove them again.
void CQelSobCharProxy::ClearColorChange()
{
    SetInkColor(0, 0, 0);
    RemoveVisualSystemEffectColor(m_pBodyColorEffect);
    RemoveVisualSystemEffectColor(m_pAddColorEffect);
    m_pBodyColorEffect = nullptr;
    m_pAddColorEffect = nullptr;
    UpdateSystemEffectColor();
}

void CQelSobCharProxy::Destroy()
{
    // Withdrawn first, so that a waiting creation cannot build entities for a proxy that is being
    // taken down.
    if (CQelSobEntityQueue* queue = Sob_EntityQueue())
        queue->Forget(this);
    m_bEntityDeferred = false;
    m_vecKeptMsg.clear();
    // Has to come while the character still exists, because SetInkColor does nothing without one.
    ClearColorChange();
    // The decoration and equipment companions were given the character's pointer, so they go
    // before the character is deleted.
    delete m_pDecorationProxy;
    m_pDecorationProxy = nullptr;
    delete m_pEquipProxy;
    m_pEquipProxy = nullptr;
    DeleteCharacter(m_pCharacter);
    DeleteUIPreview(m_pUIPcStatus);
    m_pUIPcStatusBar.reset();
    DeleteUIPreview(m_pUIPcDogi);
    m_pUIStatusRotate.reset();
    m_pUIDogiRotate.reset();
    delete m_pPrivateShopProxy;
    m_pPrivateShopProxy = nullptr;
    delete m_pPitchAngleProxy;
    m_pPitchAngleProxy = nullptr;
    m_pFocusColor = nullptr;
    CQelSobProxy::Destroy();
}

void CQelSobCharProxy::SetAnimBlend(int type, float startWeight, float time)
{
    if (m_pCharacter)
        m_pCharacter->SetBlend(static_cast<EBlendType>(type), startWeight, time);
}

// Builds a character from the owner's attributes, for the world with uiModel 0 or for a UI preview
// with 1. Returns null without a scene, an owner or a created entity, and MakeEntities stores that
// null, so later code checks m_pCharacter before use.
CQelPLCharacter* CQelSobCharProxy::CreatePLCharacter(int uiModel)
{
    CQelPLSceneManager* scene = CpScene();
    if (!scene || !m_pSobObj)
        return nullptr;
    const RwV3d pos = m_pSobObj->GetPosition();
    SPLCharacterCreateParam param;
    param.pPos = &pos;
    param.uiSerialId = m_pSobObj->GetSerialID();
    const char* model = nullptr;
    const std::uint32_t flags = CpActorFlags(m_pSobObj);
    auto* life = dynamic_cast<CQelSobLifeAttr*>(m_pSobObj->GetSobAttr());
    // The player test comes first because a player needs class, race, gender, age and looks
    // besides the model name. Another living object supplies just its model name, and the rest of
    // the parameters keep their defaults.
    if (flags & SLATTR_PLAYER) {
        auto* player = dynamic_cast<CQelSobPlayerAttr*>(m_pSobObj->GetSobAttr());
        model = life ? life->m_strModelName.c_str() : nullptr;
        param.bPcFlag = 1;
        if (player) {
            param.uiClass = player->m_byClass;
            param.uiRace = player->m_byRace;
            param.uiGender = player->m_byGender;
            param.bIsAdult = player->m_bAdult;
            param.uiHeadType = player->m_byHair;
            param.uiFaceType = player->m_byFace;
            param.uiHeadColorType = player->m_byHairColor;
            param.uiSkinColorType = player->m_bySkinColor;
        }
    } else if ((flags & SLATTR_LIFE) && life) {
        model = life->m_strModelName.c_str();
    }
    param.bIsUIChar = uiModel;
    // An empty model name is passed as null, the same as no name at all.
    auto* character = static_cast<CQelPLCharacter*>(
        scene->CreateEntity(PLENTITY_CHARACTER, model && *model ? model : nullptr, &param));
    if (!character) {
        RWS_ASSERT(false, "CreatePLCharacter "
                              << "Character proxy is NULL  : " << (model && *model ? model : "NULL"));
        return nullptr;
    }
    character->SetSerialID(m_pSobObj->GetSerialID());
    if (m_pSobObj->GetClassID() == kCpMonsterClass)
        character->SetFlags(character->GetFlags() | 0x40000);
    // Before loading is complete this hides the new character until CheckResourceLoad shows it. A
    // model made after that, as in SobChangeAdult, starts out visible.
    character->SetVisible(m_bResLoaded);
    return character;
}

// False unless the owner is of the NPC class, has NPC attributes with a table record, and that
// record has the life gauge flag. A true result also proves that m_pSobObj is not null, which
// SwitchLifeGauge relies on.
bool CQelSobCharProxy::HasNpcLifeGauge() const
{
    if (!m_pSobObj || m_pSobObj->GetClassID() != kCpNpcClass)
        return false;
    auto* attr = dynamic_cast<CQelSobNpcAttr*>(m_pSobObj->GetSobAttr());
    const sNPC_TBLDAT* record = attr ? attr->GetNpcTbl() : nullptr;
    return record && (record->dwFunc_Bit_Flag & NPC_FUNC_FLAG_LIFE_GAUGE) != 0;
}

// Changes the stored state and tells the GUI in one step, so that UpdateLifeGauge can compare
// against the stored state and send an event just on a change. Call it after HasNpcLifeGauge has
// returned true.
void CQelSobCharProxy::SwitchLifeGauge(int on)
{
    EnableProxySystemGUILPVisible(on);
    CQelSLEventGenerator::SobProxyGUIUpdate(m_pSobObj->GetSerialID(), kCpLifeGaugePart, on);
}

// The avatar's entities are made at once; every other object's go through the
// manager's queue, which may make them a few frames later from a copy of what
// the message carried (the brief, for a player).
void CQelSobCharProxy::SobCreateEventHandler(RWS::CMsg& msg)
{
    // A repeated creation message is ignored once a character or a decoration exists. Testing the
    // decoration as well covers the case where the character could not be created.
    if (!m_pSobObj || !msg.pData || m_pCharacter || m_pDecorationProxy)
        return;
    const auto& create = *static_cast<const SQelEventSobCreate*>(msg.pData);
    CQelSobEntityQueue* queue = Sob_EntityQueue();
    if (!queue || create.uiClassId == kCpAvatarClass) {
        MakeEntities(msg);
        return;
    }
    std::optional<sPC_BRIEF> brief;
    // The class id tells which structure the payload really is, so the cast to the character
    // message is made for the player class alone.
    if (create.uiClassId == kCpPlayerClass)
        if (const auto* given =
                static_cast<const sPC_BRIEF*>(static_cast<const SQelEventSobCharacterCreate&>(create).pBrief))
            brief = *given;
    const std::uint32_t serial = create.hSerialId, classId = create.uiClassId;
    // The function captures values and a copy of the brief, since msg and its payload are gone
    // when a deferred creation runs. It rebuilds an equivalent message and reads m_pSobObj at that
    // moment. The result tells whether it ran right away.
    const bool now = queue->MakeOrDefer(this, [this, serial, classId, brief]() mutable {
        SQelEventSobCharacterCreate copy{};
        copy.hSerialId = serial;
        copy.uiClassId = classId;
        copy.pSobObj = m_pSobObj;
        copy.pBrief = brief ? &*brief : nullptr;
        RWS::CMsg replay(g_EventSobCreate, &copy);
        MakeEntities(replay);
    });
    m_bEntityDeferred = !now;
}

// Makes the character, then the previews, then the companions that need those characters. It runs
// straight from the creation message or later from the queue; in the second case m_bEntityDeferred
// is still set, which triggers the catching up at the end.
void CQelSobCharProxy::MakeEntities(RWS::CMsg& msg)
{
    const auto& create = *static_cast<const SQelEventSobCreate*>(msg.pData);
    m_pCharacter = CreatePLCharacter(0);
    // The class test must stay in front: the cast to the avatar message is valid for that class
    // alone, and the && keeps it from being evaluated for others.
    if (create.uiClassId == kCpAvatarClass && static_cast<const SQelEventSobAvatarCreate&>(create).bFlag) {
        m_pUIPcStatus = CreateUIPreview();
        m_pUIStatusRotate = std::make_unique<SUIRotate>();
        CreateUIPcStatusWndCamera();
        m_pUIPcDogi = CreateUIPreview();
        m_pUIDogiRotate = std::make_unique<SUIRotate>();
        m_pUIPcDogi->pRenderTexture = CreateUIPreviewTexture(m_pUIPcDogi->pCharacter);
    }
    m_pDecorationProxy = new CQelSobCharDecorationProxy;
    if (create.uiClassId == kCpPlayerClass) {
        const auto* brief =
            static_cast<const sPC_BRIEF*>(static_cast<const SQelEventSobCharacterCreate&>(create).pBrief);
        if (brief) {
            const std::uint8_t* e = brief->abyEmblem;
            // At this point there is no equipment companion yet, so this reaches the decoration,
            // which has its emblem before SetData runs on it.
            SetEmblemFactor(e[0], e[1], e[2], e[3], e[4], e[5]);
        }
    }
    m_pDecorationProxy->SetData(m_pSobObj, m_pCharacter);
    // Bit 0 of the creation flags decides whether there is equipment. Without it m_pEquipProxy
    // stays null and the equipment calls in this class fall back or do nothing.
    if (m_uiCreateFlags & 0x1) {
        m_pEquipProxy = new CQelSobCharEquipProxy;
        m_pEquipProxy->SetData(m_pSobObj, m_pCharacter, 0);
        m_pEquipProxy->HandleEvents(msg);
        for (SUIPreview* preview : {m_pUIPcStatus.get(), m_pUIPcDogi.get()})
            if (preview) {
                // The main companion has handled the creation message by now, so a preview can
                // copy its clothes. SetData has to come before that assignment, to bind the
                // preview's own character instead of the one in the world.
                preview->pEquipProxy = new CQelSobCharEquipProxy;
                preview->pEquipProxy->SetData(m_pSobObj, preview->pCharacter, 1);
                *preview->pEquipProxy = *m_pEquipProxy;
            }
    }
    // Characters that do not follow the ground slope get no pitch companion, so SetPosition and
    // SetDirection skip the slope for them.
    if (m_pCharacter && m_pCharacter->IsApplyGroundPitchAngle())
        m_pPitchAngleProxy = new CQelSobCharPitchAngleProxy;
    if (HasNpcLifeGauge()) {
        SwitchLifeGauge(1);
        if (m_pCharacter)
            m_pCharacter->SetPickingOrder(1);
    }
    // The name colours were given while there was no name to colour.
    if (m_bEntityDeferred) {
        // Cleared before ReplayKept, because HandleEvents would otherwise put the replayed
        // messages back into the list.
        m_bEntityDeferred = false;
        Logic_SetHeadNameColor(m_pSobObj);
        Logic_SetNickNameColor(m_pSobObj);
        ReplayKept();
    }
}

// Passes a change on in stages: first to a running transformation, then to the previews, last to
// the character in the world. The early returns between them decide how far it gets.
void CQelSobCharProxy::SobEquipChangeEventHandler(RWS::CMsg& msg)
{
    if (m_pDecorationProxy && m_pDecorationProxy->GetTransformProxy())
        m_pDecorationProxy->GetTransformProxy()->HandleEvents(msg);
    // For another player under the hidden condition the change stops here. The avatar has a class
    // id of its own and is not held back.
    CQelSobActor* actor = CpAsActor(m_pSobObj);
    if (m_pSobObj && m_pSobObj->GetClassID() == kCpPlayerClass && actor && Logic_IsCondition(actor, kCpHiddenCondition))
        return;
    for (SUIPreview* preview : {m_pUIPcStatus.get(), m_pUIPcDogi.get()})
        if (preview && preview->pEquipProxy)
            preview->pEquipProxy->HandleEvents(msg);
    // Slots 0 and 1 are not changed on the world character during this transformation. The
    // previews were served above, so they show the new item even then.
    const auto* change = static_cast<const SQelEventSobEquipChange*>(msg.pData);
    if (change && change->bySlotIdx <= 1 && actor && Logic_IsTransformGreatVurevo(actor))
        return;
    if (m_pEquipProxy)
        m_pEquipProxy->HandleEvents(msg);
}

void CQelSobCharProxy::SobGotFocusEventHandler(RWS::CMsg&)
{
    SetFocus();
}

void CQelSobCharProxy::SobLostFocusEventHandler(RWS::CMsg&)
{
    ReleaseFocus();
}

void CQelSobCharProxy::SobQuestAcceptProposalNfy(RWS::CMsg&)
{
    CreatePLChildEffect("GME_Quest_Start_Effect", RwV3d{0.0f, 0.0f, 0.0f}, 0, 0);
    SetBaseAnimation(kCpSocialHi, 0, 0.0f);
}

// Ends the quest with an effect chosen by its grade and a gesture. Nothing is played, not even the
// gesture, unless the link reports the triggers as created and the avatar has a quest agency.
void CQelSobCharProxy::SobQuestAcceptRewardNfy(RWS::CMsg& msg)
{
    const SQelSobAvatarLink& link = API_GetSobAvatarLink();
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    CQelSobAvatar* avatar = global ? global->GetSobAvatar() : nullptr;
    if (!link.pfnTriggersCreated || !link.pfnTriggersCreated() || !avatar || !avatar->GetQuestAgency())
        return;
    static constexpr const char* kClearEffects[] = {"GME_Quest_Clear_Effect_01", "GME_Quest_Clear_Effect_02",
                                                    "GME_Quest_Clear_Effect_03", "GME_Quest_Clear_Effect_04"};
    // A missing payload or a missing grade function gives grade 0, which means no effect.
    const auto* reward = static_cast<const SQelEventQuestAcceptReward_Nfy*>(msg.pData);
    const unsigned int grade =
        reward && link.pfnQuestGradeType ? link.pfnQuestGradeType(*avatar, reward->sTSKey.tID) : 0;
    // Grades count from 1 and the array from 0: grade 3 takes index 2, the effect ending in 03.
    // Grades 0 and 5 show no effect, but the gesture below still follows.
    if (grade >= 1 && grade <= std::size(kClearEffects))
        CreatePLChildEffect(kClearEffects[grade - 1], RwV3d{0.0f, 0.0f, 0.0f}, 1, 0);
    SetBaseAnimation(kCpSocialHappy, 0, 0.0f);
}

void CQelSobCharProxy::SobSubWeaponActiveEventHandler(RWS::CMsg& msg)
{
    if (m_pEquipProxy)
        m_pEquipProxy->HandleEvents(msg);
}

void CQelSobCharProxy::SobSubWeaponDeActiveEventHandler(RWS::CMsg& msg)
{
    if (m_pEquipProxy)
        m_pEquipProxy->HandleEvents(msg);
}

// Shows the level-up effect at the character and attaches it there so that it follows. The model
// itself is not changed here; SobChangeAdult calls this once its new model is in place.
void CQelSobCharProxy::SobConvertClass(RWS::CMsg&)
{
    CQelPLSceneManager* scene = CpScene();
    if (!scene || !m_pCharacter)
        return;
    const RwV3d pos = m_pCharacter->GetPosition();
    _SPLEntityCreateParam param;
    param.pPos = &pos;
    if (auto* effect = dynamic_cast<CQelPLAttach*>(scene->CreateEntity(PLENTITY_EFFECT, "GME_Level_Up", &param)))
        m_pCharacter->AttachWorldPos(effect, RwV3d{0.0f, 0.0f, 0.0f});
}

// Replaces the world character and both previews by models built from the owner's present
// attributes. The steps around ChangeModel are ordered so that no companion still hangs on a
// character when it is deleted.
void CQelSobCharProxy::SobChangeAdult(RWS::CMsg& msg)
{
    // The new models load at once, so the character never stands without its body.
    CQelPLResourceManager* resources = CQelPLResourceManager::GetInstance();
    resources->m_bLoadScheduling = 0;
    if (m_pDecorationProxy)
        m_pDecorationProxy->HandleEvents(msg);
    // ChangeModel attaches equipment but does not detach it, so that has to be done here while the
    // old character is alive.
    if (m_pEquipProxy)
        m_pEquipProxy->DetachConvertClassEquipItem();
    // The argument is evaluated first, so the new character is created before the old one is
    // deleted.
    ChangeModel(CreatePLCharacter(0), 1, 1);
    RebuildUIPreview(m_pUIPcStatus.get());
    // RebuildUIPreview drops the render texture, so new ones are made here and for the other
    // preview below. Their cameras are aimed by the new model's height.
    if (m_pUIPcStatus)
        CreateUIPcStatusWndCamera();
    RebuildUIPreview(m_pUIPcDogi.get());
    if (m_pUIPcDogi)
        m_pUIPcDogi->pRenderTexture = CreateUIPreviewTexture(m_pUIPcDogi->pCharacter);
    resources->m_bLoadScheduling = 1;
    SobConvertClass(msg);
    if (m_pDecorationProxy)
        m_pDecorationProxy->SobChangeAdult(m_pCharacter);
}

// Swaps the world character and moves the companions over. With attachEquipment set, the caller
// must have detached the equipment beforehand. With deleteOld 0 the old character stays alive and
// remains the caller's concern.
void CQelSobCharProxy::ChangeModel(CQelPLCharacter* newCharacter, int attachEquipment, int deleteOld)
{
    if (m_pCharacter && m_pDecorationProxy)
        m_pDecorationProxy->DetachConvertClassEquipItem();
    if (deleteOld)
        DeleteCharacter(m_pCharacter);
    // Assigned before the position and direction are set, since both setters act on m_pCharacter.
    // SetPosition also gives the pitch companion the new pointer in place of the old one.
    m_pCharacter = newCharacter;
    if (m_pSobObj) {
        const RwV3d pos = m_pSobObj->GetPosition();
        const RwV3d dir = m_pSobObj->GetDirection();
        SetPosition(&pos);
        SetDirection(&dir);
    }
    if (m_pDecorationProxy)
        m_pDecorationProxy->AttachConvertClassEquipItem(m_pCharacter);
    if (attachEquipment && m_pEquipProxy)
        m_pEquipProxy->AttachConvertClassEquipItem(m_pCharacter);
}

// A preview stands hidden at the world origin and plays the idle loop; it is seen through its
// render texture. RenderUIPreview relies on the origin, because it turns the camera about that
// point.
CQelPLCharacter* CQelSobCharProxy::CreateUIPreviewCharacter()
{
    CQelPLCharacter* character = CreatePLCharacter(1);
    if (!character)
        return nullptr;
    character->SetVisible(0);
    character->SetFlags(character->GetFlags() | 0x400000);
    const RwV3d origin{0.0f, 0.0f, 0.0f};
    character->SetPosition(&origin);
    character->SetBaseAnimation(kCpIdleLoop, 0.0f, 1);
    return character;
}

std::unique_ptr<CQelSobCharProxy::SUIPreview> CQelSobCharProxy::CreateUIPreview()
{
    auto preview = std::make_unique<SUIPreview>();
    preview->pCharacter = CreateUIPreviewCharacter();
    return preview;
}

// Deletes the character and the equipment companion explicitly, since the preview holds both as
// raw pointers, then frees the preview itself. A preview that was never made is accepted.
void CQelSobCharProxy::DeleteUIPreview(std::unique_ptr<SUIPreview>& preview)
{
    if (!preview)
        return;
    DeleteCharacter(preview->pCharacter);
    delete preview->pEquipProxy;
    preview.reset();
}

// Gives an existing preview a new character and moves its clothes across: detached before the old
// character is deleted, attached to the new one afterwards. The render texture is left empty, and
// the caller has to make a new one.
void CQelSobCharProxy::RebuildUIPreview(SUIPreview* preview)
{
    if (!preview)
        return;
    if (preview->pEquipProxy)
        preview->pEquipProxy->DetachConvertClassEquipItem();
    preview->pRenderTexture.reset();
    DeleteCharacter(preview->pCharacter);
    preview->pCharacter = CreateUIPreviewCharacter();
    if (preview->pEquipProxy)
        preview->pEquipProxy->AttachConvertClassEquipItem(preview->pCharacter);
}

// Returns null when the texture cannot be created; RenderUIPreview then returns null as well.
// Without a character the texture is made, but its camera is not aimed.
std::unique_ptr<CQelPLCameraRenderTexture> CQelSobCharProxy::CreateUIPreviewTexture(CQelPLCharacter* character)
{
    auto texture = std::make_unique<CQelPLCameraRenderTexture>();
    if (!texture->Create(512, 512, 386, 512, 45.0f, 0))
        return nullptr;
    if (character) {
        const RwV3d p = character->GetPosition();
        const float h = character->GetHeight();
        // The camera looks level at half the character's height from one height away, so taller
        // models are seen from farther off. At the origin with height 2 the eye is at (0, 1, 2)
        // and the target at (0, 1, 0).
        const RwV3d eye{p.x, p.y + h * 0.5f, p.z + h};
        const RwV3d target{p.x, p.y + h * 0.5f, p.z};
        texture->SetCameraPosition(&eye, &target);
    }
    return texture;
}

// Aims the small status bar picture with the camera points stored in the character's own property.
// It has to be repeated when the model changes, and it does nothing while the bar, the character
// or the property is missing.
void CQelSobCharProxy::AimUIStatusBar()
{
    CQelPLCharacter* character = m_pUIPcStatus ? m_pUIPcStatus->pCharacter : nullptr;
    const auto* property = character ? dynamic_cast<const CQelPLCharacterProperty*>(character->GetProperty()) : nullptr;
    if (m_pUIPcStatusBar && property)
        m_pUIPcStatusBar->SetCameraPosition(&property->m_vUICameraPos, &property->m_vUICameraLookAt);
}

// Makes both pictures of the status character: the large one for the window and a 128 by 128 one
// for the status bar. They share one character but have separate cameras.
void CQelSobCharProxy::CreateUIPcStatusWndCamera()
{
    if (!m_pUIPcStatus)
        return;
    m_pUIPcStatus->pRenderTexture = CreateUIPreviewTexture(m_pUIPcStatus->pCharacter);
    m_pUIPcStatusBar = std::make_unique<CQelPLCameraRenderTexture>();
    // Dropped on failure, so that UIPcStatusBarRender sees a null pointer and not a texture that
    // cannot be used.
    if (!m_pUIPcStatusBar->Create(128, 128, 128, 128, 45.0f, 0))
        m_pUIPcStatusBar.reset();
    AimUIStatusBar();
}

// Points the status preview at another character. The former one is not deleted here, and
// DeleteUIPreview will delete whichever is set at that time. Null or the character already shown
// changes nothing.
void CQelSobCharProxy::ChangeUIModel(CQelPLCharacter* character)
{
    if (!character || !m_pUIPcStatus || m_pUIPcStatus->pCharacter == character)
        return;
    m_pUIPcStatus->pCharacter = character;
    AimUIStatusBar();
}

void CQelSobCharProxy::ChangeUIModel_Dogi(CQelPLCharacter* character)
{
    if (!character || !m_pUIPcDogi || m_pUIPcDogi->pCharacter == character)
        return;
    m_pUIPcDogi->pCharacter = character;
}

// The camera turns about the preview's upright axis for the dialog's rotation, and back afterwards.
RwTexture* CQelSobCharProxy::RenderUIPreview(SUIPreview* preview, const SUIRotate* rotate)
{
    if (!preview || !preview->pRenderTexture)
        return nullptr;
    CQelPLCameraRenderTexture* texture = preview->pRenderTexture.get();
    RwFrame* frame = texture->GetCamera() ? RwCameraGetFrame(texture->GetCamera()) : nullptr;
    if (frame) {
        // fAngle is the whole angle, not a step, so the camera must start from the same matrix at
        // each rendering. Without the saved copy an angle of 10 would give 10, then 20, then 30
        // degrees.
        const RwMatrix saved = *RwFrameGetMatrix(frame);
        const RwV3d up{0.0f, 1.0f, 0.0f};
        // The rotation is combined after the camera's own matrix, so the camera circles the world
        // origin, where the preview stands, instead of turning on the spot.
        RwMatrixRotate(RwFrameGetMatrix(frame), &up, rotate ? rotate->fAngle : 0.0f, 2);
        RwMatrixUpdate(RwFrameGetMatrix(frame));
        // The camera takes its place from the frame, so the frame is marked as changed before
        // rendering and again after the matrix is restored.
        RwFrameUpdateObjects(frame);
        texture->RenderTexture(preview->pCharacter);
        *RwFrameGetMatrix(frame) = saved;
        RwMatrixUpdate(RwFrameGetMatrix(frame));
        RwFrameUpdateObjects(frame);
    }
    return texture->GetTexture();
}

RwTexture* CQelSobCharProxy::UIPcStatusWndRender()
{
    return RenderUIPreview(m_pUIPcStatus.get(), m_pUIStatusRotate.get());
}

RwTexture* CQelSobCharProxy::UIPcDogiWndRender()
{
    return RenderUIPreview(m_pUIPcDogi.get(), m_pUIDogiRotate.get());
}

// Renders the status preview's character with the fixed camera from AimUIStatusBar, so turning the
// model in the status window does not turn this picture.
RwTexture* CQelSobCharProxy::UIPcStatusBarRender()
{
    if (!m_pUIPcStatusBar)
        return nullptr;
    m_pUIPcStatusBar->RenderTexture(m_pUIPcStatus ? m_pUIPcStatus->pCharacter : nullptr);
    return m_pUIPcStatusBar->GetTexture();
}

// Stores which way is held; StepRotate does the turning during Update until both flags are
// cleared. With both set the two steps cancel out.
void CQelSobCharProxy::SetRotate(SUIRotate* rotate, int left, int right)
{
    if (!rotate)
        return;
    rotate->bLeft = left;
    rotate->bRight = right;
}

// One degree a frame, whatever the frame's length.
void CQelSobCharProxy::StepRotate(SUIRotate* rotate)
{
    if (!rotate)
        return;
    if (rotate->bLeft)
        rotate->fAngle -= 1.0f;
    if (rotate->bRight)
        rotate->fAngle += 1.0f;
}

// Turns at once by the given amount, for instance by dragging. Positive degrees lower fAngle, the
// same way as the left flag in StepRotate.
void CQelSobCharProxy::PcStatusRotate(float degrees)
{
    if (m_pUIStatusRotate)
        m_pUIStatusRotate->fAngle -= degrees;
}

void CQelSobCharProxy::PcDogiRotate(float degrees)
{
    if (m_pUIDogiRotate)
        m_pUIDogiRotate->fAngle -= degrees;
}

// Starts the effect named by an animation event, on this character for target 0 or on its current
// target for 1. Other target values are ignored.
void CQelSobCharProxy::SobPostEffectEventHandler(RWS::CMsg& msg)
{
    const SQelPLEventAnimData* data = CpAnimData(msg);
    const auto* post = data ? static_cast<const SEventPostEffect*>(data->pData) : nullptr;
    if (!post)
        return;
    // The names come in fixed arrays that may be full without a terminating zero. One extra byte
    // in a zeroed buffer makes sure the copy ends properly.
    char name[sizeof post->szPostEffectName + 1] = {};
    std::memcpy(name, post->szPostEffectName, sizeof post->szPostEffectName);
    char bone[sizeof post->szPCBoneName + 1] = {};
    std::memcpy(bone, post->szPCBoneName, sizeof post->szPCBoneName);
    if (post->eTarget == 0) {
        // A bone name attaches the effect to that bone; an empty one places it relative to the
        // character's position.
        CQelPLEntity* effect = bone[0] != '\0' ? CreatePLChildEffect(name, bone, post->v3dOffset, 0)
                                               : CreatePLChildEffect(name, post->v3dOffset, 0, 0);
        if (auto* playing = dynamic_cast<CQelInstanceEffect*>(effect))
            playing->SetPostEffect_CenterFixEnable(post->bCenterFixEnable);
        return;
    }
    if (post->eTarget != 1)
        return;
    CQelSobActor* actor = CpAsActor(m_pSobObj);
    // The target is looked up by serial id and may be gone or have another kind of proxy; in both
    // cases no effect is made.
    CQelSob* target = actor ? Sob_Find(Logic_GetActorTargetSerialId(actor)) : nullptr;
    auto* targetProxy = target ? dynamic_cast<CQelSobCharProxy*>(target->GetSobProxy()) : nullptr;
    if (!targetProxy)
        return;
    const RwV3d offset{post->v3dOffset.x, post->v3dOffset.y + GetPLEntityHeight() * post->fTargetHeight,
                       post->v3dOffset.z};
    targetProxy->CreatePLChildEffect(name, offset, 0, 0);
}

// Sets ink, body and added colour from an animation event. Types 0 and 2 set new colours, while
// other types just clear what is there.
void CQelSobCharProxy::SobColorChangeEventHandler(RWS::CMsg& msg)
{
    const SQelPLEventAnimData* data = CpAnimData(msg);
    const auto* change = data ? static_cast<const SEventColorChange*>(data->pData) : nullptr;
    if (!change)
        return;
    // The previous change goes first, because the two effect pointers are overwritten below and
    // could not be removed afterwards.
    ClearColorChange();
    if (change->eType != 0 && change->eType != 2)
        return;
    SetInkColor(change->colorEdge.red, change->colorEdge.green, change->colorEdge.blue);
    m_pBodyColorEffect =
        AddVisualSystemEffectColor(change->colorBody.red, change->colorBody.green, change->colorBody.blue, 0);
    m_pAddColorEffect =
        AddVisualSystemEffectColor(change->colorAdd.red, change->colorAdd.green, change->colorAdd.blue, 1);
    // Type 2 lasts until the next base animation, where SetBaseAnimation clears it. Type 0 stays
    // until another colour event or Destroy.
    m_bColorChangeAnimEnd = change->eType == 2 ? 1 : 0;
}

void CQelSobCharProxy::SobDecorationNotify(RWS::CMsg& msg)
{
    if (m_pDecorationProxy)
        m_pDecorationProxy->HandleEvents(msg);
}

// Scales the outline by the distance to the rendering camera. It changes nothing if there is no
// camera, frame, character or owner.
void CQelSobCharProxy::UpdateInkThickness()
{
    RwCamera* camera = CQelPLGlobal::m_RwCamera;
    RwFrame* frame = camera ? RwCameraGetFrame(camera) : nullptr;
    RwMatrix* ltm = frame ? RwFrameGetLTM(frame) : nullptr;
    if (!ltm || !m_pCharacter || !m_pSobObj)
        return;
    const float factor = CpOutlineFactor(CpDistance(ltm->pos, m_pSobObj->GetPosition()));
    m_pCharacter->SetInkThickness(factor * m_fInkThicknessWeight * m_fInkThickness);
}

// Shows or hides an NPC's life gauge as the camera crosses the range. Comparing with the present
// state keeps it from sending a GUI event at each check.
void CQelSobCharProxy::UpdateLifeGauge()
{
    CQelGameCameraControl* cameras = CQelGameCameraControl::GetInstance();
    if (!cameras || !HasNpcLifeGauge())
        return;
    const bool near = CpDistance(cameras->GetCameraPos(), m_pSobObj->GetPosition()) < kCpLifeGaugeRange;
    if (near && !IsProxySystemGUILPVisible())
        SwitchLifeGauge(1);
    else if (!near && IsProxySystemGUILPVisible())
        SwitchLifeGauge(0);
}

// Called by Update until it succeeds once. It returns without effect while the equipment, the
// character's own resources or its default items are still loading, so the parts appear together
// and not one by one.
void CQelSobCharProxy::CheckResourceLoad()
{
    if (m_pEquipProxy && !m_pEquipProxy->IsResourceLoaded())
        return;
    if (!m_pCharacter || !m_pCharacter->IsSchedulingLoadingComplete())
        return;
    if (const CQelPLEquipItem* defaults = m_pCharacter->GetEquipItem(); defaults && !defaults->IsDefItemLoadComplete())
        return;
    // Stays 0 when the proxy system is hidden or a shop stand takes the character's place;
    // otherwise the owner's own state decides.
    int visible = 0;
    if (IsProxySystemVisible() && m_pSobObj)
        visible = m_pPrivateShopProxy ? 0 : m_pSobObj->IsVisible();
    if (m_pEquipProxy)
        m_pEquipProxy->ResourceLoadComplete(visible);
    m_pCharacter->SetVisible(visible);
    if (m_pDecorationProxy)
        m_pDecorationProxy->ResourceLoadComplete(visible);
    // Stops further checks and lets EnableVisible act on the character and equipment from now on.
    m_bResLoaded = 1;
}

void CQelSobCharProxy::Update(float elapsed)
{
    m_fUpdateTime += elapsed;
    // Outline and gauge are checked about twice a second, not per frame. The counter restarts at 0
    // instead of keeping the rest: with steps of 0.2 the check comes at 0.6 and the next one 0.6
    // later.
    if (m_fUpdateTime >= kCpOutlineCheck) {
        UpdateInkThickness();
        m_fUpdateTime = 0.0f;
        UpdateLifeGauge();
    }
    if (m_pEquipProxy)
        m_pEquipProxy->Update(elapsed);
    if (m_pUIPcStatus) {
        if (m_pUIPcStatus->pEquipProxy)
            m_pUIPcStatus->pEquipProxy->Update(elapsed);
        StepRotate(m_pUIStatusRotate.get());
    }
    if (m_pUIPcDogi) {
        if (m_pUIPcDogi->pEquipProxy)
            m_pUIPcDogi->pEquipProxy->Update(elapsed);
        StepRotate(m_pUIDogiRotate.get());
    }
    if (m_pDecorationProxy)
        m_pDecorationProxy->Update(elapsed);
    // The slope is worked out here at most once per update, however often the owner moved or
    // turned since the last one.
    if (m_pPitchAngleProxy && m_pPitchAngleProxy->IsDirty())
        m_pPitchAngleProxy->CalcAngle();
    if (!m_bResLoaded)
        CheckResourceLoad();
    CQelSobProxy::Update(elapsed);
}

void CQelSobCharProxy::EnableProxySystemVisible(int visible)
{
    // The base call comes first because EnableVisible asks IsProxySystemVisible and would still
    // act on the old setting.
    CQelSobProxy::EnableProxySystemVisible(visible);
    if (!visible)
        EnableVisible(0);
    else
        EnableVisible(m_pPrivateShopProxy ? 0 : (m_pSobObj ? m_pSobObj->IsVisible() : 1));
}

// Entering the shop state hides the character and puts a stand in its place. An existing stand is
// kept, so entering the state twice does not make a second one.
void CQelSobCharProxy::NotifyStateEnter(unsigned int state)
{
    if (m_pEquipProxy)
        m_pEquipProxy->NotifyOwnerStateEnter(state);
    if (state != kCpPrivateShopState || m_pPrivateShopProxy)
        return;
    EnableVisible(0);
    m_pPrivateShopProxy = new CQelSobCharPrivateShopProxy;
    m_pPrivateShopProxy->SetData(m_pSobObj, m_pCharacter);
}

void CQelSobCharProxy::NotifyStateExit(unsigned int oldState, unsigned int newState)
{
    // The speed set for the old state must not carry over into the new one.
    SetAnimSpeed(1.0f);
    if (m_pEquipProxy)
        m_pEquipProxy->NotifyOwnerStateExit(oldState, newState);
    if (oldState != kCpPrivateShopState)
        return;
    // The pointer is also the sign for an open shop in CheckResourceLoad, EnableProxySystemVisible
    // and GetPLEntityHeight, so it has to be null once the stand is gone.
    delete m_pPrivateShopProxy;
    m_pPrivateShopProxy = nullptr;
    EnableVisible(1);
}

// The base class makes the effect, and this adds the attachment to the bone. Without a character
// or a bone the effect is returned unattached.
CQelPLEntity* CQelSobCharProxy::CreatePLChildEffect(const char* name, const char* bone, RwV3d, int flag)
{
    CQelPLEntity* effect = CQelSobProxy::CreatePLChildEffect(name, flag);
    if (effect && bone && m_pCharacter)
        Helper_AttachBone(m_pCharacter, effect, bone, RwV3d{0.0f, 0.0f, 0.0f});
    return effect;
}

CQelPLEntity* CQelSobCharProxy::CreatePLChildEffect(const char* name, RwV3d offset, int flag, int attachFlag)
{
    CQelPLEntity* effect = CQelSobProxy::CreatePLChildEffect(name, flag);
    if (effect && m_pCharacter)
        Helper_AttachWorldPos(m_pCharacter, effect, offset, attachFlag);
    return effect;
}

void CQelSobCharProxy::AddWorld()
{
    if (m_pCharacter)
        m_pCharacter->AddWorld();
    if (m_pEquipProxy)
        m_pEquipProxy->AddWorld();
    if (m_pDecorationProxy)
        m_pDecorationProxy->AddWorld();
    for (SUIPreview* preview : {m_pUIPcStatus.get(), m_pUIPcDogi.get()})
        if (preview) {
            if (preview->pCharacter)
                preview->pCharacter->AddWorld();
            if (preview->pEquipProxy)
                preview->pEquipProxy->AddWorld();
        }
}

// Takes things out in the reverse order of AddWorld: decoration and equipment leave before the
// character they belong to.
void CQelSobCharProxy::RemoveWorld()
{
    if (m_pDecorationProxy)
        m_pDecorationProxy->RemoveWorld();
    if (m_pEquipProxy)
        m_pEquipProxy->RemoveWorld();
    if (m_pCharacter)
        m_pCharacter->RemoveWorld();
    for (SUIPreview* preview : {m_pUIPcStatus.get(), m_pUIPcDogi.get()})
        if (preview) {
            if (preview->pEquipProxy)
                preview->pEquipProxy->RemoveWorld();
            if (preview->pCharacter)
                preview->pCharacter->RemoveWorld();
        }
}

void CQelSobCharProxy::SetPosition(const RwV3d* pos)
{
    if (!m_pCharacter || !pos)
        return;
    m_pCharacter->SetPosition(pos);
    // Marks the slope as outdated instead of computing it, so several moves in one frame cost one
    // ground query in Update.
    if (m_pPitchAngleProxy)
        m_pPitchAngleProxy->SetDirty(m_pSobObj, m_pCharacter);
}

void CQelSobCharProxy::SetDirection(const RwV3d* dir)
{
    if (!m_pCharacter || !dir)
        return;
    CQelSobActor* actor = CpAsActor(m_pSobObj);
    // Buses, vehicle drivers and actors in the air follow the direction's own pitch. They return
    // before the ground slope is requested for this turn, since it would replace that pitch.
    if (actor && (Logic_IsBus(actor) || Logic_IsVehicleDriver(actor) || actor->IsAirMode())) {
        float pitch = 0.0f, yaw = 0.0f;
        CQelMath::LineToAngleXY(dir, pitch, yaw);
        m_pCharacter->SetAngleX(pitch);
        m_pCharacter->SetAngleY(yaw);
        return;
    }
    // On the ground just the yaw is taken from the direction; the pitch comes from the slope,
    // which is marked for recalculation.
    m_pCharacter->SetAngleY(CQelMath::LineToAngleY(dir));
    if (m_pPitchAngleProxy)
        m_pPitchAngleProxy->SetDirty(m_pSobObj, m_pCharacter);
}

void CQelSobCharProxy::SetAngleY(float angle)
{
    if (!m_pCharacter)
        return;
    m_pCharacter->SetAngleY(angle);
    // The direction is read back from the turned character and given to the owner, so that both
    // agree. SetAngleX does the same.
    const RwV3d dir = m_pCharacter->GetDirection();
    if (m_pSobObj)
        m_pSobObj->SetDirection(&dir);
}

// Starts from the owner's direction and not from the character's angle, then leaves the change and
// the matching of both to SetAngleY.
void CQelSobCharProxy::SetDeltaAngleY(float angle)
{
    if (!m_pSobObj)
        return;
    const RwV3d dir = m_pSobObj->GetDirection();
    SetAngleY(CQelMath::LineToAngleY(&dir) + angle);
}

void CQelSobCharProxy::SetAngleX(float angle)
{
    if (!m_pCharacter)
        return;
    m_pCharacter->SetAngleX(angle);
    const RwV3d dir = m_pCharacter->GetDirection();
    if (m_pSobObj)
        m_pSobObj->SetDirection(&dir);
}

void CQelSobCharProxy::SetDeltaAngleX(float angle)
{
    if (!m_pSobObj)
        return;
    const RwV3d dir = m_pSobObj->GetDirection();
    const float pitch = CQelMath::LineToAngleX(&dir) + angle;
    // A result of 60 degrees or more is dropped, not clamped. From 50 degrees a step of 5 gives 55
    // and is applied, while a step of 15 gives 65 and leaves the pitch as it was.
    if (std::fabs(pitch) < 60.0f)
        SetAngleX(pitch);
}

void CQelSobCharProxy::SetScale(float scale)
{
    if (m_pCharacter)
        m_pCharacter->SetScale(scale);
    if (m_pDecorationProxy)
        m_pDecorationProxy->SetScale(scale);
}

void CQelSobCharProxy::SetAlpha(unsigned char alpha)
{
    if (m_pCharacter)
        m_pCharacter->SetAlpha(alpha);
    if (m_pEquipProxy)
        m_pEquipProxy->SetAlpha(alpha);
    if (m_pDecorationProxy)
        m_pDecorationProxy->SetAlpha(alpha);
    // The base class gets the value too, besides the character and its companions.
    CQelSobProxy::SetAlpha(alpha);
}

void CQelSobCharProxy::SetColor(unsigned char r, unsigned char g, unsigned char b)
{
    if (m_pCharacter)
        m_pCharacter->SetColor(r, g, b);
    if (m_pEquipProxy)
        m_pEquipProxy->SetColor(r, g, b);
}

// Thickness and weight are stored apart and multiplied on use, so either can change alone. The
// distance factor is left out here and comes back with the next UpdateInkThickness.
void CQelSobCharProxy::SetInkThicknessWeight(float weight)
{
    m_fInkThicknessWeight = weight;
    if (m_pCharacter)
        m_pCharacter->SetInkThickness(m_fInkThickness * weight);
}

void CQelSobCharProxy::SetInkThickness(float thickness)
{
    m_fInkThickness = thickness;
    if (m_pCharacter)
        m_pCharacter->SetInkThickness(thickness * m_fInkThicknessWeight);
}

void CQelSobCharProxy::SetInkColor(unsigned char r, unsigned char g, unsigned char b)
{
    if (!m_pCharacter)
        return;
    CQelSobActor* actor = CpAsActor(m_pSobObj);
    // Black is turned to white for a transformed player of race 0. ClearColorChange passes black
    // as well, so its reset also ends in white for such a player.
    if (r == 0 && g == 0 && b == 0 && Logic_GetPlayerRace(m_pSobObj) == 0 && actor && Logic_IsTransform(actor))
        r = g = b = 255;
    m_pCharacter->SetInkColor(r, g, b);
}

// Starts an animation on the world character after bringing the previews, the blend state and a
// temporary colour change up to date.
void CQelSobCharProxy::SetBaseAnimation(unsigned int id, int loop, float startTime)
{
    if (!m_pCharacter)
        return;
    // The previews follow just these three animations, so attacks or gestures do not show in the
    // UI. One that already plays the animation is left alone, or it would start over.
    const bool idle = id == 2 || id == 52 || id == 63;
    for (SUIPreview* preview : {m_pUIPcStatus.get(), m_pUIPcDogi.get()})
        if (idle && preview && preview->pCharacter && preview->pCharacter->GetCurBaseAnimKey() != id)
            preview->pCharacter->SetBaseAnimation(id, 0.0f, 1);
    // A two-step switch for one change without blending. State 1 sets the blend time to 0 for this
    // animation and moves to 2; the next animation finds 2, sets the time back to 0.1 and returns
    // to 0.
    if (m_byAnimBlendNoneState == 1) {
        m_byAnimBlendNoneState = 2;
        m_pCharacter->SetBlend(BLEND_TWEEN, 0.0f, 0.0f);
    } else if (m_byAnimBlendNoneState == 2) {
        m_byAnimBlendNoneState = 0;
        m_pCharacter->SetBlend(BLEND_TWEEN, 0.0f, 0.1f);
    }
    // A colour change of type 2 ends here, with the animation that follows it.
    if (m_bColorChangeAnimEnd) {
        ClearColorChange();
        m_bColorChangeAnimEnd = 0;
    }
    m_pCharacter->SetBaseAnimation(id, startTime, loop);
}

int CQelSobCharProxy::IsExistBaseAnimation(unsigned int id)
{
    return m_pCharacter ? m_pCharacter->IsExistAnim(id) : 0;
}

unsigned int CQelSobCharProxy::GetBaseAnimationKey()
{
    return m_pCharacter ? m_pCharacter->GetCurBaseAnimKey() : 0;
}

// Without a character the animation counts as finished, so a caller waiting for its end is not
// held up.
int CQelSobCharProxy::IsBaseAnimationEnd()
{
    return m_pCharacter ? m_pCharacter->GetBaseCurrentAnimEnd() : 1;
}

void CQelSobCharProxy::SetAnimSpeed(float speed)
{
    if (m_pCharacter)
        m_pCharacter->SetAnimSpeed(speed);
}

float CQelSobCharProxy::GetAnimSpeed()
{
    return m_pCharacter ? m_pCharacter->GetAnimSpeed() : 1.0f;
}

void CQelSobCharProxy::SetNickNameColor(const wchar_t* name, unsigned int colour)
{
    if (m_pDecorationProxy)
        m_pDecorationProxy->SetNickNameColor(name, colour);
}

// Hands the six emblem values to the decoration, the equipment and the previews' equipment. Parts
// that do not exist yet are skipped and not served later from here.
void CQelSobCharProxy::SetEmblemFactor(unsigned char a1, unsigned char a2, unsigned char a3, unsigned char a4,
                                       unsigned char a5, unsigned char a6)
{
    if (m_pDecorationProxy)
        m_pDecorationProxy->SetEmblemFactor(a1, a2, a3, a4, a5, a6);
    if (m_pEquipProxy)
        m_pEquipProxy->SetEmblemFactor(a1, a2, a3, a4, a5, a6);
    for (SUIPreview* preview : {m_pUIPcStatus.get(), m_pUIPcDogi.get()})
        if (preview && preview->pEquipProxy)
            preview->pEquipProxy->SetEmblemFactor(a1, a2, a3, a4, a5, a6);
}

void CQelSobCharProxy::SetDecorationProxyAlpha(unsigned char alpha)
{
    if (m_pDecorationProxy)
        m_pDecorationProxy->SetAlpha(alpha);
}

void CQelSobCharProxy::EnableDecorationProxyVisible(int visible)
{
    if (m_pDecorationProxy)
        m_pDecorationProxy->SetVisible(visible);
}

CQelPLEntity* CQelSobCharProxy::GetPLMainEntity()
{
    return m_pCharacter;
}

// The base class answers when there is no character or the character does not have that bone.
RwV3d CQelSobCharProxy::GetBonePosition(const char* bone)
{
    if (RwMatrix* matrix = m_pCharacter ? m_pCharacter->GetBoneMatrix(bone) : nullptr)
        return matrix->pos;
    return CQelSobProxy::GetBonePosition(bone);
}

RwV3d CQelSobCharProxy::GetWeaponBonePosition(const char* bone)
{
    return m_pEquipProxy ? m_pEquipProxy->GetWeaponBonePosition(bone) : CQelSobProxy::GetWeaponBonePosition(bone);
}

RwV3d CQelSobCharProxy::GetSubWeaponBonePosition(const char* bone)
{
    return m_pEquipProxy ? m_pEquipProxy->GetSubWeaponBonePosition(bone) : CQelSobProxy::GetSubWeaponBonePosition(bone);
}

float CQelSobCharProxy::GetPLEntityWidth()
{
    return m_pCharacter ? m_pCharacter->GetWidth() : 0.0f;
}

// While the shop is open the stand's height counts instead of the hidden character's. Width and
// depth still come from the character.
float CQelSobCharProxy::GetPLEntityHeight()
{
    if (m_pPrivateShopProxy)
        return m_pPrivateShopProxy->GetHeight();
    return m_pCharacter ? m_pCharacter->GetHeight() : 0.0f;
}

float CQelSobCharProxy::GetPLEntityDepth()
{
    return m_pCharacter ? m_pCharacter->GetDepth() : 0.0f;
}

float CQelSobCharProxy::GetPLEntityBaseScale()
{
    return m_pCharacter ? m_pCharacter->GetBaseScale() : 1.0f;
}

float CQelSobCharProxy::GetScale()
{
    return m_pCharacter ? m_pCharacter->GetScale() : 1.0f;
}

// Combines the request with three other conditions: the hidden condition of a player, the
// visibility of the whole proxy system, and whether loading is complete.
void CQelSobCharProxy::EnableVisible(int visible)
{
    auto* actor = CpAsActor(m_pSobObj);
    // A request to show another player under the hidden condition becomes a request to hide. The
    // avatar has a different class id and is not affected.
    if (visible && m_pSobObj && m_pSobObj->GetClassID() == kCpPlayerClass && actor &&
        Logic_IsCondition(actor, kCpHiddenCondition))
        visible = 0;
    // A hidden proxy system wins over the request, which is not remembered.
    // EnableProxySystemVisible asks the owner again when the system is shown.
    if (!IsProxySystemVisible()) {
        if (m_pDecorationProxy)
            m_pDecorationProxy->SetVisible(0);
        CQelSobProxy::EnableVisible(0);
        if (m_pCharacter)
            m_pCharacter->SetVisible(0);
        if (m_pEquipProxy)
            m_pEquipProxy->SetVisible(0);
        return;
    }
    if (m_pDecorationProxy)
        m_pDecorationProxy->SetVisible(visible);
    // Before loading is complete the decoration alone follows the request. The character and
    // equipment wait for CheckResourceLoad, which then reads the owner's state afresh.
    if (!m_bResLoaded)
        return;
    CQelSobProxy::EnableVisible(visible);
    if (m_pCharacter)
        m_pCharacter->SetVisible(visible);
    if (m_pEquipProxy)
        m_pEquipProxy->SetVisible(visible);
}

void CQelSobCharProxy::EnablePicking(int enable)
{
    if (m_pCharacter)
        m_pCharacter->SetPicking(enable);
    if (m_pEquipProxy)
        m_pEquipProxy->SetPicking(enable);
}

void CQelSobCharProxy::EnableShadowRendering(int on)
{
    if (m_pDecorationProxy)
        m_pDecorationProxy->SetShadowOnOff(on);
}

// Switching on just permits the focus colour, and the next SetFocus applies it. Switching off
// removes a colour that is already shown, so no lost-focus message is needed for that.
void CQelSobCharProxy::EnableHighlight(int on)
{
    m_bHighlight = on;
    if (on)
        return;
    if (m_pCharacter)
        m_pCharacter->SetAddColor(0, 0, 0);
    if (m_pFocusColor) {
        RemoveVisualSystemEffectColor(m_pFocusColor);
        m_pFocusColor = nullptr;
    }
}

// Adds the controller to the base, the character and the decoration. DeleteElapsedController has
// to take it from the same three.
void CQelSobCharProxy::CreateElapsedController(float lifeTime, float weight)
{
    CQelSobProxy::CreateElapsedController(lifeTime, weight);
    if (m_pCharacter)
        m_pCharacter->CreateWeightElapsedController(lifeTime, weight);
    if (m_pDecorationProxy)
        m_pDecorationProxy->CreateWeightElapsedController(lifeTime, weight);
}

void CQelSobCharProxy::DeleteElapsedController()
{
    CQelSobProxy::DeleteElapsedController();
    if (m_pCharacter)
        m_pCharacter->DeleteWeightElapsedController();
    if (m_pDecorationProxy)
        m_pDecorationProxy->DeleteWeightElapsedController();
}

void CQelSobCharProxy::SetFocus()
{
    // An existing m_pFocusColor means the colour is already applied. Adding it again would
    // overwrite the pointer, and the first effect could no longer be removed.
    if (!m_pSobObj || !m_pSobObj->IsInput() || !m_pCharacter || !m_bHighlight || m_pFocusColor)
        return;
    m_pFocusColor = AddVisualSystemEffectColor(40, 40, 40, 1);
}

// Does not ask for m_bHighlight, since EnableHighlight(0) has already removed the colour and
// cleared the pointer in that case.
void CQelSobCharProxy::ReleaseFocus()
{
    if (!m_pSobObj || !m_pSobObj->IsInput() || !m_pCharacter || !m_pFocusColor)
        return;
    RemoveVisualSystemEffectColor(m_pFocusColor);
    m_pFocusColor = nullptr;
}

void CQelSobCharProxy::SetNameColor(const wchar_t* name, unsigned int nameColour, const wchar_t* guildName,
                                    unsigned int guildColour, const wchar_t* titleName, unsigned int titleColour)
{
    if (m_pDecorationProxy)
        m_pDecorationProxy->SetNameColor(name, nameColour, guildName, guildColour, titleName, titleColour);
}

void CQelSobCharProxy::AttachRPBonusEffect()
{
    if (m_pDecorationProxy)
        m_pDecorationProxy->AttachRPBonusEffect();
}

void CQelSobCharProxy::DetachRPBonusEffect()
{
    if (m_pDecorationProxy)
        m_pDecorationProxy->DetachRPBonusEffect();
}

void CQelSobCharProxy::CreateGuardEffect()
{
    if (m_pDecorationProxy)
        m_pDecorationProxy->CreateGuardEffect();
}

void CQelSobCharProxy::DeleteGuardEffect()
{
    if (m_pDecorationProxy)
        m_pDecorationProxy->DeleteGuardEffect();
}

void CQelSobCharProxy::CreateRpChargeEffect()
{
    if (m_pDecorationProxy)
        m_pDecorationProxy->CreateRpChargeEffect();
}

void CQelSobCharProxy::DeleteRpChargeEffect()
{
    if (m_pDecorationProxy)
        m_pDecorationProxy->DeleteRpChargeEffect();
}

void CQelSobCharProxy::EnablePlayerNameVisible(int visible)
{
    if (m_pDecorationProxy)
        m_pDecorationProxy->EnablePlayerNameVisible(visible);
}

// Null when the proxy was created without equipment or its entities are still waiting in the
// queue, so callers have to check the result.
SEquipItem* CQelSobCharProxy::GetEquipItem(unsigned char slot)
{
    return m_pEquipProxy ? m_pEquipProxy->GetEquipItem(slot) : nullptr;
}

void CQelSobCharProxy::DeleteEquipItem(unsigned char slot)
{
    if (m_pEquipProxy)
        m_pEquipProxy->DeleteEquipItem(slot);
}

// Changes a single slot, without the hidden-player, system and loading checks that EnableVisible
// makes for the whole character.
void CQelSobCharProxy::SetVisibleEquipItem(int visible, unsigned char slot)
{
    if (m_pEquipProxy)
        m_pEquipProxy->SetVisible(visible, slot);
}

void CQelSobCharProxy::SetStoneMaterial(int on)
{
    if (m_pCharacter)
        m_pCharacter->SetPetrifyMaterial(on);
}

void CQelSobCharProxy::SetSkillCancel()
{
    if (m_pCharacter)
        m_pCharacter->OnAfterAnimEventRun();
}
