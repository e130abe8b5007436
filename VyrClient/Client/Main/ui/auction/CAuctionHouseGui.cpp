// CAuctionHouseGui: the window, its list of ten rows, sorting, the list sites,
// buying and cancelling, opening and closing.
#include "VyrClient/Client/Main/ui/auction/CAuctionHouseGui.h"

#include "VyrShared/VyrWire/VyrWireText.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrDialogEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrDialogEventId.h"
#include "VyrClient/Client/Main/base/events/VyrIconEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrIconEventId.h"
#include "VyrClient/Client/Main/base/events/VyrMailEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrMailEventId.h"
#include "VyrClient/Client/Main/base/events/VyrMessageBoxEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrMessageBoxEventId.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/base/text/VyrLogicText.h"
#include "VyrClient/Client/Main/base/text/VyrTimeText.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/CRegularSlotGui.h"
#include "VyrClient/Lib/QelSimulation/content/QelSLLogicConcept.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLEventGenerator_Camera.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLMailEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLMailEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogicNames.h"
#include "VyrClient/Lib/QelSimulation/core/QelWorldPlayConcept.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelSobItem.h"
#include "VyrShared/VyrWire/records/VyrItemRecords.h"
#include "VyrShared/VyrWire/records/VyrRecordBytes.h"
#include "VyrShared/VyrWire/packets/VyrAuctionHousePackets.h"
#include "core/RwsDebugStream.h"
#include "gui/core/CComponent.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CKey.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CComboBox.h"
#include "gui/widgets/CDialog.h"
#include "gui/widgets/CInputBox.h"
#include "gui/widgets/CStaticBox.h"
#include "gui/widgets/CTabButton.h"
#include "shared/tables/ItemTable.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cwchar>

namespace cauctionhousegui_detail {

// Shows the auction house as a window over one list that the server sorts and cuts into sites of
// up to ten rows. SendList asks for a site, AwaitList empties the rows and locks the panels, the
// record messages fill rows in order of arrival, and the list reply ends the wait and sets page
// and site. Page 0 buys, page 1 sells. A row and its record share one index, which selection,
// cancelling and the tooltip all use. Buying, selling and cancelling wait for a confirmed message
// box, and their replies request the list again.
constexpr const char* kPage = "Market.srf";
constexpr const char* kCommonPage = "GameCommon.srf";
constexpr unsigned short kPriority = 0x8000;
constexpr unsigned int kHeaderColour = 0x4BDAFF;
constexpr unsigned int kWhite = 0xFFFFFF;
constexpr unsigned int kStyleCentre = 8;
constexpr int kRowTop = 200;
constexpr int kRowStep = 40;
// The orders a page starts with when it is picked in the combo, numbered as in kSortColumns: 1 is
// the grade column's first code, 10 the remaining time's second.
constexpr std::uint8_t kSortBuy = 1;
constexpr std::uint8_t kSortSell = 10;

// Create links and Destroy unlinks from this one table, so a message handled in HandleEvents has
// to be listed here to arrive. It holds pointers, so the ids are read when they are linked and not
// when the table is initialised.
RWS::CEventId* const kMessages[] = {
    &g_EventNPCDialogOpen,        &g_EventAuctionHouseListRes,
    &g_EventAuctionHouseListData, &g_EventCalcPopupResult,
    &g_EventRegAuctionHouseItem,  &g_EventMsgBoxResult,
    &g_EventAuctionHouseSellRes,  &g_EventAuctionHouseSellCancelRes,
    &g_EventAuctionHouseBuyRes,   &g_EventDialog,
};

// The five sortable columns: their header keys and their two codes.
struct SSortColumn {
    const char* key;
    // Sent by a click on the column unless it is already the current order; the header then
    // carries the up mark. The second code is for the repeated click and the down mark.
    std::uint8_t first;
    std::uint8_t second;
};
// The position in this table is the column number: it must match the headers array in Create and
// the numbers that the OnClicked_Order handlers give to OnSort.
constexpr SSortColumn kSortColumns[] = {
    {"DST_MARKET_NAME", 6, 2},  {"DST_MARKET_GRADE", 1, 5},      {"DST_MARKET_USELEVLE", 8, 4},
    {"DST_MARKET_PRICE", 7, 3}, {"DST_MARKET_LAST_TIME", 9, 10},
};

gui::CSurfaceManager* Surfaces()
{
    return CQelPLGuiManager::GetInstance()->GetSurfaceManager();
}

gui::CSurface Surface(const char* name)
{
    return Surfaces()->GetSurface(kPage, name);
}

CGamePacketGenerator* Game()
{
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    // Null when there is no global object or it has no generator; the senders treat that like a
    // failed send and show the packet alarm.
    return global ? global->GetGamePacketGenerator() : nullptr;
}

void Alarm(const char* key)
{
    if (CAlarmManager* alarms = CAlarmManager::GetInstance())
        alarms->AlarmMessage(key);
}

std::wstring NameWithGrade(unsigned int tblidx, std::uint8_t grade)
{
    const wchar_t* name = Logic_GetItemName(tblidx);
    std::wstring text = name ? name : L"";
    // Grade 0 leaves the bare name; grade 3 appends " + 3". An item without a name yields just the
    // grade part, or an empty text.
    if (grade != 0)
        text += L" + " + std::to_wstring(grade);
    return text;
}

} // namespace cauctionhousegui_detail

namespace auctionw = cauctionhousegui_detail;

bool CAuctionHouseGui::sITEM::HoldsItem() const
{
    // A row counts as filled when its slot has an item table, not when a record exists. Clicks,
    // the tooltip and the cancel button all go by this test.
    return itemSlot && itemSlot->GetItemTable() != nullptr;
}

CAuctionHouseGui::CAuctionHouseGui(const char* name) : CQelPLGui(name) {}

CAuctionHouseGui::~CAuctionHouseGui() = default;

void CAuctionHouseGui::Connect(gui::CButton* button, void (CAuctionHouseGui::*handler)(gui::CComponent*))
{
    // The connection is kept in m_vecSlots, which Destroy clears before the components go.
    m_vecSlots.push_back(button->SigClicked().Connect(this, handler));
}

gui::CStaticBox* CAuctionHouseGui::MakeStatic(gui::CComponent* parent, int l, int t, int r, int b, unsigned int style)
{
    auto* box = new gui::CStaticBox(CRectangle(l, t, r, b), parent, auctionw::Surfaces(), style, 0);
    box->CreateFontStd(const_cast<char*>("Default"), 90, 0);
    // Texts take no input. In the list they lie over the row's select button, and RowUnderMouse
    // has to find that button as the component under the mouse.
    box->Enable(false);
    return box;
}

gui::CButton* CAuctionHouseGui::MakeButton(gui::CComponent* parent, int l, int t, int r, int b, const char* up,
                                           const char* focus, const char* down, const char* disabled)
{
    auto* button = new gui::CButton(CRectangle(l, t, r, b), parent, auctionw::Surfaces(), false);
    // A null name leaves that look without a surface. The select buttons of the rows use this:
    // they pass no up and no disabled surface, so an idle row shows just its line and texts.
    if (up)
        button->AddSurfaceUp(auctionw::Surface(up));
    if (focus)
        button->AddSurfaceFocus(auctionw::Surface(focus));
    if (down)
        button->AddSurfaceDown(auctionw::Surface(down));
    if (disabled)
        button->AddSurfaceDisabled(auctionw::Surface(disabled));
    return button;
}

