// CAuctionHouseGui's sell page: the sell slot and its item, the asking price
// and its fee, registering the sale and listing the avatar's own sales. The
// item stays in its bag, greyed out, while it sits in the slot.
#include "VyrClient/Client/Main/ui/auction/CAuctionHouseGui.h"

#include <algorithm>
#include <cstdint>

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/text/VyrLogicText.h"
#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CIconMoveManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/CRegularSlotGui.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogicNames.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelSobItem.h"
#include "core/RwsDebugStream.h"
#include "gui/core/CComponent.h"
#include "gui/core/CKey.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CComboBox.h"
#include "gui/widgets/CDialog.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/rules/VyrItemRules.h"
#include "shared/tables/ItemTable.h"

namespace cauctionsell_detail {

// Place number handed to CalcPopupShow with the price pop-up, which OnClicked_SetItemPrice opens.
constexpr int kPlacePrice = 44;
constexpr std::uint32_t kPriceMost = 1000000000;
constexpr unsigned int kHeaderColour = 0x4BDAFF;
constexpr unsigned int kWhite = 0xFFFFFF;
constexpr int kPlaceThisDialog = 45;
constexpr std::uint8_t kSortSell = 10;

} // namespace cauctionsell_detail

namespace sell = cauctionsell_detail;

// Builds the page once under dlgMain. Widgets made on sellPanel take positions inside that panel,
// while the frame pieces, the line, the slot frame and the slot take positions inside the dialog,
// so moving the panel means changing both sets of numbers.
void CAuctionHouseGui::InitSellPage()
{
    gui::CSurfaceManager* surfaces = CQelPLGuiManager::GetInstance()->GetSurfaceManager();
    sellPanel = new gui::CDialog(CRectangle(10, 60, 777, 156), dlgMain, surfaces, false);
    buyDisabledButton = MakeButton(sellPanel, 637, 578, 746, 603, nullptr, nullptr, nullptr, "BuyNotButton");
    buyDisabledButton->Enable(false);
    struct SPiece {
        int x, y;
        const char* surface;
    };
    // Dialog coordinates: the first corner at 11, 61 lies one pixel inside the panel, which starts
    // at 10, 60. The loop below runs to sellFrame.size(), so this table needs a row for each
    // element of that array.
    const SPiece pieces[] = {
        {11, 61, "srfSellBackgroundLT"},  {20, 61, "srfSellBackgroundMT"},  {765, 61, "srfSellBackgroundRT"},
        {11, 73, "srfSellBackgroundLM"},  {11, 73, "srfSellBackgroundMM"},  {765, 73, "srfSellBackgroundRM"},
        {11, 143, "srfSellBackgroundLB"}, {20, 143, "srfSellBackgroundMB"}, {765, 143, "srfSellBackgroundRB"}};
    for (std::size_t i = 0; i < sellFrame.size(); ++i) {
        sellFrame[i].SetPositionfromParent(pieces[i].x, pieces[i].y);
        sellFrame[i].SetSurface(surfaces->GetSurface("Market.srf", pieces[i].surface));
    }
    sellLine.SetPositionfromParent(63, 94);
    sellLine.SetSurface(surfaces->GetSurface("Market.srf", "srfSellline"));
    struct SLabel {
        int l, r;
        const char* key;
    };
    // Left and right edge of each column heading inside the panel, and its text key. The rows are
    // matched to sellLabels by index, so the two must keep the same length.
    const SLabel labels[] = {{90, 178, "DST_MARKET_ITEMNAME"},   {228, 289, "DST_MARKET_GRADE"},
                             {269, 357, "DST_MARKET_USELEVLE"},  {350, 438, "DST_MARKET_SELL_ITMEPRICE"},
                             {461, 549, "DST_MARKET_LAST_TIME"}, {569, 657, "DST_MARKET_SELL_PRICE"}};
    for (std::size_t i = 0; i < sellLabels.size(); ++i) {
        sellLabels[i] = MakeStatic(sellPanel, labels[i].l, 8, labels[i].r, 32, 8);
        sellLabels[i]->SetTextColor(sell::kHeaderColour, 1);
        sellLabels[i]->SetText(DisplayText(labels[i].key).c_str());
    }
    sellSlotFrame.SetPositionfromParent(23, 104);
    sellSlotFrame.SetSurface(surfaces->GetSurface("Market.srf", "srfItemIcon"));
    sellItemName = MakeStatic(sellPanel, 56, 49, 216, 69, 8);
    sellItemRank = MakeStatic(sellPanel, 226, 49, 287, 72, 8);
    sellItemLevel = MakeStatic(sellPanel, 271, 49, 351, 72, 8);
    priceButton = MakeButton(sellPanel, 340, 50, 455, 70, "srfStaticKolda", "srfStaticKolda", "srfStaticKolda",
                             "srfStaticKoldaDis");
    Connect(priceButton, &CAuctionHouseGui::OnClicked_SetItemPrice);
    periodCombo =
        MakeCombo(sellPanel, CRectangle(468, 49, 565, 71), {0, -1, 20, 20, 70, 1, 19}, "srfComboBoxShortEmpty");
    // The combo gets one entry, carrying 24 as its data. ClearSellItem goes back to index 0, so an
    // entry added ahead of this one would become the default.
    periodCombo->AddItem(DisplayText("DST_MARKET_ENDTIME").c_str(), 24);
    periodCombo->SelectItem(0, true);
    feeStatic = MakeStatic(sellPanel, 569, 49, 649, 72, 8);
    registerButton = MakeButton(sellPanel, 661, 16, 760, 45, "srfButtonColorBigUp", "srfButtonColorBigFoc",
                                "srfButtonColorBigDwon", "srfButtonColorBigDwon");
    registerButton->SetText(DisplayText("DST_MARKET_REGISTRATION").c_str());
    Connect(registerButton, &CAuctionHouseGui::OnClicked_RegisterItem);
    sellRefreshButton = MakeButton(sellPanel, 661, 50, 760, 79, "srfButtonColorBigUp", "srfButtonColorBigFoc",
                                   "srfButtonColorBigDwon", "srfButtonColorBigDwon");
    sellRefreshButton->SetText(DisplayText("DST_MARKET_REFRESH").c_str());
    Connect(sellRefreshButton, &CAuctionHouseGui::OnClicked_SellRefresh);
    // Made after all the labels and buttons: ClearSellItem takes a null sellSlot to mean the page
    // is not built, and past that test it uses the widgets without checking them.
    sellSlot = std::make_unique<CRegularSlotGui>();
    sellSlot->Create(dlgMain, kDialogId, REGULAR_SLOT_ITEM_SOB, 1);
    sellSlot->SetPosition_fromParent(25, 106);
}

