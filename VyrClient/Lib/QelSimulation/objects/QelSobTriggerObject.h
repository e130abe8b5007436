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
    // The states the server last gave it.
    std::uint8_t GetMainState() const { return m_byMainState; }
    std::uint8_t GetSubState() const { return m_bySubState; }

private:
    void CreateEventHandler(RWS::CMsg& msg);

    std::uint8_t m_byMainState = 0;
    std::uint8_t m_bySubState = 0;
};
