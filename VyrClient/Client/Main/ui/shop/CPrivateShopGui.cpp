// CPrivateShopGui: its page, its cells, the server's outcomes and the requests
// of both sides of a stand.
#include "VyrClient/Client/Main/ui/shop/CPrivateShopGui.h"

#include "VyrClient/Client/Main/ui/shop/CPrivateShopMovil.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrIconEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrIconEventId.h"
#include "VyrClient/Client/Main/base/events/VyrMessageBoxEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrMessageBoxEventId.h"
#include "VyrClient/Client/Main/base/events/VyrShopEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrShopEventId.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/base/items/VyrContainerPos.h"
#include "VyrClient/Client/Main/base/text/VyrLogicText.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/chat/CBalloonManager.h"
#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CFilterManager.h"
#include "VyrClient/Client/Main/ui/framework/CIconMoveManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/framework/CMovilSelectorItems.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Content.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogicNames.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/QelAvatarRecords.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "VyrClient/Lib/QelSimulation/state/QelPrivateShop.h"
#include "core/RwsMsg.h"
#include "gui/core/CComponent.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CKey.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CDialog.h"
#include "gui/widgets/CInputBox.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CStaticBox.h"
#include "gui/widgets/CTabButton.h"

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <memory>

namespace cprivateshopgui_detail {

constexpr const char* kPage = "PrivateShop.srf";
constexpr unsigned short kPriority = 0x8000;
// The place number of the bag as a drag source or register request reports it. The shop's own
// place is kPlace, and comparing the two decides whose drag is being dropped or ended.
constexpr int kBagPlace = 2;
constexpr int kTabKey = 9;
// Longest name tag text in wide characters; NameTagText cuts anything beyond it.
constexpr std::size_t kMostNameTag = 255;
constexpr std::uint32_t kMoneyFlag = 0x1000;
constexpr unsigned int kBalloonKind = 0x2001;
// Offsets inside the item record's item data and the shop record's summary.
constexpr std::size_t kItemTblidx = 8, kItemContainer = 16, kItemSlot = 17, kItemStack = 18, kItemUnidentified = 21;
// The shop name lies in the summary from byte 2 and takes 33 two-byte units, so ShopName copies 66
// bytes, up to and including byte 67.
constexpr std::size_t kShopAway = 0, kShopName = 2, kShopNameUnits = 33;

// Create links every id in this list, and Destroy and the destructor unlink from the same list, so
// the two sides stay in step. A new entry also needs a branch in HandleEvents, or its arrival does
// no more than mark the touch view for a refresh.
RWS::CEventId* const kMessages[] = {
    &g_EventPrivateShopState,      &g_EventPrivateShopStateVisitor,
    &g_EventPrivateShopItem,       &g_EventPrivateShopItemDataInfo,
    &g_EventCalcPopupResult,       &g_EventSobPrivateShopCommunity,
    &g_EventPrivateShopItemSelect, &g_EventPrivateShopSelectNfy,
    &g_EventPrivateShopItemBuying, &g_EventPrivateShopItemState,
    &g_EventPrivateShopNameTag,    &g_EventRegPrivateShopItem,
    &g_EventSobInfoUpdate,         &g_EventMsgBoxResult,
    &g_EventPickedUpHide,
};

// Dereferences the GUI manager without a test, so it may be called only once that manager exists,
// as it does by the time Create runs.
gui::CSurfaceManager* Surfaces()
{
    return CQelPLGuiManager::GetInstance()->GetSurfaceManager();
}

gui::CSurface Surface(const char* page, const char* name)
{
    return Surfaces()->GetSurface(page, name);
}

// Gives null while the global object does not exist. Every caller in this file tests the result
// before it sends, so a request made too early is dropped quietly.
CGamePacketGenerator* Game()
{
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    return global ? global->GetGamePacketGenerator() : nullptr;
}

// The key does more than choose a text: for the two sale questions the message box result brings a
// key back, and HandleMsgboxResult compares it with the same strings. A key renamed in one place
// must be renamed in the other.
void Alarm(const char* key)
{
    if (CAlarmManager* alarms = CAlarmManager::GetInstance())
        alarms->AlarmMessage(key);
}

// Copies the bytes rather than casting the pointer, because a field inside the raw item bytes need
// not be aligned for a 32-bit read. The value is taken in the machine's own byte order.
std::uint32_t U32(const std::uint8_t* at)
{
    std::uint32_t v = 0;
    std::memcpy(&v, at, sizeof v);
    return v;
}

// Zero means that the position holds no item. Cells use kNone for the same thing, and
// UpdateShopItem translates between the two.
std::uint32_t Tblidx(const sPRIVATESHOP_ITEM_DATA& item)
{
    return U32(item.abyItemData + kItemTblidx);
}

bool Unidentified(const sPRIVATESHOP_ITEM_DATA& item)
{
    return item.abyItemData[kItemUnidentified] != 0;
}

// Guards every index into m_aItem that comes from a message or a cell. Positions arrive as plain
// bytes, so one without this test could reach past the array.
bool ValidPosition(std::uint8_t position)
{
    return position < CPrivateShopGui::kPositions;
}

// Stops at the first zero unit or after room units, whichever comes first, so a field filled to
// its last unit with no terminator is still read within its bounds.
std::wstring Units(const char16_t* units, std::size_t room)
{
    std::wstring text;
    for (std::size_t i = 0; i < room && units[i] != 0; ++i)
        text.push_back(static_cast<wchar_t>(units[i]));
    return text;
}

// An owner without a name gives an empty string, so callers can append to the result without a
// null test.
std::wstring OwnerName(std::uint32_t serial)
{
    const wchar_t* name = Logic_GetName(CQelSobManager::Find(serial));
    return name ? name : L"";
}

CQelPrivateShop* AvatarShop()
{
    return Avatar_PrivateShop();
}

void SetTextInput(bool on)
{
    if (CVyrGlobal* global = CVyrGlobal::GetInstance())
        global->m_bTextInputFocus = on ? 1 : 0;
}

// The info window is shared by many dialogs. It is closed here only if this dialog was the one
// that asked for it, so leaving a cell does not take away a tooltip another window has just
// opened.
void HideOwnTooltip()
{
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    if (info && info->GetRequestGui() == CPrivateShopGui::kDialogId)
        info->ShowInfoWindow(0, 0, 0, 0, nullptr, CPrivateShopGui::kDialogId);
}

// Pages are counted from zero inside and from one on the label: current 0 of count 3 reads "1 /
// 3".
std::wstring PageText(std::uint32_t current, std::uint32_t count)
{
    return std::to_wstring(current + 1) + L" / " + std::to_wstring(count);
}

} // namespace cprivateshopgui_detail

namespace pshopw = cprivateshopgui_detail;

// ---- one cell ----

CPrivateShopItemGui::~CPrivateShopItemGui()
{
    // Safe to run after an explicit Destroy, which leaves m_pDialog null and so makes the second
    // call return early.
    Destroy();
}

// Builds one row under the shop page. The two effect surfaces are shared by all the cells and stay
// owned by the window; a cell only moves the focus one over its own slot.
bool CPrivateShopItemGui::Create(const CRectangle& rect, CSurfaceGui* grayed, CSurfaceGui* focus,
                                 gui::CComponent* parent, CPrivateShopGui* shop)
{
    m_pShop = shop;
    m_pGrayed = grayed;
    m_pFocus = focus;
    gui::CSurfaceManager* surfaces = pshopw::Surfaces();
    m_pDialog = new gui::CDialog(rect, parent, surfaces, false);
    m_pBack = new gui::CPanel(CRectangle(0, 0, 283, 48), m_pDialog, surfaces,
                              pshopw::Surface(pshopw::kPage, "srfBackGroundShopItem"));
    m_pBack->Enable(false);
    m_pName = new gui::CStaticBox(CRectangle(48, 2, 248, 18), m_pDialog, surfaces, 0, 0);
    m_pName->CreateFontStd(const_cast<char*>("Default"), 90, 0);
    m_pName->Enable(false);
    m_pPrice = new gui::CButton(CRectangle(176, 22, 279, 42), m_pDialog, surfaces, false);
    m_pPrice->AddSurfaceUp(pshopw::Surface(pshopw::kPage, "srfBackGroundMoney"));
    m_pPrice->AddSurfaceDown(pshopw::Surface(pshopw::kPage, "srfBackGroundMoney"));
    m_pPrice->AddSurfaceFocus(pshopw::Surface(pshopw::kPage, "srfMoneyHighlight"));
    m_pPrice->AddSurfaceDisabled(pshopw::Surface(pshopw::kPage, "srfMoneyDisable"));
    m_pPrice->SetTextFont(const_cast<char*>("Default"), 90, 0);
    // The price button starts dead. UpdateShopItem enables it for an owner's filled cell while the
    // stand is not selling.
    m_pPrice->ClickEnable(0);
    m_Slot.Create(m_pDialog, CPrivateShopGui::kDialogId, REGULAR_SLOT_ITEM_TABLE, 1);
    // The offset 7, 6 is repeated for the pick mark below and in GetSlotScreenRect. All three must
    // change together, or the mark and the highlight drift off the icon.
    m_Slot.SetPosition_fromParent(7, 6);
    m_Pick.SetSurface(pshopw::Surface(pshopw::kPage, "srfShopItemPick"));
    m_Pick.SetPositionfromParent(7, 6);
    m_vecSlots.push_back(m_pDialog->SigMove().Connect(this, &CPrivateShopItemGui::OnMove));
    m_vecSlots.push_back(m_pDialog->SigPaint().Connect(this, &CPrivateShopItemGui::OnPaint));
    m_vecSlots.push_back(m_pDialog->SigMouseDown().Connect(this, &CPrivateShopItemGui::OnMouseDown));
    m_vecSlots.push_back(m_pDialog->SigMouseUp().Connect(this, &CPrivateShopItemGui::OnMouseUp));
    m_vecSlots.push_back(m_pDialog->SigMouseMove().Connect(this, &CPrivateShopItemGui::OnMouseMove));
    m_vecSlots.push_back(m_pDialog->SigMouseLeave().Connect(this, &CPrivateShopItemGui::OnMouseLeave));
    // The icon is painted from the background panel's own paint signal, so it is drawn with that
    // panel instead of being hidden beneath it.
    m_vecSlots.push_back(m_pBack->SigPaint().Connect(this, &CPrivateShopItemGui::OnBgPaint));
    m_vecSlots.push_back(m_pPrice->SigClicked().Connect(this, &CPrivateShopItemGui::OnClickedBtnPrice));
    // The dialog was placed before the move signal was connected, so the first position has to be
    // handed to the slot and the pick mark by hand.
    OnMove(0, 0);
    return true;
}