// Sends event 1 to lock and 2 to unlock the place held in sellBag and sellBagSlot. Both fields
// must therefore name the item concerned before the call.
void CAuctionHouseGui::LockInBag(bool lock)
{
    CVyrEventGenerator::DialogEvent(lock ? 1 : 2, sell::kPlaceThisDialog, 2, sellBag, sellBagSlot);
}

std::uint32_t CAuctionHouseGui::DefaultAskingPrice(std::uint32_t sellPrice)
{
    // Twice what the shop pays, held to what the request carries, and at least 1.
    if (sellPrice == 0)
        return 1;
    // The 2ull makes the product 64 bits wide, so it cannot wrap before the cap is applied. A shop
    // price of 150 gives 300; 3000000000 gives 6000000000, held to 4294967295, where 32-bit
    // arithmetic would have left 1705032704.
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(2ull * sellPrice, 0xFFFFFFFFull));
}

// Puts a bag item in the slot and fills in its name, rank, level, default price and fee. The item
// is checked before anything changes, so a refused one raises the alarm and leaves the former item
// in place. OnMouseUp ends the carry on a true result.
bool CAuctionHouseGui::SetSellItem(std::uint32_t serial, std::uint8_t count)
{
    // A serial that finds nothing and an object that is not an item both end as null here, and
    // take the same refusal as an item that may not be auctioned.
    auto* item = dynamic_cast<CQelSobItem*>(CQelSobManager::Find(serial));
    CQelSobItemAttr* attr = item ? item->GetItemAttr() : nullptr;
    if (!attr || !Logic_IsCanUserAuctionItem(attr)) {
        if (CAlarmManager* alarms = CAlarmManager::GetInstance())
            alarms->AlarmMessage("DST_ITEM_CAN_NOT_SELL");
        return false;
    }
    // Must run before sellBag and sellBagSlot are overwritten, because it unlocks the former item
    // through them. With an item from bag 1, slot 3 replaced by one from bag 2, slot 0, clearing
    // later would unlock the new place and leave the old one locked.
    ClearSellItem();
    sellBag = static_cast<std::uint8_t>(item->GetParentItemSlotIdx());
    sellBagSlot = static_cast<std::uint8_t>(item->GetItemSlotIdx());
    sellCount = count;
    LockInBag(true);
    sellSlot->SetIcon(serial, count);
    const unsigned int colour = Logic_GetItemRankColor(attr->m_byRank);
    sellItemName->SetTextColor(colour, 1);
    sellItemRank->SetTextColor(colour, 1);
    const wchar_t* name = Logic_GetItemName(attr->GetTblIdx());
    std::wstring text = name ? name : L"";
    // A grade of 7 adds " + 7" to the name; grade 0 adds nothing.
    if (attr->m_byGrade != 0)
        text += L" + " + std::to_wstring(attr->m_byGrade);
    sellItemName->SetText(text.c_str());
    sellItemRank->SetText(Logic_GetItemRankName(attr->m_byRank).c_str());
    const sITEM_TBLDAT* record = attr->GetItemTbl();
    // An item without a table record shows level 0, and its price below starts from 0, which
    // DefaultAskingPrice turns into 1.
    sellItemLevel->SetText(record ? static_cast<int>(record->byNeed_Level) : 0);
    sellPrice = DefaultAskingPrice(record ? record->dwSell_Price : 0);
    priceButton->SetText(Logic_FormatKold(sellPrice).c_str());
    feeStatic->SetText(Logic_FormatKold(Vyr_GetAuctionHouseSellFee(sellPrice)).c_str());
    return true;
}

