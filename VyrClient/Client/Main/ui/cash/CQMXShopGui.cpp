// The cash shop's script layout, completed in code with the category buttons
// and one cell per product. Every cell is built once; categories, pages and
// the search only move, show and hide them.
#include "VyrClient/Client/Main/ui/cash/CQMXShopGui.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrCashEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrCashEventId.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/base/text/VyrLogicText.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/shop/ShopTouchParts.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "gui/core/CComponent.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CDialog.h"
#include "gui/widgets/CInputBox.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CStaticBox.h"
#include "presentation/core/QelPLEvent.h"
#include "shared/tables/ItemTable.h"
#include "shared/tables/QMXItemTable.h"
#include "shared/tables/TableContainer.h"

#include <algorithm>
#include <cwchar>

namespace cqmxshopgui_detail {

// Runs the shop window from two sources: game events, which open it, close it and set the balance,
// and clicks, which change what is listed or send a request. The products belong to m_aCategory;
// m_vecSearch and m_vecShown only point at them, so Destroy empties both before it frees a
// product. Hover, purchase clicks and painting look no further than m_vecShown, the cells of the
// current page. Icons are kept in screen coordinates and are worked out again at each placement
// and each paint. A buy or gift click raises a product event for the purchase dialogs and changes
// nothing here.
constexpr const char* kPage = "QMX.srf";
// The first nine categories are on and the last three off. An off category gets no button, and
// CreateItems skips its products, so the search cannot find them either.
constexpr bool abIsCategoryActice[vyr_cash::kCategories] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0};
constexpr int kItemTextCategory = 3;

CTableContainer* Tables()
{
    return API_GetTableContainer();
}

CGamePacketGenerator* Game()
{
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    return global ? global->GetGamePacketGenerator() : nullptr;
}

// Without a dialog manager every dialog counts as closed.
bool IsOpen(int dialog)
{
    CDialogManager* dialogs = CDialogManager::GetInstance();
    return dialogs && dialogs->IsOpenDialog(dialog);
}

void Alarm(const char* key)
{
    if (CAlarmManager* alarms = CAlarmManager::GetInstance())
        alarms->AlarmMessage(key);
}

// The cells' walk: two columns, five rows, the same ten places on every page.
struct SCellWalk {
    // Steps taken on the current page, not in total: the wrap in Next sets it back to 0.
    int n = 0;
    int y = 50;
    std::pair<int, int> Next()
    {
        // Even steps fall in the left column and odd ones in the right. This is worked out before
        // the wrap below, which therefore has to set left again itself.
        int left = n % 2 == 0 ? 105 : 338;
        // The eleventh call finds n at 10 and starts the next page at the top: it returns 105, 50
        // again, the same place as the first call.
        if (n == CQMXShopGui::kPageCells) {
            n = 0;
            y = 50;
            left = 105;
        }
        const std::pair<int, int> place{left, y};
        // The row moves down only after its right cell is handed out: 105, 50 then 338, 50 then
        // 105, 140. The tenth place is 338, 410.
        if (n % 2 == 1)
            y += 90;
        ++n;
        return place;
    }
};

// The parent cell owns the box, so the caller keeps the pointer only to set its text.
gui::CStaticBox* CellText(gui::CComponent* parent, gui::CSurfaceManager* surfaces, const CRectangle& rect,
                          unsigned int colour)
{
    auto* box = new gui::CStaticBox(rect, parent, surfaces, 16, 0);
    box->CreateFontStd(const_cast<char*>("Default"), 90, 0);
    box->SetTextColor(colour, 0);
    box->Enable(false);
    return box;
}

gui::CButton* CellButton(gui::CComponent* parent, gui::CSurfaceManager* surfaces, const CRectangle& rect,
                         const char* key)
{
    auto* button = new gui::CButton(rect, parent, surfaces, false);
    button->AddSurfaceUp(surfaces->GetSurface(kPage, "srfQMXCommonBtnUp"));
    button->AddSurfaceDown(surfaces->GetSurface(kPage, "srfQMXCommonBtnDown"));
    // A disabled button shares the pressed face; no separate surface is used for it.
    button->AddSurfaceDisabled(surfaces->GetSurface(kPage, "srfQMXCommonBtnDown"));
    button->AddSurfaceFocus(surfaces->GetSurface(kPage, "srfQMXCommonBtnFocus"));
    button->SetTextUpColor(0xFFFFFF);
    button->SetTextDownColor(0xFFFFFF);
    button->SetTextFocusColor(0xFFFFFF);
    button->SetTextDisableColor(0xFFFFFF);
    button->SetTextDownCoordDiff(2, 2);
    button->SetText(DisplayText(key).c_str());
    return button;
}

