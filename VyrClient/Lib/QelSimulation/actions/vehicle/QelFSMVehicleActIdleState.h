// A vehicle standing with its driver seated: both play their idle.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/vehicle/QelFSMVehicleActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"
#include "VyrClient/Lib/QelSimulation/actions/vehicle/QelVehicleHelper.h"

// The helper base ties the driver to this state: Enter attaches the owner and Exit detaches it, so
// the two must stay paired.
class CQelFSMVehicleActIdleState : public CQelFSMVehicleActStateBase, public CQelVehicleHelper
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMVehicleActIdleState, 50)
public:
    CQelFSMVehicleActIdleState();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMVehicleActIdleState; }
    void Enter() override;
    void Exit() override;
    void Update(float elapsed) override;
    // Answers the keyboard stop itself and leaves other messages to the vehicle state base.
    int HandleEvents(RWS::CMsg& msg) override;
};
