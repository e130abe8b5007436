// The state machine every vehicle shares: six states in the character
// numbering; any other id lands in Idle.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/QelFSMBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelFSMVehicleAct : public CQelFSMBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMVehicleAct, 50)
public:
    int Create() override;
};
