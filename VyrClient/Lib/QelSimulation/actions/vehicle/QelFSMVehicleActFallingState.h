// A vehicle falling from an edge; what the driver asks meanwhile waits for
// the landing.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/vehicle/QelFSMVehicleActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelFSMVehicleActFallingState : public CQelFSMVehicleActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMVehicleActFallingState, 50)
public:
    CQelFSMVehicleActFallingState();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMVehicleActFallingState; }
    void Enter() override;
    void Exit() override;
    void Update(float elapsed) override;
    int HandleEvents(RWS::CMsg& msg) override;
};
