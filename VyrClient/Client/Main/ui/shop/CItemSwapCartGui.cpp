// The exchange cart: the confirmation that sends an exchange, and the sale
// lines the bag's right clicks fill while the exchange shop is open.
#include "VyrClient/Client/Main/ui/shop/CItemSwapCartGui.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrDialogEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrDialogEventId.h"
#include "VyrClient/Client/Main/base/events/VyrShopEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrShopEventId.h"
#include "VyrClient/Client/Main/base/events/VyrMsgBoxRecords.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/base/items/VyrContainerPos.h"
#include "VyrClient/Client/Main/base/text/VyrLogicText.h"
#include "VyrClient/Client/Main/logic/VyrLogicTextures.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CIconMoveManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/shop/ShopTouchParts.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogicNames.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelSobItem.h"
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

namespace citemswapcart_detail {

// The shop's messages the cart follows.
constexpr int kSwapOpened = 1, kExchangeAsked = 2, kPutOnSale = 4, kBought = 5, kSold = 6, kClosed = 7;
// The restrict state that bars an item from sale, with an alarm of its own.
constexpr std::uint8_t kSealed = 100;
// The cart's place for the bag: its lines grey their items there and give them back.
constexpr int kCartPlace = 10, kBagPlace = 2, kGrey = 1, kRestore = 2;
// ClearSlot gives an item back only when its line's place lies within these bounds, both included.
constexpr std::uint8_t kFirstBag = 1, kLastBag = 5;
constexpr int kLeftButton = 0, kRightButton = 1;
constexpr int kSlotSize = 32;
constexpr const char* kPage = "ItemSwapCart.srf";

// Slot i stands in column i % 2 and row i / 2, its arrows under it.
int SlotX(int i)
{
    return i % 2 == 0 ? 23 : 70;
}
// Slot 5 stands in column 1 and row 2, so its corner is x = 70 and y = 57 + 114 = 171.
int SlotY(int i)
{
    return 57 + 57 * (i / 2);
}

// Without a surface manager this yields an empty surface, so callers need no check of their own.
gui::CSurface Surface(const char* page, const char* name)
{
    gui::CSurfaceManager* surfaces = CQelPLGuiManager::GetInstance()->GetSurfaceManager();
    return surfaces ? surfaces->GetSurface(page, name) : gui::CSurface();
}

// Builds an 18 by 15 button under the parent. The cart does not delete it: Destroy only forgets
// the pointer and leaves the rest to DestroyComponents.
gui::CButton* Arrow(gui::CComponent* parent, bool up, int x, int y)
{
    auto* button = new gui::CButton(CRectangle(x, y, x + 18, y + 15), parent,
                                    CQelPLGuiManager::GetInstance()->GetSurfaceManager(), false);
    const char* const names[2][4] = {{"srfDownButtonUp", "srfDownButtonDown", "srfDownButtonDis", "srfDownButtonFocus"},
                                     {"srfUpButtonUp", "srfUpButtonDown", "srfUpButtonDis", "srfUpButtonFocus"}};
    // Row 0 holds the down arrow's surfaces and row 1 the up arrow's, in the order up, down,
    // disabled, focus.
    const auto& n = names[up ? 1 : 0];
    button->AddSurfaceUp(Surface(kPage, n[0]));
    button->AddSurfaceDown(Surface(kPage, n[1]));
    button->AddSurfaceDisabled(Surface(kPage, n[2]));
    button->AddSurfaceFocus(Surface(kPage, n[3]));
    return button;
}

void SetText(gui::CStaticBox* label, const std::wstring& text)
{
    if (label)
        label->SetText(text.c_str());
}

// Null when the handle finds no item or the item has no item attributes, so a line whose item is
// gone can be noticed by its callers.
CQelSobItemAttr* ItemAttr(std::uint32_t handle)
{
    auto* item = dynamic_cast<CQelSobItem*>(CQelSobManager::Find(handle));
    return item ? dynamic_cast<CQelSobItemAttr*>(item->GetSobAttr()) : nullptr;
}

void Alarm(const char* key)
{
    if (CAlarmManager* alarms = CAlarmManager::GetInstance())
        alarms->AlarmMessage(key);
}

void HideOwnInfo()
{
    ShopTouchParts::HideInfoOf(CItemSwapCartGui::kDialogId);
}

} // namespace citemswapcart_detail

namespace csc = citemswapcart_detail;

CItemSwapCartGui::CItemSwapCartGui(const char* name) : CQelPLGui(name) {}