// The connections go first, then the slot and the child widgets, and the dialog that is their
// parent goes last. Nulling the pointers lets the window's Destroy and the cell's destructor both
// call this.
void CPrivateShopItemGui::Destroy()
{
    m_vecSlots.clear();
    if (!m_pDialog)
        return;
    m_Slot.Destroy();
    delete m_pPrice;
    delete m_pName;
    delete m_pBack;
    delete m_pDialog;
    m_pPrice = nullptr;
    m_pName = nullptr;
    m_pBack = nullptr;
    m_pDialog = nullptr;
}

// Goes further than SetIcon with kNone: it also forgets the position and disables the price
// button. Needs the widgets from Create, as it uses them without a test.
void CPrivateShopItemGui::Clear()
{
    m_Slot.Clear();
    m_pName->Clear();
    m_pPrice->ClearText();
    m_pPrice->ClickEnable(0);
    m_byState = 0;
    m_byPosition = kNoPosition;
}

// Fills the cell from one stock record. An item that is not identified comes in as
// REGULAR_SLOT_CAPSULE, which hides its name but still shows its price.
void CPrivateShopItemGui::SetIcon(std::uint8_t position, std::uint32_t tblidx, std::uint32_t stackCount,
                                  std::uint32_t price, std::uint8_t state, eREGULAR_SLOT_TYPE type)
{
    // Kept even when the cell turns out empty. The owner drops a bag item on an empty cell, and
    // OnShopItemClicked takes the target position of the insert request from here.
    m_byPosition = position;
    if (tblidx == CPrivateShopGui::kNone) {
        m_Slot.Clear();
        m_pName->Clear();
        m_pPrice->ClearText();
        m_byState = 0;
        return;
    }
    // A slot keeps one serial type at a time, so when a cell passes from a normal item to an
    // unidentified one it is emptied and retyped before the new icon is set.
    if (m_Slot.GetSerialType() != type) {
        m_Slot.Clear();
        m_Slot.SetSerialType(type);
    }
    m_Slot.SetIcon(tblidx, stackCount);
    m_Slot.SetPrice(price);
    if (type == REGULAR_SLOT_CAPSULE) {
        m_pName->SetText(DisplayText("DST_PRIVATESHOP_ITEM_NOT_IDENTIFICATION").c_str());
    } else {
        // The item table may give no name for the index; the label then goes blank instead of
        // receiving a null pointer.
        const wchar_t* name = Logic_GetItemName(tblidx);
        m_pName->SetText(name ? name : L"");
    }
    m_pPrice->SetText(Logic_FormatKold(price).c_str());
    m_byState = state;
}

// The 32 by 32 square of the icon in screen coordinates. With the cell's dialog at 100, 200 it is
// 107, 206 to 139, 238.
CRectangle CPrivateShopItemGui::GetSlotScreenRect() const
{
    const CRectangle at = m_pDialog->GetScreenRect();
    return CRectangle(at.left + 7, at.top + 6, at.left + 39, at.top + 38);
}

void CPrivateShopItemGui::OnMouseDown(const CKey& key)
{
    const CRectangle at = m_pDialog->GetScreenRect();
    // The key carries screen coordinates while the slot tests points relative to the cell, so the
    // dialog's corner is subtracted first. OnMouseMove gets relative coordinates already and
    // passes them on unchanged.
    if (!m_Slot.PtInRect(static_cast<int>(key.m_fX) - at.left, static_cast<int>(key.m_fY) - at.top))
        return;
    m_bArmed = true;
    m_Slot.ClickEffect(1);
    // The capture brings the release to this cell even if the pointer has left it, so the pressed
    // look and m_bArmed are always undone.
    m_pDialog->CaptureMouse();
}

// A click needs both the press and the release on the slot: pressing on it, dragging off and
// letting go does nothing. The window must also still be shown, since it can close between the
// two.
void CPrivateShopItemGui::OnMouseUp(const CKey& key)
{
    if (m_bArmed) {
        m_bArmed = false;
        const CRectangle at = m_pDialog->GetScreenRect();
        if (m_Slot.PtInRect(static_cast<int>(key.m_fX) - at.left, static_cast<int>(key.m_fY) - at.top) &&
            m_pShop->IsShow())
            m_pShop->OnShopItemClicked(this, key);
    }
    // Runs for an unarmed release as well, so neither the pressed look nor the mouse capture can
    // be left behind.
    m_Slot.ClickEffect(0);
    m_pDialog->ReleaseMouse();
}

void CPrivateShopItemGui::OnMouseMove(int, int x, int y)
{
    if (m_Slot.PtInRect(x, y)) {
        // The hovered cell is what makes OnPaintEffect draw the focus surface, and what OnMove
        // uses to keep that surface in place when the window moves.
        m_pShop->SetHoveredCell(this);
        if (m_pFocus) {
            const CRectangle slot = GetSlotScreenRect();
            m_pFocus->SetRect(slot);
        }
        m_pShop->ShowInfoWindow(true, this);
    } else {
        // The pointer is still within the row but off the icon, for instance over the name, so
        // highlight and tooltip go although no leave signal has come.
        m_pShop->SetHoveredCell(nullptr);
        pshopw::HideOwnTooltip();
    }
}

void CPrivateShopItemGui::OnMouseLeave(gui::CComponent*)
{
    m_pShop->SetHoveredCell(nullptr);
    pshopw::HideOwnTooltip();
}

// Changes no price itself. The popup carries the position as its serial and kPlace as its source,
// and HandleEvents checks both when the result returns and sends the update request. The cell
// shows the new price once the server's item event of type 1 arrives.
void CPrivateShopItemGui::OnClickedBtnPrice(gui::CComponent*)
{
    const CRectangle at = m_pPrice->GetScreenRect();
    CVyrEventGenerator::CalcPopupShow(1, m_byPosition, CPrivateShopGui::kPlace, at.left - 104, at.top,
                                      CPrivateShopGui::kMostPrice, false);
}

// Ignores its arguments and reads the dialog's present screen position, which is why Create can
// call it with zeros.
void CPrivateShopItemGui::OnMove(int, int)
{
    const CRectangle at = m_pDialog->GetScreenRect();
    m_Slot.SetParentPosition(at.left, at.top);
    m_Pick.SetPositionbyParent(at.left, at.top);
}

void CPrivateShopItemGui::OnBgPaint()
{
    if (!HoldsItem())
        return;
    m_Slot.Paint(false);
    // State 1 marks an item that has been picked. The mark is rendered after the icon so that it
    // lies on top.
    if (m_byState == 1)
        m_Pick.Render();
}

// ---- the window ----

CPrivateShopGui::CPrivateShopGui(const char* name) : CQelPLGui(name)
{
    // Create runs Clear, which calls EmptyPosition on every position, and that reads the old
    // record before replacing it. The records must therefore be proper empty ones from the start,
    // not zeroed memory.
    for (auto& item : m_aItem)
        item = CQelPrivateShop::EmptyItem();
}

