// The purchase dialogs: the script's face, filled on every product, and the
// touch panel centred on the screen over it; the touch routes pick the face.
#include "VyrClient/Client/Main/ui/cash/CQMXPurchaseGui.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrCashEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrCashEventId.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/base/text/VyrLogicText.h"
#include "VyrClient/Client/Main/logic/VyrLogicTextures.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/framework/FriendCombo.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/VyrGuiTouch.h"
#include "VyrClient/Client/Main/ui/shop/ShopTouchParts.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTableRecord.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCommunityEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "core/RwsDebugStream.h"
#include "gui/core/CComponent.h"
#include "gui/core/CGUIManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CComboBox.h"
#include "gui/widgets/CDialog.h"
#include "gui/widgets/CInputBox.h"
#include "gui/widgets/CListBox.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CStaticBox.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/richtext/CHtmlBox.h"
#include "presentation/core/QelPLEvent.h"
#include "shared/tables/ItemTable.h"
#include "shared/tables/QMXItemTable.h"
#include "shared/tables/TableContainer.h"

#include <algorithm>
#include <cwchar>

namespace cqmxpurchasegui_detail {

// When the balance does not cover the price, MovilMostrar uses kShort in place of kBalance on the
// balance line and in place of kWhite on the result line.
constexpr unsigned int kReceiver = 0x82EB78, kTitle = 0x32AAFF, kPrice = 0x82CDFF, kBalance = 0xC8B8B4,
                       kShort = 0x646EFF, kWhite = 0xFFFFFF;
constexpr int kItemTextCategory = 3;

const sQMX_ITEM_TBLDAT* CashRecord(std::uint32_t product)
{
    return SLFindTableRecord<const sQMX_ITEM_TBLDAT>(CTableContainer::TABLE_QMX_ITEM, product);
}

// Accepts a null cash record, so callers can chain the two lookups and test the item alone: an
// item that is not null proves that the cash record was found too.
const sITEM_TBLDAT* ItemRecord(const sQMX_ITEM_TBLDAT* cash)
{
    return cash ? SLFindTableRecord<const sITEM_TBLDAT>(CTableContainer::TABLE_ITEM, cash->dwItem_Tblidx) : nullptr;
}

std::wstring ItemName(const sITEM_TBLDAT* item)
{
    return item ? ShopTouchParts::TableText(kItemTextCategory, item->dwName) : std::wstring();
}

// The format must hold exactly one %ls, which takes the value. The buffer has room for 127
// characters and the terminator, so this suits short label lines.
std::wstring Line(const wchar_t* format, const std::wstring& value)
{
    wchar_t text[128];
    std::swprintf(text, 128, format, value.c_str());
    return text;
}

// Falls back to 1024, and ScreenHeight to 768, when there is no global object or its size is not
// positive, so the centring sums have a usable size.
int ScreenWidth()
{
    CVyrGlobal* g = CVyrGlobal::GetInstance();
    return g && g->m_iClientWidth > 0 ? g->m_iClientWidth : 1024;
}

int ScreenHeight()
{
    CVyrGlobal* g = CVyrGlobal::GetInstance();
    return g && g->m_iClientHeight > 0 ? g->m_iClientHeight : 768;
}

CDialogManager* Dialogs()
{
    return CDialogManager::GetInstance();
}

// Departure [cash-purchase-clear-of-warehouse]: a purchase or gift panel `width` wide stands in the screen's
// middle unless the cash warehouse, shown beside the shop, would be under it: then it ends 8 pixels left of the
// warehouse, where centred it lay over the warehouse's title and tabs.
int PanelLeft(int width)
{
    constexpr int kGap = 8;
    // A screen 1280 wide and a panel of 620 give 330; a screen narrower than the panel gives 0,
    // which keeps the left edge visible.
    int x = std::max(0, (ScreenWidth() - width) / 2);
    CDialogManager* dialogs = Dialogs();
    if (CQelPLGui* store = dialogs ? dialogs->GetDialog(DIALOG_VELMOR_WAREHOUSE) : nullptr; store && store->IsShow()) {
        const int left = store->GetPosition().left;
        // Continuing from 330, the panel would end at 950. With the warehouse at 900, 950 plus the
        // gap of 8 passes it, so the panel moves to 900 - 8 - 620 = 272. A warehouse at 500 would
        // give -128, held to 0.
        if (x + width + kGap > left)
            x = std::max(0, left - kGap - width);
    }
    return x;
}

// Without the manager the result is an empty surface, so callers need no test of their own.
gui::CSurface Surface(const char* page, const char* name)
{
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    gui::CSurfaceManager* surfaces = guis ? guis->GetSurfaceManager() : nullptr;
    return surfaces ? surfaces->GetSurface(page, name) : gui::CSurface();
}

std::wstring ItemNote(const sITEM_TBLDAT* item)
{
    return item ? ShopTouchParts::TableText(kItemTextCategory, item->dwNote) : std::wstring();
}

} // namespace cqmxpurchasegui_detail

namespace cqp = cqmxpurchasegui_detail;

// One class serves the four dialogs. The kind's gift and confirm flags choose the events to listen
// to, the components to fetch and the lines to show, and its numbers lay out the touch panel; the
// four kinds are defined further down.
CQMXPurchaseGui::CQMXPurchaseGui(const char* name, const SKind& kind) : CQelPLGui(name), m_kind(kind) {}

CQMXPurchaseGui::~CQMXPurchaseGui() = default;

