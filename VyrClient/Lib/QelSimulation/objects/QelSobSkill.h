// A skill the avatar or a pet has learned: its slot, and in its attribute
// the table id and a private copy of the record.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelSobSkill : public CQelSob
{
    QEL_DECLARE_FREELIST(CQelSobSkill)
public:
    void HandleEvents(RWS::CMsg& msg) override;

    std::uint8_t GetSlotIdx() const { return m_bySlot; }

private:
    std::uint8_t m_bySlot = 255;
    void CreateEventHandler(RWS::CMsg& msg);
};
