// The controller of the avatar's own vehicle: the avatar's controller, so
// keys, clicks and the action map drive it as they drive the avatar on foot;
// a follow that ends tells the server where the vehicle stopped.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/QelFSMPlayerController.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelFSMVehicleController : public CQelFSMPlayerController
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMVehicleController, 50)
public:
    CQelFSMVehicleController();
    void NotifyUpdateChangeState(std::uint32_t oldId, std::uint32_t newId) override;
};
