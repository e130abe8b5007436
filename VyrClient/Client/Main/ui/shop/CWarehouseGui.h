// One page of the avatar's warehouse (dialogs 22 to 24; the common page 25
// derives from it): the 16 items of its warehouse container, picked up,
// dropped on, split and sent to the bags through the item move rules.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CRegularSlotGui.h"
#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSignal.h"

class CKey;
class CQelSobItem;
namespace gui {
class CButton;
class CComponent;
class CStaticBox;
} // namespace gui

class CWarehouseGui : public CQelPLGui, public RWS::CEventHandler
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
    int DialogId() const { return kFirstDialog + m_byWarehouseIndex; }

    virtual int Create();
    void Destroy() override;
    void HandleEvents(RWS::CMsg& msg) override;
    int SwitchDialog(bool open);
    void UpdateItems();
    // Every slot's lock mark off: the visit that set them is over.
    void ClearLocks();

    // The page's container, 0xFFFFFFFF while it has none.
    std::uint32_t ContainerSerial() const;
    int PtinSlot(int x, int y) const;
    int SelectedSlot() const { return m_iSelectedSlot; }
    const CRegularSlotGui& Slot(int i) const { return m_aSlots[static_cast<std::size_t>(i)]; }

    void OnMouseDown(const CKey& key);
    void OnMouseUp(const CKey& key);
    void OnMouseMove(int flags, int x, int y);
    void OnMouseLeave(gui::CComponent*);
    virtual void OnMove(int oldX, int oldY);
    void OnPaint();
    void OnCaptureMouseDown(const CKey& key);
    void ClickedCloseButton(gui::CComponent*);

protected:
    // The page's part of Create once its scripts are loaded.
    bool Init();
    CQelSobItem* ItemAt(int slot) const;
    void SelectEffect(bool on, int slot);
    void HideOwnInfoWindow();
    int SlotTop() const { return m_byWarehouseIndex == 3 ? 61 : 31; }

    std::uint8_t m_byWarehouseIndex = 0;
    bool m_bLinked = false;
    gui::CStaticBox* m_pTitle = nullptr;
    gui::CButton* m_pExit = nullptr;
    std::array<CRegularSlotGui, kSlots> m_aSlots;
    CSurfaceGui m_FocusEffect;
    CSurfaceGui m_SelectEffect;
    std::uint8_t m_byInfoSlot = 255;
    int m_iMouseDownSlot = -1;
    int m_iClickEffectSlot = -1;
    int m_iSelectedSlot = -1;
    bool m_bFocus = false;
    std::vector<gui::CSlot> m_vecSlots;
};