// Builds the script's face first and the touch parts over it, then leaves the dialog hidden until
// SwitchDialog opens it. A missing root or slot panel ends the build with false, since later
// methods place and connect things through both.
bool CQMXPurchaseGui::Create()
{
    if (!CQelPLGui::Create("gui\\QMX.rsr", "gui\\QMXConfirm.srf", m_kind.frm))
        return false;
    CreateComponents(CQelPLGuiManager::GetInstance()->GetGuiManager());
    m_pRoot = Fetch("dlgMain");
    if (!m_pRoot)
        return false;
    windowFrame.SetType(CWindowby3::WT_VERTICAL);
    windowFrame.SetSurface(0, cqp::Surface("QMXConfirm.srf", "srfConfirmBackTop"));
    windowFrame.SetSurface(1, cqp::Surface("QMXConfirm.srf", "srfConfirmBackMiddle"));
    windowFrame.SetSurface(2, cqp::Surface("QMXConfirm.srf", "srfConfirmBackBottom"));
    windowFrame.SetSize(334, static_cast<unsigned int>(m_kind.frameHeight));
    windowFrame.SetPositionfromParent(0, 0);
    CreateScript();
    if (!m_pSlotPanel)
        return false;
    slotBackground.SetSurface(cqp::Surface("QMX.srf", "srfBackSlot"));
    const CRectangle slot = m_pSlotPanel->GetScreenRect();
    slotBackground.SetSize(slot.GetWidth(), slot.GetHeight());
    slotBackground.SetPosition(slot.left, slot.top);
    // The connections are kept in m_vecSlots so that Destroy can drop them before the components
    // they belong to go away.
    m_vecSlots.push_back(m_pRoot->SigMove().Connect(this, &CQMXPurchaseGui::OnMove));
    m_vecSlots.push_back(m_pRoot->SigPaint().Connect(this, &CQMXPurchaseGui::OnPaint));
    m_vecSlots.push_back(m_pSlotPanel->SigMouseEnter().Connect(this, &CQMXPurchaseGui::OnMouseEnterItem));
    m_vecSlots.push_back(m_pSlotPanel->SigMouseLeave().Connect(this, &CQMXPurchaseGui::OnMouseLeaveItem));
    m_pRoot->SetPriority(49101);
    // Position and surfaces are copied before MovilCrear hides the script's face; UseTouchFace
    // puts these copies back when the script's face is wanted again.
    m_rcScript = m_pRoot->GetPosition();
    if (auto* main = dynamic_cast<gui::CDialog*>(m_pRoot); main && main->GetSurface())
        m_listScriptSurfaces = *main->GetSurface();
    // A first step and its confirm listen to the same event, and HandleEvents tells them apart by
    // its bShow flag. The confirm also listens for the server's answer, which closes it.
    LinkMsg(m_kind.gift ? g_EventQMXShopEventGift : g_EventQMXShopEventBuy, nullptr, 0x8000);
    if (m_kind.confirm)
        LinkMsg(m_kind.gift ? g_EventQMXShopEventItemGiftRes : g_EventQMXShopEventItemBuyRes, nullptr, 0x8000);
    LinkExtra();
    // Set after these links are made, so Destroy unlinks nothing when Create returned early.
    m_bLinked = true;
    MovilCrear();
    Show(false);
    return true;
}

// Takes apart what Create built. The order matters: events and updates stop first, then what
// refers to components is released, and the components themselves go last.
void CQMXPurchaseGui::Destroy()
{
    if (m_bLinked) {
        UnLinkMsg(m_kind.gift ? g_EventQMXShopEventGift : g_EventQMXShopEventBuy);
        if (m_kind.confirm)
            UnLinkMsg(m_kind.gift ? g_EventQMXShopEventItemGiftRes : g_EventQMXShopEventItemBuyRes);
        UnLinkExtra();
        UnLinkMsg(g_EventResize);
        m_bLinked = false;
    }
    // Ends the calls to Update before the members it reads are cleared.
    if (CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance())
        guis->RemoveUpdateFunc(this);
    // Has to run while iconPicture still exists, because it takes the texture off that component
    // before deleting it.
    ReleaseIcon();
    // This pointer tells the other methods whether the touch parts exist; with it null, Update,
    // MovilUbicar, MovilMostrar and UseTouchFace return without touching them.
    backgroundPanel = nullptr;
    // The slot was created on m_pSlotPanel, so it goes before DestroyComponents.
    itemSlot.Destroy();
    m_vecSlots.clear();
    m_vecScriptNamed.clear();
    m_vecScriptParts.clear();
    DestroyComponents();
    m_pRoot = nullptr;
    m_pSlotPanel = nullptr;
    CQelPLGui::Destroy();
}

// The dialog manager lines its regular dialogs up as they open; the panel keeps to the screen's middle, or
// beside the cash warehouse.
void CQMXPurchaseGui::Update(float)
{
    if (!IsShow() || !m_pRoot || !backgroundPanel || !m_bTouchFace)
        return;
    const CRectangle at = m_pRoot->GetPosition();
    const int x = cqp::PanelLeft(m_kind.panelWidth);
    const int y = std::max(0, (cqp::ScreenHeight() - m_kind.panelHeight) / 2);
    // The wanted place is worked out on each update, but the layout runs only when the dialog is
    // found elsewhere, for example after the warehouse has opened beside it.
    if (at.left != x || at.top != y)
        MovilUbicar();
}

// Opening chooses the face, shows the dialog and places it; closing puts back the state of a
// dialog without a product, so nothing of the last purchase carries over to the next.
int CQMXPurchaseGui::SwitchDialog(bool open)
{
    if (open) {
        CDialogManager* dialogs = cqp::Dialogs();
        // The face is chosen anew at each opening. Without a dialog manager or a touch layer it is
        // the script's.
        UseTouchFace(dialogs && dialogs->GetTouchLayer());
        Show(true);
        // Comes back at once under the script's face, which keeps its own position.
        MovilUbicar();
        return 1;
    }
    Show(false);
    ReleaseIcon();
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    // Closing while the pointer is on the slot would otherwise leave the item's info window
    // standing; one requested by another dialog is left alone.
    if (info && info->GetRequestGui() == m_kind.id)
        info->ShowInfoWindow(0, 0, 0, 0, nullptr, 255);
    // With kNoProduct the buy buttons of the first steps send nothing, and UseTouchFace keeps the
    // result and recipient lines hidden.
    cashItemTblidx = kNoProduct;
    enoughCash = true;
    // The buy confirm alone keeps its slot as it was. Load destroys and recreates the slot, so the
    // next product replaces it there too.
    if (!m_kind.confirm || m_kind.gift)
        itemSlot.Clear();
    m_wstrRecipient.clear();
    if (m_pStbCharacter && m_kind.gift && m_kind.confirm)
        m_pStbCharacter->Clear();
    // Lets a derived dialog clear its own parts; the gift dialog empties its name inputs here.
    OnClosed();
    return 1;
}

