// The character state State_ItemReady: an item with a cast was used and the
// actor stands waiting for the server's casting message.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/charact/QelFSMCharActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelFSMCharActItemReadyState : public CQelFSMCharActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMCharActItemReadyState, 10)
public:
    CQelFSMCharActItemReadyState();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMCharActItemReadyState; }
    void Enter() override;
    void Update(float) override {}
    int HandleEvents(RWS::CMsg& msg) override;
};
