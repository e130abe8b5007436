// Actors and the influence.
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"

#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActionLayer.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCreationEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLQuestEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobCharProxy.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobInfluence.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobSyncStatus.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobLookup.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobMoveableAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobProxy.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTableRecord.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobOwnedPart.h"
#include "core/RwsDebugStream.h"
#include "presentation/core/QelPLEvent.h"

#include <cstring>
#include <algorithm>
#include <memory>

QEL_DEFINE_FREELIST(CQelSobInfluence)

namespace {
// The class id the influence accepts; AddSob and RemoveSob ignore objects of any other class.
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

using qel_actor::DestroyAndDelete;

// Reads the payload as SQelEventSobSerial without a check, so it suits only messages that carry
// one. With no payload it gives 0xFFFFFFFF, which this file uses for no object.
std::uint32_t PayloadSerial(const RWS::CMsg& msg)
{
    return msg.pData ? static_cast<const SQelEventSobSerial*>(msg.pData)->hSerialId : 0xFFFFFFFF;
}
} // namespace

// The shared handler of kProxyEvents. It runs from the handler map, ahead of the vehicle redirect,
// so a rider's own presentation still gets these messages.
void CQelSobActor::ToProxy(RWS::CMsg& msg)
{
    if (m_pSobProxy)
        m_pSobProxy->HandleEvents(msg);
}

// Three steps in a fixed order: the actor's mapped handler, then the vehicle, then the action
// layer. A hooked rider's own layer gets nothing while its vehicle is found; if the lookup fails,
// the message falls through to that layer. The two share-target messages are kept from the actor's
// own layer and reach only the proxy through the map.
void CQelSobActor::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id)
        if (auto it = m_mapEventFunc.find(msg.Id); it != m_mapEventFunc.end())
            (this->*(it->second))(msg);
    if (m_hVehicleSerialId != 0xFFFFFFFF && m_iEventHook != 0) {
        if (CQelSob* vehicle = Sob_Find(m_hVehicleSerialId)) {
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

// The layer and the influence exist before the base is created. If that creation fails they are
// still held, and Destroy is what frees them.
int CQelSobActor::Create()
{
    m_pFSMLayer = CreateFSM();
    MakeInfluence();
    if (!CQelSob::Create())
        return 0;
    // An id with no registered message is skipped, as all such ids would otherwise share the null
    // key. A later entry for the same id replaces the earlier one.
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
    // The proxy is told of each selection that comes here, but only the actor it names reports:
    // serial 7 makes actor 7 raise the update and actor 8 stay silent.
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

// Overwrites the pointer without freeing what it held, so DropInfluence must come first when an
// influence exists; ServerChangeOut does that for ServerChangeIn.
void CQelSobActor::MakeInfluence()
{
    m_pSobInfluence = CreateSobInfluence();
    if (m_pSobInfluence)
        m_pSobInfluence->SetParent(this);
}

// Deletes the influence together with the statuses it still holds. The pointer is nulled, so a
// Destroy after a ServerChangeOut finds nothing left to drop.
void CQelSobActor::DropInfluence()
{
    if (!m_pSobInfluence)
        return;
    m_pSobInfluence->SetParent(nullptr);
    m_pSobInfluence->Destroy();
    delete m_pSobInfluence;
    m_pSobInfluence = nullptr;
}

// The influence and the layer were both given this actor, so they go before the base is torn down.
void CQelSobActor::Destroy()
{
    DropInfluence();
    DestroyAndDelete(m_pFSMLayer);
    CQelSob::Destroy();
}

// Statuses still waiting are deleted without raising their events; ServerChangeIn starts with a
// new influence.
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
    // The last attacker is remembered for kHurtMemory only. SetFinialHurtSerialId starts the time
    // again, so repeated hits keep the memory alive.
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

// The character agent's ban is asked first and wins over a state that would allow the hurt. An
// actor without a layer cannot be hurt, just as it cannot move or attack.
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

// The factory is tested before anything is deleted, so an actor keeps its old layer when none is
// linked. The old layer goes before the new one is made, so two never drive the actor together. Do
// not call this from inside the layer's own methods, as it deletes that layer.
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

// Without a layer nothing can disable the click, and the targeting rule alone decides.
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

// The detail byte is read only when the state's size goes beyond the common part; otherwise 255
// marks it as absent. It is stored for any state, and GetDirectPlayKind returns it only during a
// direct play.
void CQelSobActor::SetServerFullState(const sCHARSTATE& state)
{
    m_sServerState = state.sCharStateBase;
    m_byServerStateDetail = GetCharStateSize(state) > kCharStateCommonBytes ? state.abyCharStateDetail[0] : 255;
}

// 255 means either that the server state is not a direct play or that it came without a detail
// byte.
std::uint8_t CQelSobActor::GetDirectPlayKind() const
{
    return m_sServerState.byStateID == CHARSTATE_DIRECT_PLAY ? m_byServerStateDetail : 255;
}

void CQelSobActor::SetFinialHurtSerialId(std::uint32_t serial)
{
    m_hFinialHurtSerialId = serial;
    m_fFinialHurtTime = 0.0f;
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

// A finished status leaves the list before it raises its event, so the list no longer holds it
// while the event is handled, and it is deleted only afterwards. With A finished and B not, A is
// erased, raises its event and is deleted, and B is then marked as the last one.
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
    // Tested after the loop, so only unfinished statuses count; a status that is alone from the
    // start is marked in its first update.
    if (m_listSob.size() == 1)
        m_listSob.front()->SetLastOne(1);
}

// An accepted status belongs to the influence from here on, and Update or Destroy deletes it. Its
// parent is the actor, not the influence. A refused object is left untouched with the caller.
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

// Only unlinks the status: it is neither destroyed nor deleted, so its ownership goes back to the
// caller.
void CQelSobInfluence::RemoveSob(CQelSob* sob)
{
    if (!sob || sob->GetClassID() != kSyncStatusClass)
        return;
    if (auto it = std::find(m_listSob.begin(), m_listSob.end(), sob); it != m_listSob.end())
        m_listSob.erase(it);
}

// State changes go straight to the proxy and not through HandleEvents, so the vehicle redirect
// does not divert a rider's. Without a proxy the notice is dropped.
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
