#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActTriggerOperateState.h"

QEL_DEFINE_FREELIST(CQelFSMCharActTriggerOperateState)

CQelFSMCharActTriggerOperateState::CQelFSMCharActTriggerOperateState()
{
    SetStateId(16);
    SetStateName("State_TriggerOperate");
    SetFlags(0x00001078);
}