CPrivateShopGui::~CPrivateShopGui()
{
    // Destroy clears m_bLinked and m_pTouch, so after a normal shutdown both steps are skipped.
    // They matter when the window is deleted without Destroy, where the event system and the
    // update list would keep a dead pointer.
    if (m_bLinked)
        for (RWS::CEventId* id : pshopw::kMessages)
            UnLinkMsg(*id);
    if (m_pTouch)
        CQelPLGuiManager::GetInstance()->RemoveUpdateFunc(this);
}

// Returns false if the page fails to load or a widget is missing, before any event is linked. Past
// that test the widget pointers are used without null checks throughout the class.
bool CPrivateShopGui::Create()
{
    if (!CQelPLGui::Create("", "gui\\PrivateShop.srf", "gui\\PrivateShop.frm"))
        return false;
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    CreateComponents(guis->GetGuiManager());
    m_pDlgMain = GetComponent("dlgMain");
    m_pTitle = dynamic_cast<gui::CStaticBox*>(GetComponent("stbTitle"));
    m_pClose = dynamic_cast<gui::CButton*>(GetComponent("btnClose"));
    m_pTabs = dynamic_cast<gui::CTabButton*>(GetComponent("tabButton"));
    m_pDlgShop = dynamic_cast<gui::CDialog*>(GetComponent("dlgShop"));
    m_pDlgNote = dynamic_cast<gui::CDialog*>(GetComponent("dlgNote"));
    m_pNext = dynamic_cast<gui::CButton*>(GetComponent("btnNext"));
    m_pPrev = dynamic_cast<gui::CButton*>(GetComponent("btnPrev"));
    m_pCurrentPage = dynamic_cast<gui::CStaticBox*>(GetComponent("stbCurrentPage"));
    m_pSale = dynamic_cast<gui::CButton*>(GetComponent("btnSale"));
    m_pPocketMoney = dynamic_cast<gui::CStaticBox*>(GetComponent("stbPocketMoney"));
    m_pPocketMoneyTitle = dynamic_cast<gui::CStaticBox*>(GetComponent("stbPocketMoneyTitle"));
    m_pSoldOut = dynamic_cast<gui::CPanel*>(GetComponent("pnlSoldOut"));
    m_pSoldOutText = dynamic_cast<gui::CStaticBox*>(GetComponent("stbSoldOut"));
    m_pShopNameTitle = dynamic_cast<gui::CStaticBox*>(GetComponent("stbShopNameTitle"));
    m_pShopName = dynamic_cast<gui::CInputBox*>(GetComponent("ipbShopName"));
    m_pShopNoticeTitle = dynamic_cast<gui::CStaticBox*>(GetComponent("stbShopNoticeTitle"));
    m_pShopNotice = dynamic_cast<gui::CInputBox*>(GetComponent("ipbShopNotice"));
    m_pAway = dynamic_cast<gui::CButton*>(GetComponent("btnAway"));
    m_pMail = dynamic_cast<gui::CButton*>(GetComponent("btnMail"));
    m_pMaxNumText = dynamic_cast<gui::CStaticBox*>(GetComponent("stbMaxNumText"));
    // A widget that exists with another type than expected also ends up null through dynamic_cast
    // and is caught here.
    if (!m_pDlgMain || !m_pTitle || !m_pClose || !m_pTabs || !m_pDlgShop || !m_pDlgNote || !m_pNext || !m_pPrev ||
        !m_pCurrentPage || !m_pSale || !m_pPocketMoney || !m_pPocketMoneyTitle || !m_pSoldOut || !m_pSoldOutText ||
        !m_pShopNameTitle || !m_pShopName || !m_pShopNoticeTitle || !m_pShopNotice || !m_pAway || !m_pMail ||
        !m_pMaxNumText)
        return false;
    m_pRoot = m_pDlgMain;
    m_pDlgMain->SetPriority(0x7FFF);
    m_vecSlots.push_back(m_pDlgMain->SigMove().Connect(this, &CPrivateShopGui::OnMove));
    m_vecSlots.push_back(m_pTabs->SigSelectChanged().Connect(this, &CPrivateShopGui::OnTabChanged));
    m_vecSlots.push_back(m_pClose->SigClicked().Connect(this, &CPrivateShopGui::OnClickedBtnClose));
    m_vecSlots.push_back(
        guis->GetGuiManager()->SigCaptureMouseDown().Connect(this, &CPrivateShopGui::OnCaptureMouseDown));
    // The tabs are made without text because it differs for owner and visitor; SetUserInterface
    // fills it in once the side is known.
    m_pTabs->AddTab(L"", 1);
    m_pTabs->AddTab(L"", 1);
    m_pTitle->SetPosition(30, 2);

    // The shop page.
    m_vecSlots.push_back(m_pNext->SigClicked().Connect(this, &CPrivateShopGui::OnClickedBtnNext));
    m_vecSlots.push_back(m_pPrev->SigClicked().Connect(this, &CPrivateShopGui::OnClickedBtnPrev));
    m_vecSlots.push_back(m_pSale->SigClicked().Connect(this, &CPrivateShopGui::OnClickedBtnSale));
    m_vecSlots.push_back(m_pSale->SigPaint().Connect(this, &CPrivateShopGui::OnPaintEffect));
    m_FocusEffect.SetSurface(pshopw::Surface("GameCommon.srf", "srfSlotFocusEffect"));
    m_GrayedEffect.SetSurface(pshopw::Surface("GameCommon.srf", "srfSlotGrayedEffect"));
    // Rows are 48 high with a gap of 7, so they step by 55: k = 0 covers 42 to 90, k = 1 covers 97
    // to 145, k = 2 covers 152 to 200.
    for (int k = 0; k < kCells; ++k)
        m_aCell[static_cast<std::size_t>(k)].Create(CRectangle(20, 42 + 55 * k, 303, 90 + 55 * k), &m_GrayedEffect,
                                                    &m_FocusEffect, m_pDlgShop, this);
    m_pPocketMoneyTitle->SetText(DisplayText("DST_PRIVATESHOP_KOLDA").c_str());
    m_pSoldOutText->SetText(DisplayText("DST_PRIVATESHOP_EMPTY_SLOT").c_str());
    // The cells were made after the widgets of the page, so these are raised over them again. The
    // sale button matters here because the focus and grayed effects are rendered from its paint
    // signal.
    m_pSale->Raise();
    m_pSoldOut->Raise();
    m_pSoldOutText->Raise();

    // The note page.
    for (gui::CInputBox* input : {m_pShopName, m_pShopNotice}) {
        m_vecSlots.push_back(input->SigGotFocus().Connect(this, &CPrivateShopGui::OnGotFocus));
        m_vecSlots.push_back(input->SigLostFocus().Connect(this, &CPrivateShopGui::OnLostFocus));
        m_vecSlots.push_back(input->SigKeyUp().Connect(this, &CPrivateShopGui::OnKeyUp));
    }
    m_vecSlots.push_back(m_pMail->SigClicked().Connect(this, &CPrivateShopGui::OnClickedBtnMail));
    m_vecSlots.push_back(m_pAway->SigClicked().Connect(this, &CPrivateShopGui::OnClickedBtnAway));
    m_vecSlots.push_back(m_pAway->SigPaint().Connect(this, &CPrivateShopGui::OnPaintBtnAway));
    m_vecSlots.push_back(m_pAway->SigMove().Connect(this, &CPrivateShopGui::OnMovedBtnAway));
    m_vecSlots.push_back(m_pShopNotice->SigCharChanged().Connect(this, &CPrivateShopGui::OnNoticeCharChanged));
    m_AwayCheck.SetSurface(pshopw::Surface(pshopw::kPage, "srfAwayCheck"));
    m_AwayUnCheck.SetSurface(pshopw::Surface(pshopw::kPage, "srfAwayUnCheck"));
    m_pShopNameTitle->SetText(DisplayText("DST_PRIVATESHOP_SHOPNAME").c_str());
    m_pShopNoticeTitle->SetText(DisplayText("DST_PRIVATESHOP_NOTICE").c_str());
    m_pAway->SetText(DisplayText("DST_PRIVATESHOP_AWAY").c_str());
    m_pShopName->SetMaxLength(kNameUnits);
    m_pShopNotice->SetMultilineMode(1);
    m_pShopNotice->SetMaxLength(kNoticeUnits);

    // Made after the desktop widgets, so that it takes only those for desktop ones.
    m_pTouch = std::make_unique<CPrivateShopMovil>(this);
    m_pTouch->Crear();
    // From here Update is called, which drives the notice timer and the refresh of the touch view.
    // The registration must be taken back before m_pTouch or the window goes away.
    guis->AddUpdateFunc(this);

    // Linked last, when the widgets, cells and touch view all exist, because the handlers use them
    // at once.
    for (RWS::CEventId* id : pshopw::kMessages)
        LinkMsg(*id, nullptr, pshopw::kPriority);
    m_bLinked = true;
    Clear();
    Show(false);
    // Zero for both old coordinates means no real move: the away marks are placed and linked
    // windows are left where they are.
    OnMove(0, 0);
    return true;
}

