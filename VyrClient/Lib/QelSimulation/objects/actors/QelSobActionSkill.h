// An action (emote or command) skill of the avatar.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/QelSobIconOwner.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

class CQelSobActionSkill : public CQelSobIconOwner
{
    QEL_DECLARE_FREELIST(CQelSobActionSkill)
public:
    CQelSobActionSkill();
    ~CQelSobActionSkill() override;

    int Create() override;
    void HandleEvents(RWS::CMsg& msg) override;

    std::uint8_t GetSlotIdx() const { return m_bySlot; }

private:
    // 255 until CreateEventHandler copies the slot from the creation message; GetSlotIdx returns
    // it as it is, so a caller can meet 255 before that.
    std::uint8_t m_bySlot = 255;
    void CreateEventHandler(RWS::CMsg& msg);
};
