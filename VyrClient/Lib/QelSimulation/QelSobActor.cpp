// Actors, feeling actors, the influence and the server's other characters.
#include "VyrClient/Lib/QelSimulation/QelSobActor.h"

#include "VyrClient/Lib/QelSimulation/QelSLEventDef.h"
#include "VyrClient/Lib/QelSimulation/QelSLEventId.h"
#include "VyrClient/Lib/QelSimulation/QelSobCharacters.h"
#include "VyrClient/Lib/QelSimulation/QelSobInfluence.h"
#include "VyrClient/Lib/QelSimulation/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/QelSobMoveableAttr.h"
#include "VyrClient/Lib/QelSimulation/QelSobProxy.h"

#include <algorithm>

// Handles messages, per-frame updates and server changes for the characters. A message first runs
// through the actor's handler map, which sends the listed proxy events to the actor's proxy, and
// then on to the vehicle if the actor rides one. The influence owns the status objects added to
// the actor: it updates them, deletes the finished ones and deletes the rest when it is destroyed.
// Create() and ServerChangeIn() make the influence, while Destroy() and ServerChangeOut() drop it.
QEL_DEFINE_FREELIST(CQelSobInfluence)
QEL_DEFINE_FREELIST(CQelSobPlayer)
QEL_DEFINE_FREELIST(CQelSobNpc)
QEL_DEFINE_FREELIST(CQelSobMonster)
QEL_DEFINE_FREELIST(CQelSobPet)

namespace {
// The one class id the influence accepts; objects of other classes are ignored by its AddSob() and
// RemoveSob().
constexpr std::uint32_t kSyncStatusClass = 15;

// The messages every actor's proxy must see.
RWS::CEventId* const kProxyEvents[] = {
    &g_EventSobTargetSelect,  &g_EventSobAttackSelect,     &g_EventSobTargetSelectRelease, &g_EventSobAttackMarkRelease,
    &g_EventSobGotFocus,      &g_EventSobLostFocus,        &g_EventShareTargetSelect,      &g_EventShareTargetRelease,
    &g_EventOskaruMarking,    &g_EventSobEventTitleEffect, &g_EventSobTargetMarkSelect,    &g_EventSobTargetMarkRelease,
    &g_EventTransform,        &g_EventMobTransform,        &g_EventTransformCandy,         &g_EventSobSkillAction,
    &g_EventSobSkillActioned, &g_EventCinematicScale,
};
} // namespace

void CQelSobActor::ToProxy(RWS::CMsg& msg)
{
    if (m_pSobProxy)
        m_pSobProxy->HandleEvents(msg);
}

void CQelSobActor::HandleEvents(RWS::CMsg& msg)
{
    // The actor's own handler runs before the vehicle check, so its proxy sees the message even
    // while it rides.
    if (msg.Id)
        if (auto it = m_mapEventFunc.find(msg.Id); it != m_mapEventFunc.end())
            (this->*(it->second))(msg);
    // 0xFFFFFFFF means no vehicle. If the serial no longer resolves to an object, the message is
    // simply not passed on.
    if (m_hVehicleSerialId != 0xFFFFFFFF && m_iEventHook != 0) {
        CQelSobManager* manager = CQelSobManager::GetInstance();
        if (CQelSob* vehicle = manager ? manager->GetSobObject(m_hVehicleSerialId) : nullptr) {
            // A rider's messages drive its vehicle.
            vehicle->HandleEvents(msg);
            return;
        }
    }
    // The state layer would take the message here.
}

int CQelSobActor::Create()
{
    m_pFSMLayer = CreateFSM();
    MakeInfluence();
    if (!CQelSob::Create())
        return 0;
    // The map is keyed by the registered id that messages carry, so an event must be registered
    // before the actor is created; an unregistered one is skipped and never reaches the proxy
    // through this map.
    for (RWS::CEventId* id : kProxyEvents)
        if (id->GetRegisteredMsgs())
            m_mapEventFunc[id->GetRegisteredMsgs()] = &CQelSobActor::ToProxy;
    return 1;
}

// Overwrites the pointer without deleting what it held, so a previous influence must go through
// DropInfluence() first.
void CQelSobActor::MakeInfluence()
{
    m_pSobInfluence = CreateSobInfluence();
    if (m_pSobInfluence)
        m_pSobInfluence->SetParent(this);
}

// Detaches, destroys and deletes the influence together with the status objects it still holds.
// The cleared pointer makes a repeated call return at once, as when Destroy() follows
// ServerChangeOut().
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
    if (m_pSobInfluence)
        m_pSobInfluence->Update(elapsed);
    // The last attacker is forgotten once kHurtMemory has passed since SetFinialHurtSerialId();
    // each new hit sets the time back to 0. 0xFFFFFFFF means that none is remembered and stops the
    // count.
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
    return 0;
}

