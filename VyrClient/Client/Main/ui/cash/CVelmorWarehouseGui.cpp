// The cash-item warehouse's touch panel along the screen's right edge: three
// tabs, a grid of the current tab's items, the selected item's name and its
// action. Every change only marks the panel; it is redrawn once per frame.
#include "VyrClient/Client/Main/ui/cash/CVelmorWarehouseGui.h"

#include "VyrClient/Client/Main/base/events/VyrCashEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrCashEventId.h"
#include "VyrClient/Client/Main/base/events/VyrMsgBoxRecords.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/logic/VyrLogicTextures.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CIconMoveManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/CRegularSlotGui.h"
#include "VyrClient/Client/Main/ui/framework/VyrGuiTouch.h"
#include "VyrClient/Client/Main/ui/shop/ShopTouchParts.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTableRecord.h"
#include "VyrShared/VyrWire/packets/VyrCashShopPackets.h"
#include "core/RwsDebugStream.h"
#include "gui/core/CComponent.h"
#include "gui/core/CGUIManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CStaticBox.h"
#include "gui/widgets/CTabButton.h"
#include "presentation/core/QelPLEvent.h"
#include "shared/tables/ItemTable.h"
#include "shared/tables/QMXItemTable.h"
#include "shared/tables/TableContainer.h"

#include <algorithm>
#include <cstring>
#include <cwchar>

namespace cvelmorwarehousegui_detail {

using MovilW::ShowIf;

// The order is the tab index that TabOfType returns, and both the desktop tab control and the
// touch tabs are labelled from it.
constexpr const char* kTabKeys[CVelmorWarehouseGui::kTabs] = {"DST_VELMOR_TAB_WAITING", "DST_VELMOR_TAB_FUNCTIONAL",
                                                              "DST_VELMOR_TAB_EQUIPMENT"};
constexpr int kItemTextCategory = 3;
constexpr int kWidth = 440;

const sITEM_TBLDAT* ItemOf(std::uint32_t itemTblidx)
{
    return SLFindTableRecord<const sITEM_TBLDAT>(CTableContainer::TABLE_ITEM, itemTblidx);
}

// A null item gives an empty name, so callers need not test for it.
std::wstring NameOf(const sITEM_TBLDAT* item)
{
    return item ? ShopTouchParts::TableText(kItemTextCategory, item->dwName) : std::wstring();
}

// These are the two types TabOfType puts in tab 0. The action button's label and the question
// MovilOnAccion asks both depend on this test, so they stay in agreement.
bool UsedInPlace(std::uint8_t itemType)
{
    return itemType == 38 || itemType == 82;
}

} // namespace cvelmorwarehousegui_detail

namespace cvw = cvelmorwarehousegui_detail;

// The slot objects exist from here on, so FillPage and Destroy can use them without null tests;
// they join the window only in Create. kNoSelection marks a cell that shows no item.
CVelmorWarehouseGui::CVelmorWarehouseGui(const char* name) : CQelPLGui(name)
{
    m_aCellIds.fill(kNoSelection);
    for (auto& slot : m_apSlot)
        slot = std::make_unique<CRegularSlotGui>();
}

CVelmorWarehouseGui::~CVelmorWarehouseGui() = default;