// The library's text colours are 0x00BBGGRR words.
std::uint32_t Colour(unsigned char r, unsigned char g, unsigned char b)
{
    // Red lands in the lowest byte, so 255, 168, 68 becomes 0x0044A8FF. Writing these colours as
    // ordinary RRGGBB would swap red and blue; white reads the same either way.
    return std::uint32_t{r} | (std::uint32_t{g} << 8) | (std::uint32_t{b} << 16);
}

} // namespace cqmxshopgui_detail

namespace cqs = cqmxshopgui_detail;

CQMXShopGui::CQMXShopGui(const char* name) : CQelPLGui(name) {}

CQMXShopGui::~CQMXShopGui() = default;

// Loads the script's layout, looks up its components by name, then adds the buttons and cells the
// script lacks. It returns false if the layout does not load or a required component is missing,
// in both cases before any signal or message is linked. The dialog is left hidden; HandleEvents
// opens it later.
bool CQMXShopGui::Create()
{
    if (!CQelPLGui::Create("gui\\QMX.rsr", "gui\\QMX.srf", "gui\\QMX.frm"))
        return false;
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    CreateComponents(guis->GetGuiManager());
    m_pRoot = m_pMain = GetComponent("dlgMain");
    m_pTitle = dynamic_cast<gui::CStaticBox*>(GetComponent("stbQMXTitle"));
    m_pSearch = dynamic_cast<gui::CInputBox*>(GetComponent("ipbQMXSearch"));
    m_pSearchButton = dynamic_cast<gui::CButton*>(GetComponent("btnSearch"));
    m_pInitSearch = dynamic_cast<gui::CButton*>(GetComponent("btnInitSearchList"));
    m_pClose = dynamic_cast<gui::CButton*>(GetComponent("btnClose"));
    auto* cashTitle = dynamic_cast<gui::CStaticBox*>(GetComponent("stbHaveCashTitle"));
    m_pHaveCash = dynamic_cast<gui::CStaticBox*>(GetComponent("stbHaveCash"));
    auto* coinTitle = dynamic_cast<gui::CStaticBox*>(GetComponent("stbHaveZumboCoinTitle"));
    m_pHaveCoin = dynamic_cast<gui::CStaticBox*>(GetComponent("stbHaveZumboCoin"));
    auto* eventTitle = dynamic_cast<gui::CStaticBox*>(GetComponent("stbHaveEventCoinTitle"));
    auto* eventCoin = dynamic_cast<gui::CStaticBox*>(GetComponent("stbHaveEventCoin"));
    gui::CComponent* eventMark = GetComponent("pnlHaveEventCoinMark");
    m_pVelmar = dynamic_cast<gui::CButton*>(GetComponent("btnVelmar"));
    m_pRecharge = dynamic_cast<gui::CButton*>(GetComponent("btnCashRecharge"));
    auto* first = dynamic_cast<gui::CButton*>(GetComponent("btnProductFirstList"));
    auto* prev = dynamic_cast<gui::CButton*>(GetComponent("btnProductPrevList"));
    m_pPage = dynamic_cast<gui::CStaticBox*>(GetComponent("stbPage"));
    auto* next = dynamic_cast<gui::CButton*>(GetComponent("btnProductNextList"));
    auto* last = dynamic_cast<gui::CButton*>(GetComponent("btnProductLastList"));
    // One check covers the whole set, so the code below can use these pointers without testing
    // them. The event coin's parts are required too, although they are hidden a few lines further
    // down.
    if (!m_pMain || !m_pTitle || !m_pSearch || !m_pSearchButton || !m_pInitSearch || !m_pClose || !cashTitle ||
        !m_pHaveCash || !coinTitle || !m_pHaveCoin || !eventTitle || !eventCoin || !eventMark || !m_pVelmar ||
        !m_pRecharge || !first || !prev || !m_pPage || !next || !last)
        return false;
    m_pTitle->SetText(DisplayText("DST_QMX_TITLE").c_str());
    m_pSearch->SetMaxLength(32);
    m_pSearch->Clear();
    m_pSearchButton->SetText(DisplayText("DST_QMX_SEARCH").c_str());
    m_pInitSearch->SetText(DisplayText("DST_QMX_INIT_SEARCH").c_str());
    cashTitle->SetText(DisplayText("DST_QMX_HAVE_CASH").c_str());
    m_pHaveCash->SetText(L"0");
    coinTitle->SetText(DisplayText("DST_QMX_HAVE_COIN").c_str());
    m_pHaveCoin->SetText(L"0");
    eventTitle->SetText(DisplayText("DST_QMX_HAVE_EVENTCOIN").c_str());
    eventCoin->SetText(L"0");
    eventTitle->Show(false);
    eventCoin->Show(false);
    eventMark->Show(false);
    m_pVelmar->SetText(DisplayText("DST_QMX_REFRESH").c_str());
    m_pRecharge->SetText(DisplayText("DST_QMX_CASHCHARGE").c_str());
    m_vecSlots.push_back(m_pSearchButton->SigClicked().Connect(this, &CQMXShopGui::OnClickedBtnSearch));
    m_vecSlots.push_back(m_pInitSearch->SigClicked().Connect(this, &CQMXShopGui::OnClickedBtnInitSearchList));
    m_vecSlots.push_back(m_pClose->SigClicked().Connect(this, &CQMXShopGui::OnClickedBtnClose));
    m_vecSlots.push_back(m_pVelmar->SigClicked().Connect(this, &CQMXShopGui::OnClickedBtnVelmar));
    m_vecSlots.push_back(m_pRecharge->SigClicked().Connect(this, &CQMXShopGui::OnClickedBtnCashRecharge));
    m_vecSlots.push_back(first->SigClicked().Connect(this, &CQMXShopGui::OnClickedBtnProductFirstList));
    m_vecSlots.push_back(prev->SigClicked().Connect(this, &CQMXShopGui::OnClickedBtnProductPrevList));
    m_vecSlots.push_back(next->SigClicked().Connect(this, &CQMXShopGui::OnClickedBtnProductNextList));
    m_vecSlots.push_back(last->SigClicked().Connect(this, &CQMXShopGui::OnClickedBtnProductLastList));
    m_vecSlots.push_back(m_pMain->SigMove().Connect(this, &CQMXShopGui::OnMove));
    m_vecSlots.push_back(m_pMain->SigPaint().Connect(this, &CQMXShopGui::OnPaint));

    // Buttons and products must both exist before SelectCategory, which presses the first button
    // and shows the first page of its list.
    CreateCategoryButton();
    CreateItems();
    SelectCategory(0);
    m_pMain->SetPriority(49100);
    // The script's own position, taken before the dialog manager can move the window; Update puts
    // the shop back here after each opening in the script's layout.
    m_rtHome = m_pMain->GetPosition();
    guis->AddUpdateFunc(this);
    LinkMsg(g_EventQMXShopEvent, nullptr, 0x8000);
    LinkMsg(g_EventQMXShopEventItemBuyRes, nullptr, 0x8000);
    LinkMsg(g_EventQMXShopEventItemGiftRes, nullptr, 0x8000);
    // Tells Destroy that there are links to undo; it stays unset when Create has returned early.
    m_bLinked = true;
    MovilCrear();
    Show(false);
    return true;
}

