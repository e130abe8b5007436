// Actors, feeling actors, the influence and the server's other characters.
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelPetBrief.h"
#include "VyrClient/Lib/QelSimulation/objects/skills/QelPetSkillContainer.h"

#include "VyrClient/Lib/QelSimulation/objects/skills/QelBuffContainer.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActionLayer.h"
#include "VyrClient/Lib/QelSimulation/state/QelPetBuffer.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCreationEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobCharProxy.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobCharacters.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobInfluence.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobSyncStatus.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobMoveableAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobPlayerAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTableRecord.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "core/RwsDebugStream.h"
#include "shared/tables/CharTitleTable.h"
#include "shared/tables/TextAllTable.h"
#include "shared/tables/TextTable.h"
#include "shared/text/QelStringConvert.h"
#include "presentation/core/QelPLEvent.h"

#include <cstring>
#include <algorithm>
#include <memory>

QEL_DEFINE_FREELIST(CQelSobInfluence)
QEL_DEFINE_FREELIST(CQelSobPlayer)
QEL_DEFINE_FREELIST(CQelSobNpc)
QEL_DEFINE_FREELIST(CQelSobMonster)
QEL_DEFINE_FREELIST(CQelSobPet)

namespace {
constexpr std::uint32_t kSyncStatusClass = 15;

// The messages every actor's proxy must see as they are.
RWS::CEventId* const kProxyEvents[] = {
    &g_EventSobAttackMarkRelease,
    &g_EventSobGotFocus,
    &g_EventSobLostFocus,
    &g_EventShareTargetSelect,
    &g_EventShareTargetRelease,
    &g_EventOskaruMarking,
    &g_EventSobEventTitleEffect,
    &g_EventSobTargetMarkSelect,
    &g_EventSobTargetMarkRelease,
    &g_EventTransform,
    &g_EventMobTransform,
    &g_EventTransformCandy,
    &g_EventSobSkillAction,
    &g_EventSobSkillActioned,
    &g_EventAnimHit,
    &g_EventCinematicScale,
    &g_EventSobConvertClass,
    &g_EventSobChangeAdult,
    &g_EventQuestMark,
    &g_EventQuestAcceptProposal_Nfy,
    &g_EventQuestAcceptReward_Nfy,
};

// An owned part of an actor: destroyed, deleted and forgotten.
template <typename T>
void DestroyAndDelete(T*& part)
{
    if (!part)
        return;
    part->Destroy();
    delete part;
    part = nullptr;
}

// Buff messages go to the buff container only.
bool IsBuffMessage(const RWS::CMsg& msg)
{
    for (RWS::CEventId* id : {&g_EventSobBuffAdd, &g_EventSobBuffDrop, &g_EventSobBuffRefreshAll,
                              &g_EventSobBuffActivate, &g_EventSobBuffAutoRecover})
        if (msg.Id == *id)
            return true;
    return false;
}

// Messages that change a living actor's looks reach its presentation first.
bool IsLooksMessage(const RWS::CMsg& msg)
{
    for (RWS::CEventId* id : {&g_EventSobFainting, &g_EventSobEquipChange, &g_EventSubWeaponActive,
                              &g_EventSubWeaponDeActive, &g_EventAnimPostEffect, &g_EventAnimColorChange})
        if (msg.Id == *id)
            return true;
    return false;
}

std::uint32_t PayloadSerial(const RWS::CMsg& msg)
{
    return msg.pData ? static_cast<const SQelEventSobSerial*>(msg.pData)->hSerialId : 0xFFFFFFFF;
}
// A character's presentation: 1 for a character that wears equipment.
void MakeCharProxy(CQelSob& owner, unsigned int flags)
{
    auto* proxy = new CQelSobCharProxy;
    proxy->SetSobObj(&owner);
    proxy->Create(flags);
    owner.AdoptSobProxy(proxy);
}
} // namespace

void CQelSobActor::ToProxy(RWS::CMsg& msg)
{
    if (m_pSobProxy)
        m_pSobProxy->HandleEvents(msg);
}

