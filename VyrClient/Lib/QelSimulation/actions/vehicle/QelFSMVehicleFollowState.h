// A vehicle following a moving target.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/vehicle/QelFSMVehicleActStateBase.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

// Declares no event handling of its own, so clicks, keys and server stops get the answers of the
// vehicle state base.
class CQelFSMVehicleFollowState : public CQelFSMVehicleActStateBase
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMVehicleFollowState, 50)
public:
    CQelFSMVehicleFollowState();
    // Gives a newly constructed state, not a copy of this one.
    CQelFSMStateBase* CreateStateFactory() override { return new CQelFSMVehicleFollowState; }
    void Enter() override;
    void Update(float elapsed) override;
};