// Takes things down in the reverse sense of their use: first messages and updates, so that nothing
// calls in any more, then the lists of borrowed pointers, then the products and buttons, and last
// the script's components.
void CQMXShopGui::Destroy()
{
    if (m_bLinked) {
        UnLinkMsg(g_EventQMXShopEvent);
        UnLinkMsg(g_EventQMXShopEventItemBuyRes);
        UnLinkMsg(g_EventQMXShopEventItemGiftRes);
        m_bLinked = false;
    }
    if (m_bResizeLinked) {
        UnLinkMsg(g_EventResize);
        m_bResizeLinked = false;
    }
    MovilLiberarTex();
    m_pTouchBack = nullptr;
    if (CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance())
        guis->RemoveUpdateFunc(this);
    // These point at products that the loop below deletes, so they go first; m_vecSearch is
    // emptied for the same reason.
    m_vecShown.clear();
    m_bSearchMode = false;
    m_vecSearch.clear();
    // The click connections are dropped while the buttons they belong to still exist.
    m_vecCategorySlots.clear();
    for (int i = 0; i < vyr_cash::kCategories; ++i) {
        // An inactive category has no button here, and deleting a null pointer does nothing.
        delete m_apCategory[i];
        m_apCategory[i] = nullptr;
        for (sQMX_PRODUCTS* product : m_aCategory[i])
            DestroyProduct(product);
        m_aCategory[i].clear();
    }
    m_vecSlots.clear();
    DestroyComponents();
    m_pRoot = m_pMain = nullptr;
    CQelPLGui::Destroy();
}

// Frees one product. The caller must already have removed it from m_vecShown and m_vecSearch, and
// clears the category list afterwards.
void CQMXShopGui::DestroyProduct(sQMX_PRODUCTS* product)
{
    // The slot was created on the icon panel, a child of the cell, so it is destroyed while that
    // panel still exists. The four connections are replaced with empty ones before the cell goes
    // for the same reason.
    product->slot.Destroy();
    product->iconEnterSlot = gui::CSlot();
    product->iconLeaveSlot = gui::CSlot();
    product->buySlot = gui::CSlot();
    product->giftSlot = gui::CSlot();
    // The cell's children go with it.
    delete product->cell;
    delete product;
}