// Loads the desktop form, wires it, links the server events and adds the touch layer last. On
// failure it returns before any event is linked; m_bLinked then stays false and Destroy skips the
// unlinking.
bool CVelmorWarehouseGui::Create()
{
    if (!CQelPLGui::Create("gui\\QMX.rsr", "gui\\VelmorWarehouse.srf", "gui\\VelmorWarehouse.frm"))
        return false;
    CreateComponents(CQelPLGuiManager::GetInstance()->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    if (!m_pRoot)
        return false;
    m_pRoot->SetPriority(49100);
    const auto text = [this](const char* name) { return dynamic_cast<gui::CStaticBox*>(GetComponent(name)); };
    const auto button = [this](const char* name) { return dynamic_cast<gui::CButton*>(GetComponent(name)); };
    gui::CStaticBox* title = text("stbTitle");
    gui::CStaticBox* slash = text("stbPageSlash");
    m_pCurrentPage = text("stbCurrentPage");
    m_pMaxPage = text("stbMaxPage");
    m_pTabButton = dynamic_cast<gui::CTabButton*>(GetComponent("TabButton"));
    gui::CButton* exit = button("btnExit");
    gui::CButton* prev = button("btnPrev");
    gui::CButton* next = button("btnNext");
    // Each of these controls is used without a further test just below, so one missing control
    // makes Create fail.
    if (!title || !slash || !m_pCurrentPage || !m_pMaxPage || !m_pTabButton || !exit || !prev || !next)
        return false;
    title->SetText(CDisplayStringManager::GetInstance()->GetString("DST_VELMOR"));
    slash->SetText(L"/");
    m_pCurrentPage->SetText(L"1");
    m_pMaxPage->SetText(L"1");
    for (const char* key : cvw::kTabKeys)
        m_pTabButton->AddTab(CDisplayStringManager::GetInstance()->GetString(key), true);
    m_pTabButton->SelectTab(0, false);
    m_vecSlots.push_back(m_pTabButton->SigSelectChanged().Connect(this, &CVelmorWarehouseGui::OnSelectChangeTabButton));
    m_vecSlots.push_back(exit->SigClicked().Connect(this, &CVelmorWarehouseGui::OnClickedBtnExit));
    m_vecSlots.push_back(prev->SigClicked().Connect(this, &CVelmorWarehouseGui::OnClickedBtnPrev));
    m_vecSlots.push_back(next->SigClicked().Connect(this, &CVelmorWarehouseGui::OnClickedBtnNext));
    // Departure [warehouse-slots-made-once]: made once; making a slot again would add another count label to the
    // window each time.
    for (auto& slot : m_apSlot)
        slot->Create(m_pRoot, vyr_cash::kWarehouseDialog, REGULAR_SLOT_ITEM_TABLE, 3);
    // With nothing stored yet, this call serves to give the slots their places in the window and
    // to set the page numbers.
    FillPage(0, 1);
    m_vecSlots.push_back(m_pRoot->SigMove().Connect(this, &CVelmorWarehouseGui::OnMove));
    m_vecSlots.push_back(m_pRoot->SigMouseLeave().Connect(this, &CVelmorWarehouseGui::OnMouseLeave));
    for (RWS::CEventId* id : {&g_EventQMXShopEvent, &g_EventQMXShopEventItemInfo, &g_EventQMXShopEventItemInfoRes,
                              &g_EventQMXShopEventItemAddNfy, &g_EventQMXShopEventItemDelNfy,
                              &g_EventQMXShopEventItemMoveRes, &g_EventQMXShopEventItemUseRes})
        LinkMsg(*id, nullptr, 0x8000);
    m_bLinked = true;
    MovilCrear();
    // The window stays hidden until SwitchDialog opens it.
    Show(false);
    return true;
}

// Takes everything down in reverse dependency: events and frame updates stop first, then textures
// are released, and only then do the components go.
void CVelmorWarehouseGui::Destroy()
{
    if (m_bLinked) {
        // This list has one entry more than the one in Create: g_EventResize, which MovilCrear
        // links.
        for (RWS::CEventId* id : {&g_EventQMXShopEvent, &g_EventQMXShopEventItemInfo, &g_EventQMXShopEventItemInfoRes,
                                  &g_EventQMXShopEventItemAddNfy, &g_EventQMXShopEventItemDelNfy,
                                  &g_EventQMXShopEventItemMoveRes, &g_EventQMXShopEventItemUseRes, &g_EventResize})
            UnLinkMsg(*id);
        m_bLinked = false;
    }
    if (CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance())
        guis->RemoveUpdateFunc(this);
    HideInfo();
    // This must come before DestroyComponents, because it changes the surfaces of icon panels that
    // must still exist.
    ReleaseCells();
    // With no background, Update, MovilUbicar and MovilRefrescar return at once.
    m_pBackground = nullptr;
    for (auto& tab : m_aTabItems)
        tab.clear();
    m_mapSlotOfItem.clear();
    for (auto& slot : m_apSlot)
        slot->Destroy();
    m_vecSlots.clear();
    DestroyComponents();
    m_pRoot = nullptr;
    CQelPLGui::Destroy();
}

// Opening lays the panel out at once but leaves the drawing to the next Update. Closing also takes
// away the item card, which is a window of its own.
int CVelmorWarehouseGui::SwitchDialog(bool open)
{
    Show(open);
    if (open) {
        MovilUbicar();
        m_bNeedsRefresh = true;
    } else {
        HideInfo();
    }
    return 1;
}

// While the panel is hidden the refresh mark is kept, so changes that arrive in the meantime are
// drawn in one go once it shows.
void CVelmorWarehouseGui::Update(float)
{
    if (!IsShow() || !m_pBackground)
        return;
    // The dialog manager lines its regular dialogs up as they open; the panel keeps to the right edge.
    if (m_pRoot->GetPosition().left != m_iPanelX || m_pRoot->GetPosition().top != 12)
        MovilUbicar();
    // Drawing comes after placing, because MovilRefrescar divides by the cells per page that
    // MovilUbicar works out.
    if (m_bNeedsRefresh)
        MovilRefrescar();
}

// Turns each event into a change of the stored items or the dialog, then marks the panel for
// redrawing at the end. Events it does not know, or that lack the data they need, leave through
// the last branch without marking it.
void CVelmorWarehouseGui::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventResize) {
        // A hidden panel can ignore the new size, since SwitchDialog lays it out again when it
        // opens.
        if (!IsShow())
            return;
        MovilUbicar();
    } else if (msg.Id == g_EventQMXShopEvent && msg.pData) {
        const auto* e = static_cast<const SVyrEventQMXShopEvent*>(msg.pData);
        CDialogManager* dialogs = CDialogManager::GetInstance();
        // Type 0 opens the warehouse and type 2 closes it; other types only cause a redraw.
        if (e->byEventType == 0 && dialogs) {
            SetMovable(false);
            dialogs->OpenDialog(vyr_cash::kWarehouseDialog, 0xFFFFFFFF);
        } else if (e->byEventType == 2 && dialogs) {
            dialogs->CloseDialog(vyr_cash::kWarehouseDialog);
        }
    } else if (msg.Id == g_EventQMXShopEventItemInfo && msg.pData) {
        const auto* e = static_cast<const SVyrEventQMXShopEventItemInfo*>(msg.pData);
        LoadItems(e->byCount, e->pBrief);
    } else if (msg.Id == g_EventQMXShopEventItemInfoRes) {
        // This reply is used without data: the items arrived with the event before it, and now the
        // first page is filled from them.
        UpdateTabContent(m_iCurrentTab);
    } else if (msg.Id == g_EventQMXShopEventItemAddNfy && msg.pData) {
        AddItem(static_cast<const SVyrEventQMXShopEventItemAddNfy*>(msg.pData)->pBrief);
    } else if ((msg.Id == g_EventQMXShopEventItemDelNfy || msg.Id == g_EventQMXShopEventItemMoveRes ||
                msg.Id == g_EventQMXShopEventItemUseRes) &&
               msg.pData) {
        // Deleting, moving and using an item all end the same way here: the item leaves the
        // warehouse. The cast relies on all three events carrying the same product record.
        DelItem(static_cast<const SVyrEventQMXShopEventProduct*>(msg.pData)->qwProductId);
    } else {
        return;
    }
    m_bNeedsRefresh = true;
}

