// The warehouse bar (dialog 103) owns a warehouse visit: it asks the server
// to start the warehouse when the NPC talk opens it, keeps the NPC for every
// later request, opens and arranges the pages when the server agrees and ends
// the visit. With the touch routes on the touch warehouse stands in for it and
// its pages, which are still made and still follow the visit.
#pragma once
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSignal.h"

#include <array>
#include <cstdint>
#include <vector>

class CKey;
class CWarehouseGui;
namespace gui {
class CButton;
class CComponent;
} // namespace gui

class CWarehouseBarGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    static constexpr int kDialogId = DIALOG_WAREHOUSEBAR;
    static constexpr int kFirstPage = 22, kPages = 4;
    static constexpr std::uint32_t kNone = 0xFFFFFFFF;

    explicit CWarehouseBarGui(const char* name = "WarehouseBarGui");
    ~CWarehouseBarGui() override;

    bool Create();
    void Destroy() override;
    int SwitchDialog(bool open);
    void HandleEvents(RWS::CMsg& msg) override;

    void RegisterWarehouse(int index, CWarehouseGui* page);
    CWarehouseGui* Page(int index) const;
    // The warehouse's opening at an NPC names it.
    void SetNPCSerial(std::uint32_t serial) { m_hNPCSerial = serial; }
    std::uint32_t GetNPCSerial() const { return m_hNPCSerial; }
    // The bags away and the NPC forgotten: the visit is over.
    void CloseWarehouse();
    // The bar's buttons: btn1, btn2, btn3, btnCommon, btnAll, btnExit.
    gui::CButton* Button(int index) const;

    void ClickedPageButton(gui::CComponent* button);
    void ClickedAllButton(gui::CComponent*);
    void ClickedExitButton(gui::CComponent*);
    void OnMove(int oldX, int oldY);
    void OnCaptureMouseDown(const CKey& key);

private:
    void Opened(std::uint32_t npc);
    void Ended();
    // The existing pages beside the bar, their buttons made clickable.
    void ArrangePages();
    void SendEnd();

    static constexpr int kButtons = 6;
    std::uint32_t m_hNPCSerial = kNone;
    bool m_bLinked = false;
    std::array<gui::CButton*, kButtons> m_apButtons{};
    std::array<CWarehouseGui*, kPages> m_apPages{};
    std::vector<gui::CSlot> m_vecSlots;
};
