// The purchase dialogs' touch panel, centred on the screen; their script
// layout only holds the item slot the tooltip reads.
#include "VyrClient/Client/Main/ui/cash/CQMXPurchaseGui.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrEventId.h"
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
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "gui/core/CComponent.h"
#include "gui/core/CGUIManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CComboBox.h"
#include "gui/widgets/CDialog.h"
#include "gui/widgets/CInputBox.h"
#include "gui/widgets/CListBox.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CStaticBox.h"
#include "presentation/core/QelPLEvent.h"
#include "shared/tables/ItemTable.h"
#include "shared/tables/QMXItemTable.h"
#include "shared/tables/TableContainer.h"
#include "shared/tables/TextAllTable.h"
#include "shared/tables/TextTable.h"

#include <algorithm>
#include <cwchar>

namespace cqmxpurchasegui_detail {

constexpr unsigned int kReceiver = 0x82EB78, kTitle = 0x32AAFF, kPrice = 0x82CDFF, kBalance = 0xC8B8B4, kShort = 0x646EFF, kWhite = 0xFFFFFF;
constexpr int kItemTextCategory = 3;

const sQMX_ITEM_TBLDAT* CashRecord(std::uint32_t product)
{
    CTableContainer* tables = API_GetTableContainer();
    auto* cash = tables ? dynamic_cast<CQMXItemTable*>(tables->GetTable(CTableContainer::TABLE_QMX_ITEM)) : nullptr;
    return cash ? static_cast<const sQMX_ITEM_TBLDAT*>(cash->FindData(product)) : nullptr;
}

const sITEM_TBLDAT* ItemRecord(const sQMX_ITEM_TBLDAT* cash)
{
    CTableContainer* tables = API_GetTableContainer();
    auto* items = tables ? dynamic_cast<CItemTable*>(tables->GetTable(CTableContainer::TABLE_ITEM)) : nullptr;
    return items && cash ? static_cast<const sITEM_TBLDAT*>(items->FindData(cash->dwItem_Tblidx)) : nullptr;
}

std::wstring ItemName(const sITEM_TBLDAT* item)
{
    CTableContainer* tables = API_GetTableContainer();
    CTextAllTable* all = tables ? tables->GetTextAllTable() : nullptr;
    CTextTable* texts = all ? all->GetTextTable(kItemTextCategory) : nullptr;
    std::wstring name;
    if (texts && item)
        texts->GetText(item->dwName, &name);
    return name;
}

std::wstring Line(const wchar_t* format, const std::wstring& value)
{
    wchar_t text[128];
    std::swprintf(text, 128, format, value.c_str());
    return text;
}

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

} // namespace cqmxpurchasegui_detail

namespace cqp = cqmxpurchasegui_detail;

CQMXPurchaseGui::CQMXPurchaseGui(const char* name, const SKind& kind) : CQelPLGui(name), m_kind(kind) {}

CQMXPurchaseGui::~CQMXPurchaseGui() = default;