// Types not listed go to tab 1, so a new item type shows up there unless it is added above.
int CVelmorWarehouseGui::TabOfType(std::uint8_t itemType)
{
    switch (itemType) {
    case 34:
    case 65:
    case 66:
    case 67:
    case 68:
    case 69: return 2;
    case 38:
    case 82: return 0;
    default: return 1;
    }
}

// The entries are added to those already held. A null list adds nothing, and since the count is at
// most 255, the 8-bit index reaches it and the loop ends.
void CVelmorWarehouseGui::LoadItems(std::uint8_t count, const sCASHITEM_BRIEF* records)
{
    // The list reply that follows fills the desktop page.
    for (std::uint8_t i = 0; records && i < count; ++i)
        TakeIn(&records[i], nullptr);
}

// Looks up the record's product, then the product's item, and stores a copy in the tab for the
// item's type. It returns null for a null record, for a missing table row and for a product id
// already in that tab. The map owns the copy, so the returned pointer is good only until the item
// is erased.
const sCASHITEM* CVelmorWarehouseGui::TakeIn(const sCASHITEM_BRIEF* record, int* tabOut)
{
    if (!record)
        return nullptr;
    const auto* product =
        SLFindTableRecord<const sQMX_ITEM_TBLDAT>(CTableContainer::TABLE_QMX_ITEM, record->dwCashItemTblidx);
    if (!product) {
        RWS_WARNING(false, "Could not find qmxitem tbldat: " << record->dwCashItemTblidx);
        return nullptr;
    }
    const sITEM_TBLDAT* item = cvw::ItemOf(product->dwItem_Tblidx);
    if (!item) {
        RWS_WARNING(false, "Could not item tbldat: " << product->dwItem_Tblidx
                                                     << ", qmxitem tblidx: " << record->dwCashItemTblidx);
        return nullptr;
    }
    auto held = std::make_unique<sCASHITEM>();
    // The brief record must match the start of sCASHITEM byte for byte up to itemTblidx. The
    // assertion stops the build if the sizes drift apart, since the copy below would then fill the
    // wrong fields.
    static_assert(sizeof(sCASHITEM_BRIEF) == offsetof(sCASHITEM, itemTblidx));
    std::memcpy(static_cast<void*>(held.get()), record, sizeof(sCASHITEM_BRIEF));
    held->itemTblidx = item->tblidx;
    const int tab = TabOfType(item->byItem_Type);
    if (tabOut)
        *tabOut = tab;
    // For an id already present, try_emplace leaves both the stored item and held untouched; held
    // is then freed on return.
    const auto [it, added] = m_aTabItems[tab].try_emplace(record->qwProductId, std::move(held));
    m_bNeedsRefresh = true;
    return added ? it->second.get() : nullptr;
}

// Stores a newcomer and shows it with as little change as possible. A failed lookup or a repeated
// id ends here, since TakeIn gives null for both.
void CVelmorWarehouseGui::AddItem(const sCASHITEM_BRIEF* record)
{
    int tab = 0;
    const sCASHITEM* added = TakeIn(record, &tab);
    if (!added)
        return;
    // Departure [warehouse-shows-arrival]: an item bought or given while the
    // shown tab is empty turns the warehouse to its own tab, where "No hay
    // objetos" would otherwise stand over a store that has just received it.
    if (tab != m_iCurrentTab && m_aTabItems[static_cast<std::size_t>(m_iCurrentTab)].empty()) {
        // This refills the whole page, newcomer included, so the slot handling further down must
        // not run for it as well.
        UpdateTabContent(tab);
        m_iTouchPage = 0;
        m_qwSelected = kNoSelection;
        HideInfo();
        return;
    }
    // An item for another tab waits in that tab's store and appears when the tab is opened.
    if (tab != m_iCurrentTab)
        return;
    const std::uint64_t id = record->qwProductId;
    // A newcomer goes at the end of the page, whatever its place in the id order.
    const int n = static_cast<int>(m_mapSlotOfItem.size());
    // On a full page the newcomer belongs to a later page, so only the page count can change.
    if (n < kSlots) {
        ShowInSlot(n, *added);
        m_mapSlotOfItem[id] = n;
    } else {
        ShowPageCount();
    }
}

