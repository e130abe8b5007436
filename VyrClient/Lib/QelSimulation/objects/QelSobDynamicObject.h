// An object the server places and changes while it plays (a dynamic object).
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelSobDynamicObject : public CQelSobActor
{
    QEL_DECLARE_FREELIST(CQelSobDynamicObject)
public:
    CQelSobDynamicObject();

    void HandleEvents(RWS::CMsg& msg) override;

private:
    void CreateEventHandler(RWS::CMsg& msg);
};