CItemSwapCartGui::~CItemSwapCartGui()
{
    // Destroy clears the flag, so messages are unlinked here only when it has not run since the
    // last Create.
    if (m_bLinked) {
        UnLinkMsg(g_EventShop);
        UnLinkMsg(g_EventCharObjDelete);
    }
}

// Builds the page, then the arrows, slots and total that the page does not hold, and connects the
// signals and messages last. ResetCartTexture calls it again after Destroy, so whatever is set
// here must be undone there.
bool CItemSwapCartGui::Create()
{
    if (!CQelPLGui::Create("gui\\ItemSwapCart.rsr", "gui\\ItemSwapCart.srf", "gui\\ItemSwapCart.frm"))
        return false;
    gui::CGUIManager* manager = CQelPLGuiManager::GetInstance()->GetGuiManager();
    CreateComponents(manager);
    m_pDlgMain = GetComponent("dlgMain");
    m_pExitButton = dynamic_cast<gui::CButton*>(GetComponent("ExitButton"));
    m_pSellButton = dynamic_cast<gui::CButton*>(GetComponent("SellButton"));
    // A page without these parts fails before a signal or message is connected; m_bLinked is still
    // false, so Destroy has nothing to unlink.
    if (!m_pDlgMain || !m_pExitButton || !m_pSellButton)
        return false;
    m_pRoot = m_pDlgMain;
    m_vecSlots.push_back(m_pSellButton->SigClicked().Connect(this, &CItemSwapCartGui::ClickedSellButton));
    for (int i = 0; i < kSlots; ++i) {
        // The arrows start 4 pixels under the 32 pixel slot. Slot 0 at (23, 57) gets its up arrow
        // at (20, 93) and its down arrow at (39, 93), one pixel apart.
        const int x = csc::SlotX(i) - 3, y = csc::SlotY(i) + 36;
        m_apUp[i] = csc::Arrow(m_pDlgMain, true, x, y);
        m_apDown[i] = csc::Arrow(m_pDlgMain, false, x + 19, y);
        m_vecSlots.push_back(m_apUp[i]->SigClicked().Connect(this, &CItemSwapCartGui::ClickUpButton));
        m_vecSlots.push_back(m_apDown[i]->SigClicked().Connect(this, &CItemSwapCartGui::ClickDownButton));
    }
    for (int i = 0; i < kSlots; ++i) {
        m_aSlot[i].Create(m_pDlgMain, kDialogId, REGULAR_SLOT_ITEM_SOB, CSlotGui::FLAG_COUNT);
        m_aSlot[i].SetPosition_fromParent(csc::SlotX(i), csc::SlotY(i));
    }
    m_pTotal =
        new gui::CStaticBox(CRectangle(12, 407, 92, 423), m_pDlgMain,
                            CQelPLGuiManager::GetInstance()->GetSurfaceManager(), gui::CStaticBox::TEXT_STYLE_RIGHT, 0);
    m_pTotal->CreateFontStd(const_cast<char*>("Default"), 90, 0);
    m_pTotal->Enable(false);
    m_FocusEffect.SetSurface(csc::Surface("GameCommon.srf", "srfSlotFocusEffect"));
    m_SellBar.SetSurface(csc::Surface(csc::kPage, "srfSellbar"));
    m_SellBar.SetPositionfromParent(16, 28);
    m_vecSlots.push_back(m_pDlgMain->SigMouseDown().Connect(this, &CItemSwapCartGui::OnMouseDown));
    m_vecSlots.push_back(m_pDlgMain->SigMouseUp().Connect(this, &CItemSwapCartGui::OnMouseUp));
    m_vecSlots.push_back(m_pDlgMain->SigMove().Connect(this, &CItemSwapCartGui::OnMove));
    m_vecSlots.push_back(m_pDlgMain->SigMouseMove().Connect(this, &CItemSwapCartGui::OnMouseMove));
    m_vecSlots.push_back(m_pDlgMain->SigMouseLeave().Connect(this, &CItemSwapCartGui::OnMouseLeave));
    m_vecSlots.push_back(m_pDlgMain->SigPaint().Connect(this, &CItemSwapCartGui::OnPaint));
    // These two signals come from the GUI manager and not from the dialog, so their handlers check
    // for themselves whether the cart was hit.
    m_vecSlots.push_back(manager->SigCaptureWheelMove().Connect(this, &CItemSwapCartGui::OnCaptureWheelMove));
    m_vecSlots.push_back(manager->SigCaptureMouseDown().Connect(this, &CItemSwapCartGui::OnCaptureMouseDown));
    LinkMsg(g_EventShop, nullptr, 0x8000);
    LinkMsg(g_EventCharObjDelete, nullptr, 0x8000);
    m_bLinked = true;
    Show(false);
    // Clear writes the total and sets the sell button, so it runs after both exist. It also drops
    // the NPC handle, which matters to Opened.
    Clear();
    // Called by hand once, so that the slots and the sell bar know the dialog's screen corner
    // before it first moves.
    OnMove(0, 0);
    return true;
}

