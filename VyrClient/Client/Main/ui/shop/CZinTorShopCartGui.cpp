// The point shop cart's lines, counts and total, the purchase of all its
// lines at once, and its face from its scripts: two columns of six slots
// beside the shop, each with the arrows that change its count.
#include "VyrClient/Client/Main/ui/shop/CZinTorShopCartGui.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrShopEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrShopEventId.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/base/text/VyrLogicText.h"
#include "VyrClient/Client/Main/logic/VyrLogicTextures.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CIconMoveManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/VyrDialogPlacement.h"
#include "VyrClient/Client/Main/ui/shop/ShopTouchParts.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/core/QelWorldPlayConcept.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogicNames.h"
#include "core/RwsDebugStream.h"
#include "gui/core/CComponent.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CKey.h"
#include "gui/core/CPos.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CDialog.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/tables/ItemTable.h"

#include <algorithm>
#include <string>

namespace czintorcart_detail {

// The point shop's messages the cart follows.
constexpr std::uint8_t kOpened = 0, kRegisterOne = 1, kRegisterStack = 2, kBought = 3, kClosed = 4;
constexpr int kLeftButton = 0, kRightButton = 1;
// The point shop's goods are dragged from this place.
constexpr std::uint32_t kPlaceShop = 9;
// Also the range check for the shop's tab: tabs 0 to 3 give merchants 1001 to 1004 in
// HandOverTimed, and a tab outside that range has no merchant.
constexpr int kTabs = 4;
constexpr std::uint32_t kFirstMerchant = 1001;
// The slots and the hover window use the first id. HideOwnInfo accepts both as the cart's own, so
// a window requested under either one is hidden.
constexpr int kInfoOwner = 18, kTradeOwner = 19;
constexpr const char* kPage = "ZinTorShopCartGui.srf";
// Only the pitch of the grid is fixed by the two functions below; hit tests use the size the slot
// widgets report, through GetSlotRect.
constexpr int kSlotSize = 32;

// Slot i stands in column i % 2 and row i / 2, its up and down arrows under it.
int SlotX(int i)
{
    // Slot 5 is in column 1, so x = 18 + 42 = 60, counted from the dialog's left edge.
    return 18 + 42 * (i % 2);
}
int SlotY(int i)
{
    // Slot 5 is in row 5 / 2 = 2, so y = 57 + 114 = 171. The 57 between rows leaves room for the
    // arrows, which start 36 below the slot's top and are 15 high.
    return 57 + 57 * (i / 2);
}

gui::CSurface Surface(const char* page, const char* name)
{
    gui::CSurfaceManager* surfaces = CQelPLGuiManager::GetInstance()->GetSurfaceManager();
    // Without a surface manager the caller gets a default surface instead of a null to check.
    return surfaces ? surfaces->GetSurface(page, name) : gui::CSurface();
}

gui::CButton* Arrow(gui::CComponent* parent, bool up, const CRectangle& rect)
{
    auto* button = new gui::CButton(rect, parent, CQelPLGuiManager::GetInstance()->GetSurfaceManager(), false);
    // The first word of a name tells the arrow and the last its state, so srfDownButtonUp is the
    // down arrow at rest. Row 0 is the down arrow, row 1 the up arrow, and the columns follow the
    // order of the four calls below.
    const char* const names[2][4] = {{"srfDownButtonUp", "srfDownButtonDown", "srfDownButtonDis", "srfDownButtonFocus"},
                                     {"srfUpButtonUp", "srfUpButtonDown", "srfUpButtonDis", "srfUpButtonFocus"}};
    const auto& n = names[up ? 1 : 0];
    button->AddSurfaceUp(Surface(kPage, n[0]));
    button->AddSurfaceDown(Surface(kPage, n[1]));
    button->AddSurfaceDisabled(Surface(kPage, n[2]));
    button->AddSurfaceFocus(Surface(kPage, n[3]));
    return button;
}

// This helper and the two after it accept null, because the cart's widget pointers are null before
// Create and again after Destroy, while the count and total code may still run.
void SetText(gui::CStaticBox* label, const std::wstring& text)
{
    if (label)
        label->SetText(text.c_str());
}

void Clickable(gui::CButton* button, bool clickable)
{
    if (button)
        button->ClickEnable(clickable);
}

void ShowIf(gui::CComponent* component, bool shown)
{
    if (component)
        component->Show(shown);
}

// True when the information window was the cart's and is now hidden.
bool HideOwnInfo()
{
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    // A window that another dialog asked for is left alone. The result matters to callers: on true
    // they also forget the hovered slot, or OnMouseMove would take the window for still open and
    // not show it again on that slot.
    if (!info || (info->GetRequestGui() != kInfoOwner && info->GetRequestGui() != kTradeOwner))
        return false;
    info->ShowInfoWindow(false, 0, 0, 0, nullptr, kInfoOwner);
    return true;
}

// A good that lasts a while is bought through the extension dialog, not the cart.
bool HandOverTimed(const sITEM_TBLDAT* record, int tab, int pos)
{
    if (!ShopTouchParts::Timed(record))
        return false;
    // A timed good on tab 2 goes to merchant 1001 + 2 = 1003.
    if (tab >= 0 && tab < kTabs)
        CVyrEventGenerator::StartProcessBuyDurItemZintor(
            record->tblidx, kFirstMerchant + static_cast<std::uint32_t>(tab), static_cast<std::uint8_t>(pos));
    else
        RWS_ASSERT(false, "Wrong merchant tab index : " << tab);
    // True even for a wrong tab, so a timed good stays out of the cart in that case too.
    return true;
}

} // namespace czintorcart_detail

