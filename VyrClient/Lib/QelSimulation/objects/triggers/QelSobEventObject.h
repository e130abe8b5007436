// An object that a trigger places for an event.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelSobEventObject : public CQelSobActor
{
    QEL_DECLARE_FREELIST(CQelSobEventObject)
};