// Searches every tab, so the caller need not know where the item lies. The tab number is written
// only when the item is found; the pointer stays owned by the map.
const sCASHITEM* CVelmorWarehouseGui::Held(std::uint64_t itemId, int* tab) const
{
    for (int t = 0; t < kTabs; ++t)
        if (auto it = m_aTabItems[t].find(itemId); it != m_aTabItems[t].end()) {
            if (tab)
                *tab = t;
            return it->second.get();
        }
    return nullptr;
}

// An id held in another tab than the current one is removed from its own tab.
void CVelmorWarehouseGui::DelItem(std::uint64_t itemId)
{
    int tab = 0;
    // The tab is needed for the erase below, and an unknown id leaves the store as it was.
    if (!Held(itemId, &tab)) {
        RWS_WARNING(false, "Could not find qmxitem: " << itemId);
        return;
    }
    m_aTabItems[tab].erase(itemId);
    m_bNeedsRefresh = true;
    // The shown page holds only the current tab's items: another tab's leaves it as it is.
    if (tab != m_iCurrentTab)
        return;
    if (m_mapSlotOfItem.size() == 1) {
        // The page's last item: the page before it shows, if there is one.
        m_apSlot[0]->Clear();
        m_mapSlotOfItem.clear();
        // On page 1 there is no page to go back to, so the grid simply stays empty.
        if (m_iCurrentPage >= 2)
            OnClickedBtnPrev(nullptr);
        return;
    }
    // Refills from the same starting point, so later items move up into the gap; page 3, for
    // example, starts after 2 * kSlots items.
    FillPage(static_cast<std::size_t>(m_iCurrentPage - 1) * kSlots, m_iCurrentPage);
}

// A tab number out of range keeps the current tab, but the page is still refilled from its start.
void CVelmorWarehouseGui::UpdateTabContent(int tab)
{
    if (tab >= 0 && tab < kTabs)
        m_iCurrentTab = tab;
    FillPage(0, 1);
    m_bNeedsRefresh = true;
}

// Returns -1 for an item that is not on the shown desktop page, even if the warehouse holds it.
int CVelmorWarehouseGui::SlotOf(std::uint64_t itemId) const
{
    const auto it = m_mapSlotOfItem.find(itemId);
    return it == m_mapSlotOfItem.end() ? -1 : it->second;
}

void CVelmorWarehouseGui::ShowInSlot(int slot, const sCASHITEM& item)
{
    CRegularSlotGui& shown = *m_apSlot[static_cast<std::size_t>(slot)];
    shown.SetIcon(item.itemTblidx, item.byStackCount);
    // Under the touch layer the desktop grid is only kept, not seen: its count stays hidden too.
    if (m_pBackground && shown.GetCountLabel())
        shown.GetCountLabel()->Show(false);
}

// Rebuilds the desktop page from the current tab, skipping the first start items in map order. The
// two arguments must agree: start is (page - 1) * kSlots, and nothing here checks that.
void CVelmorWarehouseGui::FillPage(std::size_t start, int page)
{
    const CRectangle at = m_pRoot ? m_pRoot->GetScreenRect() : CRectangle();
    for (int i = 0; i < kSlots; ++i) {
        CRegularSlotGui& slot = *m_apSlot[static_cast<std::size_t>(i)];
        slot.Clear();
        // Four slots to a row, 40 pixels apart: slot 5 is in column 1 of row 1 and lands at 67,
        // 116.
        slot.SetPosition_fromParent(27 + (i % 4) * 40, 76 + (i / 4) * 40);
        slot.SetParentPosition(at.left, at.top);
    }
    m_mapSlotOfItem.clear();
    int next = 0;
    std::size_t skipped = 0;
    for (const auto& [id, held] : m_aTabItems[static_cast<std::size_t>(m_iCurrentTab)]) {
        // With start = 2 the first two items compare 0 and 1 and are skipped; the third compares 2
        // and is shown.
        if (skipped++ < start)
            continue;
        if (next >= kSlots)
            break;
        ShowInSlot(next, *held);
        m_mapSlotOfItem[id] = next++;
    }
    m_iCurrentPage = page;
    ShowPageCount();
}

void CVelmorWarehouseGui::ShowPageCount()
{
    const std::size_t n = m_aTabItems[static_cast<std::size_t>(m_iCurrentTab)].size();
    // Computed as the client always has: single-precision quotient, double-precision sum.
    const auto pages = static_cast<float>(static_cast<double>(static_cast<float>(n) / kSlots) + 0.99999);
    // Adding 0.99999 and truncating rounds up: a tab with exactly kSlots items gives 1.99999 and
    // so 1 page, and one item more gives 2. An empty tab gives 0.99999, which is raised to 1.
    m_iPageCount = std::max(1, static_cast<int>(pages < 1.0f ? 1.0f : pages));
    if (m_pCurrentPage)
        m_pCurrentPage->SetText(std::to_wstring(m_iCurrentPage).c_str());
    if (m_pMaxPage)
        m_pMaxPage->SetText(std::to_wstring(m_iPageCount).c_str());
}