void CQelSobActor::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id)
        if (auto it = m_mapEventFunc.find(msg.Id); it != m_mapEventFunc.end())
            (this->*(it->second))(msg);
    if (m_hVehicleSerialId != 0xFFFFFFFF && m_iEventHook != 0) {
        CQelSobManager* manager = CQelSobManager::GetInstance();
        if (CQelSob* vehicle = manager ? manager->GetSobObject(m_hVehicleSerialId) : nullptr) {
            // A rider's messages drive its vehicle.
            vehicle->HandleEvents(msg);
            return;
        }
    }
    if (m_pFSMLayer && msg.Id != g_EventShareTargetSelect && msg.Id != g_EventShareTargetRelease)
        m_pFSMLayer->HandleEvents(msg);
}

CQelFSMCharActAgent* CQelSobActor::GetCharActAgent() const
{
    return m_pFSMLayer ? m_pFSMLayer->GetCharActAgent() : nullptr;
}

CQelFSMStateBase* CQelSobActor::GetCurrentState() const
{
    return m_pFSMLayer ? m_pFSMLayer->GetCurrState() : nullptr;
}

int CQelSobActor::Create()
{
    m_pFSMLayer = CreateFSM();
    MakeInfluence();
    if (!CQelSob::Create())
        return 0;
    auto map = [this](RWS::CEventId& id, Handler handler) {
        if (id.GetRegisteredMsgs())
            m_mapEventFunc[id.GetRegisteredMsgs()] = handler;
    };
    for (RWS::CEventId* id : kProxyEvents)
        map(*id, &CQelSobActor::ToProxy);
    map(g_EventSobTargetSelect, &CQelSobActor::SobTargetSelectEventHandler);
    map(g_EventSobAttackSelect, &CQelSobActor::SobTargetSelectEventHandler);
    map(g_EventSobTargetSelectRelease, &CQelSobActor::SobTargetSelectReleaseEventHandler);
    return 1;
}

// An actor without a presentation has no mark to report.
void CQelSobActor::SobTargetSelectEventHandler(RWS::CMsg& msg)
{
    if (!m_pSobProxy)
        return;
    m_pSobProxy->HandleEvents(msg);
    if ((m_uiFlags & SLFLAG_TARGET_NOTIFY) && PayloadSerial(msg) == m_hSerialId)
        CQelSLEventGenerator::SobTargetUpdate(m_hSerialId, 1);
}

// A release names the released object, not necessarily this one: every
// reporting actor's mark goes.
void CQelSobActor::SobTargetSelectReleaseEventHandler(RWS::CMsg& msg)
{
    if (!m_pSobProxy)
        return;
    m_pSobProxy->HandleEvents(msg);
    if (m_uiFlags & SLFLAG_TARGET_NOTIFY)
        CQelSLEventGenerator::SobTargetUpdate(m_hSerialId, 0);
}

void CQelSobActor::MakeInfluence()
{
    m_pSobInfluence = CreateSobInfluence();
    if (m_pSobInfluence)
        m_pSobInfluence->SetParent(this);
}

void CQelSobActor::DropInfluence()
{
    if (!m_pSobInfluence)
        return;
    m_pSobInfluence->SetParent(nullptr);
    m_pSobInfluence->Destroy();
    delete m_pSobInfluence;
    m_pSobInfluence = nullptr;
}

void CQelSobActor::Destroy()
{
    DropInfluence();
    DestroyAndDelete(m_pFSMLayer);
    CQelSob::Destroy();
}

void CQelSobActor::ServerChangeOut()
{
    DropInfluence();
    CQelSob::ServerChangeOut();
}

void CQelSobActor::ServerChangeIn()
{
    MakeInfluence();
    CQelSob::ServerChangeIn();
}

void CQelSobActor::Update(float elapsed)
{
    if (m_pFSMLayer)
        m_pFSMLayer->Update(elapsed);
    if (m_pSobInfluence)
        m_pSobInfluence->Update(elapsed);
    if (m_hFinialHurtSerialId != 0xFFFFFFFF) {
        m_fFinialHurtTime += elapsed;
        if (m_fFinialHurtTime >= kHurtMemory)
            m_hFinialHurtSerialId = 0xFFFFFFFF;
    }
    CQelSob::Update(elapsed);
}