void CItemSwapCartGui::Destroy()
{
    csc::HideOwnInfo();
    for (CRegularSlotGui& slot : m_aSlot)
        slot.Destroy();
    if (m_bLinked) {
        UnLinkMsg(g_EventShop);
        UnLinkMsg(g_EventCharObjDelete);
        m_bLinked = false;
    }
    // The connections go before the components that raise the signals, so no handler runs while
    // the page is being taken down.
    m_vecSlots.clear();
    // The arrows are compared by address in the click handlers, so pointers to destroyed buttons
    // must not stay behind.
    m_apUp.fill(nullptr);
    m_apDown.fill(nullptr);
    m_pTotal = nullptr;
    m_pExitButton = m_pSellButton = nullptr;
    // Without a main dialog the page was not fully built, and this step is left out.
    if (m_pDlgMain)
        DestroyComponents();
    m_pDlgMain = nullptr;
    CQelPLGui::Destroy();
}

// Rebuilds the whole cart from its page while keeping its place on the screen and its link to the
// shop dialog.
void CItemSwapCartGui::ResetCartTexture()
{
    CDialogManager* dialogs = CDialogManager::GetInstance();
    CQelPLGui* shop = dialogs ? dialogs->GetDialog(kShopDialog) : nullptr;
    if (!shop)
        RWS_ASSERT(false, "CItemSwapCartGui::ResetCartTexture, Not exist NPCShop gui");
    // Unlinked first, because Destroy takes away the dialog the shop is linked to. The new one is
    // linked at the end.
    if (shop && m_pDlgMain)
        shop->UnLink(dynamic_cast<gui::CDialog*>(m_pDlgMain));
    // Copied before Destroy, since the rectangle can't be asked for afterwards; `placed` tells a
    // real position from the empty default.
    const CRectangle at = m_pDlgMain ? m_pDlgMain->GetScreenRect() : CRectangle();
    const bool placed = m_pDlgMain != nullptr;
    Destroy();
    // After a failed build nothing is placed or linked; Opened tests m_pDlgMain before it goes on.
    if (!Create())
        return;
    if (placed)
        m_pDlgMain->SetPosition(at);
    if (auto* root = dynamic_cast<gui::CDialog*>(m_pDlgMain); shop && root)
        shop->Link(root);
}

int CItemSwapCartGui::SwitchDialog(bool open)
{
    Show(open);
    // The info window is separate from the cart, so hiding the cart does not take it along.
    if (!open)
        csc::HideOwnInfo();
    return 1;
}

void CItemSwapCartGui::Opened(std::uint32_t npcHandle)
{
    // An unknown NPC is refused before anything changes, so a cart that was open keeps its state.
    if (!Logic_GetNPCDataFromSob(npcHandle)) {
        RWS_ASSERT(false, "Not exist npc table of sob handle : " << npcHandle);
        return;
    }
    ResetCartTexture();
    if (!m_pDlgMain)
        return;
    // The shop's cart only sells, and the shop's exit ends both.
    m_pSellButton->SetText(DisplayText("DST_TRADECART_SELL").c_str());
    m_pSellButton->ClickEnable(false);
    m_pExitButton->Show(false);
    for (int i = 0; i < kSlots; ++i) {
        m_apUp[i]->Show(true);
        m_apDown[i]->Show(true);
    }
    SetMovable(false);
    // Set only after ResetCartTexture, whose Create runs Clear and resets the handle to kNone. Set
    // earlier, it would be lost and HandleEvents would take the cart for closed.
    m_hNPCSerial = npcHandle;
    if (CDialogManager* dialogs = CDialogManager::GetInstance()) {
        dialogs->OpenDialog(kDialogId, kNone, false);
        dialogs->SwitchBag(true);
    }
}

void CItemSwapCartGui::Closed()
{
    // Clear gives the items back to the bag and drops the NPC handle, so later shop messages are
    // ignored until the shop opens again.
    Clear();
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->CloseDialog(kDialogId, false);
    m_uiTotal = 0;
}