gui::CComboBox* CAuctionHouseGui::MakeCombo(gui::CComponent* parent, const CRectangle& rect, const SComboShape& shape,
                                            const char* list, const char* textBox, const char* listMask)
{
    auto* combo = new gui::CComboBox(rect, parent, auctionw::Surfaces(), shape.marginX, shape.marginY,
                                     shape.buttonWidth, shape.buttonHeight, shape.listHeight, shape.scrollBar);
    combo->SetTextFont(const_cast<char*>("Default"), 90, 0);
    combo->SetListFont(const_cast<char*>("Default"), 90, 0);
    combo->SetTextColor(auctionw::kWhite);
    combo->SetTextStyle(auctionw::kStyleCentre);
    combo->SetListTextStyle(auctionw::kStyleCentre);
    combo->SetItemHeight(shape.itemHeight);
    combo->AddSurfaceButtonUp(auctionw::Surface("srfcbbButtonUp"));
    combo->AddSurfaceButtonDown(auctionw::Surface("srfcbbButtonDown"));
    combo->AddSurfaceButtonFocus(auctionw::Surface("srfcbbButtonFocus"));
    combo->AddSurfaceButtonDisabled(auctionw::Surface("srfcbbButtonDisable"));
    combo->AddStaticBoxSurface(auctionw::Surface(textBox));
    combo->AddListBoxMaskSurface(auctionw::Surface(listMask));
    combo->AddLIstBoxSurface(auctionw::Surface(list));
    return combo;
}