namespace zcc = czintorcart_detail;

CZinTorShopCartGui::CZinTorShopCartGui(const char* name) : CQelPLGui(name) {}

CZinTorShopCartGui::~CZinTorShopCartGui()
{
    // Covers a cart dropped without Destroy. Destroy clears the flag, so the event is not unlinked
    // twice.
    if (m_bLinked)
        UnLinkMsg(g_EventZinTorShopEvent);
}

// Builds the dialog from its script, then adds by hand what the script does not supply here: the
// arrows, the item slots and the total. The event link comes late, so that a message finds the
// widgets in place.
bool CZinTorShopCartGui::Create()
{
    if (!CQelPLGui::Create("", "gui\\ZinTorShopCartGui.srf", "gui\\ZinTorShopCartGui.frm"))
        return false;
    gui::CGUIManager* manager = CQelPLGuiManager::GetInstance()->GetGuiManager();
    CreateComponents(manager);
    // The names must match the script. A missing component, or a button of another type, comes out
    // null and makes Create fail before anything is connected.
    m_pDlgMain = GetComponent("dlgMain");
    m_pExit = dynamic_cast<gui::CButton*>(GetComponent("ExitButton"));
    m_pBuy = dynamic_cast<gui::CButton*>(GetComponent("BuyButton"));
    if (!m_pDlgMain || !m_pExit || !m_pBuy)
        return false;
    m_pRoot = m_pDlgMain;
    m_vecSlots.push_back(m_pExit->SigClicked().Connect(this, &CZinTorShopCartGui::ClickedCloseButton));
    m_vecSlots.push_back(m_pBuy->SigClicked().Connect(this, &CZinTorShopCartGui::ClickedBuyButton));
    for (int i = 0; i < kSlots; ++i) {
        sSlot& s = m_aSlot[i];
        // For slot 5, at 60 and 171, this gives x = 58 and y = 207: the up arrow covers 58 to 76
        // and the down arrow 77 to 95, one pixel apart.
        const int x = zcc::SlotX(i) - 2, y = zcc::SlotY(i) + 36;
        s.pUp = zcc::Arrow(m_pDlgMain, true, CRectangle(x, y, x + 18, y + 15));
        s.pDown = zcc::Arrow(m_pDlgMain, false, CRectangle(x + 19, y, x + 37, y + 15));
        m_vecSlots.push_back(s.pUp->SigClicked().Connect(this, &CZinTorShopCartGui::ClickUpButton));
        m_vecSlots.push_back(s.pDown->SigClicked().Connect(this, &CZinTorShopCartGui::ClickDownButton));
    }
    for (int i = 0; i < kSlots; ++i) {
        // Item table slots, since the cart holds table records of goods not yet bought, not items
        // of the avatar. The count flag goes with the count passed to SetIcon in ShowSlot.
        m_aSlot[i].slot.Create(m_pDlgMain, zcc::kInfoOwner, REGULAR_SLOT_ITEM_TABLE, CSlotGui::FLAG_COUNT);
        m_aSlot[i].slot.SetPosition_fromParent(zcc::SlotX(i), zcc::SlotY(i));
    }
    m_pTotal =
        new gui::CStaticBox(CRectangle(14, 411, 75, 427), m_pDlgMain,
                            CQelPLGuiManager::GetInstance()->GetSurfaceManager(), gui::CStaticBox::TEXT_STYLE_RIGHT, 0);
    m_pTotal->CreateFontStd(const_cast<char*>("Default"), 90, 0);
    m_pTotal->SetText(L"0");
    m_pTotal->Enable(false);
    m_FocusEffect.SetSurface(zcc::Surface("GameCommon.srf", "srfSlotFocusEffect"));
    m_vecSlots.push_back(m_pDlgMain->SigMouseDown().Connect(this, &CZinTorShopCartGui::OnMouseDown));
    m_vecSlots.push_back(m_pDlgMain->SigMouseUp().Connect(this, &CZinTorShopCartGui::OnMouseUp));
    m_vecSlots.push_back(m_pDlgMain->SigMove().Connect(this, &CZinTorShopCartGui::OnMove));
    m_vecSlots.push_back(m_pDlgMain->SigMouseMove().Connect(this, &CZinTorShopCartGui::OnMouseMove));
    m_vecSlots.push_back(m_pDlgMain->SigMouseLeave().Connect(this, &CZinTorShopCartGui::OnMouseLeave));
    m_vecSlots.push_back(m_pDlgMain->SigPaint().Connect(this, &CZinTorShopCartGui::OnPaint));
    // The wheel and the capture press come from the GUI manager, not from this dialog, so their
    // handlers must first check that the pointer is over the cart.
    m_vecSlots.push_back(manager->SigCaptureWheelMove().Connect(this, &CZinTorShopCartGui::OnCaptureWheelMove));
    m_vecSlots.push_back(manager->SigCaptureMouseDown().Connect(this, &CZinTorShopCartGui::OnCaptureMouseDown));
    LinkMsg(g_EventZinTorShopEvent, nullptr, 0x8000);
    m_bLinked = true;
    Show(false);
    // Needs m_pTotal and m_pBuy: it empties all slots, writes a zero total and turns the buy
    // button off.
    Clear();
    // Gives the slots their first parent position; the arguments are not used.
    OnMove(0, 0);
    return true;
}