// Resize and the server's answers are handled before the test of pData because neither reads the
// payload; the product events below do read it.
void CQMXPurchaseGui::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventResize) {
        if (IsShow() && m_bTouchFace)
            MovilUbicar();
        return;
    }
    if (msg.Id == g_EventQMXShopEventItemBuyRes || msg.Id == g_EventQMXShopEventItemGiftRes) {
        // The dialog closes on either answer without looking at the result it carries.
        if (CDialogManager* dialogs = cqp::Dialogs())
            dialogs->CloseDialog(m_kind.id);
        return;
    }
    if (!msg.pData)
        return;
    if (msg.Id == g_EventQMXShopEventGift) {
        const auto* e = static_cast<const SVyrEventQMXShopEventGift*>(msg.pData);
        // With bShow false the first step loads the product, with true the confirm does. The first
        // step's buy button sends the event with true, which is how the purchase passes from one
        // dialog to the other. The recipient is handed on by the confirm alone.
        if (e->bShow == m_kind.confirm)
            Load(e->uiProductId, m_kind.confirm ? e->awcTargetName : nullptr);
        return;
    }
    if (msg.Id != g_EventQMXShopEventBuy)
        return;
    const auto* e = static_cast<const SVyrEventQMXShopEventBuy*>(msg.pData);
    if (e->bShow == m_kind.confirm)
        Load(e->uiProductId);
}

// Signed, so that subtracting a price can go below zero and show how much is missing.
int CQMXPurchaseGui::Balance()
{
    return static_cast<int>(Logic_GetQmxCash());
}

// Fills both faces with a product, whichever will be shown, and opens the dialog. A product
// without a cash record or an item record returns false and leaves everything as it was, including
// whether the dialog is open.
bool CQMXPurchaseGui::Load(std::uint32_t product, const wchar_t* name)
{
    const sQMX_ITEM_TBLDAT* cash = cqp::CashRecord(product);
    const sITEM_TBLDAT* item = cqp::ItemRecord(cash);
    if (!item)
        return false;
    cashItemTblidx = product;
    m_uiPrice = cash->dwCash;
    // The slot is made anew for each product, and its parent position is set again from the
    // panel's present place on the screen.
    itemSlot.Destroy();
    itemSlot.Create(m_pSlotPanel, m_kind.id, REGULAR_SLOT_ITEM_TABLE, 1);
    itemSlot.SetPosition_fromParent(2, 2);
    const CRectangle slot = m_pSlotPanel->GetScreenRect();
    itemSlot.SetParentPosition(slot.left, slot.top);
    itemSlot.SetIcon(cash->dwItem_Tblidx, cash->byItem_Stack_Count);
    FillScript(*cash, *item);
    // Copied here, so the name stays with the dialog after the event's data is gone.
    m_wstrRecipient = name ? name : L"";
    if (m_kind.confirm) {
        // A balance of 800 and a price of 500 leave 300 and enoughCash true; 300 against 500 gives
        // -200 and false. The confirm's buy button relies on this flag and does not compare again.
        const int difference = Balance() - static_cast<int>(m_uiPrice);
        enoughCash = difference >= 0;
        if (m_pStbRemainCash) {
            // A negative amount is set as a plain integer, because Logic_FormatKold is given an
            // unsigned value and -200 would turn into a huge number.
            if (difference < 0)
                m_pStbRemainCash->SetText(difference);
            else
                m_pStbRemainCash->SetText(Logic_FormatKold(static_cast<unsigned int>(difference)).c_str());
        }
        if (m_kind.gift && m_pStbCharacter)
            m_pStbCharacter->SetText(m_wstrRecipient.c_str());
        // Closes the first step. This relies on each confirm's dialog id being one above that of
        // its first step, so the ids must stay adjacent.
        if (CDialogManager* dialogs = cqp::Dialogs())
            dialogs->CloseDialog(m_kind.id - 1);
    }
    // Filled in before the dialog opens, so it does not appear with the former product's texts.
    MovilMostrar(cashItemTblidx, name);
    if (CDialogManager* dialogs = cqp::Dialogs())
        dialogs->OpenDialog(m_kind.id, 0xFFFFFFFF);
    return true;
}

// Looks a component up and notes it under its name for ScriptPart. A missing one gives null and is
// not noted, so callers must test what they use.
gui::CComponent* CQMXPurchaseGui::Fetch(const char* name)
{
    gui::CComponent* part = GetComponent(name);
    if (part)
        m_vecScriptNamed.emplace_back(name, part);
    return part;
}

// Gives null if the component is missing or is not a text box. Without a key the text stays
// untouched, which is how the lines for later values are fetched.
gui::CStaticBox* CQMXPurchaseGui::FetchText(const char* name, const char* key)
{
    auto* box = dynamic_cast<gui::CStaticBox*>(Fetch(name));
    if (box && key)
        box->SetText(DisplayText(key).c_str());
    return box;
}

// Fetches a button and connects its click, keeping the connection in m_vecSlots. A missing button
// gives null and is not connected.
gui::CButton* CQMXPurchaseGui::FetchButton(const char* name, const char* key,
                                           void (CQMXPurchaseGui::*click)(gui::CComponent*))
{
    auto* button = dynamic_cast<gui::CButton*>(Fetch(name));
    if (!button)
        return nullptr;
    if (key)
        button->SetText(DisplayText(key).c_str());
    m_vecSlots.push_back(button->SigClicked().Connect(this, click));
    return button;
}

// Searches the components in the order Fetch found them; the first with the name wins, and a name
// that was not fetched gives null.
gui::CComponent* CQMXPurchaseGui::ScriptPart(const std::string& name) const
{
    for (const auto& [named, part] : m_vecScriptNamed)
        if (named == name)
            return part;
    return nullptr;
}