bool CAuctionHouseGui::Create()
{
    if (!CQelPLGui::Create("gui\\Market.rsr", "gui\\Market.srf", "gui\\Market.frm"))
        return false;
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    CreateComponents(guis->GetGuiManager());
    dlgMain = GetComponent("dlgMain");
    // Departure [auction-needs-its-main-dialog]: a page without "dlgMain" fails the creation, where every
    // component below would be made on a missing parent.
    if (!dlgMain)
        return false;
    m_pRoot = dlgMain;
    struct SFrame {
        CWindowby3& frame;
        const char* pieces[3];
        int y;
    };
    const SFrame frames[] = {{topFrame, {"srfDialogTL", "srfDialogTM", "srfDialogTR"}, 0},
                             {middleFrame, {"srfDialogML", "srfDialogMM", "srfDialogMR"}, 60},
                             {bottomFrame, {"srfDialogBL", "srfDialogBM", "srfDialogBR"}, 630}};
    for (const SFrame& f : frames) {
        f.frame.SetType(CWindowby3::WT_HORIZONTAL);
        for (signed char i = 0; i < 3; ++i)
            f.frame.SetSurface(i, auctionw::Surface(f.pieces[i]));
        // Sized before it is placed: the frame keeps its pieces' own size.
        f.frame.SetSize(static_cast<unsigned int>(f.frame.GetWidth()), static_cast<unsigned int>(f.frame.GetHeight()));
        f.frame.SetPositionfromParent(0, f.y);
    }
    titleStatic = MakeStatic(dlgMain, 24, 6, 234, 24, 0);
    titleStatic->SetText(DisplayText("DST_MARKET_TITLE").c_str());
    hintStatic = MakeStatic(dlgMain, 77, 647, 590, 667, auctionw::kStyleCentre);
    hintStatic->SetText(DisplayText("DST_MARKET_BUYITEM_CLICK").c_str());
    closeButton = new gui::CButton(CRectangle(765, 5, 779, 19), dlgMain, auctionw::Surfaces(), false);
    // The close button is the game's common one.
    gui::CSurfaceManager* surfaces = auctionw::Surfaces();
    closeButton->AddSurfaceUp(surfaces->GetSurface(auctionw::kCommonPage, "srfCloseBtnUp"));
    closeButton->AddSurfaceFocus(surfaces->GetSurface(auctionw::kCommonPage, "srfCloseBtnFoc"));
    closeButton->AddSurfaceDown(surfaces->GetSurface(auctionw::kCommonPage, "srfCloseBtnDown"));
    closeButton->AddSurfaceDisabled(surfaces->GetSurface(auctionw::kCommonPage, "srfCloseBtnUp"));
    // Connect also stores the connection, so buttons wired through it need no clean-up of their
    // own.
    Connect(closeButton, &CAuctionHouseGui::OnClicked_Close);
    buyButton = MakeButton(dlgMain, 654, 641, 753, 670, "srfButtonColorBigUp", "srfButtonColorBigFoc",
                           "srfButtonColorBigDwon", "srfButtonColorBigDwon");
    buyButton->SetText(DisplayText("DST_MARKET_BUYTEXT").c_str());
    Connect(buyButton, &CAuctionHouseGui::OnClicked_Buy);

    struct SHeader {
        int l, r;
        bool shortLook;
        void (CAuctionHouseGui::*handler)(gui::CComponent*);
    };
    // Runs parallel to headerButtons and kSortColumns: entry i gives the place and handler,
    // headerButtons[i] the member that receives the button, kSortColumns[i] the caption. A column
    // added or moved in one has to be added or moved in the others.
    const SHeader headers[] = {
        {130, 218, false, &CAuctionHouseGui::OnClicked_OrderItemName},
        {320, 381, true, &CAuctionHouseGui::OnClicked_OrderItemRank},
        {385, 473, false, &CAuctionHouseGui::OnClicked_OrderItemLevel},
        {481, 542, true, &CAuctionHouseGui::OnClicked_OrderItemPrice},
        {560, 648, false, &CAuctionHouseGui::OnClicked_OrderItemRemainingTime},
    };
    gui::CButton** headerButtons[] = {&nameSortButton, &rankSortButton, &levelSortButton, &priceSortButton,
                                      &timeSortButton};
    for (std::size_t i = 0; i < std::size(headers); ++i) {
        const SHeader& h = headers[i];
        gui::CButton* button = h.shortLook ? MakeButton(dlgMain, h.l, 168, h.r, 192, "srfButtonShotUp",
                                                        "srfButtonShotFoc", "srfButtonShotDown", "srfButtonShotDown")
                                           : MakeButton(dlgMain, h.l, 168, h.r, 192, "srfButtonMidUp",
                                                        "srfButtonMidFoc", "srfButtonMidDown", "srfButtonMidDown");
        button->SetTextUpColor(auctionw::kHeaderColour);
        button->SetTextDisableColor(auctionw::kHeaderColour);
        button->SetTextDownColor(auctionw::kHeaderColour);
        button->SetText(DisplayText(auctionw::kSortColumns[i].key).c_str());
        button->ClickEnable(1);
        Connect(button, h.handler);
        *headerButtons[i] = button;
    }
    // The seller column cannot be sorted, so its header shows one surface in all four looks and
    // takes no clicks. SetPage changes its caption, because the sell page has cancel buttons in
    // this column.
    sellerHeader =
        MakeButton(dlgMain, 655, 168, 743, 192, "srfButtonMidUp", "srfButtonMidUp", "srfButtonMidUp", "srfButtonMidUp");
    sellerHeader->SetTextUpColor(auctionw::kHeaderColour);
    sellerHeader->SetTextDisableColor(auctionw::kHeaderColour);
    sellerHeader->SetTextDownColor(auctionw::kHeaderColour);
    sellerHeader->SetText(DisplayText("DST_MARKET_SELLER").c_str());
    sellerHeader->ClickEnable(0);

    for (int i = 0; i < kRows; ++i) {
        // Rows are 40 pixels apart from 200 down: row 0 starts at 200, row 3 at 320 and row 9 at
        // 560.
        const int y = auctionw::kRowTop + auctionw::kRowStep * i;
        auto row = std::make_unique<sITEM>();
        row->lineSurface.SetPositionfromParent(55, y);
        row->lineSurface.SetSurface(auctionw::Surface("srfline"));
        row->iconFrame.SetPositionfromParent(13, y);
        row->iconFrame.SetSurface(auctionw::Surface("srfItemIcon"));
        row->moneySurface.SetPositionfromParent(548, y + 14);
        row->moneySurface.SetSurface(auctionw::Surface("srfKolda"));
        row->selectButton = MakeButton(dlgMain, 55, y, 742, y + 40, nullptr, "SelectFocBtn", "SelectDwonBtn", nullptr);
        // Press and release are connected apart instead of a click: one mouse button acts on the
        // press, the other selects when it is released over the same row.
        m_vecSlots.push_back(row->selectButton->SigMouseDown().Connect(this, &CAuctionHouseGui::OnMouseDown_ItemBuy));
        m_vecSlots.push_back(row->selectButton->SigMouseUp().Connect(this, &CAuctionHouseGui::OnMouseUp_ItemBuy));
        row->nameStatic = MakeStatic(dlgMain, 46, y + 9, 331, y + 33, auctionw::kStyleCentre);
        // Departure [auction-rank-column-wider]: the rank's box is 70 pixels wide about the column's middle,
        // where at 40 "Normal", "Superior" and "Excelente" were cut to "Nor...", "Sup..." and "Exc...".
        row->rankStatic = MakeStatic(dlgMain, 320, y + 9, 390, y + 33, auctionw::kStyleCentre);
        row->levelStatic = MakeStatic(dlgMain, 410, y + 9, 450, y + 33, auctionw::kStyleCentre);
        row->priceStatic = MakeStatic(dlgMain, 460, y + 9, 550, y + 33, auctionw::kStyleCentre);
        row->timeStatic = MakeStatic(dlgMain, 575, y + 9, 635, y + 33, auctionw::kStyleCentre);
        row->sellerStatic = MakeStatic(dlgMain, 645, y + 9, 745, y + 33, auctionw::kStyleCentre);
        row->cancelButton = MakeButton(dlgMain, 659, y + 7, 739, y + 31, "srfButtonColorMidUp", "srfButtonColorMidFoc",
                                       "srfButtonColorMidDwon", "srfButtonColorMidDis");
        row->cancelButton->SetText(DisplayText("DST_MARKET_SELL_NOT").c_str());
        // Hidden until a list reply for the sell page shows it on the rows that hold an item. The
        // button covers the same column as the seller's name, so the list reply shows one or the
        // other.
        row->cancelButton->Show(false);
        m_vecSlots.push_back(row->cancelButton->SigClicked().Connect(this, &CAuctionHouseGui::OnClicked_CancelItem));
        row->itemSlot = std::make_unique<CRegularSlotGui>();
        row->itemSlot->Create(dlgMain, kDialogId, REGULAR_SLOT_ITEM_TABLE, 1);
        // Two pixels inside the icon frame, which stands at 13 and the row's top: for row 1 the
        // frame is at 240 and the slot at 242.
        row->itemSlot->SetPosition_fromParent(15, 202 + auctionw::kRowStep * i);
        rows[static_cast<std::size_t>(i)] = std::move(row);
    }
    lastLineSurface.SetPositionfromParent(13, 595);
    lastLineSurface.SetSurface(auctionw::Surface("srfLastline"));

    InitBuyPage();
    InitSellPage();
    // Hidden by hand, since SetPage switches the panels only when the page number changes.
    sellPanel->Show(false);

    pageCombo = MakeCombo(dlgMain, CRectangle(562, 18, 759, 41), {0, 0, 20, 20, 60, 2, 30}, "srfComboBoxBig",
                          "srfStaticBig", "srfStaticColorBig");
    pageCombo->AddItem(DisplayText("DST_MARKET_BUYTEXT").c_str(), 0);
    pageCombo->AddItem(DisplayText("DST_MARKET_SELLTEXT").c_str(), 1);
    // Selected before the signal is connected, so building the window cannot reach OnSelectPage
    // and ask the server for a list.
    pageCombo->SelectItem(0, true);
    m_vecSlots.push_back(pageCombo->SigSelected().Connect(this, &CAuctionHouseGui::OnSelectPage));

    prevPrevButton = MakeButton(dlgMain, 150, 611, 183, 632, "srfArrowNextLeftUp", "srfArrowNextLeftFoc",
                                "srfArrowNextLeftDown", "srfArrowNextLeftDown");
    Connect(prevPrevButton, &CAuctionHouseGui::OnClicked_PrevPrev);
    prevButton = MakeButton(dlgMain, 190, 611, 223, 632, "srfArrowLeftUp", "srfArrowLeftFoc", "srfArrowLeftDown",
                            "srfArrowLeftDown");
    Connect(prevButton, &CAuctionHouseGui::OnClicked_Prev);
    nextButton = MakeButton(dlgMain, 561, 611, 594, 632, "srfArrowRightUp", "srfArrowRightFoc", "srfArrowRightDown",
                            "srfArrowRightDown");
    Connect(nextButton, &CAuctionHouseGui::OnClicked_Next);
    nextNextButton = MakeButton(dlgMain, 601, 611, 634, 632, "srfArrowNextRightUp", "srfArrowNextRightFoc",
                                "srfArrowNextRightDown", "srfArrowNextRightDown");
    Connect(nextNextButton, &CAuctionHouseGui::OnClicked_NextNext);
    // Button j starts at 245 + 30 * j and is 20 wide, so button 3 covers 335 to 355. The captions
    // set here are replaced by SetSite, which also decides how many of the buttons show.
    for (int j = 0; j < kSiteButtons; ++j) {
        auto* button =
            new gui::CButton(CRectangle(245 + 30 * j, 611, 265 + 30 * j, 632), dlgMain, auctionw::Surfaces(), false);
        button->SetText(j + 1);
        button->SetTextDownColor(0xFF);
        button->SetTextFocusColor(0xFF);
        Connect(button, &CAuctionHouseGui::OnClicked_PageNumber);
        siteButtons[static_cast<std::size_t>(j)] = button;
    }

    m_vecSlots.push_back(dlgMain->SigMove().Connect(this, &CAuctionHouseGui::OnMove));
    m_vecSlots.push_back(dlgMain->SigPaint().Connect(this, &CAuctionHouseGui::OnPaint));
    m_vecSlots.push_back(sellPanel->SigMouseUp().Connect(this, &CAuctionHouseGui::OnMouseUp));
    m_vecSlots.push_back(sellPanel->SigMouseDown().Connect(this, &CAuctionHouseGui::OnMouseDown));
    m_vecSlots.push_back(dlgMain->SigMouseMove().Connect(this, &CAuctionHouseGui::OnMainMouseMove));
    m_vecSlots.push_back(sellPanel->SigMouseMove().Connect(this, &CAuctionHouseGui::OnSellMouseMove));
    // This signal comes from the GUI manager and not from the window, so the handler also hears
    // presses that are meant for other windows.
    m_vecSlots.push_back(
        guis->GetGuiManager()->SigCaptureMouseDown().Connect(this, &CAuctionHouseGui::OnCaptureMouseDown));
    for (RWS::CEventId* id : auctionw::kMessages)
        LinkMsg(*id, nullptr, auctionw::kPriority);
    m_bLinked = true;
    ClearItemList();
    // The surfaces and slots are drawn at stored screen positions. This first call takes them from
    // the dialog's present place; without it they would stay unplaced until the window is first
    // moved. The two arguments are not used.
    OnMove(0, 0);
    Show(false);
    return true;
}

