// A vehicle that its driver rides; its owner serial is the driver's.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelSobVehicle : public CQelSobActor
{
    QEL_DECLARE_FREELIST(CQelSobVehicle)
public:
    void HandleEvents(RWS::CMsg& msg) override;

private:
    void CreateEventHandler(RWS::CMsg& msg);
};