// Empties the slot and its texts and unlocks the item's place in the bag. It can be called on an
// empty slot, and sellPrice keeps its value until SetSellItem writes a new default.
void CAuctionHouseGui::ClearSellItem()
{
    if (!sellSlot)
        return;
    // The serial is tested before Clear empties the slot; an already empty slot sends no unlock
    // for a place left over from an earlier item.
    if (sellSlot->GetSerial() != kNoSerial)
        LockInBag(false);
    sellSlot->Clear();
    sellCount = 0;
    sellItemName->SetText(L"");
    sellItemRank->SetText(L"");
    sellItemName->SetTextColor(sell::kWhite, 1);
    sellItemRank->SetTextColor(sell::kWhite, 1);
    sellItemLevel->SetText(L"");
    priceButton->ClearText();
    periodCombo->SelectItem(0, true);
    feeStatic->SetText(L"");
}

void CAuctionHouseGui::OnPriceChosen(std::uint32_t value)
{
    // A price of 0 is ignored and the former price stands.
    if (value == 0)
        return;
    sellPrice = value;
    priceButton->SetText(Logic_FormatKold(value).c_str());
    // The fee text must follow the price at once, since OnClicked_RegisterItem puts this text, not
    // a fresh calculation, into its message.
    feeStatic->SetText(Logic_FormatKold(Vyr_GetAuctionHouseSellFee(value)).c_str());
}

void CAuctionHouseGui::OnClicked_SetItemPrice(gui::CComponent*)
{
    const CRectangle at = priceButton->GetScreenRect();
    // The pop-up opens 10 pixels below the button's top edge, with kPriceMost handed along.
    CVyrEventGenerator::CalcPopupShow(1, kNoSerial, sell::kPlacePrice, at.left, at.top + 10, sell::kPriceMost, false);
}