// The dialog manager lines its regular dialogs up as they open; the shop opens where its page puts it,
// beside the warehouse, and stays where the player then moves it.
void CQMXShopGui::Update(float)
{
    // Under the touch layout the window is held at 12, 12: any other position, such as one the
    // dialog manager has just given it, leads to a new placement. The return keeps the script
    // layout's placement below from running as well.
    if (m_bTouchShown && m_pMain && IsShow()) {
        const CRectangle at = m_pMain->GetPosition();
        if (at.left != 12 || at.top != 12)
            MovilUbicar();
        return;
    }
    // Waits until the window is really shown; the flag survives until then.
    if (!m_bPlaceOnOpen || !m_pMain || !IsShow())
        return;
    // Cleared before the move, so this happens once per opening and a later drag by the player is
    // left alone.
    m_bPlaceOnOpen = false;
    m_pMain->SetPosition(m_rtHome);
}

// The dialog manager's way in for opening and closing. On opening, the layout is chosen from the
// touch routes as they stand at that moment, and it is set up before the window is shown.
int CQMXShopGui::SwitchDialog(bool open)
{
    if (open) {
        const CDialogManager* dialogs = CDialogManager::GetInstance();
        const bool touch = dialogs && dialogs->IsTouchRoutesOn();
        ShowTouchLayout(touch);
        if (touch) {
            MovilUbicar();
            MovilRefrescar();
        }
    }
    Show(open);
    // Only an opening in the script's layout asks Update for the home position; closing withdraws
    // a request that was not yet served.
    m_bPlaceOnOpen = open && !m_bTouchShown;
    if (!open) {
        CInfoWndManager* info = CInfoWndManager::GetInstance();
        // The info window is shared between dialogs, so it is hidden only if the shop was the one
        // that asked for it.
        if (info && info->GetRequestGui() == vyr_cash::kShopDialog)
            info->ShowInfoWindow(0, 0, 0, 0, nullptr, 255);
    }
    return 1;
}

void CQMXShopGui::HandleEvents(RWS::CMsg& msg)
{
    // Handled ahead of the data check because a resize is acted on without reading any data.
    if (msg.Id == g_EventResize) {
        if (m_bTouchShown && IsShow()) {
            MovilUbicar();
            MovilRefrescar();
        }
        return;
    }
    if (!msg.pData)
        return;
    if (msg.Id == g_EventQMXShopEvent) {
        const auto* e = static_cast<const SVyrEventQMXShopEvent*>(msg.pData);
        CDialogManager* dialogs = CDialogManager::GetInstance();
        // Type 0 opens the shop, type 1 only brings a new balance, and type 2 closes the shop
        // together with its purchase dialogs. For type 0 the balance is stored first, so the
        // window opens with the right figure.
        if (e->byEventType == 0) {
            StoreCash(e->uiValue);
            if (dialogs)
                dialogs->OpenDialog(vyr_cash::kShopDialog);
        } else if (e->byEventType == 1) {
            StoreCash(e->uiValue);
        } else if (e->byEventType == 2 && dialogs) {
            // The purchase dialogs close before the shop they were opened from, and those that are
            // not open are passed over.
            for (int id : {vyr_cash::kBuyDialog, vyr_cash::kBuyConfirmDialog, vyr_cash::kGiftDialog,
                           vyr_cash::kGiftConfirmDialog, vyr_cash::kShopDialog})
                if (dialogs->IsOpenDialog(id))
                    dialogs->CloseDialog(id);
        }
    } else if (msg.Id == g_EventQMXShopEventItemBuyRes || msg.Id == g_EventQMXShopEventItemGiftRes) {
        // Buy and gift results are read through the same struct, and the value they carry is
        // stored as the new balance.
        StoreCash(static_cast<const SVyrEventQMXShopEventResult*>(msg.pData)->uiResult);
    }
}

// Keeps the logic's copy of the balance and the labels of both layouts in step. Each label is
// tested because either may not exist yet.
void CQMXShopGui::StoreCash(std::uint32_t cash)
{
    Logic_SetQmxCash(cash);
    if (m_pHaveCash)
        m_pHaveCash->SetText(Logic_FormatKold(cash).c_str());
    if (m_pTouchBalance)
        m_pTouchBalance->SetText(Logic_FormatKold(cash).c_str());
}