// Undoes Create in order: the information window, the slots, the event link, then the script's
// parts and the base. The pointers are nulled so that the null checks elsewhere hold afterwards.
void CZinTorShopCartGui::Destroy()
{
    if (zcc::HideOwnInfo())
        m_byHoverSlot = 255;
    for (sSlot& s : m_aSlot) {
        s.slot.Destroy();
        s.pUp = s.pDown = nullptr;
    }
    if (m_bLinked) {
        UnLinkMsg(g_EventZinTorShopEvent);
        m_bLinked = false;
    }
    m_pTotal = nullptr;
    m_pBuy = m_pExit = nullptr;
    ShopTouchParts::DropScript(*this, m_vecSlots, m_pDlgMain, m_pRoot);
    CQelPLGui::Destroy();
}

// Shows or hides the cart and returns 1 on every path. The lines are not touched here, so hiding
// the cart keeps them.
int CZinTorShopCartGui::SwitchDialog(bool open)
{
    if (open) {
        Show(true);
        RaiseTop();
        return 1;
    }
    // While a player trade runs, closing the cart asks the server to end the shop.
    CQelWorldConcept* concepts = CQelWorldConcept::GetInstance();
    if (concepts && concepts->IsActivePlayConcept(WORLD_PLAY_TRADE)) {
        // The cart stays visible for now; the shop's closing message, handled in HandleEvents,
        // empties it and closes the dialog.
        ClickedCloseButton();
        return 1;
    }
    Show(false);
    if (zcc::HideOwnInfo())
        m_byHoverSlot = 255;
    return 1;
}

