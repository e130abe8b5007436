// A combo (QZB) skill of the avatar.
#pragma once
#include "VyrClient/Lib/QelSimulation/QelSob.h"
#include "VyrClient/Lib/QelSimulation/QelSobPool.h"

class CQelSobQZBSkill : public CQelSob
{
    QEL_DECLARE_FREELIST(CQelSobQZBSkill)
public:
    void HandleEvents(RWS::CMsg& msg) override;

    std::uint8_t GetSlotIdx() const { return m_bySlot; }

private:
    std::uint8_t m_bySlot = 255;
    void CreateEventHandler(RWS::CMsg& msg);
};
