// The cash-item warehouse (dialog 116): the cash items bought or received as
// gifts that wait to be moved into the bag or used in place, in three tabs.
// It opens and closes with the shop's visit; a move or use goes through a
// confirmation box whose yes the message-box manager sends.
#pragma once
#include "VyrClient/Client/Main/ui/cash/VyrCashShopIds.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/shop/CashItem.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

struct sCASHITEM_BRIEF;
class CRegularSlotGui;
namespace gui {
class CButton;
class CComponent;
class CPanel;
class CStaticBox;
class CTabButton;
class CTexture;
} // namespace gui

class CVelmorWarehouseGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    static constexpr int kTabs = 3, kCells = 24, kSlots = 52;
    static constexpr std::uint64_t kNoSelection = 0x0FFFFFFFFFFFFFFF;

    explicit CVelmorWarehouseGui(const char* name);
    ~CVelmorWarehouseGui() override;

    virtual bool Create();
    void Destroy() override;
    void Update(float fElapsed) override;
    int SwitchDialog(bool open);
    void HandleEvents(RWS::CMsg& msg) override;

    void LoadItems(std::uint8_t count, const sCASHITEM_BRIEF* records);
    void AddItem(const sCASHITEM_BRIEF* record);
    void DelItem(std::uint64_t itemId);
    void UpdateTabContent(int tab);
    // The tab an item of that type waits in.
    static int TabOfType(std::uint8_t itemType);

    void OnClickedBtnExit(gui::CComponent*);
    // The desktop layer: the tab strip, the page buttons and the grid's anchoring.
    void OnSelectChangeTabButton(int tab, int);
    void OnClickedBtnPrev(gui::CComponent*);
    void OnClickedBtnNext(gui::CComponent*);
    void OnMove(int, int);
    void OnMouseLeave(gui::CComponent*);
    void MovilOnTab(gui::CComponent* component);
    void MovilOnCelda(gui::CComponent* component);
    void MovilOnAccion(gui::CComponent*);
    void MovilOnPrev(gui::CComponent*);
    void MovilOnNext(gui::CComponent*);
    void MovilRefrescar();

    // What the tests read.
    std::vector<std::uint64_t> TabIds(int tab) const;
    int CurrentTab() const { return m_iCurrentTab; }
    std::uint64_t Selected() const { return m_qwSelected; }
    gui::CButton* Cell(int i) const { return m_apCell[i]; }
    gui::CButton* Action() const { return m_pAction; }
    gui::CButton* Tab(int i) const { return m_apTab[i]; }
    gui::CStaticBox* ItemName() const { return m_pItemName; }
    int CurrentPage() const { return m_iCurrentPage; }
    int PageCount() const { return m_iPageCount; }
    // The desktop slot an item shows in on the current page, or -1.
    int SlotOf(std::uint64_t itemId) const;
    const CRegularSlotGui& Slot(int i) const { return *m_apSlot[static_cast<std::size_t>(i)]; }

private:
    void MovilCrear();
    void MovilUbicar();
    void MovilFicha();
    void HideInfo();
    void ReleaseCells();
    const sCASHITEM* Held(std::uint64_t itemId, int* tab = nullptr) const;
    // Takes a record into its tab; the held record when it is new, else null.
    const sCASHITEM* TakeIn(const sCASHITEM_BRIEF* record, int* tab);
    // Shows the current tab's items from the start-th on, from the first desktop slot.
    void FillPage(std::size_t start, int page);
    void ShowPageCount();
    void ShowInSlot(int slot, const sCASHITEM& item);

    std::array<std::map<std::uint64_t, std::unique_ptr<sCASHITEM>>, kTabs> m_aTabItems;
    int m_iCurrentTab = 0;
    std::vector<std::uint64_t> m_vecTouchIds;
    std::uint64_t m_qwSelected = kNoSelection;
    int m_iTouchPage = 0;
    int m_iTouchPageCount = 1;
    int m_iTouchRows = 3;
    int m_iTouchCellsPerPage = 12;
    std::array<std::uint64_t, kCells> m_aCellIds{};
    std::array<gui::CTexture*, kCells> m_apCellTexture{};
    int m_iPanelX = 0;
    int m_iPanelHeight = 0;
    bool m_bNeedsRefresh = false;
    bool m_bLinked = false;

    gui::CPanel* m_pBackground = nullptr;
    gui::CStaticBox* m_pTitle = nullptr;
    gui::CButton* m_pClose = nullptr;
    std::array<gui::CButton*, kTabs> m_apTab{};
    std::array<gui::CButton*, kCells> m_apCell{};
    std::array<gui::CPanel*, kCells> m_apIcon{};
    std::array<gui::CStaticBox*, kCells> m_apCount{};
    gui::CPanel* m_pHighlight = nullptr;
    gui::CStaticBox* m_pEmpty = nullptr;
    gui::CStaticBox* m_pItemName = nullptr;
    gui::CButton* m_pAction = nullptr;
    gui::CButton* m_pPrev = nullptr;
    gui::CButton* m_pNext = nullptr;
    gui::CStaticBox* m_pPage = nullptr;
    // The desktop layer, hidden on this platform but kept in step with the items.
    std::array<std::unique_ptr<CRegularSlotGui>, kSlots> m_apSlot;
    std::map<std::uint64_t, int> m_mapSlotOfItem;
    int m_iCurrentPage = 1;
    int m_iPageCount = 1;
    gui::CStaticBox* m_pCurrentPage = nullptr;
    gui::CStaticBox* m_pMaxPage = nullptr;
    gui::CTabButton* m_pTabButton = nullptr;

    std::vector<gui::CSlot> m_vecSlots;
};
