// A quest item in the avatar's quest inventory.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/QelSobIconOwner.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

// Adds to the icon owner the one thing a quest item knows of its place, its slot in the quest
// inventory.
class CQelSobQuestItem : public CQelSobIconOwner
{
    QEL_DECLARE_FREELIST(CQelSobQuestItem)
public:
    CQelSobQuestItem();
    ~CQelSobQuestItem() override;

    int Create() override;
    void HandleEvents(RWS::CMsg& msg) override;

    std::uint8_t GetQuestItemSlotIdx() const { return m_bySlot; }

private:
    // Stays 255 until the creation message brings the position.
    std::uint8_t m_bySlot = 255;
    void CreateEventHandler(RWS::CMsg& msg);
};