// Events are unlinked first so that none arrives while the parts are being taken down. The touch
// view follows, then the connections, then the cells, and last the page's own components.
void CPrivateShopGui::Destroy()
{
    if (m_bLinked)
        for (RWS::CEventId* id : pshopw::kMessages)
            UnLinkMsg(*id);
    m_bLinked = false;
    if (m_pTouch) {
        // The update callback reads m_pTouch, so it is removed before the view is released.
        CQelPLGuiManager::GetInstance()->RemoveUpdateFunc(this);
        m_pTouch.reset();
        // The picker goes with the window, unless another window holds it open.
        if (CMovilSelectorItems* selector = CMovilSelectorItems::Existing(); selector && !selector->m_bActivo)
            CMovilSelectorItems::Destruir();
    }
    m_vecSlots.clear();
    // The cells' dialogs are children of dlgShop, which DestroyComponents takes away, so they have
    // to go before it.
    for (auto& cell : m_aCell)
        cell.Destroy();
    DestroyComponents();
    CQelPLGui::Destroy();
}

// Beyond the base update, this works for the touch view and only while that view is up.
void CPrivateShopGui::Update(float elapsed)
{
    CQelPLGui::Update(elapsed);
    CPrivateShopMovil* touchView = m_pTouch.get();
    if (!touchView || !touchView->EnBase())
        return;
    touchView->MantenerBase();
    if (touchView->m_fTiempoAviso > 0.0f) {
        // Counts the notice down and blanks it once. With 0.3 left and 0.5 elapsed the value falls
        // to -0.2, is set to 0 and the text is cleared; later frames skip the block.
        touchView->m_fTiempoAviso -= elapsed;
        if (touchView->m_fTiempoAviso <= 0.0f) {
            touchView->m_fTiempoAviso = 0.0f;
            touchView->m_pStbAviso->SetText(L"");
        }
    }
    if (touchView->m_bExitHeld)
        touchView->OnCerrar(nullptr);
    // Handlers merely set m_bSucio, so several messages between two updates cost a single refresh
    // of the view.
    if (touchView->m_bSucio)
        touchView->Refrescar();
}

// Ends a drag only if it began in this shop. A drag from the bag goes on, so an owner can pick up
// an item, turn the page and drop it there.
void CPrivateShopGui::EndPlaceDrag()
{
    CIconMoveManager* moves = CIconMoveManager::GetInstance();
    if (moves && moves->IsPickedUp() && moves->GetSrcPlace() == static_cast<std::uint32_t>(kPlace))
        moves->IconMoveEnd();
}

// Opens or closes the window. Closing also tells the server, and which request goes out depends on
// m_eType; with PRIVATESHOP_NONE, as Clear leaves it, none is sent.
int CPrivateShopGui::SwitchDialog(bool open)
{
    if (!open) {
        EndPlaceDrag();
        if (CGamePacketGenerator* game = pshopw::Game()) {
            if (m_eType == PRIVATESHOP_OWNER)
                game->SendPrivateShopExitReq();
            else if (m_eType == PRIVATESHOP_VISITOR)
                game->SendPrivateShopLeaveReq(m_sShop.hOwner);
        }
    }
    Show(open);
    if (!m_pTouch)
        return 1;
    CDialogManager* dialogs = CDialogManager::GetInstance();
    if (!open) {
        // The touch view is entered only if it is not up yet and the dialog manager has a touch
        // layer; otherwise the desktop page stays the one in use.
        m_pTouch->Salir();
    } else if (!m_pTouch->EnBase() && dialogs && dialogs->GetTouchLayer()) {
        // The touch routes on, the touch form stands in for the desktop one.
        CPrivateShopMovil& touchView = *m_pTouch;
        touchView.EntrarBase();
        touchView.m_iPagina = 0;
        // The view object outlives a visit, so page, selection, pending position and purchase
        // question are reset on entry. Both flags below are raised so that the refresh redraws
        // everything and takes the shop name over.
        touchView.m_iSeleccion = touchView.m_iPendiente = -1;
        touchView.m_bConfirmarCompra = false;
        touchView.m_fTiempoAviso = 0.0f;
        touchView.m_bSucio = touchView.m_bCopiarNombre = true;
        touchView.MantenerBase();
        touchView.Refrescar();
    }
    return 1;
}

void CPrivateShopGui::OnClickedBtnClose(gui::CComponent*)
{
    // The answer closes the window: the request alone keeps it as it is.
    CGamePacketGenerator* game = pshopw::Game();
    // Without a generator the window simply stays open, since nothing was asked that could be
    // answered.
    if (!game)
        return;
    if (m_eType == PRIVATESHOP_OWNER)
        game->SendPrivateShopExitReq();
    else if (m_eType == PRIVATESHOP_VISITOR)
        game->SendPrivateShopLeaveReq(m_sShop.hOwner);
}

// ---- pages and cells ----

void CPrivateShopGui::RecountPages()
{
    // An owner pages through every position, empty ones too, so the count is fixed: kCells pages
    // of kCells cells. The highest position is kCells * kCells - 1, and m_aItem has to be large
    // enough for it.
    if (m_eType == PRIVATESHOP_OWNER) {
        m_uiPageCount = kCells;
    } else if (m_eType == PRIVATESHOP_VISITOR) {
        const auto present = static_cast<std::uint32_t>(std::count_if(
            m_aItem.begin(), m_aItem.end(), [](const sPRIVATESHOP_ITEM_DATA& i) { return pshopw::Tblidx(i) != 0; }));
        // Rounds up: kCells items still fit one page, kCells + 1 need two. Zero is handled apart
        // because present - 1 would wrap round in unsigned arithmetic; an empty shop still has one
        // page.
        m_uiPageCount = present == 0 ? 1 : 1 + (present - 1) / kCells;
    }
    // Sales can shrink the shop while its last page is open, so the current page is pulled back to
    // one that exists. With no page counted yet there is nothing to clamp to, and subtracting one
    // would wrap.
    if (m_uiPageCount > 0)
        m_uiCurrentPage = std::min(m_uiCurrentPage, m_uiPageCount - 1);
    m_pCurrentPage->SetText(pshopw::PageText(m_uiCurrentPage, m_uiPageCount).c_str());
}

// Recounts before stepping, so the limit fits the present stock. On page 0 of 2 it moves to 1; on
// page 1 the minimum of 2 and 1 keeps it there.
void CPrivateShopGui::OnClickedBtnNext(gui::CComponent*)
{
    EndPlaceDrag();
    if (m_uiCurrentPage < m_uiPageCount) {
        RecountPages();
        m_uiCurrentPage = std::min(m_uiCurrentPage + 1, m_uiPageCount - 1);
        m_pCurrentPage->SetText(pshopw::PageText(m_uiCurrentPage, m_uiPageCount).c_str());
    }
    UpdateShopItem();
}

void CPrivateShopGui::OnClickedBtnPrev(gui::CComponent*)
{
    EndPlaceDrag();
    if (m_uiCurrentPage > 0) {
        RecountPages();
        // The recount may itself have moved the page to 0. Subtracting one then wraps to the
        // largest unsigned value, and the minimum brings it back to the last page, which in that
        // case is 0.
        m_uiCurrentPage = std::min(m_uiCurrentPage - 1, m_uiPageCount - 1);
        m_pCurrentPage->SetText(pshopw::PageText(m_uiCurrentPage, m_uiPageCount).c_str());
    }
    UpdateShopItem();
}

// Shown when a stand is selling and has nothing left. An owner still filling an empty stand does
// not see it, because m_bSale is false then; a visitor's window has m_bSale set throughout the
// visit.
void CPrivateShopGui::CheckSoldOut()
{
    const bool show = m_iItemCount == 0 && m_bSale;
    m_pSoldOut->Show(show);
    m_pSoldOutText->Show(show);
}

