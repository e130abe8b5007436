// The state machine every character shares: one prototype of each of its
// states.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/QelFSMBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelFSMCharAct : public CQelFSMBase
{
    QEL_DECLARE_FREELIST(CQelFSMCharAct)
public:
    int Create() override;
};
