/*
 * Turns a character smoothly to a new heading. Enter attaches one turning behavior, and a further
 * smooth heading is handed to the actor and refreshes that behavior, so the turn is retargeted
 * without leaving the state.
 */
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActSmoothHeadingState.h"

#include "VyrClient/Lib/QelSimulation/actions/QelBehaviorSmoothHeading.h"
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActEventProc.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventId.h"

QEL_DEFINE_FREELIST(CQelFSMCharActSmoothHeadingState)

CQelFSMCharActSmoothHeadingState::CQelFSMCharActSmoothHeadingState()
{
    SetStateId(15);
    SetStateName("State_SmoothHeading");
    SetFlags(0x00001020);
}

void CQelFSMCharActSmoothHeadingState::Enter()
{
    CQelFSMCharActStateBase::Enter();
    AddBehavior(new CQelBehaviorSmoothHeading);
}

int CQelFSMCharActSmoothHeadingState::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventInputChangeHeading && msg.pData) {
        const auto* heading = static_cast<const SQelEventInputChangeHeading*>(msg.pData);
        // Only smooth headings are kept here: the base would answer one with ChangeTo and start
        // this state anew. Direct turns still go to the base.
        if (heading->bSmoothBalance) {
            FSMEvent_CharActInputChangeHeading(m_pActor, heading);
            UpdateBehavior();
            return FSM_RESULT_BLOCK;
        }
    }
    return CQelFSMCharActStateBase::HandleEvents(msg);
}
