#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActFallingState.h"

#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorCharFalling.h"
#include "VyrClient/Lib/QelSimulation/actions/QelFSMAgent.h"
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActEventProc.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/QelBeCharData.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobActor.h"

QEL_DEFINE_FREELIST(CQelFSMCharActFallingState)

CQelFSMCharActFallingState::CQelFSMCharActFallingState()
{
    SetStateId(CHARACT_STATE_FALLING);
    SetStateName("State_Falling");
    SetFlags(0x000004ff);
}

void CQelFSMCharActFallingState::Enter()
{
    CQelFSMCharActStateBase::Enter();
    const SMoveStuff& move = m_pActor->GetBehaviorData()->sMoveStuff;
    CQelFSMAgent* agent = GetFSMAgent();
    if (agent && (m_pActor->GetFlags() & SLFLAG_CLIENT_CONTROLLED) && !m_pActor->IsAirMode()) {
        if (move.byType == QEL_MOVE_TYPE_DIRECTION) {
            SQelEventKeyboardMove keys{move.byMoveFlags, 0, 0.0f};
            RWS::CMsg msg(g_EventKeyboardMove, &keys);
            agent->AddEvent(msg);
        } else if (move.byType == QEL_MOVE_TYPE_DESTINATION) {
            SQelEventTerrainClick click{move.vDest, 0};
            RWS::CMsg msg(g_EventTerrainClick, &click);
            agent->AddEvent(msg);
        }
    }
    AddBehavior(new CQelBehaviorCharFalling);
}

int CQelFSMCharActFallingState::HandleEvents(RWS::CMsg& msg)
{
    SMoveStuff& move = m_pActor->GetBehaviorData()->sMoveStuff;
    if (msg.Id == g_EventKeyboardMove && msg.pData) {
        move.byMoveFlags = JumpKeyMapping(move.byMoveFlags, static_cast<SQelEventKeyboardMove*>(msg.pData)->byMoveFlags);
        return FSM_RESULT_QUEUE;
    }
    if (msg.Id == g_EventKeyboardMoveStop) {
        move.byType = QEL_MOVE_TYPE_NONE;
        move.byMoveFlags = 0;
        return FSM_RESULT_QUEUE;
    }
    if (msg.Id == g_EventSobMove || msg.Id == g_EventSobMoveStop)
        return FSM_RESULT_QUEUE;
    if (msg.Id == g_EventInputChangeHeading)
        return TurnInTheAir(msg);
    if (msg.Id == g_EventSobDirectionFloat)
        return FSM_RESULT_BLOCK;
    return CQelFSMCharActStateBase::HandleEvents(msg);
}
