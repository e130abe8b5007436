// The character state State_Direction: under scripted direction.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelFSMCharActDirectionState : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharActDirectionState, 10)
public:
    CQelFSMCharActDirectionState();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharActDirectionState; }
};