void CQelSobActor::AddSob(CQelSob* sob)
{
    if (m_pSobInfluence)
        m_pSobInfluence->AddSob(sob);
}

void CQelSobActor::RemoveSob(CQelSob* sob)
{
    if (m_pSobInfluence)
        m_pSobInfluence->RemoveSob(sob);
}

int CQelSobActor::CanMove()
{
    return m_pFSMLayer && m_pFSMLayer->CanMoveState();
}

int CQelSobActor::CanAttack()
{
    return m_pFSMLayer && m_pFSMLayer->CanAttackState();
}

int CQelSobActor::CanHurted()
{
    if (!m_pFSMLayer || m_pFSMLayer->IsAttackDisallow())
        return 0;
    return m_pFSMLayer->CanHurtState();
}

CQelSobActionLayer* CQelSobActor::CreateFSM()
{
    return nullptr;
}

void CQelSobActor::ReplaceCharLayer(unsigned int controllerKind)
{
    const SQelSobActionLink& actions = API_GetSobActions();
    if (!actions.pfnCreateCharLayer)
        return;
    DestroyAndDelete(m_pFSMLayer);
    m_pFSMLayer = actions.pfnCreateCharLayer(this, controllerKind);
}

CQelSobInfluence* CQelSobActor::CreateSobInfluence()
{
    return nullptr;
}

int CQelSobActor::CanClick()
{
    if (GetFSMLayer() && IsClickDisable())
        return 0;
    return Logic_CanTargetted(this) ? 1 : 0;
}

int CQelSobActor::IsAirMode()
{
    return m_pFSMLayer ? m_pFSMLayer->IsAirMode() : 0;
}

int CQelSobActor::IsFightingMode()
{
    return m_pFSMLayer ? m_pFSMLayer->IsFightingMode() : 0;
}

int CQelSobActor::IsClickDisable()
{
    return m_pFSMLayer ? m_pFSMLayer->IsClickDisable() : 0;
}

int CQelSobActor::IsClientUIDisable()
{
    return m_pFSMLayer ? m_pFSMLayer->IsClientUIDisable() : 0;
}

int CQelSobActor::IsDie()
{
    return m_pFSMLayer ? m_pFSMLayer->IsDie() : 0;
}

CQelBeCharData* CQelSobActor::GetBehaviorData()
{
    return nullptr;
}

void CQelSobActor::SetServerFullState(const sCHARSTATE& state)
{
    constexpr std::uint8_t kDirectPlay = 28;
    m_sServerState = state.sCharStateBase;
    m_byDirectPlayKind = m_sServerState.byStateID == kDirectPlay ? state.abyCharStateDetail[0] : 255;
}

void CQelSobActor::SetFinialHurtSerialId(std::uint32_t serial)
{
    m_hFinialHurtSerialId = serial;
    m_fFinialHurtTime = 0.0f;
}

void CQelSobFeelingActor::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == nullptr) {
        CQelSobActor::HandleEvents(msg);
        return;
    }
    if (IsBuffMessage(msg)) {
        if (m_pBuffContainer)
            m_pBuffContainer->HandleEvents(msg);
        return;
    }
    if (IsLooksMessage(msg))
        ToProxy(msg);
    // Characters carry the server's state in their creation payload.
    if (msg.Id == g_EventSobCreate && msg.pData && m_uiClassId >= 2 && m_uiClassId <= 4)
        if (const sCHARSTATE* state = static_cast<SQelEventSobCharacterCreate*>(msg.pData)->pCharState)
            SetServerFullState(*state);
    // Characters other than the avatar build their presentation and take their place.
    // The values first, so that the presentation knows the model; then the
    // place, on the ground beneath the server's point.
    if (msg.Id == g_EventSobCreate && msg.pData && m_uiClassId >= 2 && m_uiClassId <= 5) {
        if (m_pSobAttr)
            m_pSobAttr->HandleEvents(msg);
        ToProxy(msg);
        const auto& create = *static_cast<SQelEventSobCharacterCreate*>(msg.pData);
        RwV3d at = create.vLoc;
        float height = at.y;
        if (Logic_GetWorldHeight(&at, height, nullptr))
            at.y = height;
        SetPosition(&at);
        SetDirection(&create.vDir);
    }
    CQelSobActor::HandleEvents(msg);
}