// The script's components in the script's order; a first-step dialog and its confirm differ in a few rows.
void CQMXPurchaseGui::CreateScript()
{
    const bool confirm = m_kind.confirm, gift = m_kind.gift;
    const char* title =
        !confirm ? (gift ? "DST_QMX_CONFIRM_GIFT_TITLE" : "DST_QMX_CONFIRM_TITLE") : "DST_QMX_CONFIRM_BUY_TITLE";
    FetchText("stbTitle", title);
    if (confirm)
        FetchText("stbConfirmGuide", "DST_QMX_CONFIRM_RESULT_GUIDE");
    Fetch("dlgEachBuy");
    m_pSlotPanel = Fetch("pnlBlackSlot");
    m_pStbItemName = FetchText("stbItemName");
    // The gift confirm has no description line, so its m_pStbItemInfo is not fetched here, and
    // FillScript tests the pointer before using it.
    if (!(gift && confirm))
        m_pStbItemInfo = FetchText("stbItemInfo");
    if (gift && !confirm) {
        Fetch("pnlGiftInfoBack");
        FetchText("stbSelectPlayer", "DST_QMX_CONFIRM_GIFT_WHO");
        FetchText("stbCharacter", "DST_QMX_CONFIRM_GIFT_CHARACTER");
    }
    Fetch("pnlCashInfoBack");
    // The gift's first step names its price line stbNeedCash where the other three dialogs have
    // stbRequireCash. Both end up in m_pStbPrice, so the rest of the class need not know the
    // difference.
    if (gift && !confirm) {
        FetchText("stbNeedCashTitle", "DST_QMX_CONFIRM_NEED_CASH");
        Fetch("pnlNeedCashback");
        m_pStbPrice = FetchText("stbNeedCash");
        Fetch("pnlCashMark0");
        Fetch("pnlHaveCashBack");
        FetchText("stbHaveCashTitle", "DST_QMX_CONFIRM_HAVE_CASH");
        m_pStbHaveCash = FetchText("stbHaveCash");
        Fetch("pnlCashMark1");
    } else {
        FetchText("stbRequireCashTitle", "DST_QMX_CONFIRM_NEED_CASH");
        Fetch("pnlRequireCashBack");
        Fetch("pnlCashMark0");
        m_pStbPrice = FetchText("stbRequireCash");
        FetchText("stbHaveCashTitle", "DST_QMX_CONFIRM_HAVE_CASH");
        Fetch("pnlHaveCashBack");
        Fetch("pnlCashMark1");
        m_pStbHaveCash = FetchText("stbHaveCash");
    }
    if (confirm) {
        FetchText("stbRemainCashTitle", "DST_QMX_CONFIRM_REMAIN_CASH");
        Fetch("pnlRemainCashBack");
        Fetch("pnlCashMark2");
        m_pStbRemainCash = FetchText("stbRemainCash");
    }
    if (gift && confirm) {
        Fetch("pnlGiftInfoBack");
        FetchText("stbSelectPlayer", "DST_QMX_CONFIRM_GIFT_SELECT_PLAYER");
        FetchText("stbCharacterTitle", "DST_QMX_CONFIRM_GIFT_CHARACTER");
        // In the gift confirm stbCharacter holds the recipient's name and stbCharacterTitle the
        // caption; in the gift's first step stbCharacter is itself the caption. Hence
        // m_pStbCharacter is set here alone.
        m_pStbCharacter = FetchText("stbCharacter");
    }
    // The amounts read 0 until Load fills them. The test skips lines that this kind of dialog does
    // not have.
    for (gui::CStaticBox* amount : {m_pStbPrice, m_pStbHaveCash, m_pStbRemainCash})
        if (amount)
            amount->SetText(L"0");
    if (!confirm) {
        if (auto* guide = dynamic_cast<gui::CHtmlBox*>(Fetch("htmlGuide"))) {
            const std::wstring text = DisplayText("DST_QMX_CONFIRM_HTML_GUIDE");
            guide->SetHtmlFromMemory(text.c_str(), static_cast<int>(text.size()));
        }
    }
    // Connected once for all four dialogs; each derived class answers with its own
    // OnClickedBtnBuy.
    FetchButton("btnBuy", "DST_QMX_CONFIRM_BTN_BUY", &CQMXPurchaseGui::OnClickedBtnBuy);
    // A first step offers a recharge button where a confirm has a cancel button, and cancel shares
    // its handler with the close button.
    if (!confirm)
        FetchButton("btnRecharge", "DST_QMX_CONFIRM_BTN_CASHCHARGE", &CQMXPurchaseGui::OnClickedBtnRecharge);
    else
        FetchButton("btnCancel", "DST_QMX_CONFIRM_BTN_CANCEL", &CQMXPurchaseGui::OnClickedBtnClose);
    FetchButton("btnClose", nullptr, &CQMXPurchaseGui::OnClickedBtnClose);
    // The place where a derived dialog fetches further components; the gift's first step adds its
    // friend list and name input.
    CreateScriptExtra();
}

// The script's lines of a product: name, description, price and balance.
void CQMXPurchaseGui::FillScript(const sQMX_ITEM_TBLDAT& cash, const sITEM_TBLDAT& item)
{
    // Each line is tested because the kinds do not all have the same ones.
    if (m_pStbItemName)
        m_pStbItemName->SetText(cqp::ItemName(&item).c_str());
    if (m_pStbItemInfo)
        m_pStbItemInfo->SetText(cqp::ItemNote(&item).c_str());
    if (m_pStbPrice)
        m_pStbPrice->SetText(Logic_FormatKold(cash.dwCash).c_str());
    if (m_pStbHaveCash)
        m_pStbHaveCash->SetText(Logic_FormatKold(static_cast<unsigned int>(Balance())).c_str());
}

void CQMXPurchaseGui::OnClickedBtnRecharge(gui::CComponent*)
{
    RWS_WARNING(false, "OnClickedBtnRecharge TO DO");
}

// The frame, the slot's back and the slot hold screen positions of their own, so they have to be
// moved along whenever the dialog moves.
void CQMXPurchaseGui::OnMove(int, int)
{
    if (!m_pRoot || !m_pSlotPanel)
        return;
    const CRectangle main = m_pRoot->GetScreenRect();
    windowFrame.SetPositionbyParent(main.left, main.top);
    const CRectangle slot = m_pSlotPanel->GetScreenRect();
    slotBackground.SetPosition(slot.left, slot.top);
    itemSlot.SetParentPosition(slot.left, slot.top);
}

// The frame, the slot's back and the slot are not drawn: the script's own surfaces stand for them.
void CQMXPurchaseGui::OnPaint() {}