// Sends nothing itself: it asks for confirmation and puts what the answer needs, the goods' place,
// slot and count and the NPC, into the box's data.
void CItemSwapCartGui::RegBuyItemByEvent(const SVyrEventShop& event)
{
    sITEM_TBLDAT* goods = Logic_GetItemDataFromTable(event.uiSerial);
    if (!goods) {
        RWS_ASSERT(false, "Not exist item table of index : " << event.uiSerial);
        return;
    }
    const wchar_t* name = Logic_GetItemName(goods->tblidx);
    // A missing name becomes an empty text, because the strings are built from these pointers.
    const std::wstring goodsName = name ? name : L"";
    const std::wstring needName = event.pcItemName ? event.pcItemName : L"";
    sMsgBoxData data;
    sMsgBoxSwapView{static_cast<std::uint8_t>(event.nPlace), static_cast<std::uint8_t>(event.nSlotIdx),
                    static_cast<std::uint8_t>(event.nOverlapCount)}
        .Write(data);
    data.hNPCHandle = m_hNPCSerial;
    CAlarmManager* alarms = CAlarmManager::GetInstance();
    if (!alarms)
        return;
    const int count = event.nOverlapCount;
    const int price = static_cast<int>(event.ulPrice);
    // A value of 0 means no item is asked in exchange, so the other text is used, which takes
    // neither the needed item's name nor its count.
    if (event.uiValue != 0)
        alarms->FormattedAlarmMessage("DST_NPCSHOP_ITEMSWAP_BUY_CONFIRM", 0, &data, goodsName.c_str(), count,
                                      needName.c_str(), static_cast<int>(event.uiValue), price);
    else
        alarms->FormattedAlarmMessage("DST_NPCSHOP_FREE_ITEMSWAP_BUY_CONFIRM", 0, &data, goodsName.c_str(), count,
                                      price);
}

int CItemSwapCartGui::FindEmptySlot() const
{
    // A line is free when its stack is 0; AddItemCount resets a line that falls to 0, so no
    // emptied line keeps its item.
    for (int i = 0; i < kSlots; ++i)
        if (m_aLine[i].byStack == 0)
            return i;
    return -1;
}

namespace citemswapcart_detail {

// The item's record when the cart may sell it; the checks in their order, each
// stopping with its assertion or alarm. `from` names the path in the assertions.
sITEM_TBLDAT* SellableRecord(std::uint32_t serial, const char* from)
{
    // The cast also covers a handle that finds nothing: both cases leave a null item.
    auto* item = dynamic_cast<CQelSobItem*>(CQelSobManager::Find(serial));
    if (!item) {
        RWS_ASSERT(false, "CItemSwapCartGui::" << from << ", Can not found sob item of the handle : " << serial);
        return nullptr;
    }
    auto* attr = dynamic_cast<CQelSobItemAttr*>(item->GetSobAttr());
    if (!attr) {
        RWS_ASSERT(false, "CItemSwapCartGui::" << from << ", Can not found sob item attr of the handle : " << serial);
        return nullptr;
    }
    // Tested before the table record is fetched, so an unidentified item gets the alarm and not an
    // assertion about its record.
    if (attr->IsNeedToIdentify()) {
        Alarm("DST_TRADECART_CANNOT_SELL_ITEM");
        return nullptr;
    }
    sITEM_TBLDAT* record = attr->GetItemTbl();
    if (!record) {
        RWS_ASSERT(false, "CItemSwapCartGui::" << from << ", Not exist item table of item handle " << serial);
        return nullptr;
    }
    if (!Logic_IsCanSellItem(attr)) {
        Alarm("DST_TRADECART_CANNOT_SELL_ITEM");
        return nullptr;
    }
    // Comes after the general sale check, so an item that fails both shows the general alarm.
    if (attr->m_byRestrictState == kSealed) {
        Alarm("DST_SEALING_NOT_EXTRACT");
        return nullptr;
    }
    return record;
}

} // namespace citemswapcart_detail