bool CQelSobFeelingActor::MakeBuffsAndPets()
{
    m_pBuffContainer = new CQelBuffContainer;
    m_pBuffContainer->SetObj(this);
    const bool buffs = m_pBuffContainer->Create();
    m_pPetBuffer = new CQelPetBuffer;
    const bool pets = m_pPetBuffer->Create();
    return buffs && pets;
}

void CQelSobFeelingActor::DropBuffsAndPets()
{
    DestroyAndDelete(m_pBuffContainer);
    DestroyAndDelete(m_pPetBuffer);
}

int CQelSobFeelingActor::Create()
{
    m_pBeData = std::make_unique<CQelBeCharData>();
    if (!MakeBuffsAndPets())
        return 0;
    return CQelSobActor::Create();
}

void CQelSobFeelingActor::Destroy()
{
    DropBuffsAndPets();
    CQelSobActor::Destroy();
    m_pBeData.reset();
}

CQelSobActionLayer* CQelSobFeelingActor::CreateFSM()
{
    const SQelSobActionLink& actions = API_GetSobActions();
    return actions.pfnCreateCharLayer ? actions.pfnCreateCharLayer(this, FSMCONTROLLER_SERVER) : nullptr;
}

void CQelSobFeelingActor::ServerChangeOut()
{
    DropBuffsAndPets();
    CQelSobActor::ServerChangeOut();
}

void CQelSobFeelingActor::ServerChangeIn()
{
    MakeBuffsAndPets();
    CQelSobActor::ServerChangeIn();
}

void CQelSobFeelingActor::SetPosition(const RwV3d* pos)
{
    if (!pos)
        return;
    RwV3d at = *pos;
    if ((m_uiFlags & SLFLAG_GROUND_FLY) && (m_uiAttrKindFlags & SLATTR_MOVE) && m_pSobAttr)
        at.y += static_cast<CQelSobMoveableAttr*>(m_pSobAttr)->m_fGroundFlyHeight;
    CQelSobActor::SetPosition(&at);
}

CQelSobInfluence* CQelSobFeelingActor::CreateSobInfluence()
{
    auto* influence = new CQelSobInfluence;
    influence->Create();
    influence->PostCreate();
    return influence;
}

CQelSobInfluence::~CQelSobInfluence() = default;

void CQelSobInfluence::Destroy()
{
    // Dropped with their actor: what they held back is not raised.
    for (CQelSobSyncStatus* child : m_listSob) {
        child->Destroy();
        child->SetParent(nullptr);
        delete child;
    }
    m_listSob.clear();
    CQelSob::Destroy();
}

void CQelSobInfluence::Update(float elapsed)
{
    for (auto it = m_listSob.begin(); it != m_listSob.end();) {
        CQelSobSyncStatus* child = *it;
        child->Update(elapsed);
        if (!child->IsFinish()) {
            ++it;
            continue;
        }
        it = m_listSob.erase(it);
        child->EventGenerator();
        child->Destroy();
        child->SetParent(nullptr);
        delete child;
    }
    if (m_listSob.size() == 1)
        m_listSob.front()->SetLastOne(1);
}

void CQelSobInfluence::AddSob(CQelSob* sob)
{
    if (!sob || sob->GetClassID() != kSyncStatusClass)
        return;
    auto* status = dynamic_cast<CQelSobSyncStatus*>(sob);
    if (!status)
        return;
    status->SetParent(m_pSobParent);
    m_listSob.push_back(status);
}

void CQelSobInfluence::RemoveSob(CQelSob* sob)
{
    if (!sob || sob->GetClassID() != kSyncStatusClass)
        return;
    if (auto it = std::find(m_listSob.begin(), m_listSob.end(), sob); it != m_listSob.end())
        m_listSob.erase(it);
}