bool CQMXPurchaseGui::Create()
{
    if (!CQelPLGui::Create("gui\\QMX.rsr", "gui\\QMXConfirm.srf", m_kind.frm))
        return false;
    CreateComponents(CQelPLGuiManager::GetInstance()->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    m_pSlotPanel = GetComponent("pnlBlackSlot");
    if (!m_pRoot || !m_pSlotPanel)
        return false;
    m_vecSlots.push_back(m_pSlotPanel->SigMouseEnter().Connect(this, &CQMXPurchaseGui::OnMouseEnterItem));
    m_vecSlots.push_back(m_pSlotPanel->SigMouseLeave().Connect(this, &CQMXPurchaseGui::OnMouseLeaveItem));
    m_pRoot->SetPriority(49101);
    LinkMsg(m_kind.gift ? g_EventQMXShopEventGift : g_EventQMXShopEventBuy, nullptr, 0x8000);
    if (m_kind.confirm)
        LinkMsg(m_kind.gift ? g_EventQMXShopEventItemGiftRes : g_EventQMXShopEventItemBuyRes, nullptr, 0x8000);
    m_bLinked = true;
    MovilCrear();
    Show(false);
    return true;
}

void CQMXPurchaseGui::Destroy()
{
    if (m_bLinked) {
        UnLinkMsg(m_kind.gift ? g_EventQMXShopEventGift : g_EventQMXShopEventBuy);
        if (m_kind.confirm)
            UnLinkMsg(m_kind.gift ? g_EventQMXShopEventItemGiftRes : g_EventQMXShopEventItemBuyRes);
        UnLinkMsg(g_EventResize);
        m_bLinked = false;
    }
    if (CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance())
        guis->RemoveUpdateFunc(this);
    ReleaseIcon();
    m_pBackground = nullptr;
    m_slotItem.Destroy();
    m_vecSlots.clear();
    DestroyComponents();
    m_pRoot = nullptr;
    CQelPLGui::Destroy();
}

// The dialog manager lines its regular dialogs up as they open; the panel keeps to the screen's middle.
void CQMXPurchaseGui::Update(float)
{
    if (!IsShow() || !m_pRoot || !m_pBackground)
        return;
    const CRectangle at = m_pRoot->GetPosition();
    const int x = std::max(0, (cqp::ScreenWidth() - m_kind.panelWidth) / 2);
    const int y = std::max(0, (cqp::ScreenHeight() - m_kind.panelHeight) / 2);
    if (at.left != x || at.top != y)
        MovilUbicar();
}

int CQMXPurchaseGui::SwitchDialog(bool open)
{
    if (open) {
        Show(true);
        MovilUbicar();
        return 1;
    }
    Show(false);
    ReleaseIcon();
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    if (info && info->GetRequestGui() == m_kind.id)
        info->ShowInfoWindow(0, 0, 0, 0, nullptr, 255);
    m_uiCashItemTblidx = kNoProduct;
    m_bEnoughCash = true;
    if (!m_kind.confirm || m_kind.gift)
        m_slotItem.Clear();
    m_wstrRecipient.clear();
    OnClosed();
    return 1;
}

void CQMXPurchaseGui::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventResize) {
        if (IsShow())
            MovilUbicar();
        return;
    }
    if (msg.Id == g_EventQMXShopEventItemBuyRes || msg.Id == g_EventQMXShopEventItemGiftRes) {
        if (CDialogManager* dialogs = cqp::Dialogs())
            dialogs->CloseDialog(m_kind.id);
        return;
    }
    if (!msg.pData)
        return;
    if (msg.Id == g_EventQMXShopEventGift) {
        const auto* e = static_cast<const SVyrEventQMXShopEventGift*>(msg.pData);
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

int CQMXPurchaseGui::Balance()
{
    return static_cast<int>(Logic_GetQmxCash());
}

bool CQMXPurchaseGui::Load(std::uint32_t cashItemTblidx, const wchar_t* name)
{
    const sQMX_ITEM_TBLDAT* cash = cqp::CashRecord(cashItemTblidx);
    const sITEM_TBLDAT* item = cqp::ItemRecord(cash);
    if (!item)
        return false;
    m_uiCashItemTblidx = cashItemTblidx;
    m_uiPrice = cash->dwCash;
    m_slotItem.Destroy();
    m_slotItem.Create(m_pSlotPanel, m_kind.id, REGULAR_SLOT_ITEM_TABLE, 1);
    m_slotItem.SetPosition_fromParent(2, 2);
    const CRectangle slot = m_pSlotPanel->GetScreenRect();
    m_slotItem.SetParentPosition(slot.left, slot.top);
    m_slotItem.SetIcon(cash->dwItem_Tblidx, cash->byItem_Stack_Count);
    if (m_kind.confirm) {
        const int difference = Balance() - static_cast<int>(m_uiPrice);
        m_bEnoughCash = difference >= 0;
        if (CDialogManager* dialogs = cqp::Dialogs())
            dialogs->CloseDialog(m_kind.id - 1);
    }
    m_wstrRecipient = name ? name : L"";
    MovilMostrar(cashItemTblidx, name);
    if (CDialogManager* dialogs = cqp::Dialogs())
        dialogs->OpenDialog(m_kind.id, 0xFFFFFFFF);
    return true;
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

void CQMXPurchaseGui::ShowItemInfoWindow(bool show)
{
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    if (!info)
        return;
    if (show && m_slotItem.GetItemTable()) {
        const CRectangle slot = m_pSlotPanel->GetScreenRect();
        info->ShowInfoWindow(1, CInfoWndManager::INFOWND_STATE_TABLE_ITEM, slot.left, slot.top,
                             m_slotItem.GetItemTable(), m_kind.id);
    } else if (info->GetRequestGui() == m_kind.id) {
        info->ShowInfoWindow(0, 0, 0, 0, nullptr, 255);
    }
}

void CQMXPurchaseGui::MovilCrear()
{
    auto* main = dynamic_cast<gui::CDialog*>(m_pRoot);
    if (!main)
        return;
    if (std::list<gui::CSurface>* surfaces = main->GetSurface())
        surfaces->clear();
    for (gui::CComponent* child : main->GetChildren())
        child->Show(false);
    m_pRoot->SetPriority(49101);
    constexpr unsigned int kLeft = gui::CStaticBox::TEXT_STYLE_LEFT;
    m_pBackground =
        GuiTouchPanel(m_pRoot, {"qirna_panel_ancho.png", 14, 18, 30, 240}, m_kind.panelWidth, m_kind.panelHeight);
    m_pBackground->Enable(true);
    m_pTitle = GuiTouchText(m_pRoot, 490, 56, 260, cqp::kTitle, kLeft, m_kind.title);
    m_pIconCell = GuiTouchPanel(m_pRoot, {"qirna_inv_celda.png", 30, 36, 58, 215}, 112, 112);
    m_pIconCell->Enable(false);
    m_pIconPicture = GuiTouchPanel(m_pRoot, {nullptr, 255, 255, 255, 255}, 96, 96);
    m_pIconPicture->Enable(false);
    m_pIconPicture->Show(false);
    m_pItemName = GuiTouchText(m_pRoot, 442, 56, 230, cqp::kWhite, kLeft);
    m_pReceiver = GuiTouchText(m_pRoot, 564, 48, 210, cqp::kReceiver, kLeft);
    m_pReceiver->Show(false);
    m_pPrice = GuiTouchText(m_pRoot, 564, 48, 210, cqp::kPrice, kLeft);
    m_pBalance = GuiTouchText(m_pRoot, 564, 48, 210, cqp::kBalance, kLeft);
    m_pResult = GuiTouchText(m_pRoot, 564, 48, 210, cqp::kWhite, kLeft);
    m_pResult->Show(false);
    MovilCrearExtra();
    m_pAccept = MovilW::NuevoBoton(m_pRoot, 274, 64, m_kind.accept, 190, "qirna_crear_sig.png",
                                   "qirna_crear_sig_abajo.png", 255, 140, 20);
    m_pCancel = MovilW::NuevoBoton(m_pRoot, 274, 64, L"Cancelar", 190, "qirna_sel_boton2.png",
                                   "qirna_sel_boton2_abajo.png", 50, 56, 72);
    m_pClose = MovilW::NuevoBoton(m_pRoot, 72, 72, L"X", 260, "qirna_boton_redondo.png",
                                  "qirna_boton_redondo_abajo.png", 160, 60, 40);
    m_vecSlots.push_back(m_pAccept->SigClicked().Connect(this, &CQMXPurchaseGui::OnClickedBtnBuy));
    m_vecSlots.push_back(m_pCancel->SigClicked().Connect(this, &CQMXPurchaseGui::OnClickedBtnClose));
    m_vecSlots.push_back(m_pClose->SigClicked().Connect(this, &CQMXPurchaseGui::OnClickedBtnClose));
    LinkMsg(g_EventResize, nullptr, 0x8000);
    if (CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance())
        guis->AddUpdateFunc(this);
}

void CQMXPurchaseGui::MovilUbicar()
{
    if (!m_pRoot || !m_pBackground)
        return;
    const int w = m_kind.panelWidth, h = m_kind.panelHeight;
    const int x = std::max(0, (cqp::ScreenWidth() - w) / 2);
    const int y = std::max(0, (cqp::ScreenHeight() - h) / 2);
    m_pRoot->SetPosition(CRectangle(x, y, x + w, y + h));
    GuiPanelRect(m_pBackground, 0, 0, w, h);
    m_pTitle->SetPosition(28, 16);
    m_pClose->SetPosition(536, 10);
    GuiPanelRect(m_pIconCell, 20, 92, 112, 112);
    GuiPanelRect(m_pIconPicture, 28, 100, 96, 96);
    m_pItemName->SetPosition(150, 120);
    m_pPrice->SetPosition(28, m_kind.priceY);
    m_pBalance->SetPosition(28, m_kind.balanceY);
    if (m_kind.confirm)
        m_pResult->SetPosition(28, m_kind.resultY);
    if (m_kind.receiverY)
        m_pReceiver->SetPosition(28, m_kind.receiverY);
    MovilUbicarExtra();
    m_pAccept->SetPosition(28, m_kind.buttonsY);
    m_pCancel->SetPosition(318, m_kind.buttonsY);
}

void CQMXPurchaseGui::ReleaseIcon()
{
    if (!m_pIconTexture)
        return;
    if (m_pIconPicture) {
        m_pIconPicture->ClearSurface();
        m_pIconPicture->AddSurface(GuiColor(255, 255, 255, 255, 96, 96));
        if (m_pIconPicture->IsVisible())
            m_pIconPicture->Show(false);
    }
    Logic_DeleteTexture(m_pIconTexture);
    m_pIconTexture = nullptr;
}

void CQMXPurchaseGui::MovilMostrar(std::uint32_t cashItemTblidx, const wchar_t* name)
{
    if (!m_pBackground)
        return;
    ReleaseIcon();
    const sQMX_ITEM_TBLDAT* cash = cqp::CashRecord(cashItemTblidx);
    const sITEM_TBLDAT* item = cqp::ItemRecord(cash);
    if (!item)
        return;
    m_pIconTexture = Logic_CreateTexture(item->szIcon_Name, TEXTTYPE_ICON);
    if (m_pIconTexture) {
        m_pIconPicture->ClearSurface();
        gui::CSurface surface = GuiColor(255, 255, 255, 255, 96, 96);
        surface.m_pTexture = m_pIconTexture;
        m_pIconPicture->AddSurface(surface);
        GuiPanelRect(m_pIconPicture, 28, 100, 96, 96);
    }
    m_pIconPicture->Show(m_pIconTexture != nullptr);
    m_pItemName->SetText(cqp::ItemName(item).c_str());
    const int balance = Balance();
    const int price = static_cast<int>(cash->dwCash);
    m_pPrice->SetText(cqp::Line(L"Precio: %ls Cash", Logic_FormatKold(cash->dwCash)).c_str());
    m_pBalance->SetText(cqp::Line(L"Tienes: %ls Cash", Logic_FormatKold(static_cast<unsigned int>(balance))).c_str());
    m_pBalance->SetTextColor(balance < price ? cqp::kShort : cqp::kBalance, 1);
    m_pResult->Show(false);
    m_pReceiver->Show(false);
    if (m_kind.gift && name && *name) {
        m_pReceiver->SetText(cqp::Line(L"Para: %ls", name).c_str());
        m_pReceiver->Show(true);
    }
    if (!m_kind.confirm)
        return;
    if (balance - price < 0) {
        wchar_t text[128];
        std::swprintf(text, 128, L"Te faltan: %d Cash", price - balance);
        m_pResult->SetText(text);
        m_pResult->SetTextColor(cqp::kShort, 1);
    } else {
        m_pResult->SetText(
            cqp::Line(L"Te quedar\u00E1n: %ls Cash", Logic_FormatKold(static_cast<unsigned int>(balance - price)))
                .c_str());
        m_pResult->SetTextColor(cqp::kWhite, 1);
    }
    m_pResult->Show(true);
}

namespace cqmxpurchasegui_detail {
constexpr CQMXPurchaseGui::SKind kBuy{
    vyr_cash::kBuyDialog, "gui\\QMXConfirm.frm", 620, 460, L"Comprar", L"Comprar", false, 232, 284, 0, 368};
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
                                             408};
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
                                      0};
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
                                             232};

