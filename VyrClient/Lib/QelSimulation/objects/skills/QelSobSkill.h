// A skill the avatar or a pet has learned: its owner, its slot and its
// icon, which holds the rules for using it.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/QelSobIconOwner.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelSobSkill : public CQelSobIconOwner
{
    QEL_DECLARE_FREELIST(CQelSobSkill)
public:
    CQelSobSkill();
    ~CQelSobSkill() override;

    int Create() override;
    void HandleEvents(RWS::CMsg& msg) override;

    std::uint8_t GetSlotIdx() const { return m_bySlot; }

private:
    std::uint8_t m_bySlot = 255;
};