namespace {
// Every character may use skills, reaches the script and tells its targeters
// of changes. Players also keep their bodies, stand in water, keep their
// heading when hurt, fall off ledges and may be followed; monsters and pets
// hover; NPCs are talked to. 0x80 is on every character, read by nothing here.
constexpr std::uint32_t kCharacterFlags =
    SLFLAG_ADD_UPDATE | SLFLAG_SKILL_USE | SLFLAG_LUA_INTERLOCKING | 0x80 | SLFLAG_TARGET_NOTIFY;
constexpr std::uint32_t kPlayerFlags = kCharacterFlags | SLFLAG_KEEP_BODY | SLFLAG_CHAR_COLLISION | SLFLAG_WATER_TEST |
                                       SLFLAG_KEEP_HEADING | SLFLAG_FALL_FROM_LEDGE | SLFLAG_FOLLOW_TARGET;
constexpr std::uint32_t kCreatureFlags = kCharacterFlags | SLFLAG_GROUND_FLY;
constexpr std::uint32_t kNpcFlags = kCharacterFlags | SLFLAG_COMMUNITY;
static_assert(kPlayerFlags == 0xF088F1 && kCreatureFlags == 0x84D1 && kNpcFlags == 0x180D1);
} // namespace

CQelSobPlayer::CQelSobPlayer()
{
    m_uiAttrKindFlags = SLATTR_LIFE | SLATTR_MOVE | SLATTR_BATTLE | SLATTR_PLAYER;
    m_uiFlags = kPlayerFlags;
}

void CQelSobPlayer::HandleEvents(RWS::CMsg& msg)
{
    constexpr std::uint32_t kPlayerClass = 2;
    if (msg.Id != nullptr && msg.Id == g_EventSobCreate && m_uiClassId == kPlayerClass)
        m_EquipList.HandleEvents(msg);
    if (msg.Id != nullptr && msg.Id == g_EventCharTitleSelectNfy && msg.pData) {
        const auto& chosen = *static_cast<const SVyrEventCharTitleSelectNfy*>(msg.pData);
        if (chosen.hSerialId != m_hSerialId)
            return;
        const auto* attr = dynamic_cast<const CQelSobPlayerAttr*>(m_pSobAttr);
        SetCharTitle(attr && attr->m_byTitleHidden != 0, chosen.uiTitleTblidx);
        Logic_SetHeadNameColor(this);
        return;
    }
    CQelSobFeelingActor::HandleEvents(msg);
}

CQelSobActionLayer* CQelSobPlayer::CreateFSM()
{
    const SQelSobActionLink& actions = API_GetSobActions();
    return actions.pfnCreateCharLayer ? actions.pfnCreateCharLayer(this, FSMCONTROLLER_PLAYER_SYNC) : nullptr;
}

int CQelSobPlayer::Create()
{
    if (!CQelSobFeelingActor::Create())
        return 0;
    MakeCharProxy(*this, 1);
    return 1;
}

namespace {
constexpr int kCharTitleTexts = 27;

// A name of the title table as the presentation takes it.
using Utf8 = std::unique_ptr<char[], void (*)(char*)>;
Utf8 ToUtf8(const char16_t* text)
{
    return Utf8(Qel_WC2MB(text), Qel_CleanUpHeapString);
}
} // namespace

void CQelSobPlayer::SetCharTitle(bool hidden, std::uint32_t titleId)
{
    auto* attr = dynamic_cast<CQelSobPlayerAttr*>(m_pSobAttr);
    if (attr) {
        attr->SetTitleName(nullptr);
        attr->m_byTitleHidden = hidden ? 1 : 0;
    }
    if (titleId != 0 && titleId != 0xFFFFFFFF) {
        const auto* record = SLFindTableRecord<sCHARTITLE_TBLDAT>(CTableContainer::TABLE_CHAR_TITLE, titleId);
        if (!record) {
            RWS_WARNING(false, "chartitle: " << titleId << " could not be found");
            return;
        }
        CTableContainer* tables = API_GetTableContainer();
        CTextAllTable* texts = tables ? tables->GetTextAllTable() : nullptr;
        CTextTable* names = texts ? texts->GetTextTable(kCharTitleTexts) : nullptr;
        std::wstring name;
        if (attr && names && names->GetText(record->dwName, &name))
            attr->SetTitleName(name.c_str());
        if (record->wszBone_Name[0] != 0 && record->wszEffect_Name[0] != 0) {
            if (hidden)
                return;
            const Utf8 bone = ToUtf8(record->wszBone_Name);
            const Utf8 effect = ToUtf8(record->wszEffect_Name);
            CQelSLEventGenerator::SobEventTitleEffect(m_hSerialId, 1, bone.get(), effect.get());
            return;
        }
    }
    CQelSLEventGenerator::SobEventTitleEffect(m_hSerialId, 0, nullptr, nullptr);
}