// Redraws the current page from m_aItem. The two sides lay it out differently: an owner sees fixed
// positions, a visitor sees the filled ones closed up. With no shop open the cells are left alone.
void CPrivateShopGui::UpdateShopItem()
{
    CheckSoldOut();
    const auto show = [](CPrivateShopItemGui& cell, std::uint8_t position, const sPRIVATESHOP_ITEM_DATA& item) {
        const std::uint32_t tblidx = pshopw::Tblidx(item);
        cell.SetIcon(position, tblidx == 0 ? kNone : tblidx, item.abyItemData[pshopw::kItemStack], item.dwKolda,
                     item.byItemState, pshopw::Unidentified(item) ? REGULAR_SLOT_CAPSULE : REGULAR_SLOT_ITEM_TABLE);
    };
    if (m_eType == PRIVATESHOP_OWNER) {
        for (int k = 0; k < kCells; ++k) {
            // Cell and position correspond directly, so gaps stay visible and can be filled: cell
            // 2 of page 1 is position kCells + 2.
            const auto position = static_cast<std::uint8_t>(m_uiCurrentPage * kCells + static_cast<std::uint32_t>(k));
            CPrivateShopItemGui& cell = GetCell(k);
            cell.GetComponent()->Show(true);
            show(cell, position, m_aItem[position]);
            // A price can be changed only before the sale starts and only where there is an item.
            cell.GetPriceButton()->ClickEnable(!m_bSale && cell.HoldsItem() ? 1 : 0);
        }
    } else if (m_eType == PRIVATESHOP_VISITOR) {
        // Collects the filled positions in ascending order. With items at 0, 4 and 7 the list is
        // 0, 4, 7, and the third entry shown still carries position 7, so requests name the
        // seller's slot and not the place on screen.
        std::vector<std::uint8_t> present;
        for (int p = 0; p < kPositions; ++p)
            if (pshopw::Tblidx(m_aItem[static_cast<std::size_t>(p)]) != 0)
                present.push_back(static_cast<std::uint8_t>(p));
        for (int k = 0; k < kCells; ++k) {
            const std::size_t nth = m_uiCurrentPage * kCells + static_cast<std::size_t>(k);
            CPrivateShopItemGui& cell = GetCell(k);
            // Past the last item of the last page the whole row disappears for a visitor.
            if (nth >= present.size()) {
                cell.GetComponent()->Show(false);
                continue;
            }
            cell.GetComponent()->Show(true);
            show(cell, present[nth], m_aItem[present[nth]]);
        }
    }
}

void CPrivateShopGui::ClearShopItem()
{
    // Showing every row again matters after a visit, which may have hidden some of them; an
    // owner's page needs them all.
    for (auto& cell : m_aCell) {
        cell.GetComponent()->Show(true);
        cell.Clear();
    }
}

// The counterpart of the type 1 dialog event that HandlePrivateShopItem raises when an item is put
// on the stand: same place, bag index and slot, but type 2. The conditions are the same on both
// sides, so records without a handle and saved items raise neither.
void CPrivateShopGui::ReleaseBagSlot(const sPRIVATESHOP_ITEM_DATA& item)
{
    if (item.hItem == kNone || item.bIsSaveItem)
        return;
    CVyrEventGenerator::DialogEvent(2, kPlace, 2,
                                    Logic_ConvertContainerTypeToBagIdx(item.abyItemData[pshopw::kItemContainer]),
                                    item.abyItemData[pshopw::kItemSlot], item.hItem, kNone);
}

// The caller has checked the position. The bag slot is released first because the event needs the
// handle and container from the old record. The count goes down only if the record was occupied,
// so emptying a position twice does not spoil it.
void CPrivateShopGui::EmptyPosition(std::uint8_t position)
{
    sPRIVATESHOP_ITEM_DATA& stored = m_aItem[position];
    ReleaseBagSlot(stored);
    if (stored.byPrivateShopInventorySlotPos != CPrivateShopItemGui::kNoPosition)
        --m_iItemCount;
    stored = CQelPrivateShop::EmptyItem();
}

// Puts the window back to no shop at all. It runs at the end of Create and when a stand or a visit
// ends, and it needs every widget to exist.
void CPrivateShopGui::Clear()
{
    // Emptied before SetSale, which writes the notice's length into the counter label; the other
    // way round the label would keep the old length.
    m_pShopNotice->Clear();
    SetSale(false);
    m_pPicked = nullptr;
    m_pHovered = nullptr;
    m_pTabs->SelectTab(0, 0);
    // Called directly so that the shop page is shown and the note page hidden whatever SelectTab
    // reports.
    OnTabChanged(0, 0);
    ClearShopItem();
    for (int p = 0; p < kPositions; ++p)
        EmptyPosition(static_cast<std::uint8_t>(p));
    m_iItemCount = 0;
    m_uiCurrentPage = 0;
    // From here on a close sends no exit or leave request, so the handlers for the server's end
    // messages call Clear before they close the dialog.
    m_eType = PRIVATESHOP_NONE;
    m_sShop = sPRIVATESHOP_SHOP_DATA{};
    if (m_pTouch) {
        CPrivateShopMovil& touchView = *m_pTouch;
        touchView.m_abMarcado.fill(false);
        touchView.m_iPagina = 0;
        touchView.m_iSeleccion = touchView.m_iPendiente = -1;
        touchView.m_bConfirmarCompra = false;
        touchView.m_bSucio = true;
        CInfoWndManager* info = CInfoWndManager::GetInstance();
        // Closes an info window that was requested under id 255 instead of kDialogId;
        // HideOwnTooltip would leave that one open.
        if (info && info->GetRequestGui() == 255)
            info->ShowInfoWindow(0, 0, 0, 0, nullptr, 255);
    }
}

// ---- texts ----

std::wstring CPrivateShopGui::ShopName(const sPRIVATESHOP_SHOP_DATA& shop)
{
    // The name sits in a byte array, so it is copied into real 16-bit units before being read.
    // Units then stops at the terminator, or at 33 units if there is none.
    char16_t units[pshopw::kShopNameUnits];
    std::memcpy(units, shop.abySummary + pshopw::kShopName, sizeof units);
    return pshopw::Units(units, pshopw::kShopNameUnits);
}

std::wstring CPrivateShopGui::ShopNotice(const sPRIVATESHOP_SHOP_DATA& shop)
{
    return pshopw::Units(shop.awchNotice, sPRIVATESHOP_SHOP_DATA::kNoticeUnits);
}

// Builds the text over a seller's head. A named shop gives its name, an unnamed one the owner's
// name and the standard ending; the away text follows in both cases. Null for either name is
// accepted.
std::wstring CPrivateShopGui::NameTagText(const wchar_t* name, bool away, const wchar_t* ownerName)
{
    const std::wstring awayText = away ? DisplayText("DST_PRIVATESHOP_NAMETAG_AWAY") : std::wstring();
    std::wstring text;
    if (name && *name)
        text = std::wstring(name) + awayText;
    else
        text = std::wstring(ownerName ? ownerName : L"") + DisplayText("DST_PRIVATESHOP_SHOPNAME_EMPTY") + awayText;
    // The cut is made on the finished string, so with a very long name the away text at the end is
    // what gets lost first.
    if (text.size() > pshopw::kMostNameTag)
        text.resize(pshopw::kMostNameTag);
    return text;
}

void CPrivateShopGui::ShowPocketMoney()
{
    m_pPocketMoney->SetText(Logic_FormatKold(Logic_GetKolda()).c_str());
}

// Dresses the one window for either side. The handlers call it when the owner's stand is set up,
// when its sale opens and when a visit begins. A null shop keeps the data stored before.
void CPrivateShopGui::SetUserInterface(ePrivateShopType type, const sPRIVATESHOP_SHOP_DATA* shop, bool sale)
{
    m_eType = type;
    if (shop)
        m_sShop = *shop;
    const bool owner = type == PRIVATESHOP_OWNER;
    m_pTabs->ChangeTabText(0, DisplayText(owner ? "DST_PRIVATESHOP_TAB_SELL_1" : "DST_PRIVATESHOP_TAB_BUY_1").c_str());
    m_pTabs->ChangeTabText(1, DisplayText(owner ? "DST_PRIVATESHOP_TAB_SELL_2" : "DST_PRIVATESHOP_TAB_BUY_2").c_str());
    m_pAway->SetPosition(owner ? 115 : 30, 413);
    m_pSale->Show(owner);
    m_pMail->Show(!owner);
    // Takes the seller's stored setting; a later click on the away button changes m_bAway alone
    // and leaves m_sShop as it was.
    m_bAway = m_sShop.abySummary[pshopw::kShopAway] != 0;
    ShowPocketMoney();
    const std::wstring name = ShopName(m_sShop);
    const std::wstring shown =
        name.empty() ? pshopw::OwnerName(m_sShop.hOwner) + DisplayText("DST_PRIVATESHOP_SHOPNAME_EMPTY") : name;
    m_pTitle->SetText(shown.c_str());
    m_pShopName->SetText(shown.c_str());
    const std::wstring notice = ShopNotice(m_sShop);
    if (notice.empty())
        m_pShopNotice->Clear();
    else
        m_pShopNotice->SetText(notice.c_str());
    RecountPages();
    // Comes after the shop data and the notice are in place, because SetSale reads the owner's
    // serial for the foot line and the notice's length for the counter.
    SetSale(sale);
    if (m_pTouch)
        m_pTouch->m_bSucio = m_pTouch->m_bCopiarNombre = true;
}

