// The state machine every character shares: one prototype of each of its
// 57 states; a change into any state but the skill states drops the RP
// bonus effect.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/QelFSMBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelFSMCharAct : public CQelFSMBase
{
    QEL_DECLARE_FREELIST(CQelFSMCharAct)
public:
    int Create() override;
    CQelFSMStateBase* Transition(CQelSobActor* actor, CQelFSMStateBase* current, std::uint32_t nextId) override;
};
