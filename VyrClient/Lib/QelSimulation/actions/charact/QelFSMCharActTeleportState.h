// The character state State_Teleport: teleporting.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelFSMCharActTeleportState : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharActTeleportState, 10)
public:
    CQelFSMCharActTeleportState();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharActTeleportState; }
};
