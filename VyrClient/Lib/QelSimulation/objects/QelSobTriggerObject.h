// An object of the world's object table that the trigger system drives.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelSobTriggerObject : public CQelSobActor
{
    QEL_DECLARE_FREELIST(CQelSobTriggerObject)
public:
    CQelSobTriggerObject();

    void HandleEvents(RWS::CMsg& msg) override;

private:
    void CreateEventHandler(RWS::CMsg& msg);
};
