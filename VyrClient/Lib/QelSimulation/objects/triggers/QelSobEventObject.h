// A placed object of the world that the simulation knows, so that picking
// finds it and it shows its name under the pointer; it cannot be targeted.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelSobEventObject : public CQelSobActor
{
    QEL_DECLARE_FREELIST(CQelSobEventObject)
public:
    CQelSobEventObject();

    // With its proxy, which borrows the world's object.
    int Create() override;
    void HandleEvents(RWS::CMsg& msg) override;
};