// Puts the dragged bag item into the slot under the pointer with the whole stack that was picked
// up. OnMouseUp calls it before it ends the drag, because the item, count and bag position are
// read from the icon move manager.
void CItemSwapCartGui::RegSellItemByDrag(int slot)
{
    CIconMoveManager* moves = CIconMoveManager::GetInstance();
    if (slot < 0 || slot >= kSlots || !moves || !moves->IsPickedUp())
        return;
    const std::uint32_t serial = moves->GetSrcSerial();
    sITEM_TBLDAT* record = csc::SellableRecord(serial, "RegSellItemByDrag");
    if (!record)
        return;
    // An item may stand in one line only; a drop on a second slot is ignored, or the same stack
    // would be sold twice.
    for (int i = 0; i < kSlots; ++i)
        if (i != slot && m_aSlot[i].GetSerial() == serial)
            return;
    CRegularSlotGui& s = m_aSlot[slot];
    if (s.GetSerial() != kNone) {
        // Its own line takes one more; another item's line is left alone.
        if (s.GetSerial() == serial)
            AddItem(slot, 1, record->tblidx);
        return;
    }
    const CRectangle at = m_pDlgMain->GetScreenRect();
    s.SetParentPosition(at.left, at.top);
    // The line's own fields are written only after the icon was accepted, so a refusal leaves them
    // as they were.
    if (!s.SetIcon(serial, moves->GetSrcStackCount()))
        return;
    s.SetPrice(record->dwSell_Price);
    m_aLine[slot].byPlace = Logic_WhichBagHasItem(serial);
    m_aLine[slot].byPos = static_cast<std::uint8_t>(moves->GetSrcSlotIdx());
    // AddItemCount adds to the present stack, so starting from 0 makes the result the dragged
    // count, held to the record's largest stack.
    m_aLine[slot].byStack = 0;
    AddItemCount(slot, static_cast<int>(moves->GetSrcStackCount()), record->tblidx);
    CalcTotalSellPrice();
    // Greys the item in the bag while it is on sale. ClearSlot sends the matching restore with the
    // same bag and position, so byPlace and byPos must stay unchanged until then.
    CVyrEventGenerator::DialogEvent(csc::kGrey, csc::kCartPlace, csc::kBagPlace,
                                    Logic_ConvertContainerTypeToBagIdx(m_aLine[slot].byPlace), m_aLine[slot].byPos,
                                    serial, kNone);
}

// Puts a whole stack on sale from a shop message. The slot is either free or already holds this
// item, as HandleEvents chooses it; in the second case the count is replaced, not added to.
void CItemSwapCartGui::RegSellItemByEvent(int slot, const SVyrEventShop& event)
{
    if (slot < 0 || slot >= kSlots)
        return;
    sITEM_TBLDAT* record = csc::SellableRecord(event.uiSerial, "RegSellItemByEvent");
    if (!record)
        return;
    CRegularSlotGui& s = m_aSlot[slot];
    s.SetSerialType(REGULAR_SLOT_ITEM_SOB);
    const CRectangle at = m_pDlgMain->GetScreenRect();
    s.SetParentPosition(at.left, at.top);
    if (!s.SetIcon(event.uiSerial, static_cast<unsigned int>(event.nOverlapCount)))
        return;
    s.SetPrice(record->dwSell_Price);
    m_aLine[slot].byPlace = Logic_WhichBagHasItem(event.uiSerial);
    m_aLine[slot].byPos = static_cast<std::uint8_t>(event.nSlotIdx);
    // Held to the record's largest stack before it is narrowed to a byte: 30 offered with a limit
    // of 20 puts 20 on sale.
    m_aLine[slot].byStack = static_cast<std::uint8_t>(std::min<int>(event.nOverlapCount, record->byMax_Stack));
    s.SetCount(m_aLine[slot].byStack);
    CalcTotalSellPrice();
    CVyrEventGenerator::DialogEvent(csc::kGrey, csc::kCartPlace, csc::kBagPlace,
                                    Logic_ConvertContainerTypeToBagIdx(m_aLine[slot].byPlace), m_aLine[slot].byPos,
                                    event.uiSerial, kNone);
}

// Gives kNone for a slot without a record. AddItem and SubItem return at a slot without a serial
// before they look the index up.
std::uint32_t CItemSwapCartGui::ItemIndexOf(int slot) const
{
    const sITEM_TBLDAT* record = m_aSlot[slot].GetItemTable();
    return record ? record->tblidx : kNone;
}

// The shared step behind adding and taking away: it keeps the line's stack and the count shown on
// the slot equal. The total is not touched, so callers run CalcTotalSellPrice afterwards.
void CItemSwapCartGui::AddItemCount(int slot, int delta, std::uint32_t itemIndex)
{
    const sITEM_TBLDAT* record = Logic_GetItemDataFromTable(itemIndex);
    if (!record) {
        RWS_ASSERT(false, "CItemSwapCartGui::AddItemCount, Unknown tblidx " << itemIndex);
        return;
    }
    // With 7 in the line, a delta of 5 and a limit of 10, the count is 10. With 1 in the line and
    // a delta of -1 it is 0, and the line is cleared.
    const int count = std::min(m_aLine[slot].byStack + delta, static_cast<int>(record->byMax_Stack));
    if (count <= 0) {
        ClearSlot(slot);
        return;
    }
    m_aLine[slot].byStack = static_cast<std::uint8_t>(count);
    m_aSlot[slot].SetCount(static_cast<unsigned int>(count));
}