void CVelmorWarehouseGui::OnSelectChangeTabButton(int tab, int)
{
    UpdateTabContent(tab);
}

void CVelmorWarehouseGui::OnClickedBtnPrev(gui::CComponent*)
{
    if (m_iCurrentPage == 1)
        return;
    // From page 3 this skips one page of items and shows page 2.
    FillPage(static_cast<std::size_t>(m_iCurrentPage - 2) * kSlots, m_iCurrentPage - 1);
}

void CVelmorWarehouseGui::OnClickedBtnNext(gui::CComponent*)
{
    if (m_iCurrentPage == m_iPageCount)
        return;
    // Going on from page 1 skips kSlots items, so the current page number is itself the number of
    // pages to skip.
    FillPage(static_cast<std::size_t>(m_iCurrentPage) * kSlots, m_iCurrentPage + 1);
}

// The slots keep the window's screen position themselves, so they have to be told whenever it
// moves.
void CVelmorWarehouseGui::OnMove(int, int)
{
    const CRectangle at = m_pRoot->GetScreenRect();
    for (auto& slot : m_apSlot)
        slot->SetParentPosition(at.left, at.top);
}

void CVelmorWarehouseGui::OnMouseLeave(gui::CComponent*)
{
    // The info window is shared, so it is closed only when this dialog was the one that asked for
    // it.
    if (CInfoWndManager* info = CInfoWndManager::GetInstance();
        info && info->GetRequestGui() == vyr_cash::kWarehouseDialog)
        info->ShowInfoWindow(0, 0, 0, 0, nullptr, 255);
}

// Returns the ids in the map's order, which is also the order of the touch cells. The tab is not
// checked here; MovilRefrescar tests the range before it calls.
std::vector<std::uint64_t> CVelmorWarehouseGui::TabIds(int tab) const
{
    std::vector<std::uint64_t> ids;
    for (const auto& [id, held] : m_aTabItems[tab])
        ids.push_back(id);
    return ids;
}

// This only asks the server to end the visit. The panel closes when the shop event of type 2 comes
// back to HandleEvents.
void CVelmorWarehouseGui::OnClickedBtnExit(gui::CComponent*)
{
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    if (CGamePacketGenerator* game = global ? global->GetGamePacketGenerator() : nullptr)
        game->SendCashItemQMXShopEndReq();
}

// The ordinary info window is closed only if this dialog opened it, while the touch item card is
// closed in any case.
void CVelmorWarehouseGui::HideInfo()
{
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    if (!info)
        return;
    if (info->GetRequestGui() == vyr_cash::kWarehouseDialog)
        info->ShowInfoWindow(0, 0, 0, 0, nullptr, 255);
    info->CloseTouchItemInfo();
}

