// An item the avatar owns, in a bag, the equipment or a warehouse; a bag
// item is the parent of the items it holds.
#pragma once
#include "VyrClient/Lib/QelSimulation/QelSob.h"
#include "VyrClient/Lib/QelSimulation/QelSobPool.h"

class CQelSobItem : public CQelSob
{
    QEL_DECLARE_FREELIST(CQelSobItem)
public:
    void HandleEvents(RWS::CMsg& msg) override;

    std::uint8_t GetItemPlace() const { return m_byPlace; }
    std::uint8_t GetItemSlotIdx() const { return m_bySlot; }
    CQelSob* GetParentItem() const { return m_pParentItem; }
    // The slot the holding bag itself occupies; 0 without one.
    std::uint8_t GetParentItemSlotIdx() const;

private:
    std::uint8_t m_byPlace = 255;
    std::uint8_t m_bySlot = 255;
    CQelSob* m_pParentItem = nullptr;
    void CreateEventHandler(RWS::CMsg& msg);
};