bool CZinTorShopCartGui::SlotIndexOk(int slot, const char* what) const
{
    if (slot >= 0 && slot < kSlots)
        return true;
    RWS_ASSERT(false, "CZinTorShopCartGui::" << what << ", Unknown index " << slot);
    return false;
}

// Brings the slot's picture in line with m_aSlot and m_aLine. Both must be up to date before the
// call, since the count comes from the line and the icon and price from the slot.
void CZinTorShopCartGui::ShowSlot(int slot)
{
    sSlot& s = m_aSlot[slot];
    if (s.uiSerial == kNone || !s.pItem) {
        s.slot.Clear();
        return;
    }
    const CRectangle at = m_pDlgMain ? m_pDlgMain->GetScreenRect() : CRectangle();
    s.slot.SetParentPosition(at.left, at.top);
    s.slot.SetIcon(s.uiSerial, m_aLine[slot].byStack);
    s.slot.SetPrice(s.uiPrice);
}

// Resets both halves of a line together. An empty line has no serial, no record, position 255 and
// count 0, and different methods test different ones of these, so they must not drift apart. The
// caller recalculates the total.
void CZinTorShopCartGui::EmptySlot(int slot)
{
    sSlot& s = m_aSlot[slot];
    s.uiSerial = kNone;
    s.uiPrice = 0;
    s.pItem = nullptr;
    m_aLine[slot] = sLine{};
    // Drops a press still held on any slot, so that its release cannot remove a line put there in
    // the meantime.
    m_iPressedSlot = -1;
    ShowSlot(slot);
}

// The one place that writes a count above zero. Zero or less empties the slot, and more than 20 is
// cut to 20, which also keeps the value within its byte: 35 is stored as 20, -1 empties the line.
void CZinTorShopCartGui::SetCount(int slot, int count)
{
    if (count <= 0) {
        EmptySlot(slot);
        return;
    }
    m_aLine[slot].byStack = static_cast<std::uint8_t>(std::min(count, kMostPieces));
    ShowSlot(slot);
}

// Raises the count of a filled line; an empty slot is ignored, as is any side but 0, the only one
// this cart has.
void CZinTorShopCartGui::AddItem(int side, int slot, int count)
{
    if (!SlotIndexOk(slot, "AddItem") || side != 0 || m_aSlot[slot].uiSerial == kNone || !m_aSlot[slot].pItem)
        return;
    // An addition past the good's own stack limit is refused whole, not cut: with a limit of 10, a
    // line of 9 takes 1 more but not 2. The cart's limit of 20 works the other way, cutting the
    // sum in SetCount.
    if (m_aLine[slot].byStack + count > m_aSlot[slot].pItem->byMax_Stack)
        return;
    SetCount(slot, m_aLine[slot].byStack + count);
    CalcTotalBuyPrice();
}

// Lowers the count; taking 1 from a line of 1 gives 0, and SetCount then empties the slot.
void CZinTorShopCartGui::SubItem(int side, int slot, int count)
{
    if (!SlotIndexOk(slot, "SubItem") || side != 0 || m_aSlot[slot].uiSerial == kNone)
        return;
    SetCount(slot, m_aLine[slot].byStack - count);
    CalcTotalBuyPrice();
}