// The name's length on the wire: characters above U+FFFF take two units.
std::size_t WireUnits(const std::wstring& name)
{
    std::size_t units = 0;
    for (wchar_t c : name)
        units += static_cast<std::uint32_t>(c) > 0xFFFF ? 2 : 1;
    return units;
}

void Alarm(const char* key, int kind)
{
    if (CAlarmManager* alarms = CAlarmManager::GetInstance())
        alarms->AlarmMessage(key, kind);
}
} // namespace cqmxpurchasegui_detail

CQMXShopBuyGui::CQMXShopBuyGui(const char* name) : CQMXPurchaseGui(name, cqp::kBuy) {}

void CQMXShopBuyGui::OnClickedBtnBuy(gui::CComponent*)
{
    if (m_uiCashItemTblidx != kNoProduct)
        CVyrEventGenerator::QMXShopEventBuy(true, m_uiCashItemTblidx);
}

CQMXShopBuyConfirmGui::CQMXShopBuyConfirmGui(const char* name) : CQMXPurchaseGui(name, cqp::kBuyConfirm) {}

void CQMXShopBuyConfirmGui::OnClickedBtnBuy(gui::CComponent*)
{
    if (!m_bEnoughCash) {
        if (CAlarmManager* alarms = CAlarmManager::GetInstance())
            alarms->AlarmMessage("CASHITEM_FAIL_NEED_MORE_CASH", 1);
        return;
    }
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    if (CGamePacketGenerator* game = global ? global->GetGamePacketGenerator() : nullptr)
        game->SendCashItemQMXShopBuyReq(m_uiCashItemTblidx);
}

