// An item the avatar owns, in a bag, the equipment or a warehouse. A bag
// item keeps the serials of what it holds; an item knows its bag by serial,
// so either may go first.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

#include <memory>

class CQelSobItemAttr;
class CQelSobIcon;

class CQelSobItem : public CQelSob
{
    QEL_DECLARE_FREELIST(CQelSobItem)
public:
    // Where an item lies.
    enum EPlace : std::uint32_t {
        PLACE_NONE = 0,
        PLACE_EQUIP = 1,
        PLACE_BAGSLOT = 2,
        PLACE_BAG = 3,
        PLACE_WAREHOUSESLOT = 5,
        PLACE_WAREHOUSE = 6,
    };

    CQelSobItem();
    ~CQelSobItem() override;

    int Create() override;
    void Destroy() override;
    void Update(float elapsed) override;
    void HandleEvents(RWS::CMsg& msg) override;
    CQelSobIcon* GetIcon() const override;

    std::uint32_t GetItemPlace() const { return m_uiPlace; }
    std::uint32_t GetItemSlotIdx() const { return m_uiSlot; }
    std::uint32_t GetParentItemSerial() const { return m_hParentSerial; }
    void SetParentItemSerial(std::uint32_t serial) { m_hParentSerial = serial; }
    CQelSobItem* GetParentItem() const;
    // The slot the holding bag itself occupies; 0 without one.
    std::uint32_t GetParentItemSlotIdx() const;

    int GetChildCount() const { return m_iChildCount; }
    std::uint32_t GetChildSerial(int index) const;
    CQelSobItem* GetChildItem(int index) const;
    int FindEmptyChildSlot() const;
    // A bag without a free child slot.
    bool FullChild() const;
    void SetChildSerial(int index, std::uint32_t serial);
    void AllocateChild(int count);

    CQelSobItemAttr* GetItemAttr() const;
    bool IsBagItem() const;
    bool IsEquipItem() const;
    bool IsGaugelItem() const;
    int IsUsePossible() const;
    // The table lets more than one lie in a slot.
    int IsStackable() const;

private:
    void CreateEventHandler(RWS::CMsg& msg);
    void LinkIntoParent(CQelSob* parent, std::uint8_t type, std::uint8_t slot);
    void MoveEventHandler(RWS::CMsg& msg);
    void StackMoveEventHandler(RWS::CMsg& msg);
    void RestrictionEventHandler(RWS::CMsg& msg);
    void InsertBeadEventHandler(RWS::CMsg& msg);
    void DestroyBeadEventHandler(RWS::CMsg& msg);

    std::uint32_t m_hParentSerial = 0xFFFFFFFF;
    std::uint32_t m_uiPlace = PLACE_NONE;
    std::uint32_t m_uiSlot = 0xFFFFFFFF;
    int m_iChildCount = 0;
    std::unique_ptr<std::uint32_t[]> m_pChildSerial;
    std::unique_ptr<CQelSobIcon> m_pIcon;
};