// Builds the touch controls over the desktop form. If the script's own face cannot be hidden, it
// stops before m_pBackground is set, and the touch methods that test that pointer stay idle.
void CVelmorWarehouseGui::MovilCrear()
{
    if (!ShopTouchParts::HideScriptFace(m_pRoot))
        return;
    constexpr unsigned int kLeft = gui::CStaticBox::TEXT_STYLE_LEFT, kCenter = gui::CStaticBox::TEXT_STYLE_CENTER,
                           kRight = gui::CStaticBox::TEXT_STYLE_RIGHT;
    m_pBackground = GuiTouchPanel(m_pRoot, {"qirna_panel_ancho.png", 14, 18, 30, 235}, cvw::kWidth, 560);
    m_pBackground->Enable(false);
    m_pTitle = GuiTouchText(m_pRoot, 280, 56, 260, 0x32AAFF, kLeft, L"Bodega");
    m_pTitle->Enable(false);
    m_pClose = MovilW::RoundCloseButton(m_pRoot);
    m_vecSlots.push_back(m_pClose->SigClicked().Connect(this, &CVelmorWarehouseGui::OnClickedBtnExit));
    for (int i = 0; i < kTabs; ++i) {
        m_apTab[i] = MovilW::NuevoTab(m_pRoot, 124, 56, DisplayText(cvw::kTabKeys[i]).c_str(), 140);
        m_vecSlots.push_back(m_apTab[i]->SigClicked().Connect(this, &CVelmorWarehouseGui::MovilOnTab));
    }
    const SGuiTouchLook cell{"qirna_inv_celda.png", 30, 36, 58, 215};
    for (int i = 0; i < kCells; ++i) {
        // All four looks are the same, so pressing a cell does not change it; the selected cell is
        // marked by the separate highlight.
        m_apCell[i] = GuiTouchButton(m_pRoot, 88, 88, cell, cell, cell, cell);
        m_apCell[i]->Show(false);
        m_vecSlots.push_back(m_apCell[i]->SigClicked().Connect(this, &CVelmorWarehouseGui::MovilOnCelda));
    }
    m_pHighlight = GuiTouchPanel(m_pRoot, {"qirna_inv_celda_on.png", 255, 150, 30, 110}, 88, 88);
    m_pHighlight->Enable(false);
    m_pHighlight->Show(false);
    // Icons and counts lie over the cell buttons and react to nothing themselves, so they are
    // disabled and leave the tap to the cell.
    for (int i = 0; i < kCells; ++i) {
        m_apIcon[i] = GuiTouchPanel(m_pRoot, {nullptr, 255, 255, 255, 255}, 72, 72);
        m_apIcon[i]->Enable(false);
        m_apIcon[i]->Show(false);
        m_apCount[i] = GuiTouchText(m_pRoot, 80, 28, 150, 0xFFFFFF, kRight);
        m_apCount[i]->Enable(false);
        m_apCount[i]->Show(false);
    }
    m_pEmpty = GuiTouchText(m_pRoot, 392, 60, 170, 0xBEBEBE, kCenter, L"No hay objetos");
    m_pEmpty->Enable(false);
    m_pItemName = GuiTouchText(m_pRoot, 392, 36, 170, 0xFFFFFF, kCenter);
    m_pItemName->Enable(false);
    m_pAction = MovilW::NuevoBoton(m_pRoot, 392, 56, L"Usar", 190, "qirna_crear_sig.png", "qirna_crear_sig_abajo.png",
                                   255, 140, 20);
    m_vecSlots.push_back(m_pAction->SigClicked().Connect(this, &CVelmorWarehouseGui::MovilOnAccion));
    m_pPrev = MovilW::NuevoBoton(m_pRoot, 72, 56, L"<", 280, "qirna_crear_flecha.png", "qirna_crear_flecha_abajo.png",
                                 50, 56, 72);
    m_vecSlots.push_back(m_pPrev->SigClicked().Connect(this, &CVelmorWarehouseGui::MovilOnPrev));
    m_pNext = MovilW::NuevoBoton(m_pRoot, 72, 56, L">", 280, "qirna_crear_flecha.png", "qirna_crear_flecha_abajo.png",
                                 50, 56, 72);
    m_vecSlots.push_back(m_pNext->SigClicked().Connect(this, &CVelmorWarehouseGui::MovilOnNext));
    m_pPage = GuiTouchText(m_pRoot, 160, 36, 180, 0xFFFFFF, kCenter);
    m_pPage->Enable(false);
    LinkMsg(g_EventResize, nullptr, 0x8000);
    // Registers Update to run with the manager's updates; Destroy removes it again.
    if (CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance())
        guis->AddUpdateFunc(this);
}

// Places the panel against the right edge and works out how many cells fit. It draws no items, so
// a refresh must follow when the number of rows changes.
void CVelmorWarehouseGui::MovilUbicar()
{
    if (!m_pRoot || !m_pBackground)
        return;
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    const int W = global && global->m_iClientWidth > 0 ? global->m_iClientWidth : 1024;
    // The minimum height of 584 leaves room for two rows, so the cells per page never reach zero.
    const int H = std::max(global && global->m_iClientHeight > 0 ? global->m_iClientHeight : 768, 584);
    // 452 is the 440-pixel panel plus a 12-pixel margin: a width of 1280 puts it at 828. Screens
    // narrower than 452 put it at 0.
    m_iPanelX = std::max(W, 452) - 452;
    m_iPanelHeight = H - 24;
    m_pRoot->SetPosition(CRectangle(m_iPanelX, 12, m_iPanelX + cvw::kWidth, H - 12));
    GuiPanelRect(m_pBackground, 0, 0, cvw::kWidth, H - 24);
    m_pTitle->SetPosition(24, 16);
    m_pClose->SetPosition(356, 10);
    for (int i = 0; i < kTabs; ++i)
        m_apTab[i]->SetPosition(24 + 132 * i, 92);
    for (int i = 0; i < kCells; ++i) {
        const int col = i % 4, row = i / 4;
        // Cells are 88 wide with 8 between them, hence the step of 96. The 72-pixel icon sits 8
        // pixels inside its cell, and MovilRefrescar repeats these numbers for the icons and the
        // highlight, so both places must change together.
        m_apCell[i]->SetPosition(24 + col * 96, 164 + row * 96);
        GuiPanelRect(m_apIcon[i], 32 + col * 96, 172 + row * 96, 72, 72);
        m_apCount[i]->SetPosition(24 + col * 96, 222 + row * 96);
    }
    m_pEmpty->SetPosition(24, 224);
    m_pItemName->SetPosition(24, H - 192);
    m_pAction->SetPosition(24, H - 152);
    m_pPrev->SetPosition(24, H - 88);
    m_pNext->SetPosition(344, H - 88);
    m_pPage->SetPosition(140, H - 78);
    // The 364 pixels cover the parts above and below the grid. A height of 720 gives 356 / 96 = 3
    // rows and 12 cells; 1080 would give 7, which is held to 6 rows and 24 cells.
    m_iTouchRows = std::min((H - 364) / 96, 6);
    m_iTouchCellsPerPage = 4 * m_iTouchRows;
}