void CQMXShopGui::CreateCategoryButton()
{
    gui::CSurfaceManager* surfaces = CQelPLGuiManager::GetInstance()->GetSurfaceManager();
    // Counts only the buttons made, so an inactive category leaves no gap in the column, while i
    // still picks the text and the array entry.
    int k = 0;
    for (int i = 0; i < vyr_cash::kCategories; ++i) {
        if (!cqs::abIsCategoryActice[i])
            continue;
        const std::wstring text =
            ShopTouchParts::TableText(vyr_cash::kShopTextCategory, vyr_cash::kCategoryTextBase + i);
        // Buttons are 36 high but 35 apart, so each one overlaps the one above by a pixel: the
        // first spans 55 to 91 and the second 90 to 126.
        auto* button =
            new gui::CButton(CRectangle(3, 55 + 35 * k, 100, 91 + 35 * k), text.c_str(), m_pMain, surfaces, false);
        button->AddSurfaceUp(surfaces->GetSurface(cqs::kPage, "srfTabBtnUp"));
        button->AddSurfaceDown(surfaces->GetSurface(cqs::kPage, "srfTabBtnDown"));
        button->AddSurfaceDisabled(surfaces->GetSurface(cqs::kPage, "srfTabBtnDisable"));
        button->AddSurfaceFocus(surfaces->GetSurface(cqs::kPage, "srfTabBtnFocus"));
        button->SetTextUpColor(0xFFFFFF);
        button->SetTextDownColor(0xFFFFFF);
        button->SetTextFocusColor(0xFFFFFF);
        button->SetTextDisableColor(0xFFFFFF);
        button->SetTextDownCoordDiff(2, 2);
        m_vecCategorySlots.push_back(button->SigClicked().Connect(this, &CQMXShopGui::OnClickUpButtonCategory));
        m_apCategory[i] = button;
        ++k;
    }
}

// Makes one hidden cell for each product that is on sale, in an active category and known to the
// item table. If either table is missing it makes none, and Create still succeeds with an empty
// shop that reads "1 / 1".
void CQMXShopGui::CreateItems()
{
    CTableContainer* tables = cqs::Tables();
    auto* cash = tables ? dynamic_cast<CQMXItemTable*>(tables->GetTable(CTableContainer::TABLE_QMX_ITEM)) : nullptr;
    auto* items = tables ? dynamic_cast<CItemTable*>(tables->GetTable(CTableContainer::TABLE_ITEM)) : nullptr;
    if (!cash || !items)
        return;
    gui::CSurfaceManager* surfaces = CQelPLGuiManager::GetInstance()->GetSurfaceManager();
    // One walk per category, since the table may mix categories and each must fill its own pages
    // from the top.
    std::array<cqs::SCellWalk, vyr_cash::kCategories> walks{};
    for (auto it = cash->Begin(); it != cash->End(); ++it) {
        const auto* record = static_cast<const sQMX_ITEM_TBLDAT*>(it->second);
        const int category = record->byCategory;
        // The range test has to come before the lookup, because the category is a byte from the
        // table and would otherwise index past the array.
        if (!record->bOn_Sale || category >= vyr_cash::kCategories || !cqs::abIsCategoryActice[category])
            continue;
        const auto* item = static_cast<const sITEM_TBLDAT*>(items->FindData(record->dwItem_Tblidx));
        if (!item)
            continue;
        auto* product = new sQMX_PRODUCTS;
        // The cash table's index, which the buy and gift events carry. It is not the item's index,
        // which serves the icon and the info window.
        product->cashItemTblidx = record->tblidx;
        // A place is taken only once the row has passed every test. That keeps list index and
        // place in step: the product at index 10 is the first of page two and sits at 105, 50.
        const auto [left, top] = walks[category].Next();
        // Kept because a search moves the cell elsewhere; this is where it returns afterwards.
        product->homeX = left;
        product->homeY = top;
        product->cell = new gui::CPanel(CRectangle(left, top, left + kCellWidth, top + kCellHeight), m_pMain, surfaces);
        product->iconPanel = new gui::CPanel(CRectangle(12, 18, 44, 50), product->cell, surfaces);
        product->iconEnterSlot = product->iconPanel->SigMouseEnter().Connect(this, &CQMXShopGui::OnMouseEnterItem);
        product->iconLeaveSlot = product->iconPanel->SigMouseLeave().Connect(this, &CQMXShopGui::OnMouseLeaveItem);
        product->slot.Create(product->iconPanel, vyr_cash::kShopDialog, REGULAR_SLOT_ITEM_TABLE, 1);
        product->slot.SetSize(32);
        product->slot.SetPosition_fromParent(0, 0);
        // The slot and its background are not children of the panel, so they need its place on the
        // screen rather than one inside the cell.
        const CRectangle icon = product->iconPanel->GetScreenRect();
        product->slot.SetParentPosition(icon.left, icon.top);
        product->slot.SetIcon(record->dwItem_Tblidx, record->byItem_Stack_Count);
        product->background.SetSurface(surfaces->GetSurface(cqs::kPage, "srfSlotBack"));
        product->background.SetPositionbyParent(icon.left, icon.top);
        // Stored beside the label because the search compares against this text.
        product->name = ShopTouchParts::TableText(cqs::kItemTextCategory, item->dwName);
        product->nameBox =
            cqs::CellText(product->cell, surfaces, CRectangle(50, 15, 215, 29), cqs::Colour(255, 218, 75));
        product->nameBox->SetText(product->name.c_str());
        // Departure [cash-price-box-wider]: the price box reaches left into the name's column, so that a
        // price in the thousands is not cut.
        product->priceBox =
            cqs::CellText(product->cell, surfaces, CRectangle(128, 36, 198, 50), cqs::Colour(255, 168, 68));
        product->priceBox->SetText(Logic_FormatKold(record->dwCash).c_str());
        product->cashMark = new gui::CPanel(CRectangle(203, 35, 219, 51), product->cell, surfaces,
                                            surfaces->GetSurface(cqs::kPage, "srfCashMark"));
        product->cashMark->Enable(false);
        product->buyButton = cqs::CellButton(product->cell, surfaces, CRectangle(83, 58, 150, 80), "DST_QMX_SLOT_BUY");
        product->buySlot = product->buyButton->SigClicked().Connect(this, &CQMXShopGui::OnClickBuyButton);
        product->giftButton =
            cqs::CellButton(product->cell, surfaces, CRectangle(153, 58, 220, 80), "DST_QMX_SLOT_GIFT");
        product->giftSlot = product->giftButton->SigClicked().Connect(this, &CQMXShopGui::OnClickGiftButton);
        product->cell->Show(false);
        m_aCategory[category].push_back(product);
    }
}