void CAuctionHouseGui::Destroy()
{
    // Create may have failed before it linked anything, and Destroy may run twice; the flag keeps
    // messages from being unlinked that were not linked.
    if (m_bLinked)
        for (RWS::CEventId* id : auctionw::kMessages)
            UnLinkMsg(*id);
    m_bLinked = false;
    // Emptying the list writes to the rows' texts and buttons, so it has to come before
    // DestroyComponents. Rows that were not made are skipped in ClearItemList.
    DeleteItems();
    ClearSellItem();
    // The connections go first, so no handler of this window is called while its components are
    // being destroyed.
    m_vecSlots.clear();
    for (auto& row : rows)
        if (row && row->itemSlot)
            row->itemSlot->Destroy();
    if (sellSlot)
        sellSlot->Destroy();
    CQelPLGui::DestroyComponents();
    CQelPLGui::Destroy();
}

std::uint32_t CAuctionHouseGui::SellSlotSerial() const
{
    return sellSlot ? sellSlot->GetSerial() : kNoSerial;
}

std::wstring CAuctionHouseGui::InputName() const
{
    const wchar_t* text = itemNameInput ? itemNameInput->GetText() : nullptr;
    return text ? text : L"";
}

void CAuctionHouseGui::PacketAlarm()
{
    auctionw::Alarm("DST_ITEM_CAN_NOT_MOVE_ERROR_PACKET_SEND");
}

// Sends one list request with the search filters as they stand, and changes nothing in the window.
// False means that the generator or the avatar is missing or the packet was not sent; the caller
// then raises the alarm and keeps the present list, and calls AwaitList only on true.
bool CAuctionHouseGui::SendList(const wchar_t* name, std::uint32_t sendSite, std::uint8_t sendSort,
                                std::uint8_t sendPage)
{
    CGamePacketGenerator* game = auctionw::Game();
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    if (!game || !avatar)
        return false;
    // The id the game server gave the character, from the avatar's own record.
    CQelSLGlobal* sl = CQelSLGlobal::GetInstance();
    // Without an avatar record the id comes from the avatar object instead.
    const std::uint32_t charId = sl && sl->GetAvatarInfo()
                                     ? static_cast<std::uint32_t>(sl->GetAvatarInfo()->sCharPf.charId)
                                     : avatar->GetCharID();
    return game->SendAuctionHouseListReq(charId, name, classFilter, categoryFilter, itemTypeFilter, minLevel, maxLevel,
                                         rankFilter, sendSite, sendSort, sendPage) == ESendResult::Sent;
}

void CAuctionHouseGui::AwaitList()
{
    // Both panels are locked so that no second search or sale starts during the wait.
    // OnAuctionHouseListRes unlocks the one that belongs to the page it brings.
    buyPanel->Enable(false);
    sellPanel->Enable(false);
    // The old records go now, because ParseItemData takes the next row number from their count:
    // the first new record has to find zero.
    DeleteItems();
    listPending = true;
}

int CAuctionHouseGui::SwitchDialog(bool open)
{
    // Opening just shows the window, as HandleEvents has already asked for the list. Closing does
    // the whole reset, so the next opening starts on the buy page with an empty search and no item
    // laid out for sale.
    if (open) {
        Show(true);
        return 1;
    }
    // The info window is shared between dialogs and is closed here only when this one asked for
    // it.
    if (CInfoWndManager* info = CInfoWndManager::GetInstance(); info && info->GetRequestGui() == kDialogId)
        info->ShowInfoWindow(false, 0, 0, 0, nullptr, 255);
    Logic_CancelNpcFacing();
    pageCombo->SelectItem(0, true);
    ResetSearchPanel();
    DeleteItems();
    ClearSellItem();
    // The opening message requests page 0, so the window is brought back to that page while it
    // closes.
    SetPage(0);
    listPending = false;
    Show(false);
    return 1;
}

