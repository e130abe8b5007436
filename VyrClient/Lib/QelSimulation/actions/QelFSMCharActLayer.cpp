// The character layer's controllers and hit reactions.
#include "VyrClient/Lib/QelSimulation/actions/QelFSMCharActLayer.h"

#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharPush.h"
#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharShock.h"
#include "VyrClient/Lib/QelSimulation/actions/QelFSMCharAct.h"
#include "VyrClient/Lib/QelSimulation/actions/QelFSMCharActAgent.h"
#include "VyrClient/Lib/QelSimulation/actions/QelFSMLookAtManager.h"
#include "VyrClient/Lib/QelSimulation/actions/QelFSMPlayerController.h"
#include "VyrClient/Lib/QelSimulation/actions/QelFSMPlayerSyncController.h"
#include "VyrClient/Lib/QelSimulation/actions/QelFSMServerController.h"
#include "VyrClient/Lib/QelSimulation/actions/QelFSMStateBase.h"
#include "VyrClient/Lib/QelSimulation/actions/QelFSMSummonPetController.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"

// Builds and drives the state layer of a character. Create takes the shared machine, makes the
// agent and gives it the controller for the id. Each hit message first goes through HitReaction,
// which may start a shock and a push, and then on to the base layer. Update advances the base
// layer and then both reactions, which run beside the current state and are deleted once they
// finish.
QEL_DEFINE_FREELIST(CQelFSMCharActLayer)

namespace {
// Object flag of an actor that takes no shock.
constexpr std::uint32_t kNoShockFlag = 0x100;

// Starts the reaction, or lets a running one take the new hit.
template <typename Behavior>
void StartOrRefresh(Behavior*& behavior, CQelSobActor* actor)
{
    // A running reaction is not restarted. Neither path receives the hit as an argument, so
    // HitReaction must have stored it in the actor's behavior data first.
    if (behavior) {
        behavior->UpdateData();
        return;
    }
    behavior = new Behavior;
    behavior->SetActor(actor);
    behavior->Enter();
}

template <typename Behavior>
void UpdateReaction(Behavior*& behavior, float elapsed)
{
    if (!behavior)
        return;
    behavior->Update(elapsed);
    if (!behavior->IsFinish())
        return;
    // Exit runs before the delete, and the caller's pointer is nulled through the reference so
    // that the next hit starts a new reaction.
    behavior->Exit();
    delete behavior;
    behavior = nullptr;
}
} // namespace

CQelFSMCharActLayer::CQelFSMCharActLayer() = default;

CQelFSMCharActLayer::~CQelFSMCharActLayer()
{
    DeleteReactions();
}

int CQelFSMCharActLayer::Create(unsigned int controllerId)
{
    CQelFSMLayer::Create(controllerId);
    CQelFSMLookAtManager* manager = CQelFSMLookAtManager::GetInstance();
    m_pFSM = manager ? manager->GetCharAct() : nullptr;
    auto agent = std::make_unique<CQelFSMCharActAgent>();
    // On failure the local owner frees the agent, and the layer is left without an agent or a
    // controller from this call.
    if (!agent->Create())
        return 0;
    agent->SetActor(m_pActor);
    // The agent must be in place before CreateController, which returns at once without one.
    SetFSMAgent(std::move(agent));
    CreateController(controllerId);
    return 1;
}

void CQelFSMCharActLayer::CreateController(unsigned int controllerId)
{
    if (!m_pAgent)
        return;
    CQelFSMController* controller = nullptr;
    switch (controllerId) {
    case FSMCONTROLLER_PLAYER: controller = new CQelFSMPlayerController; break;
    case FSMCONTROLLER_PLAYER_SYNC: controller = new CQelFSMPlayerSyncController; break;
    case FSMCONTROLLER_SERVER: controller = new CQelFSMServerController; break;
    case FSMCONTROLLER_SUMMON_PET: controller = new CQelFSMSummonPetController; break;
    default: return;
    }
    m_pAgent->SetController(controller);
    controller->SetActor(m_pActor);
    controller->SetAgent(m_pAgent.get());
}

// The reactions go without their exit: the actor is leaving.
void CQelFSMCharActLayer::DeleteReactions()
{
    delete m_pShock;
    m_pShock = nullptr;
    delete m_pPush;
    m_pPush = nullptr;
}

void CQelFSMCharActLayer::Destroy()
{
    // The pointers are nulled here, so the destructor's second pass deletes nothing.
    DeleteReactions();
    CQelFSMLayer::Destroy();
}

void CQelFSMCharActLayer::Update(float elapsed)
{
    CQelFSMLayer::Update(elapsed);
    UpdateReaction(m_pShock, elapsed);
    UpdateReaction(m_pPush, elapsed);
}

int CQelFSMCharActLayer::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventSobHit)
        HitReaction(msg);
    return CQelFSMLayer::HandleEvents(msg);
}

void CQelFSMCharActLayer::HitReaction(RWS::CMsg& msg)
{
    CQelBeCharData* data = m_pActor ? m_pActor->GetBehaviorData() : nullptr;
    if (!data || !msg.pData)
        return;
    // The hit is stored before the filter, so the behavior data holds the latest hit even when it
    // causes no reaction.
    data->sHitStuff = static_cast<const SQelEventSobHit*>(msg.pData)->sHitStuff;
    const std::uint32_t result = HitResult(data->sHitStuff);
    const std::uint32_t target = HitTargetBehavior(data->sHitStuff);
    // Only results 0, 3 and 4 with target 0 or 1 go on. Result 3 with target 0 gives a shock
    // alone, with target 1 a shock and a push; result 2 gives neither.
    if ((result != 0 && result != 3 && result != 4) || target > 1)
        return;
    // The flag blocks the shock only; such an actor can still be pushed.
    if (!(m_pActor->GetFlags() & kNoShockFlag))
        StartOrRefresh(m_pShock, m_pActor);
    if (target == 1) {
        StartOrRefresh(m_pPush, m_pActor);
        if (auto* agent = dynamic_cast<CQelFSMCharActAgent*>(m_pAgent.get()))
            agent->SetStandingReceived(0);
    }
}