void CVelmorWarehouseGui::ReleaseCells()
{
    for (int i = 0; i < kCells; ++i) {
        if (!m_apCellTexture[i])
            continue;
        if (m_apIcon[i]) {
            m_apIcon[i]->ClearSurface();
            // The icon gets a plain surface before its texture is deleted, so the panel never
            // points at a texture that is gone.
            m_apIcon[i]->AddSurface(GuiColor(255, 255, 255, 255, 72, 72));
            cvw::ShowIf(m_apIcon[i], false);
        }
        Logic_DeleteTexture(m_apCellTexture[i]);
        // Clearing the pointer keeps a second call from deleting the same texture again.
        m_apCellTexture[i] = nullptr;
    }
}

// Draws the whole panel from the stored items: it settles selection and page, fills the cells,
// then sets the page controls and the action for the selected item. Update calls it when the panel
// is marked, and the tap handlers call it directly.
void CVelmorWarehouseGui::MovilRefrescar()
{
    if (!m_pBackground)
        return;
    // A direct call clears the mark too, so Update does not draw the same change again.
    m_bNeedsRefresh = false;
    m_vecTouchIds = m_iCurrentTab >= 0 && m_iCurrentTab < kTabs ? TabIds(m_iCurrentTab) : std::vector<std::uint64_t>{};
    const int n = static_cast<int>(m_vecTouchIds.size());
    // The loop below stores new texture pointers, so the old textures are released first; cells
    // that get no item are left with null.
    ReleaseCells();
    // A selected item that has left the warehouse or is not in this tab loses its selection, and
    // its info card goes with it.
    if (m_qwSelected != kNoSelection &&
        std::find(m_vecTouchIds.begin(), m_vecTouchIds.end(), m_qwSelected) == m_vecTouchIds.end()) {
        m_qwSelected = kNoSelection;
        HideInfo();
    }
    for (int i = 0; i < kTabs; ++i)
        m_apTab[i]->ClickEnable(i != m_iCurrentTab);
    // Rounds up: 13 items at 12 to a page give (13 + 11) / 12 = 2 pages, and an empty tab still
    // has one. The clamp then brings the page back when the last one has vanished.
    m_iTouchPageCount = std::max(1, (n + m_iTouchCellsPerPage - 1) / m_iTouchCellsPerPage);
    m_iTouchPage = std::clamp(m_iTouchPage, 0, m_iTouchPageCount - 1);
    cvw::ShowIf(m_pHighlight, false);
    const sITEM_TBLDAT* selectedItem = nullptr;
    for (int i = 0; i < kCells; ++i) {
        // On page 1 with 12 cells to a page, cell 3 shows item 15 of the id list.
        const int k = m_iTouchPage * m_iTouchCellsPerPage + i;
        const bool visible = i < m_iTouchCellsPerPage && k < n;
        // Hidden cells keep kNoSelection, which MovilOnCelda ignores.
        m_aCellIds[i] = kNoSelection;
        cvw::ShowIf(m_apCell[i], visible);
        cvw::ShowIf(m_apCount[i], false);
        if (visible) {
            m_aCellIds[i] = m_vecTouchIds[k];
            const sCASHITEM* held = Held(m_aCellIds[i]);
            const sITEM_TBLDAT* item = held ? cvw::ItemOf(held->itemTblidx) : nullptr;
            if (item) {
                m_apCellTexture[i] = Logic_CreateTexture(item->szIcon_Name, TEXTTYPE_ICON);
                // A single item shows no number; the count appears from 2 up.
                if (held->byStackCount >= 2) {
                    m_apCount[i]->SetText(std::to_wstring(held->byStackCount).c_str());
                    m_apCount[i]->Show(true);
                }
            }
            if (m_aCellIds[i] == m_qwSelected) {
                GuiPanelRect(m_pHighlight, 24 + (i % 4) * 96, 164 + (i / 4) * 96, 88, 88);
                m_pHighlight->Show(true);
                // This stays null when the selected item is on another page or has no table
                // record.
                selectedItem = item;
            }
        }
        m_apIcon[i]->ClearSurface();
        gui::CSurface surface = GuiColor(255, 255, 255, 255, 72, 72);
        // The texture is null for empty cells, so a cell shows its icon only when one was loaded
        // for it in this pass.
        surface.m_pTexture = m_apCellTexture[i];
        m_apIcon[i]->AddSurface(surface);
        GuiPanelRect(m_apIcon[i], 32 + (i % 4) * 96, 172 + (i / 4) * 96, 72, 72);
        cvw::ShowIf(m_apIcon[i], m_apCellTexture[i] != nullptr);
    }
    wchar_t page[32];
    std::swprintf(page, 32, L"%d / %d", m_iTouchPage + 1, m_iTouchPageCount);
    m_pPage->SetText(page);
    const bool pages = m_iTouchPageCount > 1;
    cvw::ShowIf(m_pPage, pages);
    cvw::ShowIf(m_pPrev, pages);
    cvw::ShowIf(m_pNext, pages);
    m_pPrev->ClickEnable(m_iTouchPage > 0);
    m_pNext->ClickEnable(m_iTouchPage < m_iTouchPageCount - 1);
    cvw::ShowIf(m_pEmpty, n == 0);
    // A selection on another page is kept, but its name and action are hidden until that page
    // shows again, so the button never acts on an item out of sight.
    const bool chosen = m_qwSelected != kNoSelection && selectedItem;
    cvw::ShowIf(m_pItemName, chosen);
    cvw::ShowIf(m_pAction, chosen);
    if (chosen) {
        m_pItemName->SetText(cvw::NameOf(selectedItem).c_str());
        m_pAction->SetText(cvw::UsedInPlace(selectedItem->byItem_Type) ? L"Usar" : L"Mover a la bolsa");
    }
}