// The message carries only the good's table index, price, tab, position and count, so the record
// is looked up here. If the table has none, the slot stays as it was.
void CZinTorShopCartGui::RegBuyItemByEvent(int slot, const SVyrEventZinTorShopEvent& event)
{
    if (!SlotIndexOk(slot, "RegBuyItemByEvent"))
        return;
    sITEM_TBLDAT* record = Logic_GetItemDataFromTable(event.uiSerial);
    if (!record) {
        RWS_ASSERT(false, "Not exist item table of index : " << event.uiSerial);
        return;
    }
    FillSlot(slot, record, static_cast<std::uint32_t>(event.ulPrice), event.nPlace, event.nSlotIdx,
             event.nOverlapCount);
}

void CZinTorShopCartGui::FillSlot(int slot, sITEM_TBLDAT* record, std::uint32_t price, int tab, int pos, int count)
{
    // Must come before the first write: a timed good then leaves the slot empty and only opens its
    // own purchase.
    if (zcc::HandOverTimed(record, tab, pos))
        return;
    sSlot& s = m_aSlot[slot];
    s.uiSerial = record->tblidx;
    s.pItem = record;
    s.uiPrice = price;
    m_aLine[slot].byMerchantTab = static_cast<std::uint8_t>(tab);
    m_aLine[slot].byItemPos = static_cast<std::uint8_t>(pos);
    // Comes after the serial and record are set, because it draws the slot from them. The old
    // count is 0 on an empty slot, so the sum is the new count; a count of zero empties the slot
    // again.
    SetCount(slot, count + m_aLine[slot].byStack);
    CalcTotalBuyPrice();
}

// Reads the dragged good from the icon move manager, so it must run before IconMoveEnd. There the
// first extra value is the shop tab, the second the price, and the source slot the good's position
// in the tab.
void CZinTorShopCartGui::RegBuyItemByDrag(int slot)
{
    CIconMoveManager* moves = CIconMoveManager::GetInstance();
    if (!moves || !SlotIndexOk(slot, "RegBuyItemByDrag"))
        return;
    sITEM_TBLDAT* record = Logic_GetItemDataFromTable(moves->GetSrcSerial());
    if (!record)
        return;
    if (m_aLine[slot].byStack == 0) {
        FillSlot(slot, record, static_cast<std::uint32_t>(moves->GetExData2()), static_cast<int>(moves->GetExData1()),
                 static_cast<int>(moves->GetSrcSlotIdx()), static_cast<int>(moves->GetSrcStackCount()));
        return;
    }
    // The filled branch does not pass through FillSlot, so timed goods are sorted out here as
    // well.
    if (zcc::HandOverTimed(record, static_cast<int>(moves->GetExData1()), static_cast<int>(moves->GetSrcSlotIdx())))
        return;
    // On a filled slot the same good adds one piece, whatever count was dragged; a different good
    // changes nothing.
    if (m_aSlot[slot].uiSerial == record->tblidx && m_aLine[slot].byStack < record->byMax_Stack)
        AddItem(0, slot, 1);
}

// In the dialog's coordinates. Callers add the dialog's screen position to place the focus mark
// and the information window.
CRectangle CZinTorShopCartGui::GetSlotRect(int slot) const
{
    const CRegularSlotGui& s = m_aSlot[slot].slot;
    return CRectangle(s.GetX_fromParent(), s.GetY_fromParent(), s.GetX_fromParent() + s.GetWidth(),
                      s.GetY_fromParent() + s.GetHeight());
}

// Takes a point relative to the dialog, not to the screen, and gives -1 for the gaps between slots
// and for any side but 0.
int CZinTorShopCartGui::PtinSlot(int side, int x, int y) const
{
    if (side != 0)
        return -1;
    for (int i = 0; i < kSlots; ++i)
        if (GetSlotRect(i).PtInRect(x, y))
            return i;
    return -1;
}

