// The controller of another player's vehicle: it decides nothing, the
// server's messages move it.
#pragma once
#include "VyrClient/Lib/QelSimulation/actions/QelFSMController.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelFSMVehicleSyncController : public CQelFSMController
{
    QEL_DECLARE_FREELIST_BLOCK(CQelFSMVehicleSyncController, 50)
public:
    CQelFSMVehicleSyncController() : CQelFSMController(64) {}
    int HandleEvents(RWS::CMsg&) override { return 1; }
};