// Shows one face and hides the other. Without a touch panel it returns before changing anything,
// so the script's face stays in use.
void CQMXPurchaseGui::UseTouchFace(bool on)
{
    auto* main = dynamic_cast<gui::CDialog*>(m_pRoot);
    if (!main || !backgroundPanel)
        return;
    // Compared before m_bTouchFace is overwritten, since the position is restored below only on a
    // real change of face.
    const bool changed = on != m_bTouchFace;
    m_bTouchFace = on;
    // The dialog's own background would show behind the touch panel, so its surfaces are emptied
    // for that face and put back from the copy made in Create.
    if (std::list<gui::CSurface>* surfaces = main->GetSurface())
        *surfaces = on ? std::list<gui::CSurface>{} : m_listScriptSurfaces;
    for (gui::CComponent* part : m_vecScriptParts)
        part->Show(!on);
    // MovilCrear makes all of these in one go, so once backgroundPanel exists none of them needs a
    // test.
    std::vector<gui::CComponent*> always{backgroundPanel, titleLabel,   iconCell,     itemNameLabel, priceLabel,
                                         balanceLabel,    acceptButton, cancelButton, closeButton};
    for (gui::CComponent* part : TouchExtra())
        always.push_back(part);
    for (gui::CComponent* part : always)
        part->Show(on);
    // What a product shows on the panel follows the product: the icon once made, the confirm's result, the recipient.
    const bool loaded = cashItemTblidx != kNoProduct;
    // MovilMostrar shows these three without asking which face is in use; here they are hidden
    // again if it is the script's.
    iconPicture->Show(on && iconTexture != nullptr);
    resultLabel->Show(on && loaded && m_kind.confirm);
    receiverLabel->Show(on && loaded && m_kind.gift && m_kind.confirm && !m_wstrRecipient.empty());
    // MovilUbicar gave the dialog the touch panel's place and size, so leaving that face restores
    // the script's rectangle. When the script's face was already in use the position is left
    // alone.
    if (!on && changed)
        m_pRoot->SetPosition(m_rcScript);
    // Called after m_bTouchFace has its new value, which the gift dialog reads to choose its name
    // input.
    OnFaceChanged();
}

void CQMXPurchaseGui::OnClickedBtnClose(gui::CComponent*)
{
    if (CDialogManager* dialogs = cqp::Dialogs())
        dialogs->CloseDialog(m_kind.id);
}

void CQMXPurchaseGui::OnMouseEnterItem(gui::CComponent*)
{
    ShowItemInfoWindow(true);
}

void CQMXPurchaseGui::OnMouseLeaveItem(gui::CComponent*)
{
    ShowItemInfoWindow(false);
}

// Opens the item's info window at the slot, or closes it. A call to show with an empty slot falls
// through to the second branch and closes a window this dialog had open, so no stale item remains
// on display.
void CQMXPurchaseGui::ShowItemInfoWindow(bool show)
{
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    if (!info)
        return;
    // A confirm counts as loaded by the slot's serial, a first step by its item table; the window
    // needs the table in both cases because that is what it is given.
    const bool loaded =
        m_kind.confirm ? itemSlot.GetSerial() != CRegularSlotGui::INVALID_SERIAL : itemSlot.GetItemTable() != nullptr;
    if (show && loaded && itemSlot.GetItemTable()) {
        const CRectangle slot = m_pSlotPanel->GetScreenRect();
        info->ShowInfoWindow(1, CInfoWndManager::INFOWND_STATE_TABLE_ITEM, slot.left, slot.top, itemSlot.GetItemTable(),
                             m_kind.id);
    } else if (info->GetRequestGui() == m_kind.id) {
        info->ShowInfoWindow(0, 0, 0, 0, nullptr, 255);
    }
}

// Builds the touch parts on the same root as the script's components. Positions come later, from
// MovilUbicar, so here the parts are given sizes, colours and fixed texts.
void CQMXPurchaseGui::MovilCrear()
{
    // If the script's face cannot be hidden, no touch part is made and backgroundPanel stays
    // unset, which is the sign the other methods test for.
    if (!ShopTouchParts::HideScriptFace(m_pRoot))
        return;
    const std::list<gui::CComponent*>& parts = m_pRoot->GetChildren();
    // The list is copied before the first touch part is added to the root, so it holds the
    // script's components alone and UseTouchFace can hide them as a group.
    m_vecScriptParts.assign(parts.begin(), parts.end());
    m_bTouchFace = true;
    m_pRoot->SetPriority(49101);
    constexpr unsigned int kLeft = gui::CStaticBox::TEXT_STYLE_LEFT;
    backgroundPanel =
        GuiTouchPanel(m_pRoot, {"qirna_panel_ancho.png", 14, 18, 30, 240}, m_kind.panelWidth, m_kind.panelHeight);
    backgroundPanel->Enable(true);
    titleLabel = GuiTouchText(m_pRoot, 490, 56, 260, cqp::kTitle, kLeft, m_kind.title);
    iconCell = GuiTouchPanel(m_pRoot, {"qirna_inv_celda.png", 30, 36, 58, 215}, 112, 112);
    iconCell->Enable(false);
    // Starts without an image and hidden; MovilMostrar gives it the product's icon.
    iconPicture = GuiTouchPanel(m_pRoot, {nullptr, 255, 255, 255, 255}, 96, 96);
    iconPicture->Enable(false);
    iconPicture->Show(false);
    itemNameLabel = GuiTouchText(m_pRoot, 442, 56, 230, cqp::kWhite, kLeft);
    receiverLabel = GuiTouchText(m_pRoot, 564, 48, 210, cqp::kReceiver, kLeft);
    receiverLabel->Show(false);
    priceLabel = GuiTouchText(m_pRoot, 564, 48, 210, cqp::kPrice, kLeft);
    balanceLabel = GuiTouchText(m_pRoot, 564, 48, 210, cqp::kBalance, kLeft);
    resultLabel = GuiTouchText(m_pRoot, 564, 48, 210, cqp::kWhite, kLeft);
    resultLabel->Show(false);
    // Lets a derived dialog add parts of its own, which TouchExtra and PlaceTouchExtra must then
    // cover.
    CreateTouchExtra();
    acceptButton = MovilW::NuevoBoton(m_pRoot, 274, 64, m_kind.accept, 190, "qirna_crear_sig.png",
                                      "qirna_crear_sig_abajo.png", 255, 140, 20);
    cancelButton = MovilW::NuevoBoton(m_pRoot, 274, 64, L"Cancelar", 190, "qirna_sel_boton2.png",
                                      "qirna_sel_boton2_abajo.png", 50, 56, 72);
    closeButton = MovilW::RoundCloseButton(m_pRoot);
    m_vecSlots.push_back(acceptButton->SigClicked().Connect(this, &CQMXPurchaseGui::OnClickedBtnBuy));
    m_vecSlots.push_back(cancelButton->SigClicked().Connect(this, &CQMXPurchaseGui::OnClickedBtnClose));
    m_vecSlots.push_back(closeButton->SigClicked().Connect(this, &CQMXPurchaseGui::OnClickedBtnClose));
    // The resize event and the updates serve to place the touch panel, so they are asked for here
    // and not with the other links in Create.
    LinkMsg(g_EventResize, nullptr, 0x8000);
    if (CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance())
        guis->AddUpdateFunc(this);
}