CQMXShopGiftGui::CQMXShopGiftGui(const char* name) : CQMXPurchaseGui(name, cqp::kGift) {}

void CQMXShopGiftGui::MovilCrearExtra()
{
    // The script's combo stays hidden with the rest of the script layout; its list is kept all the same.
    if ((m_pFriendCombo = dynamic_cast<gui::CComboBox*>(GetComponent("cbbQMXFriendList")))) {
        if (gui::CButton* open = m_pFriendCombo->GetButton())
            open->SetToolTip(DisplayText("DST_MAILSYSTEM_TOOLTIP_FRIEND_LIST"));
        m_vecSlots.push_back(m_pFriendCombo->SigSelected().Connect(this, &CQMXShopGiftGui::OnSelectedFriend));
    }
    m_pReceiverCaption = GuiTouchText(m_pRoot, 564, 44, 190, cqp::kBalance, gui::CStaticBox::TEXT_STYLE_LEFT,
                                      L"Nombre del personaje que recibe el regalo:");
    m_pNameFrame = GuiTouchPanel(m_pRoot, {"qirna_login_campo.png", 235, 235, 240, 255}, 568, 64);
    m_pNameFrame->Enable(false);
    m_pNameInput = MovilW::NuevoInput(m_pRoot, 536, 48, 210, kNameMost, false);
    m_vecSlots.push_back(m_pNameInput->SigGotFocus().Connect(this, &CQMXShopGiftGui::OnMovilGotFocus));
    m_vecSlots.push_back(m_pNameInput->SigLostFocus().Connect(this, &CQMXShopGiftGui::OnMovilLostFocus));
}