void CItemSwapCartGui::AddItem(int slot, int n, std::uint32_t itemIndex)
{
    if (slot < 0 || slot >= kSlots) {
        RWS_ASSERT(false, "CItemSwapCartGui::AddItem, Unknown index " << slot);
        return;
    }
    if (m_aSlot[slot].GetSerial() == kNone)
        return;
    // No more than the bag's stack holds.
    const CQelSobItemAttr* attr = csc::ItemAttr(m_aSlot[slot].GetSerial());
    // A step too far is refused whole, not cut down: with 4 shown of a stack of 5, n = 2 changes
    // nothing. An item that no longer exists can't be raised either.
    if (!attr || m_aSlot[slot].GetCount() + n > attr->m_byStackCount)
        return;
    AddItemCount(slot, n, itemIndex);
    CalcTotalSellPrice();
}

void CItemSwapCartGui::SubItem(int slot, int n, std::uint32_t itemIndex)
{
    if (slot < 0 || slot >= kSlots) {
        RWS_ASSERT(false, "CItemSwapCartGui::SubItem, Unknown index " << slot);
        return;
    }
    if (m_aSlot[slot].GetSerial() == kNone)
        return;
    // Needs no lower bound here, because AddItemCount clears the line at 0 or below and so gives
    // the item back to the bag.
    AddItemCount(slot, -n, itemIndex);
    CalcTotalSellPrice();
}

// Empties one line without a range check, so the slot must be valid. The total is left to the
// caller.
void CItemSwapCartGui::ClearSlot(int slot)
{
    CRegularSlotGui& s = m_aSlot[slot];
    const sLine& line = m_aLine[slot];
    // However a line empties, its item is given back in the bag, out of any drag.
    if (line.byPlace >= csc::kFirstBag && line.byPlace <= csc::kLastBag) {
        if (CIconMoveManager* moves = CIconMoveManager::GetInstance())
            moves->IconMoveEnd();
        // Sent before the slot and line are reset, since it reads the serial from one and the
        // place from the other; `line` is a reference and would already show the reset values.
        CVyrEventGenerator::DialogEvent(csc::kRestore, csc::kCartPlace, csc::kBagPlace,
                                        Logic_ConvertContainerTypeToBagIdx(line.byPlace), line.byPos, s.GetSerial(),
                                        kNone);
    }
    s.Clear();
    m_aLine[slot] = sLine{};
    // A press that began before the line emptied no longer counts as a click on it.
    m_iPressed = -1;
}

// Empties the cart and forgets the NPC, which also marks the cart as closed for HandleEvents. A
// caller that wants to stay open has to put the handle back.
void CItemSwapCartGui::Clear()
{
    m_iPressed = -1;
    m_hNPCSerial = kNone;
    for (int i = 0; i < kSlots; ++i)
        ClearSlot(i);
    CalcTotalSellPrice();
}

// Runs after a change to the lines. Three items at 120 and two at 50 make 460.
void CItemSwapCartGui::CalcTotalSellPrice()
{
    std::uint32_t total = 0;
    for (int i = 0; i < kSlots; ++i)
        if (m_aSlot[i].GetSerial() != kNone)
            total += m_aSlot[i].GetPrice() * m_aLine[i].byStack;
    m_uiTotal = total;
    csc::SetText(m_pTotal, Logic_FormatKold(total));
    // A total of 0 disables selling, which covers the empty cart and also lines whose items have
    // no price.
    if (m_pSellButton)
        m_pSellButton->ClickEnable(total != 0);
}

// Takes coordinates relative to the dialog, as its mouse signals are used here; screen positions
// must have the dialog's corner taken off first.
int CItemSwapCartGui::PtinSlot(int x, int y) const
{
    for (int i = 0; i < kSlots; ++i)
        if (m_aSlot[i].PtInRect(x, y))
            return i;
    return -1;
}

void CItemSwapCartGui::OnMouseDown(const CKey& key)
{
    m_iPressed = -1;
    CDialogManager* dialogs = CDialogManager::GetInstance();
    // While the dialog manager is in another mode a press is not recorded, so the release that
    // follows can't clear a line.
    if (dialogs && !dialogs->IsMode(CDialogManager::DIALOGMODE_UNKNOWN))
        return;
    m_iPressed = PtinSlot(static_cast<int>(key.m_fX), static_cast<int>(key.m_fY));
    // The capture brings the release back to this dialog even when the pointer has left it;
    // OnMouseUp lets go again.
    if (m_iPressed >= 0 && m_pDlgMain)
        m_pDlgMain->CaptureMouse();
}