// Locks or frees name, notice and away button, and gives one label two uses: the foot line during
// a sale, the character counter while editing. A visitor's window is set to true, which makes the
// seller's texts read-only.
void CPrivateShopGui::SetSale(bool sale)
{
    m_bSale = sale;
    m_pShopName->Enable(!sale);
    m_pShopNotice->Enable(!sale);
    m_pAway->ClickEnable(sale ? 0 : 1);
    if (sale) {
        m_pSale->SetText(DisplayText("DST_PRIVATESHOP_SALE_STOP").c_str());
        std::wstring foot = DisplayText("DST_PRIVATESHOP_NOTICE_FOOT");
        const std::wstring owner = pshopw::OwnerName(m_sShop.hOwner);
        // Puts the owner's name in place of the first %s by plain replacement, so nothing in the
        // name is read as a format. A text without %s is shown unchanged.
        if (const std::size_t at = foot.find(L"%s"); at != std::wstring::npos)
            foot.replace(at, 2, owner);
        m_pMaxNumText->SetText(foot.c_str());
    } else {
        m_pSale->SetText(DisplayText("DST_PRIVATESHOP_SALE_START").c_str());
        m_pMaxNumText->SetText(
            (L"(" + std::to_wstring(m_pShopNotice->GetLength()) + L"/" + std::to_wstring(kNoticeUnits) + L")").c_str());
    }
}

// ---- clicks ----

void CPrivateShopGui::OnClickedBtnSale(gui::CComponent*)
{
    if (m_bSale) {
        pshopw::Alarm("DST_PRIVATESHOP_MSG_SALE_CLOSE");
        return;
    }
    // Both texts must pass the word filter before the sale can be offered. Without a filter
    // manager these two tests are skipped and the item count alone decides.
    if (CFilterManager* filter = CFilterManager::GetInstance()) {
        const wchar_t* name = m_pShopName->GetText();
        const wchar_t* notice = m_pShopNotice->GetText();
        if (name && filter->IsSlang(name)) {
            pshopw::Alarm("DST_PRIVATESHOP_MSG_SHOPNAME_SLANGDER");
            return;
        }
        if (notice && filter->IsSlang(notice)) {
            pshopw::Alarm("DST_PRIVATESHOP_MSG_NOTICE_SLANGDER");
            return;
        }
    }
    if (m_iItemCount == 0) {
        pshopw::Alarm("DST_PRIVATESHOP_MSG_SALE_ITEM");
        return;
    }
    pshopw::Alarm("DST_PRIVATESHOP_MSG_SALE_OPEN");
}

// Called by a cell after a complete click. For an owner the right button takes an item off and the
// left drops one from the bag; for a visitor the right asks to reserve an item and the left picks
// it up. None of this alters m_aItem, which waits for the server's answer.
void CPrivateShopGui::OnShopItemClicked(CPrivateShopItemGui* cell, const CKey& key)
{
    // While the sale runs the owner's stock is frozen, so clicks are ignored until it has been
    // stopped.
    if (!cell || (m_eType == PRIVATESHOP_OWNER && m_bSale))
        return;
    CGamePacketGenerator* game = pshopw::Game();
    CIconMoveManager* moves = CIconMoveManager::GetInstance();
    const bool right = key.m_nID == 1;
    if (m_eType == PRIVATESHOP_OWNER) {
        if (right) {
            if (cell->HoldsItem() && game)
                game->SendPrivateShopItemDeleteReq(cell->GetPosition());
        } else if (moves && moves->IsPickedUp() &&
                   moves->GetSrcPlace() == static_cast<std::uint32_t>(pshopw::kBagPlace)) {
            CQelSobItemAttr* attr = Logic_GetItemSobAttrFromSobSerial(moves->GetSrcSerial());
            // The item must be fit for selling, for trading and for both kinds of warehouse;
            // failing a single test is enough to refuse it. The player gets a message, and the
            // drag is left running so the item can be dropped elsewhere.
            if (attr && attr->GetItemTbl() &&
                (!Logic_IsCanSellItem(attr) || !Logic_IsCanUserTradeItem(attr) || !Logic_IsCanSaveWarehouse(attr) ||
                 !Logic_IsCanSaveCommonWarehouse(attr))) {
                const std::wstring text = DisplayText("DST_PRIVATESHOP_MSG_ITEM_NOT_REG");
                CVyrEventGenerator::SayMessage(7, L"", static_cast<std::uint16_t>(text.size()), text.c_str(), kNone,
                                               255);
                return;
            }
            // Only a whole stack can be put on the stand: dragging 3 out of a stack of 10 sends
            // nothing.
            if (attr && moves->GetSrcSerial() != kNone && moves->GetSrcStackCount() == attr->m_byStackCount && game)
                game->SendPrivateShopItemInsertReq(cell->GetPosition(), Logic_WhichBagHasItem(moves->GetSrcSerial()),
                                                   static_cast<std::uint8_t>(moves->GetSrcSlotIdx()));
        }
    } else if (m_eType == PRIVATESHOP_VISITOR) {
        if (right) {
            if (cell->HoldsItem() && game)
                game->SendPrivateShopItemSelectReq(m_sShop.hOwner, cell->GetPosition(), 1);
        } else if (moves && !moves->IsPickedUp() && cell->HoldsItem()) {
            CRegularSlotGui& slot = cell->GetSlot();
            // The drag receives the address of the record's bytes inside m_aItem, not a copy, so
            // whoever reads it sees the record as it is at that moment.
            moves->IconMovePickUp(slot.GetSerial(), kPlace, cell->GetPosition(), slot.GetCount(), slot.GetTexture(),
                                  slot.GetPrice(),
                                  reinterpret_cast<std::uintptr_t>(m_aItem[cell->GetPosition()].abyItemData), 0, 0, 0);
            // Remembered so that OnMove can keep the grayed surface over this cell;
            // g_EventPickedUpHide with this shop's place forgets it again.
            m_pPicked = cell;
            m_GrayedEffect.SetRect(cell->GetSlotScreenRect());
        }
    }
    pshopw::HideOwnTooltip();
}

// An empty cell or an invalid position is treated as a request to hide, so the caller need not
// check first.
void CPrivateShopGui::ShowInfoWindow(bool show, CPrivateShopItemGui* cell)
{
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    if (!info)
        return;
    if (show && cell && cell->HoldsItem() && pshopw::ValidPosition(cell->GetPosition())) {
        const CRectangle at = cell->GetSlotScreenRect();
        sPRIVATESHOP_ITEM_DATA& item = m_aItem[cell->GetPosition()];
        // For an item that is not identified the window is opened with no item data, so the
        // tooltip cannot give away what the cell keeps hidden.
        if (pshopw::Unidentified(item))
            info->ShowInfoWindow(1, 6, at.left, at.top, nullptr, kDialogId);
        else
            info->ShowInfoWindow(1, 2, at.left, at.top, item.abyItemData, kDialogId);
        return;
    }
    pshopw::HideOwnTooltip();
}

// Changes the local choice only. It reaches the server with the name and notice in the open
// request.
void CPrivateShopGui::OnClickedBtnAway(gui::CComponent*)
{
    m_bAway = !m_bAway;
}

void CPrivateShopGui::OnClickedBtnMail(gui::CComponent*)
{
    if (m_sShop.hOwner != kNone)
        CVyrEventGenerator::OpenSendMail(pshopw::OwnerName(m_sShop.hOwner).c_str());
}

bool CPrivateShopGui::ShopTabVisible() const
{
    return m_pDlgShop && m_pDlgShop->IsVisible();
}

// The hidden page is disabled as well as hidden. When the note page opens for editing the name
// field gets the focus; during a sale the fields are locked, so the focus stays where it is.
void CPrivateShopGui::OnTabChanged(int index, int)
{
    const bool shop = index == 0;
    m_pDlgShop->Show(shop);
    m_pDlgShop->Enable(shop);
    m_pDlgNote->Show(!shop);
    m_pDlgNote->Enable(!shop);
    if (!shop && !m_bSale)
        m_pShopName->SetFocus();
}

// Moves the focus between the two text fields, from either one to the other.
void CPrivateShopGui::OnKeyUp(gui::CComponent* component, CInputDevice*, const CKey& key)
{
    if (key.m_nCode != pshopw::kTabKey)
        return;
    if (component == m_pShopName)
        m_pShopNotice->SetFocus();
    else if (component == m_pShopNotice)
        m_pShopName->SetFocus();
}

void CPrivateShopGui::OnGotFocus()
{
    // Tells the rest of the client that a text field has the keyboard; OnLostFocus must take it
    // back.
    pshopw::SetTextInput(true);
}

void CPrivateShopGui::OnLostFocus()
{
    pshopw::SetTextInput(false);
}