// Sends no request itself: it raises the DST_MARKET_SELL message with the stack count and the fee
// as displayed. An empty slot does nothing.
void CAuctionHouseGui::OnClicked_RegisterItem(gui::CComponent*)
{
    if (SellSlotSerial() == kNoSerial)
        return;
    if (CAlarmManager* alarms = CAlarmManager::GetInstance())
        alarms->FormattedAlarmMessage("DST_MARKET_SELL", 0, nullptr, static_cast<unsigned int>(sellCount),
                                      feeStatic->GetText().c_str());
}

void CAuctionHouseGui::OnClicked_SellRefresh(gui::CComponent*)
{
    // The slot is emptied whether or not the request below can be sent.
    ClearSellItem();
    if (!SendList(L"", 1, sell::kSortSell, 1)) {
        PacketAlarm();
        return;
    }
    // The page number and sort change once SendList has succeeded, so after a failed send they
    // still describe the list on display.
    site = 1;
    sortType = sell::kSortSell;
    AwaitList();
}

// A press changes nothing on the page; placing and removing happen on release, in OnMouseUp.
void CAuctionHouseGui::OnMouseDown(const CKey& key)
{
    if (!IsShow() || !sellPanel->IsEnabled())
        return;
    const CRectangle at = sellPanel->GetScreenRect();
    if (!sellSlotFrame.PtInRect(static_cast<int>(key.m_fX) + at.left, static_cast<int>(key.m_fY) + at.top))
        RWS_WARNING(false, "OnMouseDown FAIL");
}

// A drop of a carried bag item on the slot frame places it; a right click on
// the filled slot takes it out.
void CAuctionHouseGui::OnMouseUp(const CKey& key)
{
    if (!IsShow() || !sellPanel->IsEnabled())
        return;
    const CRectangle at = sellPanel->GetScreenRect();
    // The mouse position is relative to the panel, while sellSlotFrame is tested in screen
    // coordinates. With the panel at 110, 160 on the screen, a release at 20, 50 becomes 130, 210.
    const int x = static_cast<int>(key.m_fX) + at.left, y = static_cast<int>(key.m_fY) + at.top;
    if (!sellSlotFrame.PtInRect(x, y))
        return;
    CIconMoveManager* icons = CIconMoveManager::GetInstance();
    const bool carrying = icons && icons->IsPickedUp();
    if (key.m_nID == 1) {
        // While an icon is being carried a right click leaves the slot as it is.
        if (!carrying && SellSlotSerial() != kNoSerial)
            ClearSellItem();
        return;
    }
    // Past this test icons cannot be null, because carrying is true only when the manager exists.
    if (key.m_nID != 0 || !carrying || icons->GetSrcSerial() == kNoSerial)
        return;
    // A carried object that is not an item is ignored here without a message; SetSellItem would
    // raise its alarm for it.
    if (!dynamic_cast<CQelSobItem*>(CQelSobManager::Find(icons->GetSrcSerial())))
        return;
    // The carry ends only if the item was accepted, so a refused one is still being carried.
    if (SetSellItem(icons->GetSrcSerial(), static_cast<std::uint8_t>(icons->GetSrcStackCount())))
        icons->IconMoveEnd();
}

void CAuctionHouseGui::OnSellMouseMove(int, int x, int y)
{
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    if (!info)
        return;
    const CRectangle at = sellPanel->GetScreenRect();
    if (!sellSlotFrame.PtInRect(x + at.left, y + at.top)) {
        // The info window is shared between dialogs, so it is closed only when this dialog was the
        // one that asked for it.
        if (info->GetRequestGui() == kDialogId)
            info->ShowInfoWindow(0, 0, 0, 0, nullptr, 255);
        return;
    }
    CQelSobItem* item = sellSlot ? sellSlot->GetSobItem() : nullptr;
    if (!item || SellSlotSerial() == kNoSerial)
        return;
    const CRectangle dialog = dlgMain->GetScreenRect();
    // The slot's place in the dialog plus the dialog's place on the screen, raised 20 pixels: with
    // the dialog at 100, 100 and the slot at 25, 106 the window is asked for at 125, 186.
    info->ShowInfoWindow(1, CInfoWndManager::INFOWND_STATE_ITEM, sellSlot->GetX_fromParent() + dialog.left,
                         sellSlot->GetY_fromParent() + dialog.top - 20, item, kDialogId);
}
