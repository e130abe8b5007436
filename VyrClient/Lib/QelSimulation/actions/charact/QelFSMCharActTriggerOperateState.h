// The character state State_TriggerOperate: operating a trigger object.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelFSMCharActTriggerOperateState : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharActTriggerOperateState, 10)
public:
    CQelFSMCharActTriggerOperateState();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharActTriggerOperateState; }
};
