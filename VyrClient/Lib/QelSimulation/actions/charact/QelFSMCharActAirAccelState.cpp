/*
 * Drives the actor with an air-move behaviour added on entry; the base update runs it and ends the
 * state. Actors this client does not control take a scheduler handle in Enter, and Update then
 * holds time back until the scheduler lets a frame through. The destructor gives the handle back,
 * so it lives as long as the state object.
 */
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActAirAccelState.h"

#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharAirMove.h"
#include "VyrClient/Lib/QelSimulation/core/QelFrameSkipScheduler.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"

QEL_DEFINE_FREELIST(CQelFSMCharActAirAccelState)

CQelFSMCharActAirAccelState::CQelFSMCharActAirAccelState()
{
    SetStateId(CHARACT_STATE_AIRACCEL);
    SetStateName("State_AirAccel");
    SetFlags(0x0400047e);
}

CQelFSMCharActAirAccelState::~CQelFSMCharActAirAccelState()
{
    // A handle of -1 means none was taken. The scheduler is looked up afresh and may be null.
    if (m_hFrameSkip >= 0)
        if (CQelFrameSkipScheduler* scheduler = CQelSobManager::FindFrameSkipScheduler())
            scheduler->RemoveFrameSkip(m_hFrameSkip);
}

void CQelFSMCharActAirAccelState::Enter()
{
    CQelFSMCharActStateBase::Enter();
    if (!(m_pActor->GetFlags() & SLFLAG_CLIENT_CONTROLLED))
        if (CQelFrameSkipScheduler* scheduler = CQelSobManager::FindFrameSkipScheduler())
            m_hFrameSkip = scheduler->AddScheduler();
    AddBehavior(new CQelBehaviorCharAirMove);
}

void CQelFSMCharActAirAccelState::Update(float elapsed)
{
    // Skipped frames still count: two skipped and one run at 0.02 s each hand the base 0.06 s,
    // then the sum restarts at zero.
    m_fElapsed += elapsed;
    if (m_hFrameSkip >= 0)
        if (CQelFrameSkipScheduler* scheduler = CQelSobManager::FindFrameSkipScheduler();
            scheduler && scheduler->IsFrameSkip(m_hFrameSkip))
            return;
    CQelFSMCharActStateBase::Update(m_fElapsed);
    m_fElapsed = 0.0f;
    constexpr std::uint8_t kLeftGround = 0x2;
    if (IsFinish() && (m_pActor->GetBehaviorData()->sMoveStuff.byMoveResult & kLeftGround))
        SetNextStateId(CHARACT_STATE_FALLING);
}

int CQelFSMCharActAirAccelState::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventActionMapItemUse)
        return FSM_RESULT_QUEUE;
    return CQelFSMCharActStateBase::HandleEvents(msg);
}