// Places the dialog and lays out the touch parts inside it. It is called on opening, on resize and
// from Update, and does nothing under the script's face, whose positions come from the script.
void CQMXPurchaseGui::MovilUbicar()
{
    if (!m_pRoot || !backgroundPanel || !m_bTouchFace)
        return;
    const int w = m_kind.panelWidth, h = m_kind.panelHeight;
    const int x = cqp::PanelLeft(w);
    // On a screen 768 high a panel of 460 starts at 154; one taller than the screen starts at 0,
    // so its title and close button stay in view.
    const int y = std::max(0, (cqp::ScreenHeight() - h) / 2);
    m_pRoot->SetPosition(CRectangle(x, y, x + w, y + h));
    GuiPanelRect(backgroundPanel, 0, 0, w, h);
    titleLabel->SetPosition(28, 16);
    closeButton->SetPosition(536, 10);
    GuiPanelRect(iconCell, 20, 92, 112, 112);
    // The icon sits 8 pixels inside its cell on each side: 20 + 8 = 28, 92 + 8 = 100 and 112 - 16
    // = 96. MovilMostrar repeats this rectangle, so the two must change together.
    GuiPanelRect(iconPicture, 28, 100, 96, 96);
    itemNameLabel->SetPosition(150, 120);
    priceLabel->SetPosition(28, m_kind.priceY);
    balanceLabel->SetPosition(28, m_kind.balanceY);
    // The first steps have a resultY of 0 and do not show this line, so it is not placed for them.
    if (m_kind.confirm)
        resultLabel->SetPosition(28, m_kind.resultY);
    // A receiverY of 0 stands for no recipient line; of the four kinds only the gift confirm has
    // another value.
    if (m_kind.receiverY)
        receiverLabel->SetPosition(28, m_kind.receiverY);
    PlaceTouchExtra();
    acceptButton->SetPosition(28, m_kind.buttonsY);
    // Both buttons are 274 wide: accept covers 28 to 302 and cancel 318 to 592, which leaves 16
    // between them and 28 at the right edge of the 620 panel.
    cancelButton->SetPosition(318, m_kind.buttonsY);
}

// Deletes the icon's texture. Without one it returns at once, so repeated calls do no harm.
void CQMXPurchaseGui::ReleaseIcon()
{
    if (!iconTexture)
        return;
    if (iconPicture) {
        // The picture's surface still points at the texture, so it is replaced by a plain one
        // first; deleting the texture before that would leave the picture drawing from freed
        // memory.
        iconPicture->ClearSurface();
        iconPicture->AddSurface(GuiColor(255, 255, 255, 255, 96, 96));
        if (iconPicture->IsVisible())
            iconPicture->Show(false);
    }
    Logic_DeleteTexture(iconTexture);
    iconTexture = nullptr;
}

// Fills the touch face with a product's icon, name, price and balance, and for a confirm the
// amount left or missing. Without touch parts it does nothing.
void CQMXPurchaseGui::MovilMostrar(std::uint32_t product, const wchar_t* name)
{
    if (!backgroundPanel)
        return;
    // The former icon goes before the new one is made, as iconTexture holds a single texture and
    // overwriting it would lose the old one.
    ReleaseIcon();
    const sQMX_ITEM_TBLDAT* cash = cqp::CashRecord(product);
    const sITEM_TBLDAT* item = cqp::ItemRecord(cash);
    if (!item)
        return;
    iconTexture = Logic_CreateTexture(item->szIcon_Name, TEXTTYPE_ICON);
    if (iconTexture) {
        iconPicture->ClearSurface();
        gui::CSurface surface = GuiColor(255, 255, 255, 255, 96, 96);
        surface.m_pTexture = iconTexture;
        iconPicture->AddSurface(surface);
        GuiPanelRect(iconPicture, 28, 100, 96, 96);
    }
    // If the texture could not be made the picture stays hidden, and the other lines are filled
    // all the same.
    iconPicture->Show(iconTexture != nullptr);
    itemNameLabel->SetText(cqp::ItemName(item).c_str());
    const int balance = Balance();
    const int price = static_cast<int>(cash->dwCash);
    priceLabel->SetText(cqp::Line(L"Precio: %ls Cash", Logic_FormatKold(cash->dwCash)).c_str());
    balanceLabel->SetText(cqp::Line(L"Tienes: %ls Cash", Logic_FormatKold(static_cast<unsigned int>(balance))).c_str());
    balanceLabel->SetTextColor(balance < price ? cqp::kShort : cqp::kBalance, 1);
    // Both lines are hidden first, so a product that does not need them cannot show the text of
    // the one before.
    resultLabel->Show(false);
    receiverLabel->Show(false);
    // The name is null except in a gift confirm, and an empty one shows no line either.
    if (m_kind.gift && name && *name) {
        receiverLabel->SetText(cqp::Line(L"Para: %ls", name).c_str());
        receiverLabel->Show(true);
    }
    if (!m_kind.confirm)
        return;
    // With 300 against a price of 500 the line says 200 are missing; with 800 it says 300 will be
    // left. The subtraction is turned round in the first case so that the number shown is
    // positive.
    if (balance - price < 0) {
        wchar_t text[128];
        std::swprintf(text, 128, L"Te faltan: %d Cash", price - balance);
        resultLabel->SetText(text);
        resultLabel->SetTextColor(cqp::kShort, 1);
    } else {
        resultLabel->SetText(
            cqp::Line(L"Te quedar\u00E1n: %ls Cash", Logic_FormatKold(static_cast<unsigned int>(balance - price)))
                .c_str());
        resultLabel->SetTextColor(cqp::kWhite, 1);
    }
    resultLabel->Show(true);
}