void CQelSobPlayer::Destroy()
{
    CQelSobFeelingActor::Destroy();
}

CQelSobNpc::CQelSobNpc()
{
    m_uiAttrKindFlags = SLATTR_LIFE | SLATTR_MOVE | SLATTR_BATTLE;
    m_uiFlags = kNpcFlags;
}

int CQelSobNpc::Create()
{
    if (!CQelSobFeelingActor::Create())
        return 0;
    MakeCharProxy(*this, 0);
    return 1;
}

CQelSobMonster::CQelSobMonster()
{
    m_uiAttrKindFlags = SLATTR_LIFE | SLATTR_MOVE | SLATTR_BATTLE;
    m_uiFlags = kCreatureFlags;
}

int CQelSobMonster::Create()
{
    if (!CQelSobFeelingActor::Create())
        return 0;
    MakeCharProxy(*this, 0);
    return 1;
}

CQelSobPet::CQelSobPet() : m_pSkillContainer(std::make_unique<CQelPetSkillContainer>())
{
    m_uiAttrKindFlags = SLATTR_LIFE | SLATTR_MOVE | SLATTR_BATTLE;
    m_uiFlags = kCreatureFlags;
}

CQelSobPet::~CQelSobPet() = default;

int CQelSobPet::Create()
{
    if (!CQelSobFeelingActor::Create() || !m_pSkillContainer->Create())
        return 0;
    MakeCharProxy(*this, 0);
    return 1;
}

namespace {

CQelPetBuffer* OwnersPets(std::uint32_t owner)
{
    auto* actor = dynamic_cast<CQelSobFeelingActor*>(CQelSobManager::Find(owner));
    return actor ? actor->GetPetBuffer() : nullptr;
}
} // namespace

void CQelSobPet::Destroy()
{
    if (CQelPetBuffer* pets = OwnersPets(m_hOwnerSerialId))
        pets->RemovePet(m_hSerialId);
    m_pSkillContainer->Destroy();
    CQelSobFeelingActor::Destroy();
}

void CQelSobPet::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventSobCreate && msg.pData) {
        const auto& create = *static_cast<const SQelEventSobPetCreate*>(msg.pData);
        if (create.uPetData) {
            const std::uint32_t owner = PetDataOwner(create.uPetData, create.bOwnerAvatar != 0);
            m_hOwnerSerialId = owner;
            // The avatar's own pet is steered here and its moves told to the
            // server; everyone else's follows the server.
            if (create.bOwnerAvatar)
                ReplaceCharLayer(FSMCONTROLLER_SUMMON_PET);
            if (CQelPetBuffer* pets = OwnersPets(owner))
                pets->AddPet(m_hSerialId);
        }
    }
    if (msg.Id == g_EventSobCreate || msg.Id == g_EventSobSkillAction)
        m_pSkillContainer->HandleEvents(msg);
    CQelSobFeelingActor::HandleEvents(msg);
}

void CQelSobActor::NotifyStateEnter(std::uint32_t stateId)
{
    if (m_pSobProxy)
        m_pSobProxy->NotifyStateEnter(stateId);
}

void CQelSobActor::NotifyStateExit(std::uint32_t oldState, std::uint32_t newState)
{
    if (m_pSobProxy)
        m_pSobProxy->NotifyStateExit(oldState, newState);
}