// Changing tab resets the touch page and the selection, as both belonged to the old tab, and draws
// at once instead of waiting for Update.
void CVelmorWarehouseGui::MovilOnTab(gui::CComponent* component)
{
    for (int i = 0; i < kTabs; ++i)
        if (m_apTab[i] == component) {
            if (i == m_iCurrentTab)
                return;
            UpdateTabContent(i);
            m_iTouchPage = 0;
            m_qwSelected = kNoSelection;
            HideInfo();
            MovilRefrescar();
            return;
        }
}

void CVelmorWarehouseGui::MovilOnCelda(gui::CComponent* component)
{
    for (int i = 0; i < kCells; ++i)
        if (m_apCell[i] == component) {
            if (m_aCellIds[i] == kNoSelection)
                return;
            // The selection is set before the redraw, which places the highlight from it, and the
            // info card is opened last.
            m_qwSelected = m_aCellIds[i];
            MovilRefrescar();
            MovilFicha();
            return;
        }
}

// Opens the info card for the selected item, or closes it when the item is gone or lies in another
// tab.
void CVelmorWarehouseGui::MovilFicha()
{
    int tab = 0;
    const sCASHITEM* held = m_qwSelected == kNoSelection ? nullptr : Held(m_qwSelected, &tab);
    if (!held || tab != m_iCurrentTab) {
        HideInfo();
        return;
    }
    sCASHITEM card = *held;
    // The terminator is written into a copy, so a sender name that fills its field still ends, and
    // the stored item stays as it arrived.
    card.awchSenderName[16] = u'\0';
    if (CInfoWndManager* info = CInfoWndManager::GetInstance()) {
        info->SetTouchItemLimit(m_iPanelX);
        // The card is placed 320 pixels left of the panel: a panel at 828 puts it at 508. If there
        // is less room than that, it starts at 0.
        info->ShowInfoWindow(1, CInfoWndManager::INFOWND_STATE_CASH_ITEM, std::max(m_iPanelX, 320) - 320, 12, &card,
                             vyr_cash::kWarehouseDialog);
    }
}

// Asks the player to confirm before the selected item is used or moved. Nothing is removed here;
// the item leaves the panel when the matching server event reaches DelItem.
void CVelmorWarehouseGui::MovilOnAccion(gui::CComponent*)
{
    if (m_qwSelected == kNoSelection)
        return;
    CIconMoveManager* drag = CIconMoveManager::GetInstance();
    CDialogManager* dialogs = CDialogManager::GetInstance();
    // Nothing is asked while an icon is being dragged or while the dialog manager is in a special
    // mode.
    if ((drag && drag->IsPickedUp()) || (dialogs && !dialogs->IsMode(CDialogManager::DIALOGMODE_UNKNOWN)))
        return;
    int tab = 0;
    const sCASHITEM* held = Held(m_qwSelected, &tab);
    // The item is looked up again at the tap, since it may have left the warehouse after the last
    // redraw.
    const sITEM_TBLDAT* item = held && tab == m_iCurrentTab ? cvw::ItemOf(held->itemTblidx) : nullptr;
    CAlarmManager* alarms = CAlarmManager::GetInstance();
    if (!item || !alarms)
        return;
    sMsgBoxData data;
    // The question carries the product id with it, so the answer applies to this item even if the
    // selection changes meanwhile.
    sMsgBoxCashItemView{m_qwSelected}.Write(data);
    if (cvw::UsedInPlace(item->byItem_Type))
        alarms->FormattedAlarmMessage("DST_VELMAR_MB_ITEM_USE_QMX_ITEM_TYPE_DEFAULT", 0, &data, cvw::NameOf(item));
    else
        alarms->AlarmMessage("DST_VELMAR_MB_GET_ITEM", 0, &data);
}

// Paging leaves the selection alone, so coming back to the item's page shows it selected again.
void CVelmorWarehouseGui::MovilOnPrev(gui::CComponent*)
{
    if (m_iTouchPage <= 0)
        return;
    --m_iTouchPage;
    MovilRefrescar();
}

void CVelmorWarehouseGui::MovilOnNext(gui::CComponent*)
{
    // The page counts from 0, so the last one is the page count minus 1.
    if (m_iTouchPage >= m_iTouchPageCount - 1)
        return;
    ++m_iTouchPage;
    MovilRefrescar();
}