void CAuctionHouseGui::HandleEvents(RWS::CMsg& msg)
{
    CDialogManager* dialogs = CDialogManager::GetInstance();
    if (msg.Id == g_EventNPCDialogOpen) {
        const auto* open = static_cast<const SVyrNPCDialogOpen*>(msg.pData);
        if (!open || open->eDialog != kDialogId || IsShow() || !dialogs)
            return;
        // The list is requested before the dialog opens: if the request cannot be sent, the window
        // stays closed and the character stops facing the NPC.
        if (!SendList(InputName().c_str(), site, sortType, 0)) {
            PacketAlarm();
            Logic_CancelNpcFacing();
            return;
        }
        // Rows are emptied before the window shows, so it opens on placeholders and not on an
        // earlier list.
        AwaitList();
        if (!dialogs->OpenDialog(kDialogId, CQelSLGlobal::FindAvatarSerial(), 1)) {
            Logic_CancelNpcFacing();
            return;
        }
        // An opening that names no NPC leaves the camera alone.
        if (open->hSerial != kNoSerial)
            CQelSLEventGenerator::CameraNpc(open->hSerial);
        if (CQelWorldConcept* concepts = CQelWorldConcept::GetInstance())
            concepts->AddWorldPlayConcept(WORLD_PLAY_NPC_COMMU);
    } else if (msg.Id == g_EventAuctionHouseListRes) {
        const auto* r = static_cast<const SQelEventAuctionHouseListRes*>(msg.pData);
        if (r && IsShow())
            OnAuctionHouseListRes(r->uiPage, r->uiMaxPage, r->byListNum, r->byPage);
    } else if (msg.Id == g_EventAuctionHouseListData) {
        const auto* r = static_cast<const SQelEventAuctionHouseListData*>(msg.pData);
        // Records fill rows only as the answer to a list this window asked for.
        if (r && r->pData && IsShow() && listPending)
            ParseItemData(r->pData);
    } else if (msg.Id == g_EventCalcPopupResult) {
        const auto* r = static_cast<const SVyrEventCalcPopupResult*>(msg.pData);
        if (!r || !IsShow())
            return;
        // The number popup serves several buttons, and the source place tells which one asked: 42
        // is the minimum level, 43 the maximum, 44 the price. A zero clears the minimum's caption
        // but is ignored for the maximum, which keeps its former value.
        if (r->nSrcPlace == 42) {
            minLevel = static_cast<std::uint8_t>(r->uiValue);
            if (r->uiValue != 0)
                minLevelButton->SetText(static_cast<int>(r->uiValue));
            else
                minLevelButton->ClearText();
        } else if (r->nSrcPlace == 43 && r->uiValue != 0) {
            maxLevel = static_cast<std::uint8_t>(r->uiValue);
            maxLevelButton->SetText(static_cast<int>(r->uiValue));
        } else if (r->nSrcPlace == 44) {
            OnPriceChosen(r->uiValue);
        }
    } else if (msg.Id == g_EventRegAuctionHouseItem) {
        const auto* r = static_cast<const SVyrEventRegMailAttachItem*>(msg.pData);
        if (!r || !IsShow())
            return;
        // The serial may belong to no object or to something that is not an item; the cast then
        // gives null and the message is dropped.
        auto* item = dynamic_cast<CQelSobItem*>(CQelSobManager::Find(r->uiSerial));
        CQelSobItemAttr* attr = item ? item->GetItemAttr() : nullptr;
        if (!attr)
            return;
        // The same message means two things. On the sell page the item is laid out for sale with
        // its whole stack; on the buy page its name goes into the search box, unless the item has
        // not been identified yet.
        if (page == 1) {
            SetSellItem(r->uiSerial, attr->m_byStackCount);
        } else if (!attr->IsNeedToIdentify()) {
            itemNameGuide->Show(false);
            const wchar_t* name = Logic_GetItemName(attr->GetTblIdx());
            itemNameInput->SetText(name ? name : L"");
        }
    } else if (msg.Id == g_EventMsgBoxResult) {
        const auto* r = static_cast<const SVyrEventMsgBoxResult*>(msg.pData);
        // Result 1 is the confirming answer; other answers, and boxes without a key, do nothing
        // here.
        if (r && r->pcKey && r->iResult == 1 && IsShow())
            OnMsgBoxResult(r->pcKey);
    } else if (msg.Id == g_EventAuctionHouseSellRes) {
        const auto* r = static_cast<const SQelEventAuctionHouseSellRes*>(msg.pData);
        if (!r)
            return;
        // The sold count is taken off the local stack before ClearSellItem, because the slot's
        // serial is the way to the item. With 20 in the stack and 5 sold, 15 remain.
        if (sellSlot && sellSlot->GetSerial() != kNoSerial)
            if (auto* item = dynamic_cast<CQelSobItem*>(CQelSobManager::Find(sellSlot->GetSerial())))
                if (CQelSobItemAttr* attr = item->GetItemAttr())
                    Logic_SetItemStack(item, static_cast<unsigned char>(attr->m_byStackCount - r->byCount));
        ClearSellItem();
        // The sell page is listed again without a name, so text left in the search box does not
        // filter the player's own sales.
        if (SendList(L"", site, sortType, 1))
            AwaitList();
        else
            PacketAlarm();
    } else if (msg.Id == g_EventAuctionHouseSellCancelRes) {
        Relist(false);
    } else if (msg.Id == g_EventAuctionHouseBuyRes) {
        Relist(true);
    } else if (msg.Id == g_EventDialog) {
        // A refused opening has no closing to follow it, so the facing towards the NPC is ended
        // here.
        const auto* d = static_cast<const SVyrEventDialog*>(msg.pData);
        if (d && d->iType == DIALOG_EVENT_REFUSED && d->iDestDialog == kDialogId)
            Logic_CancelNpcFacing();
    }
}

// The site would be empty without the sale just gone: the one before it is listed.
void CAuctionHouseGui::Relist(bool buyPage)
{
    // Counted before AwaitList empties the records. Site 3 with a single row asks for site 2; site
    // 1 stays 1, and so does a site with more rows.
    const std::uint32_t sendSite = site >= 2 && rowRecords.size() == 1 ? site - 1 : site;
    const std::wstring name = buyPage ? InputName() : L"";
    if (!SendList(name.c_str(), sendSite, sortType, buyPage ? 0 : 1)) {
        PacketAlarm();
        return;
    }
    // Stored once the request is out, so a failed send leaves the shown site and its buttons in
    // agreement.
    site = sendSite;
    AwaitList();
}

void CAuctionHouseGui::OnMsgBoxResult(const std::string& key)
{
    // The keys are those the boxes were raised with, so a confirmation finds its action by the
    // same text that ConfirmRow passed in.
    if (key == "DST_MARKET_BUY") {
        CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
        // Levels up to 28 are turned away before a packet is sent, and the alarm names 29 as the
        // level needed. Selling makes the same check; cancelling a sale does not.
        if (avatar && Logic_GetLevel(avatar) <= 28) {
            if (CAlarmManager* alarms = CAlarmManager::GetInstance())
                alarms->FormattedAlarmMessage("DST_QUIBOMIX_REQUIRED_LEVEL", 0, nullptr, 29);
            return;
        }
        // The list may have been emptied while the box stood open. DeleteItems then set the
        // selection to -1, no record is found and nothing is bought.
        const auto found = rowRecords.find(selectedRow);
        if (found == rowRecords.end())
            return;
        CGamePacketGenerator* game = auctionw::Game();
        if (game && game->SendAuctionHouseBuyReq(found->second->auctionId) == ESendResult::Sent) {
            // Both panels stay locked after the request; the buy reply asks for the list again,
            // and that list's reply unlocks the page's panel.
            buyPanel->Enable(false);
            sellPanel->Enable(false);
        } else {
            PacketAlarm();
        }
    } else if (key == "DST_MARKET_SELL_CANCEL") {
        const auto found = rowRecords.find(cancelRow);
        // Forgotten as soon as it has been looked up, so one confirmation cancels one sale.
        cancelRow = -1;
        if (found == rowRecords.end())
            return;
        CGamePacketGenerator* game = auctionw::Game();
        if (game && game->SendAuctionHouseSellCancelReq(found->second->auctionId) == ESendResult::Sent) {
            buyPanel->Enable(false);
            sellPanel->Enable(false);
        } else {
            PacketAlarm();
        }
    } else if (key == "DST_MARKET_SELL") {
        // The item can leave the slot while the box is open; without it there is nothing to offer.
        if (SellSlotSerial() == kNoSerial)
            return;
        CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
        if (avatar && Logic_GetLevel(avatar) <= 28) {
            if (CAlarmManager* alarms = CAlarmManager::GetInstance())
                alarms->FormattedAlarmMessage("DST_QUIBOMIX_REQUIRED_LEVEL", 0, nullptr, 29);
            return;
        }
        CGamePacketGenerator* game = auctionw::Game();
        const auto period = static_cast<std::uint8_t>(periodCombo->GetSelectedItemData());
        // The request takes the bag one higher than sellBag counts it: bag 0 goes out as 1. The
        // position inside the bag is sent unchanged.
        if (game && game->SendAuctionHouseSellReq(sellPrice, static_cast<std::uint8_t>(sellBag + 1), sellBagSlot,
                                                  sellCount, period) == ESendResult::Sent) {
            buyPanel->Enable(false);
            sellPanel->Enable(false);
        } else {
            PacketAlarm();
        }
    }
}