void CItemSwapCartGui::OnMouseUp(const CKey& key)
{
    if (m_pDlgMain)
        m_pDlgMain->ReleaseMouse();
    // Taken over and reset before the first return, so a release outside the slots does not leave
    // an old press behind.
    const int pressed = m_iPressed;
    m_iPressed = -1;
    const int slot = PtinSlot(static_cast<int>(key.m_fX), static_cast<int>(key.m_fY));
    if (!IsShow() || slot < 0)
        return;
    CIconMoveManager* moves = CIconMoveManager::GetInstance();
    const bool dragging = moves && moves->IsPickedUp();
    if (key.m_nID == csc::kRightButton) {
        // A right click takes the whole line off sale, but only when it was pressed and released
        // on the same slot, with no drag under way.
        if (pressed == slot && !dragging && m_aSlot[slot].GetSerial() != kNone) {
            ClearSlot(slot);
            CalcTotalSellPrice();
        }
    } else if (key.m_nID == csc::kLeftButton && dragging &&
               moves->GetSrcPlace() == static_cast<std::uint32_t>(csc::kBagPlace)) {
        // A drop needs no press on the slot, because the drag began in the bag. The drag is ended
        // whether or not the item was taken.
        RegSellItemByDrag(slot);
        moves->IconMoveEnd();
    }
}

void CItemSwapCartGui::OnCaptureWheelMove(int, short delta, CPos& pos)
{
    if (!IsShow() || !m_pDlgMain || !m_pDlgMain->GetParent())
        return;
    // The wheel signal arrives for the whole screen, so the cart reacts only when it is the dialog
    // found under the pointer.
    if (m_pDlgMain->GetParent()->GetChildComponentReverseAt(pos.x, pos.y) != m_pDlgMain)
        return;
    const CRectangle at = m_pDlgMain->GetScreenRect();
    if (!at.PtInRect(pos.x, pos.y))
        return;
    // The position is in screen coordinates. With the dialog at (300, 100), a pointer at (330,
    // 165) becomes (30, 65), which lies in slot 0.
    const int slot = PtinSlot(pos.x - at.left, pos.y - at.top);
    if (slot < 0)
        return;
    // Wheel up adds one and wheel down takes one away; taking the last one clears the line.
    if (delta >= 1)
        AddItem(slot, 1, ItemIndexOf(slot));
    else
        SubItem(slot, 1, ItemIndexOf(slot));
}

void CItemSwapCartGui::OnMouseMove(int, int x, int y)
{
    m_bFocus = false;
    const int slot = PtinSlot(x, y);
    if (slot < 0) {
        // 255 stands for no slot, so the next slot entered differs from it and opens its info
        // window.
        m_byInfoSlot = 255;
        csc::HideOwnInfo();
        return;
    }
    const CRegularSlotGui& s = m_aSlot[slot];
    const int sx = s.GetParentX() + s.GetX_fromParent(), sy = s.GetParentY() + s.GetY_fromParent();
    // The focus frame is drawn in screen coordinates, so the slot's place is added to its parent's
    // corner.
    m_FocusEffect.SetRectWH(sx, sy, csc::kSlotSize, csc::kSlotSize);
    m_bFocus = true;
    CIconMoveManager* moves = CIconMoveManager::GetInstance();
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    // The window is not opened over a drag or an empty slot, and not again for the slot it already
    // shows, since this runs with each movement of the mouse.
    if ((moves && moves->IsPickedUp()) || !info || s.GetSerial() == kNone || slot == m_byInfoSlot)
        return;
    info->ShowInfoWindow(true, CInfoWndManager::INFOWND_STATE_ITEM, sx, sy,
                         dynamic_cast<CQelSobItem*>(CQelSobManager::Find(s.GetSerial())), kDialogId);
    m_byInfoSlot = static_cast<std::uint8_t>(slot);
}

void CItemSwapCartGui::OnMouseLeave(gui::CComponent*)
{
    m_bFocus = false;
    m_byInfoSlot = 255;
    csc::HideOwnInfo();
}

void CItemSwapCartGui::OnMove(int, int)
{
    if (!m_pDlgMain)
        return;
    const CRectangle at = m_pDlgMain->GetScreenRect();
    // Slots and sell bar are placed by the dialog's screen corner and do not follow it by
    // themselves; without this they would be drawn at the old place.
    for (CRegularSlotGui& slot : m_aSlot)
        slot.SetParentPosition(at.left, at.top);
    m_SellBar.SetPositionbyParent(at.left, at.top);
    // The focus frame was placed for the old position and stays off until the mouse moves over a
    // slot again.
    m_bFocus = false;
    csc::HideOwnInfo();
}

