// One page of the avatar's warehouse (dialogs 22 to 24; the common page 25
// derives from it): the 16 items of its warehouse container, picked up,
// dropped on, split and sent to the bags through the item move rules.
#pragma once
#include <cstdint>

#include "VyrClient/Client/Main/ui/framework/ItemSlotPage.h"

class CKey;
class CQelSobItem;
namespace gui {
class CComponent;
} // namespace gui

class CWarehouseGui : public ItemSlotPage
{
public:
    static constexpr int kSlots = 16;
    static constexpr int kFirstDialog = 22;
    static constexpr std::uint32_t kPlace = 13;
    static constexpr std::uint32_t kNone = 0xFFFFFFFF;

    explicit CWarehouseGui(const char* name = "WarehouseGui_1");
    ~CWarehouseGui() override;

    void RegisterWarehouseIndex(std::uint8_t index) { m_byWarehouseIndex = index; }
    std::uint8_t GetWarehouseIndex() const { return m_byWarehouseIndex; }
    int DialogId() const override { return kFirstDialog + m_byWarehouseIndex; }

    virtual int Create();
    void Destroy() override;
    void HandleEvents(RWS::CMsg& msg) override;
    int SwitchDialog(bool open);
    void UpdateItems();
    // Every slot's lock mark off: the visit that set them is over.
    void ClearLocks();

    // The page's container, 0xFFFFFFFF while it has none.
    std::uint32_t ContainerSerial() const;

    void OnMouseDown(const CKey& key) override;
    void OnMouseUp(const CKey& key) override;
    void OnMouseMove(int flags, int x, int y) override;

protected:
    bool Init() override;
    CQelSobItem* ItemAt(int slot) const;
    int SlotTop() const { return m_byWarehouseIndex == 3 ? 61 : 31; }

    std::uint8_t m_byWarehouseIndex = 0;
};