void CAuctionHouseGui::SetPage(unsigned char newPage)
{
    // An unchanged page touches no widget, so repeated lists of one page do not reset captions or
    // panels.
    if (page == newPage)
        return;
    page = newPage;
    if (newPage == 1) {
        buyButton->Show(false);
        sellerHeader->SetText(DisplayText("DST_MARKET_SELL_NOT").c_str());
        buyPanel->Show(false);
        sellPanel->Show(true);
    } else if (newPage == 0) {
        buyButton->Show(true);
        sellerHeader->SetText(DisplayText("DST_MARKET_SELLER").c_str());
        sellPanel->Show(false);
        buyPanel->Show(true);
    } else {
        RWS_ASSERT(false, "Page: " << static_cast<int>(newPage) << " does not exist.");
    }
}

void CAuctionHouseGui::SetSite(unsigned int newSite, unsigned int newSiteCount)
{
    site = newSite;
    siteCount = newSiteCount;
    // A site past the end falls back to the last one: site 5 of 4 becomes 4. With no sites at all
    // it becomes 0.
    if (site > siteCount)
        site = siteCount;
    prevButton->Enable(site != 1);
    prevPrevButton->Enable(site > 10);
    nextButton->Enable(site < siteCount);
    nextNextButton->Enable(site + 10 <= siteCount);
    for (gui::CButton* button : siteButtons)
        button->Show(false);
    // The number buttons show a window of ten sites. Subtracting 1 before the division keeps a
    // multiple of ten in its own window: site 10 gives 0 and shows from 1, site 11 gives 10 and
    // shows from 11.
    const std::uint32_t first = site == 0 ? 0 : 10 * ((site - 1) / 10);
    // With no sites the buttons, all hidden just above, stay hidden.
    if (first >= siteCount)
        return;
    for (int i = 0; i < kSiteButtons; ++i) {
        const std::uint32_t number = first + 1 + static_cast<std::uint32_t>(i);
        gui::CButton* button = siteButtons[static_cast<std::size_t>(i)];
        button->SetText(static_cast<int>(number));
        button->Show(true);
        button->SetDown(number == site);
        // The last window may be short: with 23 sites and site 21 current, the buttons 21, 22 and
        // 23 show and the rest remain hidden.
        if (number >= siteCount)
            break;
    }
}

void CAuctionHouseGui::OnAuctionHouseListRes(unsigned int newSite, unsigned int newSiteCount, unsigned char,
                                             unsigned char newPage)
{
    // From here on record messages are ignored, so a list's records have to arrive before its
    // closing reply.
    listPending = false;
    SetPage(newPage);
    if (newPage == 1) {
        sellPanel->Enable(true);
        for (auto& row : rows) {
            row->sellerStatic->Show(false);
            // Shown by the row's content, which is why the records must already be in place: an
            // empty row gets no cancel button.
            row->cancelButton->Show(row->HoldsItem());
        }
    } else if (newPage == 0) {
        ClearSellItem();
        for (auto& row : rows) {
            row->cancelButton->Show(false);
            row->sellerStatic->Show(true);
        }
        buyPanel->Enable(true);
        for (gui::CButton* button : typeButtons)
            button->SetDown(false);
        // A rebuild of the type buttons that was put off until the list arrived is done once,
        // before the active type is marked on them.
        if (reloadTypeButtons) {
            reloadTypeButtons = false;
            LoadItemTypeButtons();
        }
        if (itemTypeFilter != kNone)
            SetItemTypeButtonActive();
    } else {
        RWS_ASSERT(false, "Page: " << static_cast<int>(newPage) << " does not exist.");
    }
    // The server's site and count replace the values the request assumed, and SetSite brings the
    // arrows and number buttons into line with them.
    SetSite(newSite, newSiteCount);
}

void CAuctionHouseGui::ParseItemData(const void* data)
{
    auto record = std::make_unique<sRECORD>();
    // There are ten rows and no more, and the record count is the next row's index; an eleventh
    // record would write past the array.
    if (rowRecords.size() >= static_cast<std::size_t>(kRows)) {
        RWS_WARNING(false, "Max Items amount reached");
        return;
    }
    sOSKARUDAISIJYOU_DATA_CLIENT& wire = record->sale;
    // Data that cannot be read as a record is dropped before a row is touched, so the next record
    // takes the same row.
    if (!Vyr_ReadRecord(wire, data, kRecordBytes))
        return;
    record->auctionId = wire.nItem;
    record->useLevel = wire.byUseLevel;
    record->seller.clear();
    // The wire holds 16-bit units, while wchar_t is wider on some platforms, so the name is copied
    // unit by unit and not as a block.
    for (char16_t unit : wire.wszSellerName.View())
        record->seller.push_back(static_cast<wchar_t>(unit));
    record->price = wire.dwPrice;
    record->remainSeconds = wire.nRemainTime;
    record->itemTblidx = wire.itemTblidx;
    record->stackCount = wire.byStackCount;
    record->rank = wire.byRank;
    record->grade = wire.byGrade;
    // Records are added at the end and removed only all together, so the count is always the first
    // free row: with three records stored, the new one goes to row 3.
    const int index = static_cast<int>(rowRecords.size());
    sITEM& row = *rows[static_cast<std::size_t>(index)];
    row.itemSlot->SetIcon(record->itemTblidx, record->stackCount);
    const unsigned int colour = Logic_GetItemRankColor(record->rank);
    row.nameStatic->SetTextColor(colour, 1);
    row.rankStatic->SetTextColor(colour, 1);
    row.nameStatic->SetText(auctionw::NameWithGrade(record->itemTblidx, record->grade).c_str());
    row.rankStatic->SetText(Logic_GetItemRankName(record->rank).c_str());
    row.levelStatic->SetText(static_cast<int>(record->useLevel));
    row.priceStatic->SetText(Logic_FormatKold(record->price).c_str());
    const wchar_t* left = Logic_GetTimeRemainString(record->remainSeconds);
    row.timeStatic->SetText(left ? left : L"");
    row.sellerStatic->SetText(record->seller.c_str());
    // Stored last, under the number of the row just filled; this also moves the next record on to
    // the following row.
    rowRecords.emplace(index, std::move(record));
}

void CAuctionHouseGui::DeleteItems()
{
    rowRecords.clear();
    ClearItemList();
    // The sale the info window shows is gone with its record.
    if (tooltipRow != -1)
        ShowSaleTooltip(-1);
    // The selection is a row number, and after the next list the same number would mean another
    // sale. The button is released along with it so that no row looks chosen.
    if (selectedRow != -1) {
        rows[static_cast<std::size_t>(selectedRow)]->selectButton->SetDown(false);
        selectedRow = -1;
        pressedRow = -1;
    }
}

void CAuctionHouseGui::ClearItemList()
{
    for (auto& row : rows) {
        // Destroy can come here after a Create that ended before the rows were made.
        if (!row)
            continue;
        row->itemSlot->Clear();
        for (gui::CStaticBox* box :
             {row->nameStatic, row->rankStatic, row->levelStatic, row->priceStatic, row->timeStatic, row->sellerStatic})
            box->SetText(L"-");
        // ParseItemData colours the name and rank by the item's rank; without this an emptied row
        // would show its placeholder in the last item's colour.
        row->nameStatic->SetTextColor(auctionw::kWhite, 1);
        row->rankStatic->SetTextColor(auctionw::kWhite, 1);
    }
}

