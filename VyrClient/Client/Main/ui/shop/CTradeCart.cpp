// The trade cart: its page (two columns of twelve slots with their count
// arrows, the title, both totals, the money button, the acceptance locks),
// the shop's buying and selling, and the trade's offers as the server
// confirms and reports them.
#include "VyrClient/Client/Main/ui/shop/CTradeCart.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrDialogEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrDialogEventId.h"
#include "VyrClient/Client/Main/base/events/VyrIconEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrIconEventId.h"
#include "VyrClient/Client/Main/base/events/VyrShopEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrShopEventId.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/base/items/EPlace.h"
#include "VyrClient/Client/Main/base/items/VyrContainerPos.h"
#include "VyrClient/Client/Main/base/text/VyrLogicText.h"
#include "VyrClient/Client/Main/logic/VyrLogicTextures.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CIconMoveManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/framework/CMovilSelectorItems.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/VyrDialogPlacement.h"
#include "VyrClient/Client/Main/ui/shop/CNPCShop.h"
#include "VyrClient/Client/Main/ui/shop/CTradeMovil.h"
#include "VyrClient/Client/Main/ui/shop/ShopTouchParts.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelWorldPlayConcept.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelSobItem.h"
#include "VyrShared/VyrWire/CQelBodyWriter.h"
#include "VyrShared/VyrWire/packets/VyrItemPackets.h"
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
#include "shared/tables/NPCTable.h"

#include <algorithm>
#include <cstdint>

namespace ctradecart_detail {

// Trade event kinds, as the trade replies raise them.
enum : std::uint8_t {
    kStarted = 0,
    kAdded = 1,
    kRemoved = 2,
    kRecounted = 3,
    kMoney = 4,
    kConfirmed = 5,
    kPartnerAdded = 6,
    kPartnerRemoved = 7,
    kPartnerRecounted = 8,
    kPartnerMoney = 9,
    kPartnerConfirmed = 10,
    kCancelled = 11,
};

// The shop's messages the cart follows.
constexpr int kShopOpened = 0, kAddOne = 2, kAddStack = 3, kPutOnSale = 4, kBought = 5, kSold = 6, kShopClosed = 7;
// The cart's place for the bag: a sale or trade line greys its item there and gives it back.
constexpr int kCartPlace = 10, kBagPlace = 2, kGrey = 1, kRestore = 2;
// Places 1 to 5 count as bags. GreyInBag and EmptyRight leave a line with any other place alone,
// which also covers lines that were never filled from a bag.
constexpr std::uint8_t kFirstBag = 1, kLastBag = 5, kSealed = 100;
constexpr int kLeftButton = 0, kRightButton = 1;
constexpr int kSlotSize = 32;
constexpr int kPlaceNPCShop = 9, kPlaceKoldaDrag = 36, kPlaceCartKolda = 40;

struct STextureScripts {
    const char* resource;
    const char* surface;
    const char* form;
    const char* page;
};
// Indexed directly by m_eTextureType, so the order of the rows must follow the values of that
// enum. Create checks the type before it reads a row.
constexpr STextureScripts kScripts[] = {
    {"", "gui\\TradeCart.srf", "gui\\TradeCart.frm", "TradeCart.srf"},
    {"gui\\OskaruShop.rsr", "gui\\OskaruTradeCart.srf", "gui\\OskaruTradeCart.frm", "OskaruTradeCart.srf"},
};

CGamePacketGenerator* Game()
{
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    return global ? global->GetGamePacketGenerator() : nullptr;
}

// Null both when the handle finds nothing and when it finds an object that is not an item, since
// the dynamic cast covers the two cases.
CQelSobItem* Item(std::uint32_t handle)
{
    return dynamic_cast<CQelSobItem*>(CQelSobManager::Find(handle));
}

CQelSobItemAttr* ItemAttr(std::uint32_t handle)
{
    CQelSobItem* item = Item(handle);
    return item ? dynamic_cast<CQelSobItemAttr*>(item->GetSobAttr()) : nullptr;
}

bool Sent(ESendResult result)
{
    return result == ESendResult::Sent;
}

void Alarm(const char* key)
{
    if (CAlarmManager* alarms = CAlarmManager::GetInstance())
        alarms->AlarmMessage(key);
}

// Items of duration type 1 or 2 do not become cart lines: both buying paths hand them to a
// separate purchase process instead.
bool Timed(const sITEM_TBLDAT* record)
{
    return record && (record->byDuration_Type == 1 || record->byDuration_Type == 2);
}

// Returns 0 for kNone and for an unknown index. Callers test for a count below this limit, so with
// 0 they find no line to top up.
int MaxStack(std::uint32_t tblidx)
{
    const sITEM_TBLDAT* record = tblidx == CTradeCart::kNone ? nullptr : Logic_GetItemDataFromTable(tblidx);
    return record ? record->byMax_Stack : 0;
}

gui::CSurface Surface(const char* page, const char* name)
{
    gui::CSurfaceManager* surfaces = CQelPLGuiManager::GetInstance()->GetSurfaceManager();
    return surfaces ? surfaces->GetSurface(page, name) : gui::CSurface();
}

// Two slots to a row: odd indexes take the second place, 42 to the right. Slot 3 is at 18 + 42 =
// 60 on the left side and at 115 + 42 = 157 on the right.
int SlotX(int side, int i)
{
    return (side == CTradeCart::kLeft ? 18 : 115) + (i % 2 ? 42 : 0);
}

// Integer division gives both slots of a pair the same row. Slots 2 and 3 are at 57 + 57 = 114,
// and the last pair, 10 and 11, at 57 + 57 * 5 = 342.
int SlotY(int i)
{
    return 57 + 57 * (i / 2);
}

gui::CStaticBox* Box(gui::CComponent* parent, const CRectangle& rect)
{
    auto* box = new gui::CStaticBox(rect, parent, CQelPLGuiManager::GetInstance()->GetSurfaceManager(),
                                    gui::CStaticBox::TEXT_STYLE_CENTER, 0);
    box->CreateFontStd(const_cast<char*>("Default"), 90, 0);
    box->Enable(false);
    return box;
}

gui::CButton* Arrow(gui::CComponent* parent, const char* page, bool up, int x, int y)
{
    auto* button = new gui::CButton(CRectangle(x, y, x + 18, y + 15), parent,
                                    CQelPLGuiManager::GetInstance()->GetSurfaceManager(), false);
    const char* const names[2][4] = {{"srfDownButtonUp", "srfDownButtonDown", "srfDownButtonDis", "srfDownButtonFocus"},
                                     {"srfUpButtonUp", "srfUpButtonDown", "srfUpButtonDis", "srfUpButtonFocus"}};
    const auto& n = names[up ? 1 : 0];
    button->AddSurfaceUp(Surface(page, n[0]));
    button->AddSurfaceDown(Surface(page, n[1]));
    button->AddSurfaceDisabled(Surface(page, n[2]));
    button->AddSurfaceFocus(Surface(page, n[3]));
    return button;
}

// Hides the info window only if one of the cart's two dialog ids asked for it, so that another
// dialog's info stays up.
void HideOwnInfo()
{
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    if (info &&
        (info->GetRequestGui() == CTradeCart::kShopCartDialog || info->GetRequestGui() == CTradeCart::kTradeDialog))
        info->ShowInfoWindow(false, 0, 0, 0, nullptr, CTradeCart::kShopCartDialog);
}

// Entry 0 holds the money offered in the trade as a negative number: an offer of 500 is kept as
// -500. It reads as 0 when there is no global object.
std::int32_t OfferedAdjust()
{
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    return global ? global->GetAdjustKoldaInfo()->GetAdjustKolda(0) : 0;
}

// Takes 64 bits so that a caller can widen an unsigned amount and negate it without wrapping
// before it is narrowed here.
void SetOfferedAdjust(std::int64_t value)
{
    if (CQelSLGlobal* global = CQelSLGlobal::GetInstance())
        global->GetAdjustKoldaInfo()->SetAdjustKolda(0, static_cast<int>(value));
}

} // namespace ctradecart_detail

namespace ctc = ctradecart_detail;

CTradeCart::CTradeCart(const char* name) : CQelPLGui(name) {}

CTradeCart::~CTradeCart()
{
    Destroy();
}