namespace cqmxpurchasegui_detail {
// In order: dialog id, form file, panel width and height, title, accept text, confirm, the heights
// of the price, balance, result and button rows, gift, the recipient's row and the script frame's
// height. In all four kinds the buttons start 92 above the panel's bottom: 460 - 92 = 368 here,
// which leaves 28 below buttons 64 high.
constexpr CQMXPurchaseGui::SKind kBuy{vyr_cash::kBuyDialog,
                                      "gui\\QMXConfirm.frm",
                                      620,
                                      460,
                                      L"Comprar",
                                      L"Comprar",
                                      false,
                                      232,
                                      284,
                                      0,
                                      368,
                                      false,
                                      0,
                                      395};
// The result row is added at 336, 52 below the balance as the balance is 52 below the price, and
// the panel is 40 taller than the first step's.
constexpr CQMXPurchaseGui::SKind kBuyConfirm{vyr_cash::kBuyConfirmDialog,
                                             "gui\\QMXFinalConfirm.frm",
                                             620,
                                             500,
                                             L"Confirmar compra",
                                             L"Aceptar",
                                             true,
                                             232,
                                             284,
                                             336,
                                             408,
                                             false,
                                             0,
                                             373};
// The price starts at 356 because the caption at 224 and the name field, from 272 to 336, stand
// above it; PlaceTouchExtra holds those numbers.
constexpr CQMXPurchaseGui::SKind kGift{vyr_cash::kGiftDialog,
                                       "gui\\QMXGiftConfirm.frm",
                                       620,
                                       620,
                                       L"Regalar",
                                       L"Regalar",
                                       false,
                                       356,
                                       404,
                                       0,
                                       528,
                                       true,
                                       0,
                                       476};
// The recipient takes the row at 232, so price, balance and result each stand one row of 52 lower
// than in the buy confirm: 284, 336 and 388.
constexpr CQMXPurchaseGui::SKind kGiftConfirm{vyr_cash::kGiftConfirmDialog,
                                              "gui\\QMXGiftFinalConfirm.frm",
                                              620,
                                              540,
                                              L"Confirmar regalo",
                                              L"Aceptar",
                                              true,
                                              284,
                                              336,
                                              388,
                                              448,
                                              true,
                                              232,
                                              395};

// The name's length on the wire: characters above U+FFFF take two units.
std::size_t WireUnits(const std::wstring& name)
{
    std::size_t units = 0;
    for (wchar_t c : name)
        units += static_cast<std::uint32_t>(c) > 0xFFFF ? 2 : 1;
    return units;
}

// Does nothing when there is no alarm manager.
void Alarm(const char* key, int kind)
{
    if (CAlarmManager* alarms = CAlarmManager::GetInstance())
        alarms->AlarmMessage(key, kind);
}
} // namespace cqmxpurchasegui_detail

CQMXShopBuyGui::CQMXShopBuyGui(const char* name) : CQMXPurchaseGui(name, cqp::kBuy) {}

// Buys nothing yet: the event asks for the confirm dialog, whose Load then closes this one.
// Without a product nothing is sent.
void CQMXShopBuyGui::OnClickedBtnBuy(gui::CComponent*)
{
    if (cashItemTblidx != kNoProduct)
        CVyrEventGenerator::QMXShopEventBuy(true, cashItemTblidx);
}

CQMXShopBuyConfirmGui::CQMXShopBuyConfirmGui(const char* name) : CQMXPurchaseGui(name, cqp::kBuyConfirm) {}

void CQMXShopBuyConfirmGui::OnClickedBtnBuy(gui::CComponent*)
{
    // Judged by the balance at the time Load ran; cash received while the dialog stands open
    // counts from the next Load.
    if (!enoughCash) {
        if (CAlarmManager* alarms = CAlarmManager::GetInstance())
            alarms->AlarmMessage("CASHITEM_FAIL_NEED_MORE_CASH", 1);
        return;
    }
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    // The dialog stays open after the request; the answer event closes it in HandleEvents.
    if (CGamePacketGenerator* game = global ? global->GetGamePacketGenerator() : nullptr)
        game->SendCashItemQMXShopBuyReq(cashItemTblidx);
}

CQMXShopGiftGui::CQMXShopGiftGui(const char* name) : CQMXPurchaseGui(name, cqp::kGift) {}

namespace cqmxpurchasegui_detail {
// Holds the addresses of the ids, so their values are read when the links are made and not when
// this table is set up. LinkExtra and UnLinkExtra walk the same table, which keeps links and
// unlinks paired.
RWS::CEventId* const kFriendMessages[] = {&g_EventFriendList_Info, &g_EventFriendAdd_Res, &g_EventFriendDel_Res,
                                          &g_EventFriendMove_Res};
} // namespace cqmxpurchasegui_detail

void CQMXShopGiftGui::CreateScriptExtra()
{
    // The combo is kept current whichever face shows; only the script's face lets a player pick from it.
    if ((friendCombo = dynamic_cast<gui::CComboBox*>(Fetch("cbbQMXFriendList")))) {
        if (gui::CButton* open = friendCombo->GetButton())
            open->SetToolTip(DisplayText("DST_MAILSYSTEM_TOOLTIP_FRIEND_LIST"));
        m_vecSlots.push_back(friendCombo->SigSelected().Connect(this, &CQMXShopGiftGui::OnSelectedFriend));
    }
    m_pTargetName = dynamic_cast<gui::CInputBox*>(Fetch("ipbTargetName"));
    if (m_pTargetName)
        m_pTargetName->SetMaxLength(kNameMost);
    // The script's input serves first; CreateTouchExtra takes the place over when the touch face
    // is built.
    nameInput = m_pTargetName;
}

void CQMXShopGiftGui::LinkExtra()
{
    for (RWS::CEventId* id : cqp::kFriendMessages)
        LinkMsg(*id, nullptr, 0x8000);
}

void CQMXShopGiftGui::UnLinkExtra()
{
    for (RWS::CEventId* id : cqp::kFriendMessages)
        UnLinkMsg(*id);
}