// Refreshes the counter on each change and warns once the notice has reached its limit, which is
// also the maximum length set on the field in Create.
void CPrivateShopGui::OnNoticeCharChanged(int value)
{
    m_pMaxNumText->SetText(
        (L"(" + std::to_wstring(m_pShopNotice->GetLength()) + L"/" + std::to_wstring(kNoticeUnits) + L")").c_str());
    if (value >= kNoticeUnits)
        pshopw::Alarm("DST_PRIVATESHOP_MSG_NOTICE_BUFFEROVER");
}

// The effects are loose surfaces and not widgets of the shop page, so hiding that page would not
// hide them; hence the test of the visible tab.
void CPrivateShopGui::OnPaintEffect()
{
    if (!ShopTabVisible())
        return;
    if (m_pPicked)
        m_GrayedEffect.Render();
    if (m_pHovered)
        m_FocusEffect.Render();
}

void CPrivateShopGui::OnPaintBtnAway()
{
    (m_bAway ? m_AwayCheck : m_AwayUnCheck).Render();
}

// The check marks are surfaces that do not follow the button by themselves. Both are moved, so
// toggling the state needs no repositioning.
void CPrivateShopGui::OnMovedBtnAway(int, int)
{
    const CRectangle at = m_pAway->GetScreenRect();
    m_AwayCheck.SetPositionbyParent(at.left, at.top);
    m_AwayUnCheck.SetPositionbyParent(at.left, at.top);
}

// Brings the loose surfaces along and then moves the linked windows by the same distance: from
// 100, 100 to 120, 80 they shift by 20 and -20.
void CPrivateShopGui::OnMove(int oldX, int oldY)
{
    if (m_pPicked)
        m_GrayedEffect.SetRect(m_pPicked->GetSlotScreenRect());
    if (m_pHovered)
        m_FocusEffect.SetRect(m_pHovered->GetSlotScreenRect());
    OnMovedBtnAway(0, 0);
    const CRectangle at = m_pDlgMain->GetScreenRect();
    if (oldX != 0 || oldY != 0)
        MoveLinkedPLGui(at.left - oldX, at.top - oldY);
}

void CPrivateShopGui::OnCaptureMouseDown(const CKey& key)
{
    if (IsShow())
        RaiseOnUserPress(key.m_fX, key.m_fY, kDialogId);
}

// ---- the server's outcomes ----

void CPrivateShopGui::HandleEvents(RWS::CMsg& msg)
{
    // Marked before any test, so a message that is dropped below still costs a refresh, but a
    // branch that changes data cannot forget to ask for one.
    if (m_pTouch)
        m_pTouch->m_bSucio = true;
    // g_EventPickedUpHide carries a place number in the pointer itself, so null is a valid value
    // there. Every other message points to a record and is useless without one.
    if (!msg.pData && msg.Id != g_EventPickedUpHide)
        return;
    if (msg.Id == g_EventMsgBoxResult) {
        HandleMsgboxResult(msg);
    } else if (msg.Id == g_EventCalcPopupResult) {
        const auto* r = static_cast<const SVyrEventCalcPopupResult*>(msg.pData);
        // The popup serves other windows too, so the source place must be this shop's. Its serial
        // is the position OnClickedBtnPrice put in.
        if (r->nSrcPlace == kPlace && pshopw::ValidPosition(static_cast<std::uint8_t>(r->uiSerial)))
            if (CGamePacketGenerator* game = pshopw::Game())
                game->SendPrivateShopItemUpdateReq(static_cast<std::uint8_t>(r->uiSerial), r->uiValue);
    } else if (msg.Id == g_EventSobPrivateShopCommunity) {
        const auto* r = static_cast<const SQelEventSobPrivateShopCommunity*>(msg.pData);
        if (r->byShopState == 1 && r->hSerialId != kNone)
            if (CGamePacketGenerator* game = pshopw::Game())
                game->SendPrivateShopEnterReq(r->hSerialId);
    } else if (msg.Id == g_EventRegPrivateShopItem) {
        const auto* r = static_cast<const SVyrEventRegPrivateShopItem*>(msg.pData);
        CQelPrivateShop* own = pshopw::AvatarShop();
        // The bag offers an item without naming a position. It is refused during a sale or from
        // another place, and the first free position is asked from the avatar's own shop.
        if (m_bSale || r->uiPlace != static_cast<std::uint32_t>(pshopw::kBagPlace) || !own)
            return;
        const std::uint8_t position = own->GetPrivateShopEmptyPos();
        if (position != CPrivateShopItemGui::kNoPosition)
            if (CGamePacketGenerator* game = pshopw::Game())
                game->SendPrivateShopItemInsertReq(
                    position, Logic_ConvertBagIdxToContainerType(static_cast<std::uint8_t>(r->uiBagIdx)),
                    static_cast<std::uint8_t>(r->uiSlot));
    } else if (msg.Id == g_EventSobInfoUpdate) {
        const auto* r = static_cast<const SQelEventSobInfoUpdate*>(msg.pData);
        // Updates of other characters, and those of the avatar that do not concern money, leave
        // the label alone.
        if (r->hSerialId == CQelSLGlobal::FindAvatarSerial() && (r->uiUpdateType & pshopw::kMoneyFlag))
            ShowPocketMoney();
    } else if (msg.Id == g_EventPickedUpHide) {
        if (static_cast<int>(reinterpret_cast<std::intptr_t>(msg.pData)) == kPlace)
            m_pPicked = nullptr;
    } else if (msg.Id == g_EventPrivateShopState) {
        HandlePrivateShopState(msg);
    } else if (msg.Id == g_EventPrivateShopStateVisitor) {
        HandlePrivateShopStateVisitor(msg);
    } else if (msg.Id == g_EventPrivateShopItem) {
        HandlePrivateShopItem(msg);
        UpdateShopItem();
    } else if (msg.Id == g_EventPrivateShopItemDataInfo) {
        const auto* r = static_cast<const SQelEventPrivateShopItemDataInfo*>(msg.pData);
        const std::uint8_t position = r->sPrivateShopItemData.byPrivateShopInventorySlotPos;
        // This message serves the visitor's copy of a foreign shop. The avatar's own stand is kept
        // up by g_EventPrivateShopItem, and handling both would store its items twice.
        if (r->hOwnerSerialId == CQelSLGlobal::FindAvatarSerial() || !pshopw::ValidPosition(position))
            return;
        // Counted before the record is overwritten, so a second message for the same position
        // replaces the item without raising the count.
        if (m_aItem[position].byPrivateShopInventorySlotPos == CPrivateShopItemGui::kNoPosition)
            ++m_iItemCount;
        m_aItem[position] = r->sPrivateShopItemData;
        // Departure [private-shop-items-recount-pages]: the visited shop's items arrive after the enter state
        // that counted its pages, so each one counts them again; the label would stay at "1 / 1".
        RecountPages();
        UpdateShopItem();
    } else if (msg.Id == g_EventPrivateShopItemSelect) {
        const auto* r = static_cast<const SQelEventPrivateShopItemSelect*>(msg.pData);
        if (!pshopw::ValidPosition(r->byPrivateShopInventorySlotPos))
            return;
        m_aItem[r->byPrivateShopInventorySlotPos].byItemState = r->byItemState;
        // Any state other than 1 means the item is no longer reserved, so its mark in the touch
        // view goes too.
        if (m_pTouch && r->byItemState != 1)
            m_pTouch->m_abMarcado[r->byPrivateShopInventorySlotPos] = false;
        UpdateShopItem();
    } else if (msg.Id == g_EventPrivateShopSelectNfy) {
        const auto* r = static_cast<const SVyrEventPrivateShopSelectNfy*>(msg.pData);
        // In this message byType holds the position and byValue tells whether the reservation
        // succeeded. On 1 the item is announced to the basket with its price, stack and data taken
        // from m_aItem.
        if (r->byValue != 1 || !pshopw::ValidPosition(r->byType))
            return;
        sPRIVATESHOP_ITEM_DATA& item = m_aItem[r->byType];
        if (m_pTouch) {
            m_pTouch->m_abMarcado[r->byType] = true;
            // The basket has changed, so a purchase question already on screen would refer to an
            // older selection and is withdrawn.
            m_pTouch->m_bConfirmarCompra = false;
        }
        CVyrEventGenerator::RegPrivateShopCartItem(pshopw::Tblidx(item), kPlace, r->byType,
                                                   item.abyItemData[pshopw::kItemStack], item.dwKolda,
                                                   item.abyItemData);
    } else if (msg.Id == g_EventPrivateShopItemBuying) {
        HandlePrivateShopItemBuying(msg);
        UpdateShopItem();
    } else if (msg.Id == g_EventPrivateShopItemState) {
        const auto* r = static_cast<const SQelEventPrivateShopItemState*>(msg.pData);
        // The count comes with the message, so it is held between 0 and kPositions before it
        // limits the loop over m_aItem.
        const int count = std::clamp(r->iStateCount, 0, kPositions);
        for (int p = 0; p < count; ++p)
            m_aItem[static_cast<std::size_t>(p)].byItemState = r->abyItemState[p];
        UpdateShopItem();
    } else if (msg.Id == g_EventPrivateShopNameTag) {
        HandlePrivateShopNameTag(msg);
    }
}