// Rounds up, with at least one page: 10 products give 1, 11 give 2, and an empty list gives 1, so
// the label never reads "1 / 0".
int CQMXShopGui::PagesOf(std::size_t count)
{
    return std::max(1, static_cast<int>((count + kPageCells - 1) / kPageCells));
}

// Moves a cell and takes its icon along. The panel's screen position is read after the move, since
// before it the old place would be returned.
void CQMXShopGui::Place(sQMX_PRODUCTS& product, int left, int top)
{
    product.cell->SetPosition(CRectangle(left, top, left + kCellWidth, top + kCellHeight));
    const CRectangle icon = product.iconPanel->GetScreenRect();
    product.slot.SetParentPosition(icon.left, icon.top);
    product.background.SetPositionbyParent(icon.left, icon.top);
}

void CQMXShopGui::SetPageLabel()
{
    if (!m_pPage)
        return;
    wchar_t text[32];
    std::swprintf(text, 32, L"%d / %d", m_iCurrentPage, m_iPageCount);
    m_pPage->SetText(text);
}

// Swaps the visible cells for up to ten of the list from start onwards and does not move them, so
// start must be a multiple of the page size for the places to fit. The list must not be m_vecShown
// itself, which is emptied before the list is read.
void CQMXShopGui::ShowPage(const std::vector<sQMX_PRODUCTS*>& list, std::size_t start, int page)
{
    for (sQMX_PRODUCTS* product : m_vecShown)
        product->cell->Show(false);
    m_vecShown.clear();
    for (std::size_t i = start; i < list.size() && i < start + kPageCells; ++i) {
        list[i]->cell->Show(true);
        m_vecShown.push_back(list[i]);
    }
    m_iCurrentPage = page;
    SetPageLabel();
}

// Shows the first page of a category. Choosing the one already selected does nothing, so callers
// that need the page rebuilt set m_iSelectedCategory to -1 first.
void CQMXShopGui::SelectCategory(int category)
{
    if (category == m_iSelectedCategory || category < 0 || category >= vyr_cash::kCategories)
        return;
    if (m_iSelectedCategory != -1 && m_apCategory[m_iSelectedCategory])
        m_apCategory[m_iSelectedCategory]->SetDown(false);
    m_iSelectedCategory = category;
    if (m_apCategory[category])
        m_apCategory[category]->SetDown(true);
    m_iPageCount = PagesOf(m_aCategory[category].size());
    ShowPage(m_aCategory[category], 0, 1);
}

