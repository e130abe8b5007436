// The character state State_Leaving: an actor on its way out, held until its
// object is removed or the server orders another state.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

#include <cstdint>

class CQelFSMCharActLeavingState : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharActLeavingState, 10)
public:
    CQelFSMCharActLeavingState();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharActLeavingState; }
    void Update(float) override {}
};