void CAuctionHouseGui::InitOrder()
{
    // Writes the plain captions back, which removes the direction mark from whichever column
    // carried it.
    const auto headers = SortHeaders();
    for (std::size_t i = 0; i < headers.size(); ++i)
        headers[i]->SetText(DisplayText(auctionw::kSortColumns[i].key).c_str());
}

void CAuctionHouseGui::OnSort(int column)
{
    const auctionw::SSortColumn& c = auctionw::kSortColumns[column];
    InitOrder();
    // A column begins with its first code and then alternates. For the price, coming from another
    // order, the clicks send 7, then 3, then 7 again.
    const bool up = sortType != c.first;
    sortType = up ? c.first : c.second;
    const std::wstring text = DisplayText(c.key) + DisplayText(up ? "DST_MARKET_UP_MARK" : "DST_MARKET_DOWN_MARK");
    SortButton(column)->SetText(text.c_str());
    // The order applies to the server's whole list, not to the ten rows shown, so sorting means a
    // new request for the same site and page.
    if (SendList(InputName().c_str(), site, sortType, page))
        AwaitList();
    else
        PacketAlarm();
}

void CAuctionHouseGui::OnClicked_OrderItemName(gui::CComponent*)
{
    OnSort(0);
}

void CAuctionHouseGui::OnClicked_OrderItemRank(gui::CComponent*)
{
    OnSort(1);
}

void CAuctionHouseGui::OnClicked_OrderItemLevel(gui::CComponent*)
{
    OnSort(2);
}

void CAuctionHouseGui::OnClicked_OrderItemPrice(gui::CComponent*)
{
    OnSort(3);
}

void CAuctionHouseGui::OnClicked_OrderItemRemainingTime(gui::CComponent*)
{
    OnSort(4);
}

void CAuctionHouseGui::OnClicked_Close(gui::CComponent*)
{
    // Closing is asked of the dialog manager instead of hiding the window here, since hiding alone
    // would skip the reset that SwitchDialog makes.
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->CloseDialog(kDialogId, 1);
}

void CAuctionHouseGui::ConfirmRow(const char* key, int row)
{
    const sITEM& r = *rows[static_cast<std::size_t>(row)];
    // Name and price are taken from the row's texts, so the box shows what the player sees.
    // Nothing is sent yet: the answer comes back as a message-box result with this key.
    if (CAlarmManager* alarms = CAlarmManager::GetInstance())
        alarms->FormattedAlarmMessage(key, 0, nullptr, r.nameStatic->GetText().c_str(),
                                      r.priceStatic->GetText().c_str());
}

void CAuctionHouseGui::OnClicked_Buy(gui::CComponent*)
{
    // Needs a row chosen earlier; without a selection the button does nothing.
    if (selectedRow != -1)
        ConfirmRow("DST_MARKET_BUY", selectedRow);
}

int CAuctionHouseGui::RowUnderMouse() const
{
    gui::CGUIManager* manager = CQelPLGuiManager::GetInstance()->GetGuiManager();
    const gui::CComponent* over = manager ? manager->GetMouseOver() : nullptr;
    // Goes by the component under the mouse and not by coordinates, so a point over a row's cancel
    // button counts as no row.
    for (int i = 0; i < kRows; ++i)
        if (over && rows[static_cast<std::size_t>(i)]->selectButton == over)
            return i;
    return -1;
}

void CAuctionHouseGui::OnMouseDown_ItemBuy(const CKey& key)
{
    const int row = RowUnderMouse();
    if (row == -1 || !rows[static_cast<std::size_t>(row)]->HoldsItem())
        return;
    // Button id 1 selects the row and asks for confirmation at once. Other buttons just note the
    // row, and OnMouseUp_ItemBuy decides on the release.
    if (key.m_nID != 1) {
        pressedRow = row;
        return;
    }
    pressedRow = -1;
    if (selectedRow != -1)
        rows[static_cast<std::size_t>(selectedRow)]->selectButton->SetDown(false);
    rows[static_cast<std::size_t>(row)]->selectButton->SetDown(true);
    selectedRow = row;
    if (page == 1) {
        // The confirmed cancel reads cancelRow and not the selection, so it has to be set before
        // the box is raised.
        cancelRow = row;
        ConfirmRow("DST_MARKET_SELL_CANCEL", row);
    } else {
        ConfirmRow("DST_MARKET_BUY", row);
    }
}

void CAuctionHouseGui::OnMouseUp_ItemBuy(const CKey& key)
{
    if (pressedRow == -1)
        return;
    const int row = RowUnderMouse();
    // The release has to come from button id 0 and over the row that was pressed; moving to
    // another row before letting go selects nothing.
    if (key.m_nID == 0 && row != -1 && row == pressedRow) {
        sITEM& r = *rows[static_cast<std::size_t>(row)];
        // Asked again because a new list may have emptied the row between press and release.
        if (r.HoldsItem()) {
            if (selectedRow != -1 && selectedRow != row)
                rows[static_cast<std::size_t>(selectedRow)]->selectButton->SetDown(false);
            r.selectButton->SetDown(true);
            selectedRow = row;
        } else {
            r.selectButton->SetDown(false);
        }
    }
    pressedRow = -1;
}

void CAuctionHouseGui::OnClicked_CancelItem(gui::CComponent* button)
{
    cancelRow = -1;
    // The rows' cancel buttons share this handler, and the row is found by comparing the button
    // that sent the click.
    for (int i = 0; i < kRows; ++i)
        if (rows[static_cast<std::size_t>(i)]->cancelButton == button) {
            cancelRow = i;
            ConfirmRow("DST_MARKET_SELL_CANCEL", i);
            return;
        }
}

void CAuctionHouseGui::OnSelectPage(int index)
{
    // Choosing the page already shown sends nothing, also when the combo is set back by the
    // program.
    if (index == page)
        return;
    ResetSearchPanel();
    const std::uint8_t sendSort = index == 1 ? auctionw::kSortSell : auctionw::kSortBuy;
    // A page starts at site 1 with no name and its own order. The page member is not changed here;
    // SetPage follows when the reply names the new page.
    if (!SendList(L"", 1, sendSort, static_cast<std::uint8_t>(index))) {
        PacketAlarm();
        return;
    }
    sortType = sendSort;
    AwaitList();
}

void CAuctionHouseGui::RequestSite(std::uint32_t sendSite)
{
    if (!SendList(InputName().c_str(), sendSite, sortType, page)) {
        PacketAlarm();
        return;
    }
    // Taken over after a successful send, so the arrows keep counting from the site on show when
    // the request fails.
    site = sendSite;
    AwaitList();
}

// Site 0 (a list of no sites) has no site before it either: the button stays enabled but leads nowhere.
void CAuctionHouseGui::OnClicked_Prev(gui::CComponent*)
{
    if (site > 1)
        RequestSite(site - 1);
}

void CAuctionHouseGui::OnClicked_Next(gui::CComponent*)
{
    if (site != siteCount)
        RequestSite(site + 1);
}