// UseTouchFace shows and hides these together with the common parts. It asks for them after its
// own test for the touch panel, so CreateTouchExtra has run by then.
std::vector<gui::CComponent*> CQMXShopGiftGui::TouchExtra() const
{
    return {receiverCaption, nameInputFrame, m_pTouchName};
}

// The name is read from and written to the input of the face shown.
void CQMXShopGiftGui::OnFaceChanged()
{
    gui::CInputBox* shown = m_bTouchFace ? m_pTouchName : m_pTargetName;
    // Nothing to do if this face's input is already in use, which also keeps the clearing below
    // from wiping the name it is about to copy.
    if (!shown || shown == nameInput)
        return;
    // The text is copied before the old input is cleared, so a name typed on one face appears on
    // the other and stays in one input only.
    const std::wstring typed = nameInput && nameInput->GetText() ? nameInput->GetText() : L"";
    if (nameInput)
        nameInput->Clear();
    nameInput = shown;
    nameInput->SetText(typed.c_str());
}

void CQMXShopGiftGui::CreateTouchExtra()
{
    receiverCaption = GuiTouchText(m_pRoot, 564, 44, 190, cqp::kBalance, gui::CStaticBox::TEXT_STYLE_LEFT,
                                   L"Nombre del personaje que recibe el regalo:");
    nameInputFrame = GuiTouchPanel(m_pRoot, {"qirna_login_campo.png", 235, 235, 240, 255}, 568, 64);
    // The frame is a disabled backdrop; the input placed over it is the part the player types
    // into.
    nameInputFrame->Enable(false);
    m_pTouchName = MovilW::NuevoInput(m_pRoot, 536, 48, 210, kNameMost, false);
    m_vecSlots.push_back(m_pTouchName->SigGotFocus().Connect(this, &CQMXShopGiftGui::OnMovilGotFocus));
    m_vecSlots.push_back(m_pTouchName->SigLostFocus().Connect(this, &CQMXShopGiftGui::OnMovilLostFocus));
    // The touch input takes the script's place: every read and write of the name reaches it.
    nameInput = m_pTouchName;
}

void CQMXShopGiftGui::PlaceTouchExtra()
{
    receiverCaption->SetPosition(28, 224);
    GuiPanelRect(nameInputFrame, 26, 272, 568, 64);
    // The input lies inside the frame, 16 pixels in from the sides and 8 from top and bottom: 26 +
    // 16 = 42, 272 + 8 = 280, and 536 by 48 within 568 by 64.
    m_pTouchName->SetPosition(CRectangle(42, 280, 42 + 536, 280 + 48));
}

void CQMXShopGiftGui::OnClosed()
{
    // Entry 0 without its signal: the combo's own text is emptied, the name is not copied.
    if (friendCombo && friendCombo->GetListBox()->GetItemCount() > 0)
        friendCombo->SelectItem(0, false);
    // Both inputs are cleared, whichever face was shown, so the next gift starts without a name.
    for (gui::CInputBox* input : {m_pTouchName, m_pTargetName})
        if (input)
            input->Clear();
    // Lowers the focus flag in case the dialog closes while the player is still typing.
    OnMovilLostFocus();
}

void CQMXShopGiftGui::HandleEvents(RWS::CMsg& msg)
{
    // Friend messages keep the combo current even while the dialog is closed, and stop here; the
    // rest goes to the common handler.
    if (vyr_friend_combo::IsFriendMessage(msg)) {
        if (friendCombo)
            vyr_friend_combo::Apply(*friendCombo, msg);
        return;
    }
    CQMXPurchaseGui::HandleEvents(msg);
}

void CQMXShopGiftGui::OnSelectedFriend(int)
{
    // Writes to the input of the face in use. An index below 0 means no entry is selected, and the
    // typed name is kept.
    if (friendCombo && nameInput && friendCombo->GetSelectedItemIndex() >= 0)
        nameInput->SetText(friendCombo->GetSelectedItemText().c_str());
}

// Raises a flag shared by the whole client while the touch input has the focus; OnMovilLostFocus
// lowers it.
void CQMXShopGiftGui::OnMovilGotFocus()
{
    if (CVyrGlobal* global = CVyrGlobal::GetInstance())
        global->m_bTextInputFocus = 1;
}

void CQMXShopGiftGui::OnMovilLostFocus()
{
    if (CVyrGlobal* global = CVyrGlobal::GetInstance())
        global->m_bTextInputFocus = 0;
}

// The name is the server's to judge; here it only has to fit the request's field whole.
void CQMXShopGiftGui::OnClickedBtnBuy(gui::CComponent*)
{
    // A missing input or a null text counts as an empty name, which gets the guide message below.
    const std::wstring name = nameInput && nameInput->GetText() ? nameInput->GetText() : L"";
    // Characters above U+FFFF count twice here, so a name of exactly kNameMost characters with one
    // of them among them is one unit too long and is refused.
    if (name.empty() || cqp::WireUnits(name) > static_cast<std::size_t>(kNameMost)) {
        cqp::Alarm("DST_QMX_GIFT_CHAR_NAME_GUIDE", 0);
        return;
    }
    // Hands product and name to the gift confirm, whose Load copies the name and closes this
    // dialog.
    if (cashItemTblidx != kNoProduct)
        CVyrEventGenerator::QMXShopEventGift(true, cashItemTblidx, name.c_str());
}

CQMXShopGiftConfirmGui::CQMXShopGiftConfirmGui(const char* name) : CQMXPurchaseGui(name, cqp::kGiftConfirm) {}

void CQMXShopGiftConfirmGui::OnClickedBtnBuy(gui::CComponent*)
{
    if (!enoughCash) {
        cqp::Alarm("CASHITEM_FAIL_NEED_MORE_CASH", 1);
        return;
    }
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    // The request carries the product and the recipient's name; the gift answer event later closes
    // the dialog.
    if (CGamePacketGenerator* game = global ? global->GetGamePacketGenerator() : nullptr)
        game->SendCashItemQMXShopGiftReq(cashItemTblidx, Recipient().c_str());
}

// Load writes the same name to the label and to m_wstrRecipient. The label is read when the script
// has one, so the request carries the name as displayed, and the stored copy serves otherwise.
std::wstring CQMXShopGiftConfirmGui::Recipient() const
{
    if (m_pStbCharacter)
        return m_pStbCharacter->GetText();
    return m_wstrRecipient;
}