void CItemSwapCartGui::OnPaint()
{
    // Drawing order decides what lies on top: the focus frame covers the slots and the sell bar
    // comes last.
    for (CRegularSlotGui& slot : m_aSlot)
        slot.Paint(false);
    if (m_bFocus)
        m_FocusEffect.Render(false);
    m_SellBar.Render(false);
}

void CItemSwapCartGui::OnCaptureMouseDown(const CKey& key)
{
    gui::CComponent* parent = m_pDlgMain ? m_pDlgMain->GetParent() : nullptr;
    const int x = static_cast<int>(key.m_fX), y = static_cast<int>(key.m_fY);
    // This signal reports presses anywhere, so presses outside the cart or on a dialog above it
    // are passed over. One that hits the cart raises the shop together with its linked dialogs.
    if (!parent || parent->GetChildComponentReverseAt(x, y) != m_pDlgMain ||
        !m_pDlgMain->GetScreenRect().PtInRect(x, y))
        return;
    CDialogManager* dialogs = CDialogManager::GetInstance();
    if (CQelPLGui* shop = dialogs ? dialogs->GetDialog(kShopDialog) : nullptr)
        shop->RaiseLinked();
}

void CItemSwapCartGui::ClickedSellButton(gui::CComponent*)
{
    sSHOP_SELL_CART lines[kSlots]{};
    const sSHOP_SELL_CART* pointers[kSlots]{};
    // The lines go out in slot order, the empty ones in their reset state. They are not cleared
    // here but when the shop reports the sale.
    for (int i = 0; i < kSlots; ++i) {
        lines[i] = sSHOP_SELL_CART{m_aLine[i].byPlace, m_aLine[i].byPos, m_aLine[i].byStack};
        // Points into the local array, so the pointers are good only until this function returns.
        pointers[i] = &lines[i];
    }
    if (CGamePacketGenerator* game = ShopTouchParts::Game())
        game->SendNPCShopSell(m_hNPCSerial, pointers);
}

void CItemSwapCartGui::ClickUpButton(gui::CComponent* button)
{
    // The arrows share one handler, and the button's address tells which slot it belongs to.
    for (int i = 0; i < kSlots; ++i)
        if (m_apUp[i] == button)
            AddItem(i, 1, ItemIndexOf(i));
}

void CItemSwapCartGui::ClickDownButton(gui::CComponent* button)
{
    for (int i = 0; i < kSlots; ++i)
        if (m_apDown[i] == button)
            SubItem(i, 1, ItemIndexOf(i));
}

void CItemSwapCartGui::HandleEvents(RWS::CMsg& msg)
{
    // The NPC handle doubles as the open flag: Opened sets it and Clear resets it.
    const bool open = m_hNPCSerial != kNone;
    if (msg.Id == g_EventCharObjDelete && msg.pData) {
        const auto& gone = *static_cast<const SVyrEventCharObjDelete*>(msg.pData);
        CDialogManager* dialogs = CDialogManager::GetInstance();
        // The cart closes when the NPC it trades with disappears; other objects that go are
        // ignored.
        if (open && gone.uiSerial == m_hNPCSerial && dialogs && dialogs->IsOpenDialog(kDialogId))
            Closed();
        return;
    }
    if (msg.Id != g_EventShop || !msg.pData)
        return;
    const auto& shop = *static_cast<const SVyrEventShop*>(msg.pData);
    // Handled before the open test below, because it is the one shop message a closed cart must
    // accept.
    if (shop.iType == csc::kSwapOpened) {
        Opened(shop.uiSerial);
        return;
    }
    if (!open)
        return;
    switch (shop.iType) {
    case csc::kExchangeAsked: RegBuyItemByEvent(shop); break;
    case csc::kPutOnSale: {
        int slot = -1;
        // An item already in the cart gets its own line again, which keeps it to one line;
        // otherwise the first free slot is taken, and a full cart only raises the alarm.
        for (int i = 0; i < kSlots && slot < 0; ++i)
            if (m_aSlot[i].GetSerial() == shop.uiSerial)
                slot = i;
        if (slot < 0)
            slot = FindEmptySlot();
        if (slot < 0)
            csc::Alarm("DST_TRADECART_NO_MORE_SLOT");
        else
            RegSellItemByEvent(slot, shop);
        break;
    }
    case csc::kBought: csc::HideOwnInfo(); break;
    case csc::kSold: {
        // Clear drops the NPC handle, so it is kept and put back. The cart is then empty but still
        // open for the next sale.
        const std::uint32_t npc = m_hNPCSerial;
        Clear();
        m_hNPCSerial = npc;
        csc::HideOwnInfo();
        break;
    }
    case csc::kClosed: Closed(); break;
    default: break;
    }
}
