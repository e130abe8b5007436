#include "VyrClient/Lib/QelSimulation/actions/vehicle/QelFSMVehicleActFallingState.h"

#include "VyrClient/Lib/QelSimulation/actions/QelFSMAgent.h"
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActEventProc.h"
#include "VyrClient/Lib/QelSimulation/actions/vehicle/QelBehaviorVehicleFalling.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"

QEL_DEFINE_FREELIST(CQelFSMVehicleActFallingState)

CQelFSMVehicleActFallingState::CQelFSMVehicleActFallingState()
{
    SetStateId(CHARACT_STATE_FALLING);
    SetStateName("State_Falling");
    SetFlags(0x4FF);
}

void CQelFSMVehicleActFallingState::Enter()
{
    // The avatar's own vehicle drives on after the landing as it was asked.
    if (m_pActor->GetFlags() & SLFLAG_CLIENT_CONTROLLED)
        RequeueMoveAfterFall();
    AddBehavior(new CQelBehaviorVehicleFalling);
}

void CQelFSMVehicleActFallingState::Exit() {}

void CQelFSMVehicleActFallingState::Update(float elapsed)
{
    CQelFSMStateBase::Update(elapsed);
}

int CQelFSMVehicleActFallingState::HandleEvents(RWS::CMsg& msg)
{
    if (const int held = HoldMovesWhileFalling(msg); held != FSM_RESULT_PASS)
        return held;
    // A vehicle's heading comes from its moves: a turn in the air is consumed.
    if (msg.Id == g_EventInputChangeHeading)
        return FSM_RESULT_BLOCK;
    // The direction the server gives the fall steers the rest of it.
    if (msg.Id == g_EventSobDirectionFloat) {
        FSMEvent_CharActSobDirectionFloat(m_pActor, static_cast<const SQelEventSobDirectionFloat*>(msg.pData));
        return FSM_RESULT_BLOCK;
    }
    return CQelFSMCharActStateBase::HandleEvents(msg);
}
