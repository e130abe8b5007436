// The state machine every character shares: one prototype of each of its
// states.
#pragma once
#include "VyrClient/Lib/QelSimulation/QelFSMBase.h"
#include "VyrClient/Lib/QelSimulation/QelSobPool.h"

class CQelFSMCharAct : public CQelFSMBase
{
    QEL_DECLARE_FREELIST(CQelFSMCharAct)
public:
    int Create() override;
};