// Puts the found cells back in their category places but leaves the visible ones visible; the
// caller has to follow with SelectCategory, whose ShowPage hides them.
void CQMXShopGui::EndSearch()
{
    m_bSearchMode = false;
    for (sQMX_PRODUCTS* product : m_vecSearch)
        Place(*product, product->homeX, product->homeY);
    m_vecSearch.clear();
}

void CQMXShopGui::OnClickUpButtonCategory(gui::CComponent* button)
{
    if (m_bSearchMode) {
        EndSearch();
        // Forgets the selection, which a search leaves in place. Otherwise clicking the category
        // that was open before the search would count as no change, and the results would stay.
        m_iSelectedCategory = -1;
    }
    for (int i = 0; i < vyr_cash::kCategories; ++i)
        if (m_apCategory[i] && m_apCategory[i] == button) {
            SelectCategory(i);
            return;
        }
}

// Lists every product whose name contains the typed text, across all categories and with case
// mattering. An empty box only brings up a hint and leaves the current list as it is.
void CQMXShopGui::OnClickedBtnSearch(gui::CComponent*)
{
    const wchar_t* typed = m_pSearch ? m_pSearch->GetText() : nullptr;
    if (!typed || !*typed) {
        cqs::Alarm("DST_QMX_SEARCH_GUIDE");
        return;
    }
    const std::wstring text = typed;
    // Results of the previous search go home first. One that does not match this time drops out of
    // m_vecSearch, and EndSearch would then never put it back.
    for (sQMX_PRODUCTS* product : m_vecSearch)
        Place(*product, product->homeX, product->homeY);
    m_vecSearch.clear();
    m_bSearchMode = true;
    // The button is released but the category is still remembered, so that ending the search can
    // return to it.
    if (m_iSelectedCategory != -1 && m_apCategory[m_iSelectedCategory])
        m_apCategory[m_iSelectedCategory]->SetDown(false);
    for (sQMX_PRODUCTS* product : m_vecShown)
        product->cell->Show(false);
    m_vecShown.clear();
    cqs::SCellWalk walk;
    for (const std::vector<sQMX_PRODUCTS*>& list : m_aCategory)
        for (sQMX_PRODUCTS* product : list) {
            if (product->name.find(text) == std::wstring::npos)
                continue;
            const auto [left, top] = walk.Next();
            // Every match is given its place now, even beyond the first page, so that paging
            // through the results needs no further moves. With 23 matches, the eleventh shares the
            // first one's place but stays hidden.
            Place(*product, left, top);
            if (m_vecShown.size() < static_cast<std::size_t>(kPageCells)) {
                product->cell->Show(true);
                m_vecShown.push_back(product);
            }
            m_vecSearch.push_back(product);
        }
    m_iCurrentPage = 1;
    m_iPageCount = PagesOf(m_vecSearch.size());
    SetPageLabel();
}

void CQMXShopGui::OnClickedBtnInitSearchList(gui::CComponent*)
{
    if (m_bSearchMode) {
        if (m_pSearch)
            m_pSearch->Clear();
        EndSearch();
    }
    // Setting the selection to -1 forces SelectCategory to rebuild. Outside a search, this button
    // therefore goes back to page one of the current category.
    const int shown = m_iSelectedCategory;
    m_iSelectedCategory = -1;
    SelectCategory(shown);
}

// Only sends the request. The window stays open until a type 2 event reaches HandleEvents.
void CQMXShopGui::OnClickedBtnClose(gui::CComponent*)
{
    if (CGamePacketGenerator* game = cqs::Game())
        game->SendCashItemQMXShopEndReq();
}

// Asks for a refresh without touching the labels; a new balance reaches them through HandleEvents
// and StoreCash.
void CQMXShopGui::OnClickedBtnVelmar(gui::CComponent*)
{
    if (CGamePacketGenerator* game = cqs::Game())
        game->SendCashItemQMXShopRefreshReq();
}

const std::vector<CQMXShopGui::sQMX_PRODUCTS*>& CQMXShopGui::CurrentList() const
{
    // Static, so that the reference returned for "no category" stays valid after the call.
    static const std::vector<sQMX_PRODUCTS*> none;
    // Tested first, because a category stays selected during a search and would otherwise be paged
    // instead of the results.
    if (m_bSearchMode)
        return m_vecSearch;
    return m_iSelectedCategory < 0 ? none : m_aCategory[m_iSelectedCategory];
}

void CQMXShopGui::OnClickedBtnProductFirstList(gui::CComponent*)
{
    if (m_iCurrentPage != 1)
        ShowPage(CurrentList(), 0, 1);
}

void CQMXShopGui::OnClickedBtnProductPrevList(gui::CComponent*)
{
    // Pages count from 1 and list indices from 0, hence the 2: from page 3 the start is 10, the
    // first product of page 2.
    if (m_iCurrentPage != 1)
        ShowPage(CurrentList(), static_cast<std::size_t>(m_iCurrentPage - 2) * kPageCells, m_iCurrentPage - 1);
}