void CAuctionHouseGui::OnClicked_NextNext(gui::CComponent*)
{
    if (site == siteCount)
        return;
    // Rounds up to the end of the current window of ten: sites 14 and 20 both give 20, and the
    // request goes to 21 if there are more than 20 sites.
    const std::uint32_t last = 10 * ((site + 9) / 10);
    if (last < siteCount)
        RequestSite(last + 1);
}

// The first site of the window of ten before the current one.
void CAuctionHouseGui::OnClicked_PrevPrev(gui::CComponent*)
{
    if (site <= 10)
        return;
    // Site 25 gives 20 - 9 = 11 and site 20 gives 10 - 9 = 1. The check above keeps the first
    // window out, where the unsigned subtraction would wrap round.
    RequestSite(10 * ((site - 1) / 10) - 9);
}

void CAuctionHouseGui::OnClicked_PageNumber(gui::CComponent* button)
{
    auto* clicked = dynamic_cast<gui::CButton*>(button);
    gui::CStaticBox* text = clicked ? clicked->GetTextComponent() : nullptr;
    if (!text)
        return;
    // The site is read back from the caption SetSite wrote, so a number button's caption has to
    // remain a plain decimal number.
    const std::uint32_t number = static_cast<std::uint32_t>(std::wcstoul(text->GetText().c_str(), nullptr, 10));
    if (number > siteCount) {
        RWS_WARNING(false, "Invalid page: " << number << " max page: " << siteCount);
        return;
    }
    RequestSite(number);
}

void CAuctionHouseGui::OnMove(int, int)
{
    // Surfaces and item slots are not components of the dialog and do not follow it by themselves.
    // A new one has to be placed here and drawn in OnPaint, or it stays behind when the window
    // moves.
    const CRectangle at = dlgMain->GetScreenRect();
    for (CWindowby3* frame : {&topFrame, &middleFrame, &bottomFrame})
        frame->SetPositionbyParent(at.left, at.top);
    for (CSurfaceGui& piece : buyFrame)
        piece.SetPositionbyParent(at.left, at.top);
    for (CSurfaceGui& piece : sellFrame)
        piece.SetPositionbyParent(at.left, at.top);
    nameFrame.SetPositionbyParent(at.left, at.top);
    sellLine.SetPositionbyParent(at.left, at.top);
    for (auto& row : rows) {
        row->lineSurface.SetPositionbyParent(at.left, at.top);
        row->iconFrame.SetPositionbyParent(at.left, at.top);
        row->moneySurface.SetPositionbyParent(at.left, at.top);
        row->itemSlot->SetParentPosition(at.left, at.top);
    }
    lastLineSurface.SetPositionbyParent(at.left, at.top);
    sellSlotFrame.SetPositionbyParent(at.left, at.top);
    if (sellSlot)
        sellSlot->SetParentPosition(at.left, at.top);
}

void CAuctionHouseGui::OnPaint()
{
    // Drawn from back to front: the window frame, then the page's panel pieces, then the rows, so
    // that later pieces lie over earlier ones.
    topFrame.Render();
    middleFrame.Render();
    bottomFrame.Render();
    if (page == 1) {
        for (CSurfaceGui& piece : sellFrame)
            piece.Render();
        sellLine.Render();
        sellSlotFrame.Render();
        // The sell slot is painted only while it holds an item; otherwise its frame alone shows.
        if (sellSlot && sellSlot->GetSerial() != kNoSerial)
            sellSlot->Paint(false);
    } else {
        for (CSurfaceGui& piece : buyFrame)
            piece.Render();
        nameFrame.Render();
    }
    for (auto& row : rows) {
        row->lineSurface.Render();
        row->iconFrame.Render();
        row->moneySurface.Render();
        row->itemSlot->Paint(false);
    }
    lastLineSurface.Render();
}

std::array<std::uint8_t, CAuctionHouseGui::kTooltipBytes> CAuctionHouseGui::TooltipProfile(const sRECORD& record)
{
    // The item block the info window reads: the sale's item, in no container.
    // The sale's bytes 76, 77 and 176 land where the info window has always
    // read them: the durability, the battle attribute and the restriction.
    const sOSKARUDAISIJYOU_DATA_CLIENT& sale = record.sale;
    SItemData item;
    item.itemTblidx = sale.itemTblidx;
    item.byPlace = 0xFF;
    item.byPosition = 0xFF;
    item.byStackcount = sale.byStackCount;
    item.byRank = sale.byRank;
    item.byCurrentDurability = sale.byBattleAttribute;
    item.byGrade = sale.byGrade;
    item.byBattleAttribute = sale.byRestrictState;
    item.byRestrictState = sale.byDurationType;
    // The maker's name: whole characters only, at most 16 units, always ended.
    const std::size_t makerUnits = vyr_wire::WholeUnits(sale.wszMaker.Bytes(), 16);
    std::copy_n(sale.wszMaker.units.begin(), makerUnits, item.awchMaker.units.begin());
    item.abyOptionSet.bytes = sale.aOptions.bytes;
    return Vyr_RecordBytes<kTooltipBytes>(item);
}

void CAuctionHouseGui::ShowSaleTooltip(int row)
{
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    if (!info)
        return;
    // Leaving the rows, or reaching an empty one, closes the info window if this dialog had opened
    // it. The test for a negative row stands first because -1 must not be used as an index.
    if (row < 0 || !rows[static_cast<std::size_t>(row)]->HoldsItem()) {
        if (tooltipRow >= 0 || info->GetRequestGui() == kDialogId)
            info->ShowInfoWindow(0, 0, 0, 0, nullptr, 255);
        tooltipRow = -1;
        return;
    }
    const auto record = rowRecords.find(row);
    // The mouse handler calls this on each move, so staying over one row does not build and show
    // the same tooltip again.
    if (record == rowRecords.end() || row == tooltipRow)
        return;
    tooltipRow = row;
    // Kept in a member, so the bytes behind the pointer given to the info window outlive this
    // call.
    tooltipProfile = TooltipProfile(*record->second);
    const CRegularSlotGui& slot = *rows[static_cast<std::size_t>(row)]->itemSlot;
    const CRectangle at = dlgMain->GetScreenRect();
    // Slot positions count from the dialog's corner, so its screen position is added; the window
    // is asked for 20 pixels above the slot.
    info->ShowInfoWindow(1, CInfoWndManager::INFOWND_STATE_ITEM_DATA, slot.GetX_fromParent() + at.left,
                         slot.GetY_fromParent() + at.top - 20, tooltipProfile.data(), kDialogId);
}

void CAuctionHouseGui::OnMainMouseMove(int, int x, int y)
{
    // The row remains -1 when no item slot lies under the mouse, and that value closes the
    // tooltip.
    int row = -1;
    for (int i = 0; i < kRows && row < 0; ++i)
        if (rows[static_cast<std::size_t>(i)]->itemSlot->PtInRect(x, y))
            row = i;
    ShowSaleTooltip(row);
}

void CAuctionHouseGui::OnCaptureMouseDown(const CKey& key)
{
    // A hidden window still receives the manager's presses and must not be raised by one that
    // falls where it last stood.
    if (IsShow())
        RaiseOnUserPress(key.m_fX, key.m_fY, kDialogId);
}