int CZinTorShopCartGui::FindEmptySlot(int side) const
{
    if (side != 0)
        return -1;
    for (int i = 0; i < kSlots; ++i)
        if (m_aLine[i].byStack == 0)
            return i;
    return -1;
}

// The point shop asks its goods' point price, so the total is in points too.
void CZinTorShopCartGui::CalcTotalBuyPrice()
{
    std::uint32_t total = 0;
    for (int i = 0; i < kSlots; ++i)
        if (m_aSlot[i].uiSerial != kNone && m_aSlot[i].pItem)
            total += m_aSlot[i].pItem->dwCommon_Point * m_aLine[i].byStack;
    m_uiTotal = total;
    zcc::SetText(m_pTotal, Logic_FormatKold(total));
    // An empty cart adds up to 0, so the buy button works only while there is something to pay.
    zcc::Clickable(m_pBuy, total != 0);
}

void CZinTorShopCartGui::Clear()
{
    for (int i = 0; i < kSlots; ++i)
        EmptySlot(i);
    CalcTotalBuyPrice();
}

// Sends the lines but leaves them in the cart; they are emptied only when the bought message
// arrives.
void CZinTorShopCartGui::ClickedBuyButton(gui::CComponent*)
{
    sSHOP_BUY_CART lines[kSlots]{};
    std::uint8_t count = 0;
    for (const sLine& line : m_aLine)
        if (line.byItemPos != kEmptyPos)
            lines[count++] = sSHOP_BUY_CART{line.byMerchantTab, line.byItemPos, line.byStack};
    if (count == 0)
        return;
    if (CGamePacketGenerator* game = ShopTouchParts::Game())
        game->SendShopZinTorItemBuyReq(count, lines);
}

// Only asks the server to end the shop; clearing and closing wait for the shop's closed message.
void CZinTorShopCartGui::ClickedCloseButton(gui::CComponent*)
{
    if (CGamePacketGenerator* game = ShopTouchParts::Game())
        game->SendShopZinTorItemEndReq();
}

// All up arrows share this handler, and the sender's pointer tells which slot it belongs to.
void CZinTorShopCartGui::ClickUpButton(gui::CComponent* button)
{
    for (int i = 0; i < kSlots; ++i)
        if (m_aSlot[i].pUp == button)
            AddItem(0, i, 1);
}

void CZinTorShopCartGui::ClickDownButton(gui::CComponent* button)
{
    for (int i = 0; i < kSlots; ++i)
        if (m_aSlot[i].pDown == button)
            SubItem(0, i, 1);
}