void CQMXShopGiftGui::MovilUbicarExtra()
{
    m_pReceiverCaption->SetPosition(28, 224);
    GuiPanelRect(m_pNameFrame, 26, 272, 568, 64);
    m_pNameInput->SetPosition(CRectangle(42, 280, 42 + 536, 280 + 48));
}

void CQMXShopGiftGui::OnClosed()
{
    // Entry 0 without its signal: the combo's own text is emptied, the name is not copied.
    if (m_pFriendCombo && m_pFriendCombo->GetListBox()->GetItemCount() > 0)
        m_pFriendCombo->SelectItem(0, false);
    if (m_pNameInput)
        m_pNameInput->Clear();
    OnMovilLostFocus();
}

void CQMXShopGiftGui::HandleEvents(RWS::CMsg& msg)
{
    if (vyr_friend_combo::IsFriendMessage(msg)) {
        if (m_pFriendCombo)
            vyr_friend_combo::Apply(*m_pFriendCombo, msg);
        return;
    }
    CQMXPurchaseGui::HandleEvents(msg);
}

void CQMXShopGiftGui::OnSelectedFriend(int)
{
    if (m_pFriendCombo && m_pNameInput && m_pFriendCombo->GetSelectedItemIndex() >= 0)
        m_pNameInput->SetText(m_pFriendCombo->GetSelectedItemText().c_str());
}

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
    const std::wstring name = m_pNameInput && m_pNameInput->GetText() ? m_pNameInput->GetText() : L"";
    if (name.empty() || cqp::WireUnits(name) > static_cast<std::size_t>(kNameMost)) {
        cqp::Alarm("DST_QMX_GIFT_CHAR_NAME_GUIDE", 0);
        return;
    }
    if (m_uiCashItemTblidx != kNoProduct)
        CVyrEventGenerator::QMXShopEventGift(true, m_uiCashItemTblidx, name.c_str());
}

CQMXShopGiftConfirmGui::CQMXShopGiftConfirmGui(const char* name) : CQMXPurchaseGui(name, cqp::kGiftConfirm) {}

void CQMXShopGiftConfirmGui::OnClickedBtnBuy(gui::CComponent*)
{
    if (!m_bEnoughCash) {
        cqp::Alarm("CASHITEM_FAIL_NEED_MORE_CASH", 1);
        return;
    }
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    if (CGamePacketGenerator* game = global ? global->GetGamePacketGenerator() : nullptr)
        game->SendCashItemQMXShopGiftReq(m_uiCashItemTblidx, m_wstrRecipient.c_str());
}
