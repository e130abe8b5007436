// The icon of a buff: its cooling shows how much of the buff's keep time
// has passed. Neither dragged nor used.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/QelSobIcon.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelSobBuffIcon : public CQelSobIcon
{
    QEL_DECLARE_FREELIST(CQelSobBuffIcon)
public:
    void HandleEvents(RWS::CMsg& msg) override;

private:
    void CreateEventHandler(RWS::CMsg& msg);
    void ActivateEventHandler(RWS::CMsg& msg);
};