void CZinTorShopCartGui::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id != g_EventZinTorShopEvent || !msg.pData)
        return;
    const auto& event = *static_cast<const SVyrEventZinTorShopEvent*>(msg.pData);
    switch (event.byEventType) {
    case zcc::kOpened:
        // The shop's own layout: it buys, and its exit is the shop's.
        if (m_pBuy)
            m_pBuy->SetText(DisplayText("DST_TRADECART_BUY").c_str());
        zcc::Clickable(m_pBuy, false);
        zcc::ShowIf(m_pExit, false);
        zcc::ShowIf(m_pBuy, true);
        for (sSlot& slot : m_aSlot) {
            zcc::ShowIf(slot.pUp, true);
            zcc::ShowIf(slot.pDown, true);
        }
        SetMovable(false);
        break;
    case zcc::kRegisterOne: {
        // A line below the good's own limit takes the piece. With a limit of 10 and 10 pieces in
        // the line, the search goes on and a second line may open; with a limit of 50 and 20
        // pieces, the cart's own limit ends it here.
        for (int i = 0; i < kSlots; ++i) {
            const sSlot& s = m_aSlot[i];
            if (s.uiSerial == event.uiSerial && s.pItem && m_aLine[i].byStack < s.pItem->byMax_Stack) {
                // A line at its most pieces takes no more, and opens no second line either.
                if (m_aLine[i].byStack < kMostPieces)
                    AddItem(0, i, 1);
                return;
            }
        }
        const int slot = FindEmptySlot(0);
        if (slot >= 0)
            RegBuyItemByEvent(slot, event);
        else if (CAlarmManager* alarms = CAlarmManager::GetInstance())
            alarms->AlarmMessage("DST_TRADECART_NO_MORE_SLOT");
        break;
    }
    case zcc::kRegisterStack: {
        // A whole stack takes a free slot first, even if the same good already has a line. Only a
        // full cart tops up an existing one.
        const int slot = FindEmptySlot(0);
        if (slot >= 0) {
            RegBuyItemByEvent(slot, event);
            return;
        }
        for (int i = 0; i < kSlots; ++i) {
            const sSlot& s = m_aSlot[i];
            if (s.uiSerial == event.uiSerial && s.pItem && m_aLine[i].byStack < s.pItem->byMax_Stack) {
                // With a limit of 15 and 6 in the line, this adds 9. With a limit of 50 it asks
                // for 44, and SetCount stores 20.
                AddItem(0, i, s.pItem->byMax_Stack - m_aLine[i].byStack);
                return;
            }
        }
        break;
    }
    case zcc::kBought:
        for (int i = 0; i < kSlots; ++i)
            EmptySlot(i);
        CalcTotalBuyPrice();
        if (zcc::HideOwnInfo())
            m_byHoverSlot = 255;
        break;
    case zcc::kClosed:
        Clear();
        // Departure [point-shop-to-cart]: the shop opened the cart, so its end closes it too.
        if (CDialogManager* dialogs = CDialogManager::GetInstance(); dialogs && dialogs->IsOpenDialog(kDialogId))
            dialogs->CloseDialog(kDialogId, true);
        break;
    default: break;
    }
}

// ---- pointer, wheel, paint ----

void CZinTorShopCartGui::OnMouseDown(const CKey& key)
{
    // Cleared first, so that a press refused below leaves no older slot behind for the release to
    // match.
    m_iPressedSlot = -1;
    CDialogManager* dialogs = CDialogManager::GetInstance();
    if (dialogs && !dialogs->IsMode(CDialogManager::DIALOGMODE_UNKNOWN))
        return;
    const int slot = PtinSlot(0, static_cast<int>(key.m_fX), static_cast<int>(key.m_fY));
    if (slot < 0)
        return;
    m_iPressedSlot = slot;
    // Capturing the mouse brings the release to this dialog even if the pointer has left it by
    // then.
    m_pDlgMain->CaptureMouse();
}

void CZinTorShopCartGui::OnMouseUp(const CKey& key)
{
    // The capture is given back before any early return, and the pressed slot is taken and cleared
    // at once, since EmptySlot below resets it as well.
    m_pDlgMain->ReleaseMouse();
    const int pressed = m_iPressedSlot;
    m_iPressedSlot = -1;
    const int slot = IsShow() ? PtinSlot(0, static_cast<int>(key.m_fX), static_cast<int>(key.m_fY)) : -1;
    if (slot < 0)
        return;
    CIconMoveManager* moves = CIconMoveManager::GetInstance();
    const bool dragging = moves && moves->IsPickedUp();
    // A right click removes the whole line, but only if it was pressed and released on the same
    // slot and no icon is being carried.
    if (key.m_nID == zcc::kRightButton && !dragging && pressed == slot) {
        EmptySlot(slot);
        CalcTotalBuyPrice();
    } else if (key.m_nID == zcc::kLeftButton && dragging && moves->GetSrcPlace() == zcc::kPlaceShop) {
        RegBuyItemByDrag(slot);
        // Ends the drag whether or not the slot took the good, and only after RegBuyItemByDrag has
        // read its source.
        moves->IconMoveEnd();
    }
}

