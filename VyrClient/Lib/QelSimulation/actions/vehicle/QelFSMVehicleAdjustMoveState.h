// A vehicle gliding onto the point where the server says it stopped.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/vehicle/QelFSMVehicleActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelFSMVehicleAdjustMoveState : public CQelFSMVehicleActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMVehicleAdjustMoveState, 50)
public:
    CQelFSMVehicleAdjustMoveState();
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMVehicleAdjustMoveState; }
    void Enter() override;
    void Exit() override;
    void Update(float elapsed) override;
};