int CQelSobActor::CanAttack()
{
    return 0;
}

int CQelSobActor::CanHurted()
{
    return 0;
}

CQelFSMLayer* CQelSobActor::CreateFSM()
{
    return nullptr;
}

// A plain actor has no influence, which is why the methods using m_pSobInfluence test it for null;
// CQelSobFeelingActor builds a real one.
CQelSobInfluence* CQelSobActor::CreateSobInfluence()
{
    return nullptr;
}

int CQelSobActor::CanClick()
{
    return 0;
}

int CQelSobActor::IsAirMode()
{
    return 0;
}

int CQelSobActor::IsFightingMode()
{
    return 0;
}

int CQelSobActor::IsClickDisable()
{
    return 0;
}

int CQelSobActor::IsClientUIDisable()
{
    return 0;
}

int CQelSobActor::IsDie()
{
    return 0;
}

void* CQelSobActor::GetBehaviorData()
{
    return nullptr;
}

void CQelSobActor::SetFinialHurtSerialId(std::uint32_t serial)
{
    m_hFinialHurtSerialId = serial;
    m_fFinialHurtTime = 0.0f;
}

void CQelSobFeelingActor::HandleEvents(RWS::CMsg& msg)
{
    // Characters carry the server's state in their creation payload.
    if (msg.Id != nullptr && msg.Id == g_EventSobCreate && msg.pData && m_uiClassId >= 2 && m_uiClassId <= 4)
        if (const sCHARSTATE* state = static_cast<SQelEventSobCharacterCreate*>(msg.pData)->pCharState)
            m_sServerState = state->sCharStateBase;
    CQelSobActor::HandleEvents(msg);
}

// Expects the ground position and adds the flying height itself: with a height of 1.5, y = 10 is
// passed on as 11.5. Passing an already raised position would add the height twice. A null
// position is ignored.
void CQelSobFeelingActor::SetPosition(const RwV3d* pos)
{
    if (!pos)
        return;
    RwV3d at = *pos;
    // SLATTR_MOVE vouches for the static_cast: a class that sets this flag must have attributes
    // derived from CQelSobMoveableAttr.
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

// Ends the children still in the list before the influence itself. The list is emptied afterwards,
// so a second call finds nothing to delete.
void CQelSobInfluence::Destroy()
{
    for (CQelSob* child : m_listSob) {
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
        CQelSob* child = *it;
        child->Update(elapsed);
        if (!child->IsFinish()) {
            ++it;
            continue;
        }
        // erase() returns the next element, which keeps the loop valid, and the child leaves the
        // list before it is destroyed. A child that finishes during its update is therefore gone
        // in the same pass.
        it = m_listSob.erase(it);
        child->Destroy();
        child->SetParent(nullptr);
        delete child;
    }
}

void CQelSobInfluence::AddSob(CQelSob* sob)
{
    if (!sob || sob->GetClassID() != kSyncStatusClass)
        return;
    // The child's parent is the actor, not the influence. From here on the influence owns the
    // child and will delete it, so the same object must not be added twice.
    sob->SetParent(m_pSobParent);
    m_listSob.push_back(sob);
}

void CQelSobInfluence::RemoveSob(CQelSob* sob)
{
    if (!sob || sob->GetClassID() != kSyncStatusClass)
        return;
    if (auto it = std::find(m_listSob.begin(), m_listSob.end(), sob); it != m_listSob.end())
        m_listSob.erase(it);
}

CQelSobPlayer::CQelSobPlayer()
{
    m_uiAttrKindFlags = SLATTR_LIFE | SLATTR_MOVE | SLATTR_BATTLE | SLATTR_PLAYER;
    m_uiFlags = SLFLAG_ADD_UPDATE;
}

CQelSobNpc::CQelSobNpc()
{
    m_uiAttrKindFlags = SLATTR_LIFE | SLATTR_MOVE | SLATTR_BATTLE;
    m_uiFlags = SLFLAG_ADD_UPDATE;
}

CQelSobMonster::CQelSobMonster()
{
    m_uiAttrKindFlags = SLATTR_LIFE | SLATTR_MOVE | SLATTR_BATTLE;
    // SLFLAG_GROUND_FLY makes CQelSobFeelingActor::SetPosition() add the flying height; players
    // and NPCs are built without it.
    m_uiFlags = SLFLAG_ADD_UPDATE | SLFLAG_GROUND_FLY;
}

CQelSobPet::CQelSobPet()
{
    m_uiAttrKindFlags = SLATTR_LIFE | SLATTR_MOVE | SLATTR_BATTLE;
    m_uiFlags = SLFLAG_ADD_UPDATE | SLFLAG_GROUND_FLY;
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