void CZinTorShopCartGui::OnMouseMove(int, int x, int y)
{
    m_bFocus = false;
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    const int slot = PtinSlot(0, x, y);
    if (slot < 0) {
        m_byHoverSlot = 255;
        zcc::HideOwnInfo();
        return;
    }
    const CRectangle screen = m_pDlgMain->GetScreenRect();
    const CRectangle cell = GetSlotRect(slot);
    m_FocusEffect.SetRectWH(screen.left + cell.left, screen.top + cell.top, cell.GetWidth(), cell.GetHeight());
    // Set before the drag check, so the slot under a carried icon is still marked as the target,
    // but no information window opens over it.
    m_bFocus = true;
    CIconMoveManager* moves = CIconMoveManager::GetInstance();
    if ((moves && moves->IsPickedUp()) || !info)
        return;
    const sSlot& s = m_aSlot[slot];
    // The window is opened once per slot, not at each pointer move. 255 is no slot index, so after
    // a reset the next filled slot shows its window again.
    if (s.uiSerial == kNone || !s.pItem || slot == m_byHoverSlot)
        return;
    info->ShowInfoWindow(true, CInfoWndManager::INFOWND_STATE_TABLE_ITEM, screen.left + cell.left,
                         screen.top + cell.top, s.pItem, zcc::kInfoOwner);
    m_byHoverSlot = static_cast<std::uint8_t>(slot);
}

void CZinTorShopCartGui::OnMouseLeave(gui::CComponent*)
{
    m_bFocus = false;
    m_byHoverSlot = 255;
    zcc::HideOwnInfo();
}

void CZinTorShopCartGui::OnMove(int, int)
{
    if (!m_pDlgMain)
        return;
    const CRectangle at = m_pDlgMain->GetScreenRect();
    // The slots keep the dialog's screen position themselves, so each move of the dialog must be
    // passed on to them, or they would be painted at the old place.
    for (sSlot& s : m_aSlot)
        s.slot.SetParentPosition(at.left, at.top);
    m_bFocus = false;
    if (zcc::HideOwnInfo())
        m_byHoverSlot = 255;
}

void CZinTorShopCartGui::OnPaint()
{
    for (sSlot& s : m_aSlot)
        s.slot.Paint(false);
    // Painted after the slots so that the mark lies on top of them.
    if (m_bFocus)
        m_FocusEffect.Render(false);
}

void CZinTorShopCartGui::OnCaptureWheelMove(int, short delta, CPos& pos)
{
    if (!IsShow() || !m_pDlgMain || !Vyr_WheelReachesDialog(*this, m_pDlgMain, pos))
        return;
    // The wheel position is in screen coordinates, while PtinSlot expects the dialog's own.
    const CRectangle screen = m_pDlgMain->GetScreenRect();
    const int slot = PtinSlot(0, pos.x - screen.left, pos.y - screen.top);
    if (slot < 0)
        return;
    if (delta >= 1)
        AddItem(0, slot, 1);
    else
        SubItem(0, slot, 1);
}

void CZinTorShopCartGui::OnCaptureMouseDown(const CKey& key)
{
    gui::CComponent* parent = m_pDlgMain ? m_pDlgMain->GetParent() : nullptr;
    const int x = static_cast<int>(key.m_fX), y = static_cast<int>(key.m_fY);
    // This handler hears presses outside the cart too. It goes on only if the topmost child of the
    // parent at that point is this dialog, so a press on a window covering the cart does not raise
    // it.
    if (!parent || parent->GetChildComponentReverseAt(x, y) != m_pDlgMain ||
        !m_pDlgMain->GetScreenRect().PtInRect(x, y))
        return;
    CDialogManager* dialogs = CDialogManager::GetInstance();
    if (CQelPLGui* cart = dialogs ? dialogs->GetDialog(kDialogId) : nullptr)
        cart->RaiseLinked();
}