// The order matters: the components must exist before GetComponent can find them, Build needs the
// root and the four buttons, and Clear comes last because it works on the slots and totals that
// Build makes. Clear also resets the target and the mode, so whoever rebuilds the cart must set
// both again afterwards.
bool CTradeCart::Create()
{
    // The type is the index into kScripts below, so anything but the two known values has to stop
    // here.
    if (m_eTextureType != TEXTURE_TYPE_NORMAL && m_eTextureType != TEXTURE_TYPE_TOURNAMENT) {
        RWS_ASSERT(false, "Wrong texture type");
        return false;
    }
    const ctc::STextureScripts& scripts = ctc::kScripts[m_eTextureType];
    if (!CQelPLGui::Create(scripts.resource, scripts.surface, scripts.form))
        return false;
    CreateComponents(CQelPLGuiManager::GetInstance()->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    m_pExit = dynamic_cast<gui::CButton*>(GetComponent("ExitButton"));
    m_pKolda = dynamic_cast<gui::CButton*>(GetComponent("BtnKolda"));
    m_pBuy = dynamic_cast<gui::CButton*>(GetComponent("BuyButton"));
    m_pSell = dynamic_cast<gui::CButton*>(GetComponent("SellButton"));
    if (!m_pRoot || !m_pExit || !m_pKolda || !m_pBuy || !m_pSell)
        return false;
    if (!Build())
        return false;
    // Made after the desktop widgets, so that it takes only those for desktop ones.
    m_pTouch = std::make_unique<CTradeMovil>(this);
    m_pTouch->Crear();
    CQelPLGuiManager::GetInstance()->AddUpdateFunc(this);
    // The flag pairs this linking with the unlinking in Destroy, so that a cart built again is not
    // linked twice to the same events.
    if (!m_bLinked) {
        for (RWS::CEventId* id :
             {&g_EventShop, &g_EventUserTrade, &g_EventCalcPopupResult, &g_EventIconMoveClick, &g_EventCharObjDelete})
            LinkMsg(*id, nullptr, 0x8000);
        m_bLinked = true;
    }
    Show(false);
    Clear();
    return true;
}

// Makes the widgets the form does not hold, places the painted parts and connects the handlers.
// Each connection goes into m_vecSlots, which Destroy empties before the widgets go.
bool CTradeCart::Build()
{
    const char* page = ctc::kScripts[m_eTextureType].page;
    m_pMoneyIcon = Logic_CreateTexture("I_SYS_Kolda.png", TEXTTYPE_ICON);
    m_pTitle = ctc::Box(m_pRoot, CRectangle(30, 2, 160, 16));
    m_vecSlots.push_back(m_pExit->SigClicked().Connect(this, &CTradeCart::OnExit));
    m_vecSlots.push_back(m_pKolda->SigClicked().Connect(this, &CTradeCart::ClickedKoldaButton));
    m_vecSlots.push_back(m_pBuy->SigClicked().Connect(this, &CTradeCart::OnBuy));
    m_vecSlots.push_back(m_pSell->SigClicked().Connect(this, &CTradeCart::OnSell));
    for (int side = kLeft; side <= kRight; ++side)
        for (int i = 0; i < kSlots; ++i) {
            // The two arrows sit side by side under their slot. For slot 3 on the right, x = 58 +
            // 97 = 155 and y = 93 + 57 = 150, just below the slot, which starts at 157, 114 and is
            // 32 high; the down arrow follows at x = 174. Moving a slot in SlotX or SlotY means
            // moving its arrows here as well.
            const int x = (i % 2 ? 58 : 16) + (side == kRight ? 97 : 0), y = 93 + 57 * (i / 2);
            m_apUp[side][i] = ctc::Arrow(m_pRoot, page, true, x, y);
            m_apDown[side][i] = ctc::Arrow(m_pRoot, page, false, x + 19, y);
            m_vecSlots.push_back(m_apUp[side][i]->SigClicked().Connect(this, &CTradeCart::ClickUpButton));
            m_vecSlots.push_back(m_apDown[side][i]->SigClicked().Connect(this, &CTradeCart::ClickDownButton));
        }
    const CRectangle screen = m_pRoot->GetScreenRect();
    for (int side = kLeft; side <= kRight; ++side)
        for (int i = 0; i < kSlots; ++i) {
            CRegularSlotGui& slot = m_aSlot[side][i];
            // The left column starts out holding table indexes and the right one object handles.
            // The methods that fill a line set the type again, because a trade shows other kinds
            // in the same slots.
            slot.Create(m_pRoot, kShopCartDialog, side == kLeft ? REGULAR_SLOT_ITEM_TABLE : REGULAR_SLOT_ITEM_SOB, 1);
            slot.SetParentPosition(screen.left, screen.top);
            slot.SetPosition_fromParent(ctc::SlotX(side, i), ctc::SlotY(i));
        }
    m_bSlotsMade = true;
    m_pLeftTotal = ctc::Box(m_pRoot, CRectangle(16, 406, 77, 422));
    m_pRightTotal = ctc::Box(m_pRoot, CRectangle(114, 406, 175, 422));
    m_FocusEffect.SetSurface(ctc::Surface("GameCommon.srf", "srfSlotFocusEffect"));
    m_BuyBar.SetSurface(ctc::Surface(page, "srfBuybar"));
    m_SellBar.SetSurface(ctc::Surface(page, "srfSellbar"));
    m_GiveBar.SetSurface(ctc::Surface(page, "srfGivebar"));
    m_TakeBar.SetSurface(ctc::Surface(page, "srfTakebar"));
    for (CWindowby3* lock : {&m_LeftLock, &m_RightLock}) {
        lock->SetType(CWindowby3::WT_VERTICAL);
        lock->SetSurface(0, ctc::Surface(page, "LockSurfaceUp"));
        lock->SetSurface(1, ctc::Surface(page, "LockSurfaceCenter"));
        lock->SetSurface(2, ctc::Surface(page, "LockSurfaceDown"));
        lock->SetSize(static_cast<unsigned int>(lock->Part(1).GetWidth()), 415);
    }
    m_KoldaFocus.SetSurface(ctc::Surface("TradeCart.srf", "srfBtnKoldaFoc"));
    // Gives the locks, bars and money focus their first position, which they would otherwise lack
    // until the window moves. OnMove ignores its arguments.
    OnMove(0, 0);
    m_vecSlots.push_back(m_pRoot->SigMouseDown().Connect(this, &CTradeCart::OnMouseDown));
    m_vecSlots.push_back(m_pRoot->SigMouseUp().Connect(this, &CTradeCart::OnMouseUp));
    m_vecSlots.push_back(m_pRoot->SigMove().Connect(this, &CTradeCart::OnMove));
    m_vecSlots.push_back(m_pRoot->SigMouseMove().Connect(this, &CTradeCart::OnMouseMove));
    m_vecSlots.push_back(m_pRoot->SigMouseLeave().Connect(this, &CTradeCart::OnMouseLeave));
    m_vecSlots.push_back(m_pRoot->SigPaint().Connect(this, &CTradeCart::OnPaint));
    m_vecSlots.push_back(m_pRoot->SigPaint().Connect(this, &CTradeCart::OnPostPaint));
    gui::CGUIManager* manager = CQelPLGuiManager::GetInstance()->GetGuiManager();
    // These two signals come from the GUI manager and not from the cart's root, so their handlers
    // check for themselves that the pointer is over this cart.
    m_vecSlots.push_back(manager->SigCaptureWheelMove().Connect(this, &CTradeCart::OnCaptureWheelMove));
    m_vecSlots.push_back(manager->SigCaptureMouseDown().Connect(this, &CTradeCart::OnCaptureMouseDown));
    return true;
}

// Undoes Create and Build, each part behind its own flag or pointer, so it can run on a cart that
// was only partly built and can run twice. The info window goes first because OnMouseMove gives it
// pointers into this object, and the signal connections are dropped before the widgets they belong
// to.
void CTradeCart::Destroy()
{
    ctc::HideOwnInfo();
    m_byInfoSlot = kNoSlot;
    if (m_pTouch) {
        CQelPLGuiManager::GetInstance()->RemoveUpdateFunc(this);
        m_pTouch.reset();
        // The picker made for the trade goes with it, unless another window holds it open.
        if (CMovilSelectorItems* selector = CMovilSelectorItems::Existing(); selector && !selector->m_bActivo)
            CMovilSelectorItems::Destruir();
    }
    if (m_pMoneyIcon) {
        Logic_DeleteTexture(m_pMoneyIcon);
        m_pMoneyIcon = nullptr;
    }
    if (m_bSlotsMade) {
        for (auto& column : m_aSlot)
            for (CRegularSlotGui& slot : column)
                slot.Destroy();
        m_bSlotsMade = false;
    }
    m_vecSlots.clear();
    if (m_bLinked) {
        for (RWS::CEventId* id :
             {&g_EventShop, &g_EventUserTrade, &g_EventCalcPopupResult, &g_EventIconMoveClick, &g_EventCharObjDelete})
            UnLinkMsg(*id);
        m_bLinked = false;
    }
    if (m_pRoot) {
        DestroyComponents();
        m_pRoot = nullptr;
        m_pExit = m_pKolda = m_pBuy = m_pSell = nullptr;
        m_pTitle = m_pLeftTotal = m_pRightTotal = nullptr;
        for (int side = kLeft; side <= kRight; ++side)
            for (int i = 0; i < kSlots; ++i)
                m_apUp[side][i] = m_apDown[side][i] = nullptr;
        CQelPLGui::Destroy();
    }
}

// Rebuilds the whole window in the other look at the same screen position. The old root is
// unlinked from the shop while it still exists, and the new one is linked once it has its place.
// With the same type nothing happens and the lines stay as they are. After a rebuild Create has
// cleared target and mode, which is why StartShop and StartTrade call this before they set their
// own.
void CTradeCart::ResetCartTexture(eTradeCartTextureType type)
{
    if (type == m_eTextureType)
        return;
    CDialogManager* dialogs = CDialogManager::GetInstance();
    CQelPLGui* shop = dialogs ? dialogs->GetDialog(kNPCShopDialog) : nullptr;
    auto* main = m_pRoot ? dynamic_cast<gui::CDialog*>(m_pRoot) : nullptr;
    if (!shop)
        RWS_ASSERT(false, "CTradeCart::ResetCartTexture, Not exist NPCShop gui");
    else if (main)
        shop->UnLink(main);
    // Read before Destroy, which takes away the root that knows the position.
    const CRectangle at = m_pRoot ? m_pRoot->GetScreenRect() : CRectangle();
    Destroy();
    m_eTextureType = type;
    Create();
    if (!m_pRoot)
        return;
    m_pRoot->SetPosition(at);
    OnMove(0, 0);
    if (auto* rebuilt = dynamic_cast<gui::CDialog*>(m_pRoot); shop && rebuilt)
        shop->Link(rebuilt);
}

bool CTradeCart::TouchEntered() const
{
    return m_pTouch && m_pTouch->Entered();
}

// The dialog manager calls this when it opens or closes the cart's dialog. Closing during an
// active trade only sends the cancel request and leaves the window up. EndTrade removes the trade
// concept before it closes the dialog, so that second call gets past the check and hides the
// window. Each path returns 1.
int CTradeCart::SwitchDialog(bool open)
{
    CDialogManager* dialogs = CDialogManager::GetInstance();
    if (!open) {
        // Closing a trade through the dialog manager only asks the server; the cart closes with its cancel.
        CQelWorldConcept* concepts = CQelWorldConcept::GetInstance();
        if (IsTrading() && concepts && concepts->IsActivePlayConcept(WORLD_PLAY_TRADE)) {
            ClickedCloseButton();
            return 1;
        }
        Show(false);
        CheckInfoWindow();
        if (m_pTouch)
            m_pTouch->Salir();
        return 1;
    }
    Show(true);
    if (m_pTouch && IsTrading() && dialogs && dialogs->GetTouchLayer())
        m_pTouch->Entrar();
    // At the NPC shop its own page buys and sells: the cart stays open but out of sight.
    if (!IsTrading() && dialogs && dialogs->IsOpenDialog(kNPCShopDialog))
        Show(false);
    return 1;
}

void CTradeCart::Update(float elapsed)
{
    if (m_pTouch)
        m_pTouch->Actualizar(elapsed);
}

// Resets the remembered slot together with hiding, because OnMouseMove skips a slot it believes is
// already shown. Without the reset, info hidden here would not come back on that slot.
void CTradeCart::CheckInfoWindow()
{
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    if (info && (info->GetRequestGui() == kShopCartDialog || info->GetRequestGui() == kTradeDialog)) {
        m_byInfoSlot = kNoSlot;
        info->ShowInfoWindow(false, 0, 0, 0, nullptr, kShopCartDialog);
    }
}

// ---- columns ----

void CTradeCart::GreyInBag(int slot, bool grey)
{
    const sSHOP_SELL_CART& line = m_aSell[slot];
    if (line.byPlace < ctc::kFirstBag || line.byPlace > ctc::kLastBag)
        return;
    CVyrEventGenerator::DialogEvent(grey ? ctc::kGrey : ctc::kRestore, ctc::kCartPlace, ctc::kBagPlace,
                                    Logic_ConvertContainerTypeToBagIdx(line.byPlace), line.byPos,
                                    m_aSlot[kRight][slot].GetSerial(), kNone);
}

// Empties the slot and both records behind it, the shop's purchase and the partner's offer, since
// the left column serves the two modes. The total is not worked out again here: a caller in the
// shop does that once after its last change.
void CTradeCart::EmptyLeft(int slot)
{
    m_aSlot[kLeft][slot].Clear();
    m_aBuy[slot] = {};
    m_aTake[slot] = {};
    m_pressed = {-1, -1};
}

// The bag item is given back first, while m_aSell and the slot still say which one it is. A line
// that came from a bag also ends any icon move in progress. As with EmptyLeft, the total is left
// to the caller.
void CTradeCart::EmptyRight(int slot)
{
    if (m_aSell[slot].byPlace >= ctc::kFirstBag && m_aSell[slot].byPlace <= ctc::kLastBag) {
        if (CIconMoveManager* moves = CIconMoveManager::GetInstance())
            moves->IconMoveEnd();
        GreyInBag(slot, false);
    }
    m_aSlot[kRight][slot].Clear();
    m_aSell[slot] = {};
    m_aGive[slot] = {};
    m_pressed = {-1, -1};
}

// Puts the cart back to an empty shop cart without a target. The mode is lost here, so CloseCart
// works from the dialog id it was given and not from m_iMode.
void CTradeCart::Clear()
{
    m_pressed = {-1, -1};
    m_hTargetSerial = kNone;
    m_iMode = kShopCartDialog;
    for (int i = 0; i < kSlots; ++i) {
        EmptyLeft(i);
        EmptyRight(i);
    }
    CalcTotalBuyPrice();
    CalcTotalSellPrice();
}

// A slot outside the range or an unknown side empties nothing, so callers may pass on an index
// they have not checked.
void CTradeCart::ClearSlot(int side, int slot)
{
    if (slot < 0 || slot >= kSlots)
        return;
    if (side == kRight)
        EmptyRight(slot);
    else if (side == kLeft)
        EmptyLeft(slot);
    m_pressed = {-1, -1};
}

// Changes a line's count by a difference and keeps the record, the matching offer and the icon in
// step. With a largest stack of 99, a line of 95 plus 10 stops at 99, and a line of 2 minus 5
// gives -3 and is cleared. An unknown table index changes nothing. The totals are left to the
// caller.
void CTradeCart::AddItemCount(int side, int slot, int delta, std::uint32_t tblidx)
{
    const sITEM_TBLDAT* record = tblidx == kNone ? nullptr : Logic_GetItemDataFromTable(tblidx);
    if (!record) {
        RWS_ASSERT(false, "CTradeCart::AddItemCount, Unknown tblidx " << tblidx);
        return;
    }
    if (slot < 0 || slot >= kSlots || (side != kLeft && side != kRight))
        return;
    std::uint8_t& count = side == kLeft ? m_aBuy[slot].byStack : m_aSell[slot].byStack;
    // Worked out in int because the stored count is an unsigned byte, in which a negative result
    // would turn into a large count.
    const int next = std::min<int>(count + delta, record->byMax_Stack);
    if (next > 0) {
        count = static_cast<std::uint8_t>(next);
        if (side == kLeft)
            m_aTake[slot].byCount = count;
        else
            m_aGive[slot].byCount = count;
        m_aSlot[side][slot].SetCount(static_cast<unsigned int>(next));
        return;
    }
    ClearSlot(side, slot);
}

// The shared gate of AddItem and SubItem. A slot out of range is reported under the caller's name,
// while an unknown side or an empty line gives null quietly, as an arrow or the wheel can reach an
// empty line in normal use.
const CRegularSlotGui* CTradeCart::FilledLine(int side, int slot, const char* method) const
{
    if (slot < 0 || slot >= kSlots) {
        RWS_ASSERT(false, method << ", Unknown index " << slot);
        return nullptr;
    }
    if (side != kLeft && side != kRight)
        return nullptr;
    const CRegularSlotGui& s = m_aSlot[side][slot];
    return s.GetSerial() == kNone ? nullptr : &s;
}

// Raises a line by a step, all or nothing: with a largest stack of 99, a line of 98 and a step of
// 5 stays at 98. The left side is bounded by the item's largest stack, the right side by what the
// player's own stack holds. The left branch does not look at the mode; in a trade its arrows are
// hidden and the wheel looks only at the right column.
void CTradeCart::AddItem(int side, int slot, int step, std::uint32_t tblidx)
{
    const CRegularSlotGui* line = FilledLine(side, slot, "CTradeCart::AddItem");
    if (!line)
        return;
    const CRegularSlotGui& s = *line;
    const int shown = static_cast<int>(s.GetCount());
    if (side == kLeft) {
        if (shown + step <= ctc::MaxStack(tblidx)) {
            AddItemCount(kLeft, slot, step, tblidx);
            CalcTotalBuyPrice();
        }
        return;
    }
    const CQelSobItemAttr* attr = ctc::ItemAttr(s.GetSerial());
    if (m_iMode == kShopCartDialog) {
        if (attr && shown + step <= attr->m_byStackCount) {
            AddItemCount(kRight, slot, step, tblidx);
            CalcTotalSellPrice();
        }
        return;
    }
    // In a trade the server counts: one more, whatever the step, while the bag holds it.
    if (attr && shown + 1 <= attr->m_byStackCount)
        ChangeCount(slot, static_cast<std::uint8_t>(shown + 1));
}

// In the shop a line that reaches zero disappears through AddItemCount. In a trade nothing changes
// locally: the new count is asked of the server and shown when its event comes back.
void CTradeCart::SubItem(int side, int slot, int step, std::uint32_t tblidx)
{
    const CRegularSlotGui* line = FilledLine(side, slot, "CTradeCart::SubItem");
    if (!line)
        return;
    const CRegularSlotGui& s = *line;
    if (side == kLeft) {
        AddItemCount(kLeft, slot, -step, tblidx);
        CalcTotalBuyPrice();
        return;
    }
    if (m_iMode == kShopCartDialog) {
        AddItemCount(kRight, slot, -step, tblidx);
        CalcTotalSellPrice();
        return;
    }
    const int count = static_cast<int>(s.GetCount());
    RWS_WARNING(false, "iSlotCount: " << count - 1);
    // ChangeCount refuses a count of 0, so taking away the last piece has to go out as a
    // withdrawal of the whole item.
    if (count - 1 > 0)
        ChangeCount(slot, static_cast<std::uint8_t>(count - 1));
    else if (count == 1)
        WithdrawItem(slot);
}

// Sets a count outright, where AddItemCount adds a difference. The count is capped when the slot
// has a table record, so 120 with a largest stack of 99 becomes 99; a slot without a record takes
// it as it came. Zero empties the line.
void CTradeCart::UpdateCount(std::uint8_t side, std::uint8_t slot, std::uint8_t count)
{
    if ((side != kLeft && side != kRight) || slot >= kSlots)
        return;
    const CRegularSlotGui& s = m_aSlot[side][slot];
    const sITEM_TBLDAT* record = s.GetItemTable();
    const int capped = record ? std::min<int>(count, record->byMax_Stack) : count;
    if (capped <= 0) {
        ClearSlot(side, slot);
        return;
    }
    if (side == kLeft) {
        m_aBuy[slot].byStack = static_cast<std::uint8_t>(capped);
        m_aTake[slot].byCount = static_cast<std::uint8_t>(capped);
    } else {
        m_aSell[slot].byStack = static_cast<std::uint8_t>(capped);
        m_aGive[slot].byCount = static_cast<std::uint8_t>(capped);
    }
    m_aSlot[side][slot].SetCount(static_cast<unsigned int>(capped));
}

// A slot is free when it counts nothing and does not hold the marker icon that blocks a line. It
// returns -1 when the column is full, unlike FindSlot, which returns kNoSlot.
int CTradeCart::FindEmptySlot(int side) const
{
    if (side != kLeft && side != kRight)
        return -1;
    for (int i = 0; i < kSlots; ++i)
        if (m_aSlot[side][i].GetCount() == 0 && !m_aSlot[side][i].IsOnlyUsableIcon())
            return i;
    return -1;
}

// Looks a line up by what identifies it in the current mode: the offered item's handle in a trade,
// the slot's own serial at the shop. In a trade, searching for kNone finds the first line without
// an item, which is how HandleEvents picks the line for a new offer. No match gives kNoSlot, not
// -1.
int CTradeCart::FindSlot(int side, std::uint32_t serial) const
{
    for (int i = 0; i < kSlots; ++i) {
        if (side == kRight && m_aGive[i].hItem == serial && IsTrading())
            return i;
        if (side == kRight && !IsTrading() && m_aSlot[kRight][i].GetSerial() == serial)
            return i;
        if (side == kLeft && !IsTrading() && m_aSlot[kLeft][i].GetSerial() == serial)
            return i;
        if (side == kLeft && IsTrading() && m_aTake[i].hItem == serial)
            return i;
    }
    return kNoSlot;
}

int CTradeCart::PtinSlot(int side, int x, int y) const
{
    if (side != kLeft && side != kRight)
        return -1;
    for (int i = 0; i < kSlots; ++i)
        if (m_aSlot[side][i].PtInRect(x, y))
            return i;
    return -1;
}

// Searches both columns and returns side and slot together, or -1 for both when the point is on no
// slot. Callers need to test only the side.
std::pair<int, int> CTradeCart::SlotAt(int x, int y) const
{
    for (int i = 0; i < kSlots; ++i)
        for (int side = kLeft; side <= kRight; ++side)
            if (m_aSlot[side][i].PtInRect(x, y))
                return {side, i};
    return {-1, -1};
}

// Adds up the table's unit price times the count of each line, in points for the tournament look
// and in dwCost otherwise. Three pieces at 250 add 750. The buy button can be clicked only while
// the sum is not zero.
void CTradeCart::CalcTotalBuyPrice()
{
    std::uint32_t sum = 0;
    for (int i = 0; i < kSlots; ++i) {
        const CRegularSlotGui& s = m_aSlot[kLeft][i];
        if (s.GetSerial() == kNone || IsTrading())
            continue;
        const sITEM_TBLDAT* record = s.GetItemTable();
        if (!record)
            continue;
        const std::uint32_t unit = m_eTextureType == TEXTURE_TYPE_TOURNAMENT ? record->dwCommon_Point : record->dwCost;
        sum += unit * m_aBuy[i].byStack;
    }
    m_uiBuyTotal = sum;
    // In a trade the left label shows the partner's money, so it must not be overwritten from
    // here; the loop has skipped each line and the sum is 0.
    if (IsTrading())
        return;
    if (m_pLeftTotal)
        m_pLeftTotal->SetText(Logic_FormatKold(sum).c_str());
    if (m_pBuy)
        m_pBuy->ClickEnable(sum != 0);
}

// Leaves at once in a trade, because m_uiGiveKolda and the right label then hold the money the
// player offers. At the shop the same field holds the value of the sale.
void CTradeCart::CalcTotalSellPrice()
{
    if (IsTrading())
        return;
    std::uint32_t sum = 0;
    for (int i = 0; i < kSlots; ++i) {
        const CRegularSlotGui& s = m_aSlot[kRight][i];
        if (s.GetSerial() == kNone)
            continue;
        if (const sITEM_TBLDAT* record = s.GetItemTable())
            sum += record->dwSell_Price * m_aSell[i].byStack;
    }
    m_uiGiveKolda = sum;
    if (m_pRightTotal)
        m_pRightTotal->SetText(Logic_FormatKold(sum).c_str());
    if (m_pSell)
        m_pSell->ClickEnable(sum != 0);
}

// Slots are painted at a screen position made of the root's corner and their own offset, so a line
// gets the current corner before it is filled. The index is not checked; callers pass one in
// range.
void CTradeCart::PlaceSlot(int side, int slot)
{
    if (!m_pRoot)
        return;
    const CRectangle screen = m_pRoot->GetScreenRect();
    m_aSlot[side][slot].SetParentPosition(screen.left, screen.top);
}

void CTradeCart::ShowMarker(int side, int from)
{
    for (int i = std::max(from, 0); i < kSlots; ++i) {
        PlaceSlot(side, i);
        m_aSlot[side][i].SetIcon("Unable_Slot.png", 0);
    }
}

void CTradeCart::SetArrowsShown(int side, bool shown)
{
    for (int i = 0; i < kSlots; ++i) {
        if (m_apUp[side][i])
            m_apUp[side][i]->Show(shown);
        if (m_apDown[side][i])
            m_apDown[side][i]->Show(shown);
    }
}

// ---- the shop ----

void CTradeCart::StartShop(std::uint32_t npc, bool eventItemShop)
{
    const sNPC_TBLDAT* record = Logic_GetNPCDataFromSob(npc);
    if (!record) {
        RWS_ASSERT(false, "Not exist npc table of sob handle : " << npc);
        return;
    }
    m_eShopType = CNPCShop::ShopTypeOf(eventItemShop, record->byJob);
    ResetCartTexture(ShopTouchParts::TournamentMerchant(record->byJob) ? TEXTURE_TYPE_TOURNAMENT
                                                                      : TEXTURE_TYPE_NORMAL);
    if (!m_pRoot)
        return;
    m_iMode = kShopCartDialog;
    m_pTitle->SetText(DisplayText("DST_NPCSHOP_SHOPINGCART").c_str());
    m_pBuy->SetText(DisplayText("DST_TRADECART_BUY").c_str());
    m_pSell->SetText(DisplayText("DST_TRADECART_SELL").c_str());
    m_pBuy->ClickEnable(false);
    m_pSell->ClickEnable(false);
    m_pKolda->Show(false);
    m_pExit->Show(false);
    m_pBuy->Show(true);
    SetArrowsShown(kLeft, true);
    SetMovable(false);
    OpenCart(kShopCartDialog, npc);
}

void CTradeCart::EndShop()
{
    CloseCart(kShopCartDialog);
}

// Fills a free left line from a click in the shop. nPlace and nSlotIdx are kept as the merchant's
// tab and position, which the purchase request later sends, while uiSerial is the table index used
// for icon and limits.
void CTradeCart::RegBuyItemByEvent(int slot, const SVyrEventShop& shop)
{
    const sITEM_TBLDAT* record = Logic_GetItemDataFromTable(shop.uiSerial);
    if (!record) {
        RWS_ASSERT(false, "Not exist item table of index : " << shop.uiSerial);
        return;
    }
    // Such an item is bought on its own through a separate process, so it takes up no line in the
    // cart.
    if (ctc::Timed(record)) {
        const sSHOP_BUY_CART line{static_cast<std::uint8_t>(shop.nPlace), static_cast<std::uint8_t>(shop.nSlotIdx),
                                  static_cast<std::uint8_t>(shop.nOverlapCount)};
        CVyrEventGenerator::StartProcessBuyDurItemNPC(record->tblidx, m_hTargetSerial, line);
        return;
    }
    CRegularSlotGui& s = m_aSlot[kLeft][slot];
    s.SetSerialType(REGULAR_SLOT_ITEM_TABLE);
    PlaceSlot(kLeft, slot);
    s.SetIcon(shop.uiSerial, static_cast<unsigned int>(shop.nOverlapCount));
    s.SetPrice(static_cast<unsigned int>(shop.ulPrice & 0xFFFFFFFFu));
    m_aBuy[slot].byMerchantTab = static_cast<std::uint8_t>(shop.nPlace);
    m_aBuy[slot].byItemPos = static_cast<std::uint8_t>(shop.nSlotIdx);
    // Starts from 0 because AddItemCount adds to what is there. A click for 10 pieces gives 0 +
    // 10; without the reset an old count would be added on top.
    m_aBuy[slot].byStack = 0;
    AddItemCount(kLeft, slot, shop.nOverlapCount, shop.uiSerial);
    CalcTotalBuyPrice();
}

// Takes the item from the icon move in progress, with the merchant's tab in the first extra value
// and the price in the second. The caller ends the move.
void CTradeCart::RegBuyItemByDrag(int slot)
{
    CIconMoveManager* moves = CIconMoveManager::GetInstance();
    if (!moves || slot < 0 || slot >= kSlots)
        return;
    const std::uint32_t tblidx = moves->GetSrcSerial();
    const sITEM_TBLDAT* record = Logic_GetItemDataFromTable(tblidx);
    if (!record)
        return;
    const auto tab = static_cast<std::uint8_t>(moves->GetExData1());
    const auto pos = static_cast<std::uint8_t>(moves->GetSrcSlotIdx());
    const auto count = static_cast<std::uint8_t>(moves->GetSrcStackCount());
    if (ctc::Timed(record)) {
        CVyrEventGenerator::StartProcessBuyDurItemNPC(record->tblidx, m_hTargetSerial, sSHOP_BUY_CART{tab, pos, count});
        return;
    }
    CRegularSlotGui& s = m_aSlot[kLeft][slot];
    // Dropping the same item on its own line adds one piece whatever the dragged count was, and a
    // different item leaves the line untouched.
    if (s.GetCount() > 0) {
        if (s.GetSerial() == tblidx && m_aBuy[slot].byStack < record->byMax_Stack)
            AddItem(kLeft, slot, 1, tblidx);
        return;
    }
    s.SetSerialType(REGULAR_SLOT_ITEM_TABLE);
    PlaceSlot(kLeft, slot);
    s.SetIcon(tblidx, count);
    s.SetPrice(static_cast<unsigned int>(moves->GetExData2()));
    m_aBuy[slot] = {tab, pos, 0};
    AddItemCount(kLeft, slot, count, tblidx);
    CalcTotalBuyPrice();
}

// The checks both ways of selling share. A missing object, attribute or table record is only
// asserted, while a refusal the player can understand, such as an unidentified, unsellable or
// sealed item, raises an alarm. Null means the caller stops without touching any line.
const sITEM_TBLDAT* CTradeCart::SellableRecord(std::uint32_t handle, const char* how)
{
    CQelSobItem* item = ctc::Item(handle);
    if (!item) {
        RWS_ASSERT(false, "CTradeCart::" << how << ", Can not found sob item of the handle : " << handle);
        return nullptr;
    }
    auto* attr = dynamic_cast<CQelSobItemAttr*>(item->GetSobAttr());
    if (!attr) {
        RWS_ASSERT(false, "CTradeCart::" << how << ", Can not found sob item attr of the handle : " << handle);
        return nullptr;
    }
    if (attr->IsNeedToIdentify()) {
        ctc::Alarm("DST_TRADECART_CANNOT_SELL_ITEM");
        return nullptr;
    }
    const sITEM_TBLDAT* record = attr->GetItemTbl();
    if (!record) {
        RWS_ASSERT(false, "CTradeCart::" << how << ", Not exist item table of item handle " << handle);
        return nullptr;
    }
    if (!Logic_IsCanSellItem(attr)) {
        ctc::Alarm("DST_TRADECART_CANNOT_SELL_ITEM");
        return nullptr;
    }
    if (attr->m_byRestrictState == ctc::kSealed) {
        ctc::Alarm("DST_SEALING_NOT_EXTRACT");
        return nullptr;
    }
    return record;
}

// Fills or replaces a right line. The event is taken by value because its count is capped here,
// and the bag is looked up from the handle instead of being taken from the event.
void CTradeCart::RegSellItemByEvent(int slot, SVyrEventShop shop)
{
    const sITEM_TBLDAT* record = SellableRecord(shop.uiSerial, "RegSellItemByEvent");
    if (!record)
        return;
    // A line set again from the bag gives its old greying back first.
    if (m_aSlot[kRight][slot].GetSerial() != kNone)
        GreyInBag(slot, false);
    CRegularSlotGui& s = m_aSlot[kRight][slot];
    s.SetSerialType(REGULAR_SLOT_ITEM_SOB);
    PlaceSlot(kRight, slot);
    shop.nOverlapCount = std::min<int>(shop.nOverlapCount, record->byMax_Stack);
    s.SetIcon(shop.uiSerial, static_cast<unsigned int>(shop.nOverlapCount));
    s.SetPrice(record->dwSell_Price);
    m_aSell[slot].byPlace = Logic_WhichBagHasItem(shop.uiSerial);
    m_aSell[slot].byPos = static_cast<std::uint8_t>(shop.nSlotIdx);
    // A count of 120 with a largest stack of 99 was capped to 99 above. A negative one becomes 0
    // here, where the cast to a byte would otherwise make it large.
    m_aSell[slot].byStack = static_cast<std::uint8_t>(std::max(shop.nOverlapCount, 0));
    m_aGive[slot] = {shop.uiSerial, m_aSell[slot].byStack, m_aSell[slot].byPlace, m_aSell[slot].byPos};
    s.SetCount(m_aSell[slot].byStack);
    CalcTotalSellPrice();
    // Last, because the greying reads the place, position and handle stored just above.
    GreyInBag(slot, true);
}

// One item may stand on one line only, so a handle already on another line is dropped silently
// before the sale checks and their alarms. On its own line a second drop adds one piece, which
// AddItem allows only while the stack in the bag holds that many.
void CTradeCart::RegSellItemByDrag(int slot)
{
    CIconMoveManager* moves = CIconMoveManager::GetInstance();
    if (!moves || slot < 0 || slot >= kSlots)
        return;
    const std::uint32_t handle = moves->GetSrcSerial();
    for (int i = 0; i < kSlots; ++i)
        if (i != slot && m_aSlot[kRight][i].GetSerial() == handle)
            return;
    const sITEM_TBLDAT* record = SellableRecord(handle, "RegSellItemByDrag");
    if (!record)
        return;
    CRegularSlotGui& s = m_aSlot[kRight][slot];
    if (s.GetCount() > 0) {
        if (s.GetSerial() == handle)
            AddItem(kRight, slot, 1, record->tblidx);
        return;
    }
    const auto count = static_cast<std::uint8_t>(moves->GetSrcStackCount());
    s.SetSerialType(REGULAR_SLOT_ITEM_SOB);
    PlaceSlot(kRight, slot);
    s.SetIcon(handle, count);
    s.SetPrice(record->dwSell_Price);
    m_aSell[slot] = {Logic_WhichBagHasItem(handle), static_cast<std::uint8_t>(moves->GetSrcSlotIdx()), 0};
    // The count starts at 0 here as in m_aSell; AddItemCount then writes the capped count to both.
    m_aGive[slot] = {handle, 0, m_aSell[slot].byPlace, m_aSell[slot].byPos};
    AddItemCount(kRight, slot, count, record->tblidx);
    CalcTotalSellPrice();
    GreyInBag(slot, true);
}

// Sends pointers to all the lines, the empty ones included. The return value tells whether the
// request went out, not whether the purchase worked: the cart is emptied only when the kBought
// event arrives.
bool CTradeCart::ClickedBuyButton(gui::CComponent*)
{
    if (m_iMode != kShopCartDialog) {
        RWS_ASSERT(false, "CTradeCart::ClickedBuyButton, Wrong trade index");
        return false;
    }
    CGamePacketGenerator* game = ctc::Game();
    if (!game)
        return false;
    // The builders refuse a cart with no counted line.
    const sSHOP_BUY_CART* lines[kSlots];
    for (int i = 0; i < kSlots; ++i)
        lines[i] = &m_aBuy[i];
    // An event item shop takes a different request with the same lines. StartShop chose the kind
    // when the shop was opened.
    if (m_eShopType == CNPCShop::SHOP_TYPE_NORMAL)
        return ctc::Sent(game->SendNPCShopBuy(m_hTargetSerial, lines));
    return ctc::Sent(game->SendEventItemShopBuyReq(m_hTargetSerial, lines));
}

// The opening message is handled ahead of the guard, as there is no target before it. The other
// messages are dropped without a target and during a trade, whose lines they would overwrite.
void CTradeCart::HandleShop(const SVyrEventShop& shop)
{
    if (shop.iType == ctc::kShopOpened) {
        StartShop(shop.uiSerial, shop.uiValue == CNPCShop::kEventItemShopOpened);
        return;
    }
    if (m_hTargetSerial == kNone || IsTrading())
        return;
    switch (shop.iType) {
    // Tops up the first line of the same item that still has room, and takes a free line only when
    // there is none.
    case ctc::kAddOne: {
        const int most = ctc::MaxStack(shop.uiSerial);
        for (int i = 0; i < kSlots; ++i)
            if (m_aSlot[kLeft][i].GetSerial() == shop.uiSerial && m_aBuy[i].byStack < most) {
                AddItem(kLeft, i, 1, shop.uiSerial);
                return;
            }
        if (const int empty = FindEmptySlot(kLeft); empty >= 0)
            RegBuyItemByEvent(empty, shop);
        else
            ctc::Alarm("DST_TRADECART_NO_MORE_SLOT");
        return;
    }
    // The other way round from kAddOne: a free line comes first. Only in a full cart is an
    // existing line filled up, so that one showing 30 of 99 gets a step of 69.
    case ctc::kAddStack: {
        if (const int empty = FindEmptySlot(kLeft); empty >= 0) {
            RegBuyItemByEvent(empty, shop);
            return;
        }
        const int most = ctc::MaxStack(shop.uiSerial);
        for (int i = 0; i < kSlots; ++i) {
            const int shown = static_cast<int>(m_aSlot[kLeft][i].GetCount());
            if (m_aSlot[kLeft][i].GetSerial() == shop.uiSerial && shown < most) {
                AddItem(kLeft, i, most - shown, shop.uiSerial);
                return;
            }
        }
        ctc::Alarm("DST_TRADECART_NO_MORE_SLOT");
        return;
    }
    // An item already on sale keeps its line and is set again there, so the same handle does not
    // take a second one.
    case ctc::kPutOnSale: {
        int slot = FindSlot(kRight, shop.uiSerial);
        if (slot == kNoSlot)
            slot = FindEmptySlot(kRight);
        if (slot < 0 || slot >= kSlots) {
            ctc::Alarm("DST_TRADECART_NO_MORE_SLOT");
            return;
        }
        RegSellItemByEvent(slot, shop);
        return;
    }
    // The server has confirmed the purchase, so the lines go and the total falls to 0, which
    // disables the button again.
    case ctc::kBought:
        for (int i = 0; i < kSlots; ++i)
            EmptyLeft(i);
        CalcTotalBuyPrice();
        CheckInfoWindow();
        return;
    // Emptying each line also takes the grey off its place in the bag.
    case ctc::kSold:
        for (int i = 0; i < kSlots; ++i)
            EmptyRight(i);
        CalcTotalSellPrice();
        CheckInfoWindow();
        return;
    case ctc::kShopClosed: EndShop(); return;
    default: return;
    }
}

// ---- the trade ----

void CTradeCart::ClearLocks()
{
    m_bGiveLock = false;
    m_bTakeLock = false;
}

// Warns once per trade; StartTrade sets the flag back.
void CTradeCart::UnknownItem(const char* what, std::uint32_t itemHandle)
{
    // A server that names items the cart never held would fill the log.
    if (m_bUnknownReported)
        return;
    m_bUnknownReported = true;
    RWS_WARNING(false, "CTradeCart: " << what << " of an item not in the cart: " << itemHandle);
}

// Switches the cart over to a trade. The look is reset first, because a rebuild ends in Clear,
// which would undo the mode and partner set below. When the look is unchanged nothing is rebuilt,
// so offers, money, counter and locks are reset here one by one. A partner who cannot be found
// only leaves the title blank.
void CTradeCart::StartTrade(std::uint32_t partner, std::uint8_t partnerFree)
{
    m_uiTakeKolda = 0;
    ResetCartTexture(TEXTURE_TYPE_NORMAL);
    m_iMode = kTradeDialog;
    SetMovable(true);
    m_aGive = {};
    m_aTake = {};
    m_uiGiveKolda = 0;
    m_uiPartnerCounter = 0;
    m_bUnknownReported = false;
    ClearLocks();
    m_hTargetSerial = partner;
    CQelSob* other = CQelSobManager::Find(partner);
    if (!other)
        RWS_ASSERT(false, "CTradeCart::HandleEvents, Not exist trade target of handle : " << partner);
    if (m_pRoot) {
        const wchar_t* name = other ? Logic_GetName(other) : nullptr;
        m_pTitle->SetText(name ? name : L"");
        m_pSell->SetText(DisplayText("DST_LOBBY_OK").c_str());
        m_pBuy->ClickEnable(true);
        m_pSell->ClickEnable(true);
        m_pKolda->Show(true);
        m_pExit->Show(true);
        m_pBuy->Show(false);
        SetArrowsShown(kLeft, false);
        m_pLeftTotal->SetText(Logic_FormatKold(0).c_str());
        m_pRightTotal->SetText(Logic_FormatKold(0).c_str());
    }
    m_iPartnerFree = std::min<int>(partnerFree, kSlots);
    if (m_iPartnerFree < kSlots)
        ShowMarker(kRight, m_iPartnerFree);
    m_iOwnFree = static_cast<int>(std::min<unsigned int>(Logic_GetCountEmptySlotofBag(), kSlots));
    if (m_iOwnFree < kSlots)
        ShowMarker(kLeft, m_iOwnFree);
    // The same window is registered as the shop cart or as the trade, one at a time. The change
    // has to come before OpenCart, which opens the dialog under the trade id; CloseCart changes it
    // back.
    if (CDialogManager* dialogs = CDialogManager::GetInstance()) {
        dialogs->UnRegistDialog(kShopCartDialog);
        dialogs->RegistDialog(kTradeDialog, this, &CTradeCart::SwitchDialog);
    }
    OpenCart(kTradeDialog, partner);
}

// The common end of a trade, whether it was cancelled, accepted by both sides or its partner
// disappeared.
void CTradeCart::EndTrade()
{
    // The concept goes first, so that the closing does not ask the server to cancel once more.
    if (CQelWorldConcept* concepts = CQelWorldConcept::GetInstance())
        concepts->RemoveWorldPlayConcept(WORLD_PLAY_TRADE);
    CloseCart(kTradeDialog);
    m_aGive = {};
    m_aTake = {};
}

// Takes over one side's acceptance. The flag is a single byte: 1 accepts, while another value or a
// null pointer withdraws. The player's own acceptance is drawn over the right column, which holds
// what the player gives, and the partner's over the left.
void CTradeCart::Accepted(bool mine, const void* flag)
{
    const bool on = flag && *static_cast<const std::uint8_t*>(flag) == 1;
    (mine ? m_bGiveLock : m_bTakeLock) = on;
    if (on && m_pRoot) {
        const CRectangle screen = m_pRoot->GetScreenRect();
        (mine ? m_RightLock : m_LeftLock).SetPositionbyParent(screen.left, screen.top);
    }
    // With both sides accepted the trade is over, and the window closes without waiting for a
    // further event.
    if (m_bGiveLock && m_bTakeLock)
        EndTrade();
}

// Only asks the server; the line is filled when kAdded comes back. False means nothing was sent:
// no trade, the item already offered, or no room left with the partner.
bool CTradeCart::OfferItem(std::uint32_t itemHandle, std::uint8_t count)
{
    CGamePacketGenerator* game = ctc::Game();
    if (!IsTrading() || !game || FindSlot(kRight, itemHandle) != kNoSlot)
        return false;
    int taken = 0;
    for (const sGiveSlot& slot : m_aGive)
        taken += slot.hItem != kNone ? 1 : 0;
    if (taken >= m_iPartnerFree)
        return false;
    CQelSobItemAttr* attr = ctc::ItemAttr(itemHandle);
    const std::uint8_t held = attr ? attr->m_byStackCount : 1;
    // Keeps the count between 1 and the stack held: 0 becomes 1, and 50 of a stack of 20 becomes
    // 20. An item without attributes counts as a single piece.
    count = std::clamp<std::uint8_t>(count, 1, std::max<std::uint8_t>(held, 1));
    return ctc::Sent(game->SendTradeAddReq(m_hTargetSerial, itemHandle, count));
}

// Asks for the offered item to be taken back. The line stays until the kRemoved event clears it.
bool CTradeCart::WithdrawItem(int slot)
{
    CGamePacketGenerator* game = ctc::Game();
    if (!IsTrading() || !game || slot < 0 || slot >= kSlots || m_aGive[slot].hItem == kNone)
        return false;
    return ctc::Sent(game->SendTradeDelReq(m_hTargetSerial, m_aGive[slot].hItem));
}

// Asks for a new count of an offered item, limited to the stack held. With 20 held and 20 offered,
// asking for 25 comes down to 20, equals the standing offer and is not sent. Zero is refused too,
// since removal has its own request.
bool CTradeCart::ChangeCount(int slot, std::uint8_t count)
{
    CGamePacketGenerator* game = ctc::Game();
    if (!IsTrading() || !game || slot < 0 || slot >= kSlots || m_aGive[slot].hItem == kNone)
        return false;
    CQelSobItemAttr* attr = ctc::ItemAttr(m_aGive[slot].hItem);
    const std::uint8_t held = attr ? attr->m_byStackCount : m_aGive[slot].byCount;
    count = std::min(count, held);
    if (count == 0 || count == m_aGive[slot].byCount)
        return false;
    return ctc::Sent(game->SendTradeUpdateItem(m_hTargetSerial, m_aGive[slot].hItem, count));
}

// Offers a new total, not an addition. The stored adjustment is negative, so subtracting it in
// unsigned arithmetic adds the offer back: with 1000 shown and 500 offered, 1000 - (-500) = 1500
// is the most that can be offered. An amount equal to the standing offer is not sent again.
bool CTradeCart::OfferKolda(std::uint32_t amount)
{
    CGamePacketGenerator* game = ctc::Game();
    if (!IsTrading() || !game)
        return false;
    // The money shown leaves the standing offer out; the offer may be all of it.
    amount = std::min(amount, Logic_GetKolda() - static_cast<std::uint32_t>(ctc::OfferedAdjust()));
    if (amount == m_uiGiveKolda)
        return false;
    return ctc::Sent(game->SendTradeKoldaUpdateReq(m_hTargetSerial, amount));
}

// One button with two meanings: it sells the lines at the shop and accepts in a trade. Sold lines
// stay until the kSold event empties them.
bool CTradeCart::ClickedSellButton(gui::CComponent*)
{
    CGamePacketGenerator* game = ctc::Game();
    if (!game)
        return false;
    if (m_iMode == kShopCartDialog) {
        const sSHOP_SELL_CART* lines[kSlots];
        for (int i = 0; i < kSlots; ++i)
            lines[i] = &m_aSell[i];
        return ctc::Sent(game->SendNPCShopSell(m_hTargetSerial, lines));
    }
    if (!IsTrading()) {
        RWS_ASSERT(false, "CTradeCart::ClickedSellButto, Wrong trade index");
        return false;
    }
    // Goes out with the number of changes to the partner's offer seen so far. The last argument is
    // the opposite of the current lock, so pressing the button a second time withdraws the
    // acceptance.
    return ctc::Sent(game->SendTradeEndReq(m_hTargetSerial, m_uiPartnerCounter, !m_bGiveLock));
}

// Sends the cancel request and leaves the cart open; the kCancelled event closes it. SwitchDialog
// uses it for a closing that comes from the dialog manager.
bool CTradeCart::ClickedCloseButton(gui::CComponent*)
{
    CGamePacketGenerator* game = ctc::Game();
    if (!IsTrading() || !game)
        return false;
    return ctc::Sent(game->SendTradeCancelReq(m_hTargetSerial));
}

// With nothing in hand and money already offered, opens the number popup beside the button, and
// its answer comes back to HandleEvents under the same place id. With something in hand it only
// accepts money dragged from the bag.
void CTradeCart::ClickedKoldaButton(gui::CComponent*)
{
    CIconMoveManager* moves = CIconMoveManager::GetInstance();
    if (!IsTrading() || !moves)
        return;
    // Bag money in hand goes down on the cart's money: the item move rules ask for the new total.
    if (moves->IsPickedUp()) {
        if (moves->GetSrcPlace() == static_cast<std::uint32_t>(ctc::kPlaceKoldaDrag)) {
            moves->IconMovePutDown(ctc::kPlaceCartKolda, m_hTargetSerial, kNoSlot);
            // Brings the field back in line with the stored adjustment, in which an offer of 500
            // is -500.
            m_uiGiveKolda = static_cast<std::uint32_t>(-static_cast<std::int64_t>(ctc::OfferedAdjust()));
        }
        return;
    }
    if (m_uiGiveKolda == 0 || !m_pKolda)
        return;
    const CRectangle at = m_pKolda->GetScreenRect();
    CVyrEventGenerator::CalcPopupShow(1, kNone, ctc::kPlaceCartKolda, at.right, at.bottom, m_uiGiveKolda, false);
}

void CTradeCart::OnExit(gui::CComponent*)
{
    ClickedCloseButton();
}

void CTradeCart::OnBuy(gui::CComponent*)
{
    ClickedBuyButton();
}

void CTradeCart::OnSell(gui::CComponent*)
{
    ClickedSellButton();
}

// Finds the line an arrow belongs to by comparing pointers. Both arrows of a slot give the same
// pair, so the direction comes from which handler was called.
std::pair<int, int> CTradeCart::ArrowOf(gui::CComponent* button) const
{
    for (int side = kLeft; side <= kRight; ++side)
        for (int i = 0; i < kSlots; ++i)
            if (m_apUp[side][i] == button || m_apDown[side][i] == button)
                return {side, i};
    return {-1, -1};
}

void CTradeCart::ClickUpButton(gui::CComponent* button)
{
    const auto [side, slot] = ArrowOf(button);
    if (side < 0)
        return;
    // An empty line or one without a table record has no item here, and the click does nothing.
    if (const sITEM_TBLDAT* record = m_aSlot[side][slot].GetItemTable())
        AddItem(side, slot, 1, record->tblidx);
}

void CTradeCart::ClickDownButton(gui::CComponent* button)
{
    const auto [side, slot] = ArrowOf(button);
    if (side < 0)
        return;
    if (const sITEM_TBLDAT* record = m_aSlot[side][slot].GetItemTable())
        SubItem(side, slot, 1, record->tblidx);
}

// Fills a right line once the server has accepted the player's offer. When the item object is
// known its icon and count are shown; otherwise an empty line gets a placeholder kind with a count
// of 1, while m_aGive still keeps the real count.
void CTradeCart::RegGiveItemByPacket(int slot, std::uint32_t itemHandle, std::uint8_t count)
{
    if (slot < 0 || slot >= kSlots)
        return;
    CQelSobItem* item = ctc::Item(itemHandle);
    CQelSobItemAttr* attr = item ? dynamic_cast<CQelSobItemAttr*>(item->GetSobAttr()) : nullptr;
    CRegularSlotGui& s = m_aSlot[kRight][slot];
    if (attr && attr->GetItemTbl()) {
        if (!Logic_IsCanUserTradeItem(attr)) {
            ctc::Alarm("DST_ITEM_CAN_NOT_TRADE");
            return;
        }
        s.SetSerialType(REGULAR_SLOT_ITEM_SOB);
        PlaceSlot(kRight, slot);
        s.SetIcon(itemHandle, count);
    } else if (s.GetSerial() == kNone) {
        s.SetSerialType(REGULAR_SLOT_CAPSULE_2);
        PlaceSlot(kRight, slot);
        s.SetIcon(itemHandle, 1);
    }
    sGiveSlot& give = m_aGive[slot];
    give.hItem = itemHandle;
    give.byCount = count;
    give.byPlace = Logic_WhichBagHasItem(itemHandle);
    give.byPos = item ? static_cast<std::uint8_t>(item->GetItemSlotIdx()) : 0xFF;
    // The shop's record is filled in a trade too, because GreyInBag and EmptyRight read the bag
    // place from it. Without this the item would not be greyed, nor restored when the line goes.
    m_aSell[slot] = {give.byPlace, give.byPos, 0};
    if (CIconMoveManager* moves = CIconMoveManager::GetInstance())
        moves->IconMoveEnd();
    GreyInBag(slot, true);
}

// Fills a left line with something the partner offers. The item's data is written out as bytes and
// kept with the line, because the info window asks for it later, when the pointer rests on the
// slot.
void CTradeCart::RegTakeItemByPacket(int slot, std::uint32_t itemHandle, const SItemData* data, std::uint8_t count)
{
    if (slot < 0 || slot >= kSlots)
        return;
    sTakeSlot& take = m_aTake[slot];
    take.hItem = itemHandle;
    take.byCount = count;
    if (data) {
        take.uiTblidx = data->itemTblidx;
        take.bUnidentified = (data->bNeedToIdentify & 1) != 0;
        CQelBodyWriter bytes;
        data->Write(bytes);
        // Copies no more than the array can hold, even if the written data is longer.
        std::copy_n(bytes.Data(),
                    std::min<std::size_t>(static_cast<std::size_t>(bytes.Size()), take.abyItemData.size()),
                    take.abyItemData.begin());
    }
    CRegularSlotGui& s = m_aSlot[kLeft][slot];
    PlaceSlot(kLeft, slot);
    // An unidentified item, or one that came without data, is shown as a capsule under its handle,
    // so the icon does not give away what it is.
    if (take.bUnidentified || take.uiTblidx == kNone) {
        s.SetSerialType(REGULAR_SLOT_CAPSULE);
        s.SetIcon(itemHandle, 1);
        return;
    }
    s.SetSerialType(REGULAR_SLOT_ITEM_TABLE);
    s.SetIcon(take.uiTblidx, count);
    m_aBuy[slot].byStack = 0;
    AddItemCount(kLeft, slot, count, take.uiTblidx);
}

// The target is stored before the dialog opens, since opening calls SwitchDialog. The touch check
// has to come after the opening for the same reason: SwitchDialog is what enters the touch window
// during a trade.
void CTradeCart::OpenCart(int id, std::uint32_t target)
{
    m_hTargetSerial = target;
    CDialogManager* dialogs = CDialogManager::GetInstance();
    if (!dialogs)
        return;
    if (id == kShopCartDialog)
        dialogs->OpenDialog(kShopCartDialog, kNone, 0);
    else
        dialogs->OpenDialog(id, target, 1);
    // The bags open beside the shop too, whose right click puts their items on sale.
    // Departure [trade-touch-keeps-bags-shut]: the touch trade window picks the items itself and the mobile
    // inventory would open over it, so a trade taken over by it leaves the bags shut.
    // Departure [touch-bags-keep-away-from-shop]: with the touch windows the bags are the mobile inventory,
    // which would cover the shop's touch layout whose own sale tab sells; at a shop it stays shut, whichever
    // of the shop and the cart hears the shop's start first.
    const bool touchShop = id == kShopCartDialog && dialogs->GetTouchLayer();
    if (!TouchEntered() && !touchShop)
        dialogs->SwitchBag(true);
}

// Clear goes first, so that the bag items get their greying taken off whichever way the cart is
// closed. For a trade the adjustment goes back to 0, which lets the money display count the
// offered sum again, and the window is registered as the shop cart once more.
void CTradeCart::CloseCart(int id)
{
    Clear();
    CDialogManager* dialogs = CDialogManager::GetInstance();
    if (id == kShopCartDialog) {
        if (dialogs)
            dialogs->CloseDialog(kShopCartDialog, 0);
    } else {
        ctc::SetOfferedAdjust(0);
        if (dialogs)
            dialogs->CloseDialog(id, 1);
        if (m_pTouch)
            m_pTouch->Salir();
        if (dialogs && id == kTradeDialog) {
            dialogs->UnRegistDialog(kTradeDialog);
            dialogs->RegistDialog(kShopCartDialog, this, &CTradeCart::SwitchDialog);
        }
        Show(false);
    }
    // Common to both modes, because the fields are shared: the next shop or trade must not start
    // from the last one's money, counter or locks.
    m_uiGiveKolda = 0;
    m_iPartnerFree = kSlots;
    m_uiPartnerCounter = 0;
    m_uiTakeKolda = 0;
    ClearLocks();
}

// ---- pointer, wheel, paint ----

void CTradeCart::OnMouseDown(const CKey& key)
{
    m_pressed = {-1, -1};
    if (TouchEntered())
        return;
    CDialogManager* dialogs = CDialogManager::GetInstance();
    if (dialogs && !dialogs->IsMode(CDialogManager::DIALOGMODE_UNKNOWN))
        return;
    const auto found = SlotAt(static_cast<int>(key.m_fX), static_cast<int>(key.m_fY));
    if (found.first < 0)
        return;
    m_pressed = found;
    m_pRoot->CaptureMouse();
}

// Decides by column, mouse button and whether an icon is in hand. The capture and the remembered
// press are given up before the later checks can return, so neither is left over for the next
// click.
void CTradeCart::OnMouseUp(const CKey& key)
{
    if (TouchEntered())
        return;
    m_pRoot->ReleaseMouse();
    const auto pressed = m_pressed;
    m_pressed = {-1, -1};
    if (!IsShow())
        return;
    const auto [side, slot] = SlotAt(static_cast<int>(key.m_fX), static_cast<int>(key.m_fY));
    if (side < 0)
        return;
    CIconMoveManager* moves = CIconMoveManager::GetInstance();
    const bool dragging = moves && moves->IsPickedUp();
    const std::uint32_t from = dragging ? moves->GetSrcPlace() : 0;
    // In a trade the left column belongs to the partner, so clicks there do nothing.
    if (side == kLeft) {
        if (m_iMode != kShopCartDialog)
            return;
        // Removing a line needs press and release on the same slot, so sliding off it cancels the
        // removal.
        if (key.m_nID == ctc::kRightButton && !dragging && pressed == std::pair{kLeft, slot}) {
            EmptyLeft(slot);
            CalcTotalBuyPrice();
        } else if (key.m_nID == ctc::kLeftButton && dragging &&
                   from == static_cast<std::uint32_t>(ctc::kPlaceNPCShop)) {
            RegBuyItemByDrag(slot);
            moves->IconMoveEnd();
        }
        return;
    }
    // On the right a right click takes the line off: at once in the shop, by a request in a trade.
    // Lines from m_iPartnerFree on are blocked and hold nothing to withdraw.
    const CRegularSlotGui& s = m_aSlot[kRight][slot];
    if (key.m_nID == ctc::kRightButton && !dragging && s.GetSerial() != kNone && pressed == std::pair{kRight, slot}) {
        if (m_iMode == kShopCartDialog) {
            ClearSlot(kRight, slot);
            CalcTotalSellPrice();
        } else if (slot < m_iPartnerFree) {
            WithdrawItem(slot);
        }
        return;
    }
    if (key.m_nID != ctc::kLeftButton || !dragging || from != PLACE_BAGCHILD)
        return;
    // At the shop the line is filled locally, so the drag can end here. In a trade
    // RegGiveItemByPacket ends it.
    if (m_iMode == kShopCartDialog) {
        RegSellItemByDrag(slot);
        moves->IconMoveEnd();
        return;
    }
    // The drag stays in hand until the server takes the item.
    if (!s.IsOnlyUsableIcon() && s.GetSerial() == kNone)
        OfferItem(moves->GetSrcSerial(), static_cast<std::uint8_t>(moves->GetSrcStackCount()));
}

// Anchors the painted parts, which are not child widgets, to the root's new corner. Build and
// ResetCartTexture call it as well, so it must not rely on its arguments. The hover frame and the
// info window are dropped, as they belong to the old position.
void CTradeCart::OnMove(int, int)
{
    if (!m_pRoot)
        return;
    const CRectangle screen = m_pRoot->GetScreenRect();
    for (auto& column : m_aSlot)
        for (CRegularSlotGui& slot : column)
            slot.SetParentPosition(screen.left, screen.top);
    m_LeftLock.SetPositionfromParent(10, 46);
    m_RightLock.SetPositionfromParent(108, 46);
    m_LeftLock.SetPositionbyParent(screen.left, screen.top);
    m_RightLock.SetPositionbyParent(screen.left, screen.top);
    for (auto [bar, x] : {std::pair{&m_BuyBar, 16}, {&m_GiveBar, 16}, {&m_SellBar, 133}, {&m_TakeBar, 133}}) {
        bar->SetPositionfromParent(x, 28);
        bar->SetPositionbyParent(screen.left, screen.top);
    }
    m_KoldaFocus.SetPositionfromParent(111, 404);
    m_KoldaFocus.SetPositionbyParent(screen.left, screen.top);
    m_bFocus = false;
    CheckInfoWindow();
}

// Moves the hover frame and picks what the info window shows. While an icon is in hand only the
// frame follows the pointer.
void CTradeCart::OnMouseMove(int, int x, int y)
{
    if (TouchEntered())
        return;
    m_bFocus = false;
    const auto [side, slot] = SlotAt(x, y);
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    if (side < 0) {
        CheckInfoWindow();
        return;
    }
    const CRegularSlotGui& s = m_aSlot[side][slot];
    const int sx = s.GetParentX() + s.GetX_fromParent(), sy = s.GetParentY() + s.GetY_fromParent();
    m_FocusEffect.SetRectWH(sx, sy, ctc::kSlotSize, ctc::kSlotSize);
    m_bFocus = true;
    CIconMoveManager* moves = CIconMoveManager::GetInstance();
    if ((moves && moves->IsPickedUp()) || !info || slot == m_byInfoSlot)
        return;
    // The data pointer must fit the state: text, a live item object, a table record or the kept
    // bytes of a partner's item. The text is stored in a member and not in a local, so that the
    // pointer stays valid after this method returns.
    int state = CInfoWndManager::INFOWND_STATE_NONE;
    void* data = nullptr;
    if (side == kRight) {
        if (m_iMode != kShopCartDialog && s.IsOnlyUsableIcon()) {
            m_wstrInfoText = DisplayText("DST_TRADE_THE_OTHERS_BAG_NOT_ENOUGH");
            state = CInfoWndManager::INFOWND_STATE_JUST_WTEXT;
            data = m_wstrInfoText.data();
        } else if (m_iMode != kShopCartDialog && s.GetSerialType() == REGULAR_SLOT_CAPSULE_2) {
            state = CInfoWndManager::INFOWND_STATE_UNIDENTIFIED_ITEM;
        } else if (s.GetSerial() != kNone) {
            state = CInfoWndManager::INFOWND_STATE_ITEM;
            data = s.GetSobItem();
        }
    } else if (s.GetSerialType() == REGULAR_SLOT_CAPSULE && s.GetSerial() != kNone) {
        state = CInfoWndManager::INFOWND_STATE_UNIDENTIFIED_ITEM;
    } else if (s.IsOnlyUsableIcon()) {
        m_wstrInfoText = DisplayText("DST_TRADE_YOUR_BAG_NOT_ENOUGH");
        state = CInfoWndManager::INFOWND_STATE_JUST_WTEXT;
        data = m_wstrInfoText.data();
    } else if (s.GetSerial() != kNone) {
        if (m_iMode == kShopCartDialog) {
            state = CInfoWndManager::INFOWND_STATE_TABLE_ITEM;
            data = s.GetItemTable();
        } else {
            state = CInfoWndManager::INFOWND_STATE_ITEM_DATA;
            data = m_aTake[slot].abyItemData.data();
        }
    }
    // Covers an empty line: info left from the slot before it is taken down.
    if (state == CInfoWndManager::INFOWND_STATE_NONE) {
        CheckInfoWindow();
        return;
    }
    info->ShowInfoWindow(true, state, sx, sy, data, m_iMode);
    m_byInfoSlot = static_cast<std::uint8_t>(slot);
}

void CTradeCart::OnMouseLeave(gui::CComponent*)
{
    if (TouchEntered())
        return;
    m_bFocus = false;
    CheckInfoWindow();
}

// The order of drawing sets what covers what: the slots first, then the hover frame, then the
// locks over the columns they close. With the touch window entered nothing is painted here.
void CTradeCart::OnPaint()
{
    if (TouchEntered())
        return;
    for (auto& column : m_aSlot)
        for (CRegularSlotGui& slot : column)
            slot.Paint(false);
    if (m_bFocus)
        m_FocusEffect.Render(false);
    if (m_bTakeLock)
        m_LeftLock.Render(false);
    if (m_bGiveLock)
        m_RightLock.Render(false);
    if (m_iMode == kShopCartDialog) {
        m_BuyBar.Render(false);
        m_SellBar.Render(false);
    } else {
        m_GiveBar.Render(false);
        m_TakeBar.Render(false);
    }
}

// Marks the money button as a place to drop money, only in a trade and while money from the bag is
// in hand.
void CTradeCart::OnPostPaint()
{
    if (TouchEntered())
        return;
    if (IsTrading() && m_bKoldaDragFocus)
        m_KoldaFocus.Render(false);
}

// The wheel position is turned into one relative to the root's corner before the slots are tested.
// At the shop the left column is tried first and then the right; in a trade only the right one,
// since the partner's counts are not the player's to change.
void CTradeCart::OnCaptureWheelMove(int, short delta, CPos& pos)
{
    if (!IsShow() || !m_pRoot || !Vyr_WheelReachesDialog(*this, m_pRoot, pos))
        return;
    const CRectangle screen = m_pRoot->GetScreenRect();
    const int x = pos.x - screen.left, y = pos.y - screen.top;
    int side = kRight, slot = -1;
    if (m_iMode == kShopCartDialog) {
        slot = PtinSlot(kLeft, x, y);
        side = slot >= 0 ? kLeft : kRight;
    }
    if (slot < 0)
        slot = PtinSlot(kRight, x, y);
    if (slot < 0)
        return;
    const sITEM_TBLDAT* record = m_aSlot[side][slot].GetItemTable();
    const std::uint32_t tblidx = record ? record->tblidx : kNone;
    if (delta >= 1)
        AddItem(side, slot, 1, tblidx);
    else
        SubItem(side, slot, 1, tblidx);
}

// A press anywhere in the interface arrives here, so it counts only if the root is the topmost
// component at that point. It then raises the shop, and the cart linked to it, together.
void CTradeCart::OnCaptureMouseDown(const CKey& key)
{
    gui::CComponent* parent = m_pRoot ? m_pRoot->GetParent() : nullptr;
    const int x = static_cast<int>(key.m_fX), y = static_cast<int>(key.m_fY);
    if (!parent || parent->GetChildComponentReverseAt(x, y) != m_pRoot || !m_pRoot->GetScreenRect().PtInRect(x, y))
        return;
    CDialogManager* dialogs = CDialogManager::GetInstance();
    if (CQelPLGui* shop = dialogs ? dialogs->GetDialog(kNPCShopDialog) : nullptr)
        shop->RaiseLinked();
}

// ---- messages ----

void CTradeCart::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventShop) {
        if (msg.pData)
            HandleShop(*static_cast<const SVyrEventShop*>(msg.pData));
        return;
    }
    // The merchant or partner has disappeared. A trade or shop ends only if the gone object was
    // this cart's target; with no target set, nothing matches.
    if (msg.Id == g_EventCharObjDelete) {
        const auto& gone = *static_cast<const SVyrEventCharObjDelete*>(msg.pData);
        CDialogManager* dialogs = CDialogManager::GetInstance();
        const bool shopOpen = dialogs && dialogs->IsOpenDialog(kShopCartDialog);
        if (gone.uiSerial != m_hTargetSerial || m_hTargetSerial == kNone)
            return;
        if (IsTrading() && !shopOpen)
            EndTrade();
        else if (!IsTrading() && shopOpen)
            EndShop();
        return;
    }
    if (msg.Id == g_EventIconMoveClick) {
        CIconMoveManager* moves = CIconMoveManager::GetInstance();
        // The data pointer is used as a yes or no value here and is not followed.
        const bool picked = reinterpret_cast<std::intptr_t>(msg.pData) != 0;
        m_bKoldaDragFocus = picked && moves && moves->GetSrcPlace() == static_cast<std::uint32_t>(ctc::kPlaceKoldaDrag);
        return;
    }
    if (msg.Id == g_EventCalcPopupResult) {
        const auto& result = *static_cast<const SVyrEventCalcPopupResult*>(msg.pData);
        if (result.nSrcPlace != ctc::kPlaceCartKolda || !IsTrading())
            return;
        // With the touch window, or without an icon move manager, the number entered is the new
        // total to offer and goes straight to the server.
        if (TouchEntered() || !CIconMoveManager::GetInstance()) {
            OfferKolda(result.uiValue);
            return;
        }
        // Money taken back is picked up from the cart, to be put down on the bag's money.
        CIconMoveManager::GetInstance()->IconMovePickUp(kNone, ctc::kPlaceCartKolda, kNone, result.uiValue,
                                                        m_pMoneyIcon);
        m_uiGiveKolda = static_cast<std::uint32_t>(-static_cast<std::int64_t>(ctc::OfferedAdjust()));
        return;
    }
    if (msg.Id != g_EventUserTrade)
        return;
    const auto& trade = *static_cast<const SVyrEventUserTrade*>(msg.pData);
    if (trade.byEventType == ctc::kStarted) {
        StartTrade(trade.uiSerial, trade.byValue);
        return;
    }
    if (!IsTrading())
        return;
    switch (trade.byEventType) {
    // The server took the player's item. It goes on the first line without one, and a full column
    // shows nothing.
    case ctc::kAdded: {
        ClearLocks();
        if (const int slot = FindSlot(kRight, kNone); slot != kNoSlot)
            RegGiveItemByPacket(slot, trade.uiValue, trade.byValue);
        return;
    }
    // An item that is not on a line is reported and leaves the locks alone, so only a change the
    // cart can show takes back an acceptance.
    case ctc::kRemoved:
    case ctc::kRecounted: {
        const int slot = FindSlot(kRight, trade.uiValue);
        if (slot == kNoSlot) {
            UnknownItem(trade.byEventType == ctc::kRemoved ? "removal" : "new count", trade.uiValue);
            return;
        }
        ClearLocks();
        if (trade.byEventType == ctc::kRemoved) {
            ClearSlot(kRight, slot);
            CheckInfoWindow();
            return;
        }
        RWS_WARNING(false, "UPDATE COUNT: " << static_cast<int>(trade.byValue));
        m_aGive[slot].byCount = trade.byValue;
        m_aSell[slot].byStack = trade.byValue;
        // A new count of 0 means the same as a removal, and ClearSlot also restores the item in
        // the bag.
        if (trade.byValue == 0)
            ClearSlot(kRight, slot);
        else
            m_aSlot[kRight][slot].SetCount(trade.byValue);
        return;
    }
    case ctc::kMoney:
        ClearLocks();
        m_uiGiveKolda = trade.uiValue;
        if (m_pRightTotal)
            m_pRightTotal->SetText(Logic_FormatKold(trade.uiValue).c_str());
        // Stored as a negative number so that the money shown drops by the offer: an offer of 500
        // is kept as -500.
        ctc::SetOfferedAdjust(-static_cast<std::int64_t>(trade.uiValue));
        return;
    case ctc::kConfirmed: Accepted(true, trade.pExData); return;
    // The counter goes up even when no line is free, because it counts the partner's changes and
    // not the lines shown. ClickedSellButton sends it along with an acceptance.
    case ctc::kPartnerAdded: {
        ++m_uiPartnerCounter;
        ClearLocks();
        if (const int slot = FindSlot(kLeft, kNone); slot != kNoSlot)
            RegTakeItemByPacket(slot, trade.uiValue, static_cast<const SItemData*>(trade.pExData), trade.byValue);
        return;
    }
    case ctc::kPartnerRemoved:
    case ctc::kPartnerRecounted: {
        const int slot = FindSlot(kLeft, trade.uiValue);
        if (slot == kNoSlot) {
            UnknownItem(trade.byEventType == ctc::kPartnerRemoved ? "partner's removal" : "partner's new count",
                        trade.uiValue);
            return;
        }
        // Raised only once the item has been found on a line; an unknown one left above without
        // being counted.
        ++m_uiPartnerCounter;
        ClearLocks();
        if (trade.byEventType == ctc::kPartnerRemoved) {
            EmptyLeft(slot);
            CheckInfoWindow();
        } else {
            m_aTake[slot].byCount = trade.byValue;
            // Writes the count again after capping it to the largest stack, so the record and the
            // icon agree. A count of 0 empties the line.
            UpdateCount(kLeft, static_cast<std::uint8_t>(slot), trade.byValue);
        }
        return;
    }
    // Also counted as a partner's change. The sum goes to the left label, which CalcTotalBuyPrice
    // leaves alone during a trade.
    case ctc::kPartnerMoney:
        ++m_uiPartnerCounter;
        ClearLocks();
        m_uiTakeKolda = trade.uiValue;
        if (m_pLeftTotal)
            m_pLeftTotal->SetText(Logic_FormatKold(trade.uiValue).c_str());
        return;
    case ctc::kPartnerConfirmed: Accepted(false, trade.pExData); return;
    case ctc::kCancelled: EndTrade(); return;
    default: return;
    }
}