void CQMXShopGui::OnClickedBtnProductNextList(gui::CComponent*)
{
    // The current page number is also the number of full pages before the next one, so page 1
    // leads to start 10. The test above keeps this from running past the last page.
    if (m_iCurrentPage != m_iPageCount)
        ShowPage(CurrentList(), static_cast<std::size_t>(m_iCurrentPage) * kPageCells, m_iCurrentPage + 1);
}

void CQMXShopGui::OnClickedBtnProductLastList(gui::CComponent*)
{
    // With 23 products there are 3 pages, so the start is 20 and three cells are shown.
    if (m_iCurrentPage != m_iPageCount)
        ShowPage(CurrentList(), static_cast<std::size_t>(m_iPageCount - 1) * kPageCells, m_iPageCount);
}

// Lets one purchase run at a time. It raises the alarm itself, so callers just stop when it
// returns true.
bool CQMXShopGui::PurchaseDialogOpen() const
{
    if (cqs::IsOpen(vyr_cash::kBuyDialog) || cqs::IsOpen(vyr_cash::kBuyConfirmDialog)) {
        cqs::Alarm("DST_QMX_ALREADY_CONFIRM");
        return true;
    }
    if (cqs::IsOpen(vyr_cash::kGiftDialog) || cqs::IsOpen(vyr_cash::kGiftConfirmDialog)) {
        cqs::Alarm("DST_QMX_ALREADY_GIFT");
        return true;
    }
    return false;
}

void CQMXShopGui::OnClickBuyButton(gui::CComponent* button)
{
    if (PurchaseDialogOpen())
        return;
    for (sQMX_PRODUCTS* product : m_vecShown)
        if (product->buyButton == button) {
            CVyrEventGenerator::QMXShopEventBuy(false, product->cashItemTblidx);
            return;
        }
}

// Works like the buy click, but the recipient is not known here; the gift dialog collects the
// name.
void CQMXShopGui::OnClickGiftButton(gui::CComponent* button)
{
    if (PurchaseDialogOpen())
        return;
    for (sQMX_PRODUCTS* product : m_vecShown)
        if (product->giftButton == button) {
            CVyrEventGenerator::QMXShopEventGift(false, product->cashItemTblidx, L"");
            return;
        }
}

void CQMXShopGui::ShowItemInfoWindow(bool show, sQMX_PRODUCTS* product)
{
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    if (!info)
        return;
    // A request to show without a product, or for a slot with no item, falls through to the branch
    // that hides the shop's own info window.
    if (show && product && product->slot.GetItemTable()) {
        const CRectangle icon = product->iconPanel->GetScreenRect();
        info->ShowInfoWindow(1, CInfoWndManager::INFOWND_STATE_TABLE_ITEM, icon.left, icon.top,
                             product->slot.GetItemTable(), vyr_cash::kShopDialog);
    } else if (info->GetRequestGui() == vyr_cash::kShopDialog) {
        info->ShowInfoWindow(0, 0, 0, 0, nullptr, 255);
    }
}

void CQMXShopGui::OnMouseEnterItem(gui::CComponent* component)
{
    for (sQMX_PRODUCTS* product : m_vecShown)
        if (product->iconPanel == component) {
            ShowItemInfoWindow(true, product);
            return;
        }
}

void CQMXShopGui::OnMouseLeaveItem(gui::CComponent* component)
{
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    for (sQMX_PRODUCTS* product : m_vecShown)
        if (product->iconPanel == component) {
            // By the time the mouse leaves, another dialog may have taken the info window over; it
            // is then left alone.
            if (info && info->GetRequestGui() == vyr_cash::kShopDialog)
                info->ShowInfoWindow(0, 0, 0, 0, nullptr, 255);
            return;
        }
}

// The icons follow their cells wherever the dialog has moved.
// Departure [cash-cell-icons-painted]: the root's paint draws the shown cells' icons; the slots are not
// components, so nothing else would draw them.
void CQMXShopGui::OnPaint()
{
    // Positions are read afresh at each paint, so the icons keep up even when the window moved
    // without Place being called.
    for (sQMX_PRODUCTS* product : m_vecShown) {
        const CRectangle icon = product->iconPanel->GetScreenRect();
        product->slot.SetParentPosition(icon.left, icon.top);
        product->background.SetPositionbyParent(icon.left, icon.top);
        // Drawn before the slot, so that the icon lies on top of its background.
        product->background.Render();
        product->slot.Paint(false);
    }
}
