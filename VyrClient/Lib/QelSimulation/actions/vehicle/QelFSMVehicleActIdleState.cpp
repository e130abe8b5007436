/*
 * Holds a vehicle at rest. Entering clears the move data, attaches the owner through the helper
 * and starts the idle animation; leaving detaches the owner again.
 */
#include "VyrClient/Lib/QelSimulation/actions/vehicle/QelFSMVehicleActIdleState.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"

QEL_DEFINE_FREELIST(CQelFSMVehicleActIdleState)

CQelFSMVehicleActIdleState::CQelFSMVehicleActIdleState()
{
    SetStateId(CHARACT_STATE_IDLE);
    SetStateName("State_Idle");
    SetFlags(0x4);
}

void CQelFSMVehicleActIdleState::Enter()
{
    SMoveStuff& move = m_pActor->GetBehaviorData()->sMoveStuff;
    move.byType = QEL_MOVE_TYPE_NONE;
    move.byMoveFlags = 0;
    AttachPlayer(m_pActor->GetOwnerID(), m_pActor->GetSerialID());
    Vehicle_Anim_Idle(1);
}

void CQelFSMVehicleActIdleState::Exit()
{
    DetachPlayer();
}

// Enter adds no behaviour, so there is nothing to step here.
void CQelFSMVehicleActIdleState::Update(float) {}

int CQelFSMVehicleActIdleState::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventKeyboardMoveStop) {
        SMoveStuff& move = m_pActor->GetBehaviorData()->sMoveStuff;
        move.byType = QEL_MOVE_TYPE_NONE;
        move.byMoveFlags = 0;
        // Returning here keeps the stop from the base handling, whose keyboard stop procedure asks
        // for a change to Idle, the state already running.
        return FSM_RESULT_CLEAR_QUEUE;
    }
    return CQelFSMVehicleActStateBase::HandleEvents(msg);
}