// Every message box result passes through here, so the key decides whether it concerns the shop.
// Anything but result 1 counts as a refusal.
void CPrivateShopGui::HandleMsgboxResult(RWS::CMsg& msg)
{
    const auto* r = static_cast<const SVyrEventMsgBoxResult*>(msg.pData);
    if (r->iResult != 1 || !r->pcKey)
        return;
    CGamePacketGenerator* game = pshopw::Game();
    if (!game)
        return;
    if (std::strcmp(r->pcKey, "DST_PRIVATESHOP_MSG_SALE_OPEN") == 0) {
        // The texts are read when the question is answered, so the request carries what the fields
        // hold at that moment.
        const wchar_t* name = m_pShopName->GetText();
        const wchar_t* notice = m_pShopNotice->GetText();
        game->SendPrivateShopOpenReq(name ? name : L"", notice ? notice : L"", m_bAway);
    } else if (std::strcmp(r->pcKey, "DST_PRIVATESHOP_MSG_SALE_CLOSE") == 0) {
        game->SendPrivateShopCloseReq();
    }
}

// Handles the four stages of the avatar's own stand: 0 set up, 1 ended, 2 sale opened, 3 sale
// stopped. States of other shops are ignored, and an unknown stage returns without a redraw.
void CPrivateShopGui::HandlePrivateShopState(RWS::CMsg& msg)
{
    const auto* r = static_cast<const SQelEventPrivateShopState*>(msg.pData);
    if (!r->bIsAvatarShop)
        return;
    CDialogManager* dialogs = CDialogManager::GetInstance();
    switch (r->uiEventType) {
    case 0: {
        if (CQelPrivateShop* own = pshopw::AvatarShop())
            for (int p = 0; p < kPositions; ++p) {
                const sPRIVATESHOP_ITEM_DATA& kept = own->GetPrivateShopItemData(static_cast<std::uint8_t>(p));
                // Only items the shop has saved are taken over here; the others arrive one by one
                // through g_EventPrivateShopItem.
                if (kept.bIsSaveItem != 1)
                    continue;
                m_aItem[static_cast<std::size_t>(p)] = kept;
                if (kept.byPrivateShopInventorySlotPos != CPrivateShopItemGui::kNoPosition)
                    ++m_iItemCount;
            }
        SetUserInterface(PRIVATESHOP_OWNER, r->pPrivateShopData, false);
        if (dialogs) {
            if (IsShow())
                dialogs->CloseDialog(kDialogId);
            dialogs->OpenDialog(kDialogId);
        }
        break;
    }
    case 1:
        // Comes before the close on purpose: with m_eType reset, SwitchDialog does not answer the
        // server's end message with another exit request.
        Clear();
        if (dialogs)
            dialogs->CloseDialog(kDialogId);
        break;
    case 2:
        SetUserInterface(PRIVATESHOP_OWNER, r->pPrivateShopData, true);
        CQelSLEventGenerator::TSPrivateShop();
        break;
    // Stopping the sale keeps window and stock and just frees them for editing.
    case 3: SetSale(false); break;
    default: return;
    }
    UpdateShopItem();
}

// Event type 0 begins a visit and 1 ends it. The basket window is optional throughout: if it
// cannot be found, the shop works without it.
void CPrivateShopGui::HandlePrivateShopStateVisitor(RWS::CMsg& msg)
{
    const auto* r = static_cast<const SQelEventPrivateShopStateVisitor*>(msg.pData);
    CDialogManager* dialogs = CDialogManager::GetInstance();
    CQelPLGui* cart = dialogs ? dialogs->GetDialog(kCartDialog) : nullptr;
    auto* cartDialog = cart ? dynamic_cast<gui::CDialog*>(cart->GetRoot()) : nullptr;
    if (r->uiEventType == 0) {
        SetUserInterface(PRIVATESHOP_VISITOR, r->pPrivateShopData, true);
        if (dialogs) {
            if (IsShow())
                dialogs->CloseDialog(kDialogId);
            if (cart) {
                const CRectangle at = GetPosition();
                // Places the basket 5 pixels to the right of the shop: with the shop at 100 and
                // 320 wide it starts at 425, level with its top.
                cart->SetPosition(at.left + GetWidth() + 5, at.top);
            }
            if (cartDialog)
                Link(cartDialog);
            dialogs->OpenDialog(kDialogId);
        }
    } else if (r->uiEventType == 1) {
        // Cleared before the close so that no leave request goes out for a visit the server has
        // already ended.
        Clear();
        if (dialogs)
            dialogs->CloseDialog(kDialogId);
        if (cartDialog)
            UnLink(cartDialog);
    }
    UpdateShopItem();
}

// Applies one change to the owner's stock: type 0 puts an item on, 1 changes its price, 2 takes it
// off. The caller redraws the cells afterwards.
void CPrivateShopGui::HandlePrivateShopItem(RWS::CMsg& msg)
{
    const auto* r = static_cast<const SQelEventPrivateShopItem*>(msg.pData);
    const sPRIVATESHOP_ITEM_DATA& item = r->sPrivateShopItemData;
    const std::uint8_t position = item.byPrivateShopInventorySlotPos;
    if (!pshopw::ValidPosition(position))
        return;
    switch (r->uiEventType) {
    case 0:
        // Tells the bag that this slot now belongs to the stand. ReleaseBagSlot reverses it under
        // the same two conditions, so they have to be changed together.
        if (item.hItem != kNone && !item.bIsSaveItem)
            CVyrEventGenerator::DialogEvent(
                1, kPlace, 2, Logic_ConvertContainerTypeToBagIdx(item.abyItemData[pshopw::kItemContainer]),
                item.abyItemData[pshopw::kItemSlot], item.hItem, kNone);
        if (m_aItem[position].byPrivateShopInventorySlotPos == CPrivateShopItemGui::kNoPosition)
            ++m_iItemCount;
        m_aItem[position] = item;
        if (m_pTouch && m_pTouch->EnBase() && m_pTouch->m_iPendiente == position) {
            // A newly added item asks for its price at once.
            m_pTouch->m_iSeleccion = position;
            // Cleared before the price is asked, so a later message for the same position does not
            // open the question again.
            m_pTouch->m_iPendiente = -1;
            if (pshopw::Tblidx(item) != 0)
                m_pTouch->AskPrice(position);
        }
        break;
    case 1: m_aItem[position].dwKolda = item.dwKolda; break;
    case 2: EmptyPosition(position); break;
    default: break;
    }
}

void CPrivateShopGui::HandlePrivateShopItemBuying(RWS::CMsg& msg)
{
    const auto* r = static_cast<const SQelEventPrivateShopItemBuying*>(msg.pData);
    // The item array in the message has kPrivateShopSlots entries, so a larger count is cut to
    // that before the loop reads it.
    const int count = std::min<int>(r->byBuyerCount, kPrivateShopSlots);
    for (int i = 0; i < count; ++i) {
        const std::uint8_t position = r->asPrivateShopItemData[i].byPrivateShopInventorySlotPos;
        if (!pshopw::ValidPosition(position))
            continue;
        // Empties the sold positions on either side of the stand. On the owner's side this also
        // releases the bag slots of items that were not saved.
        EmptyPosition(position);
        if (m_pTouch) {
            m_pTouch->m_abMarcado[position] = false;
            m_pTouch->m_bConfirmarCompra = false;
        }
    }
    // Counted once after the loop, when all sold items are gone. For a visitor this may drop the
    // last page, and the caller then redraws a page that still exists.
    RecountPages();
}

// Sets the balloon over any seller in view, whether or not this window is open: states 0 and 4
// show the text for a stand being prepared, 1 the shop's name, and 2 fades the balloon out.
void CPrivateShopGui::HandlePrivateShopNameTag(RWS::CMsg& msg)
{
    const auto* r = static_cast<const SQelEventPrivateShopNameTag*>(msg.pData);
    if (r->hOwnerSerialId == kNone)
        return;
    CQelSob* owner = CQelSobManager::Find(r->hOwnerSerialId);
    CBalloonManager* balloons = CBalloonManager::GetInstance();
    if (!owner || !balloons)
        return;
    switch (r->uiShopState) {
    case 0:
    case 4: balloons->AddPrivateShopBalloon(owner, DisplayText("DST_PRIVATESHOP_NAMETAG_READY").c_str(), 1); break;
    case 1: {
        const wchar_t* ownerName = Logic_GetName(owner);
        balloons->AddPrivateShopBalloon(owner, NameTagText(r->pwszShopName, r->iShopFlag != 0, ownerName).c_str(), 0);
        break;
    }
    case 2: balloons->FadeOutBalloon(owner, pshopw::kBalloonKind); break;
    default: break;
    }
}
