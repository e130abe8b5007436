// The point shop's data, the server's opening and closing, the purchase
// rule, and its touch layout: four tabs over a grid of fifteen cells and a
// detail column with the count, the total and the buy button.
#include "VyrClient/Client/Main/ui/shop/CZinTorShopGui.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrDialogEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrDialogEventId.h"
#include "VyrClient/Client/Main/base/events/VyrShopEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrShopEventId.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/base/text/VyrLogicText.h"
#include "VyrClient/Client/Main/logic/VyrLogicRules.h"
#include "VyrClient/Client/Main/logic/VyrLogicTextures.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/VyrGuiTouch.h"
#include "VyrClient/Client/Main/ui/framework/TouchItems.h"
#include "VyrClient/Client/Main/ui/shop/ShopTouchParts.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogicNames.h"
#include "gui/core/CComponent.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CKey.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CDialog.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CStaticBox.h"
#include "presentation/core/QelPLEvent.h"
#include "shared/tables/ItemTable.h"
#include "shared/tables/MerchantTable.h"

#include <algorithm>
#include <cwchar>
#include <string>

namespace czintorshop_detail {

using MovilW::Clickable;
using MovilW::SetText;
using MovilW::ShowIf;

// These two go to TableText as its first argument, the item number for the names of goods and the
// merchant number for the tab captions.
constexpr int kItemTexts = 3, kMerchantTexts = 4;
constexpr int kCart = 21, kStoreBag = 73;
// ShowInfoWindow and HideInfoOf get the same owner number, so the window this shop opens is the
// one it asks to hide.
constexpr int kInfoOwner = 255;
// Upper bound for the count of one purchase, whatever the item's own stack allows. MovilRefrescar
// applies it.
constexpr int kMostPieces = 20;
// The point shop's messages: opened, a purchase done, closed.
constexpr std::uint8_t kOpened = 0, kRegisterOne = 1, kBought = 3, kClosed = 4;
// Tested against the update's type in HandleEvents to pick out the updates that carry a new point
// balance.
constexpr std::uint32_t kPointsChanged = 0x100000;
constexpr int kCloseRequest = 0;

// Adds the starting visibility to the shared helper. Marks and icons start hidden and appear when
// MovilRefrescar has something to put in them.
gui::CPanel* Flat(gui::CComponent* parent, const SGuiTouchLook& look, int w, int h, bool shown)
{
    gui::CPanel* panel = ShopTouchParts::Flat(parent, look, w, h);
    panel->Show(shown);
    return panel;
}

void CloseItemWindow()
{
    ShopTouchParts::HideInfoOf(kInfoOwner);
}

} // namespace czintorshop_detail

namespace zsg = czintorshop_detail;

CZinTorShopGui::CZinTorShopGui(const char* name) : CQelPLGui(name) {}

CZinTorShopGui::~CZinTorShopGui() = default;

// The order matters: the touch widgets must exist before ClearShop writes to them, and the events
// are linked last, so no message reaches a half-built shop. A missing dialog script ends the work
// before anything is connected or linked.
bool CZinTorShopGui::Create()
{
    m_pDlgMain = ShopTouchParts::OpenScript(*this, "", "gui\\ZinTorShopGui.srf", "gui\\ZinTorShopGui.frm");
    if (!m_pDlgMain)
        return false;
    m_pRoot = m_pDlgMain;
    // The four tabs take consecutive merchant ids, so tab 0 asks for 1001 and tab 3 for 1004.
    for (int i = 0; i < kTabs; ++i)
        m_auiMerchant[i] = kFirstMerchant + static_cast<std::uint32_t>(i);
    m_vecSlots.push_back(m_pDlgMain->SigMouseDown().Connect(this, &CZinTorShopGui::OnMouseDown));
    m_vecSlots.push_back(m_pDlgMain->SigMouseUp().Connect(this, &CZinTorShopGui::OnMouseUp));
    m_vecSlots.push_back(m_pDlgMain->SigMouseLeave().Connect(this, &CZinTorShopGui::OnMouseLeave));
    // This signal belongs to the GUI manager, not to the dialog, so it also reports presses
    // outside the shop. Its slot is kept with the others and goes when Destroy clears the vector.
    if (CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance())
        m_vecSlots.push_back(
            guis->GetGuiManager()->SigCaptureMouseDown().Connect(this, &CZinTorShopGui::OnCaptureMouseDown));
    MovilCrear();
    ClearShop();
    Show(false);
    for (RWS::CEventId* id : {&g_EventSobInfoUpdate, &g_EventZinTorShopEvent, &g_EventDialog, &g_EventResize})
        LinkMsg(*id, nullptr, 0x8000);
    // Set once all four events are linked. Destroy reads it, so after a failed Create it does not
    // unlink what was not linked.
    m_bLinked = true;
    return true;
}

// Takes things down from the outside in: messages and updates stop first, then the textures go
// while their panels still exist, and the components go last.
void CZinTorShopGui::Destroy()
{
    if (m_bLinked) {
        for (RWS::CEventId* id : {&g_EventSobInfoUpdate, &g_EventZinTorShopEvent, &g_EventDialog, &g_EventResize})
            UnLinkMsg(*id);
        m_bLinked = false;
    }
    // The update function was registered in MovilCrear, and m_bTouchBuilt is set just after, so
    // the removal is tried only for a layout that was completed.
    if (m_bTouchBuilt)
        if (CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance())
            guis->RemoveUpdateFunc(this);
    zsg::CloseItemWindow();
    // Must run before DestroyComponents, because it clears the surface of each icon panel that
    // still shows a texture.
    MovilLiberarTex();
    // With the back panel null, MovilUbicar and MovilRefrescar return at once, so a late call does
    // not touch destroyed widgets.
    m_pMvBack = nullptr;
    m_bTouchBuilt = false;
    m_vecSlots.clear();
    DestroyComponents();
    m_pDlgMain = nullptr;
    CQelPLGui::Destroy();
}

void CZinTorShopGui::Update(float)
{
    // The dialog manager lines regular dialogs up after their switch; the panel keeps to the right edge.
    if (IsShow() && m_pDlgMain && m_pDlgMain->GetScreenRect().left != m_iMvLeft)
        MovilUbicar();
    // The redraw waits for the next visible update. Several changes in one frame cost one rebuild,
    // and a flag set while the shop is hidden stays set until it is shown.
    if (m_bMvRefresh && IsShow() && m_pMvBack)
        MovilRefrescar();
}

// Handles visibility and placement only. The goods are loaded by OpenShop and dropped by
// CloseShop, so hiding the dialog this way leaves its data in place.
int CZinTorShopGui::SwitchDialog(bool open)
{
    if (open) {
        Show(true);
        RaiseTop();
        MovilUbicar();
        m_bMvRefresh = 1;
        return 1;
    }
    zsg::CloseItemWindow();
    Show(false);
    return 1;
}

void CZinTorShopGui::HandleEvents(RWS::CMsg& msg)
{
    // A hidden shop ignores the new size, since SwitchDialog places the layout again when it
    // opens.
    if (msg.Id == g_EventResize) {
        if (IsShow()) {
            MovilUbicar();
            m_bMvRefresh = 1;
        }
    } else if (msg.Id == g_EventZinTorShopEvent && msg.pData) {
        const auto& event = *static_cast<const SVyrEventZinTorShopEvent*>(msg.pData);
        if (event.byEventType == zsg::kOpened) {
            CDialogManager* dialogs = CDialogManager::GetInstance();
            if (CQelPLGui* cart = dialogs ? dialogs->GetDialog(zsg::kCart) : nullptr) {
                // Departure [point-shop-cart-on-screen]: beside the shop at its right where the screen has room,
                // else at its left; level with its top, but no lower than keeps the cart's foot, where its buy
                // button is, on the screen, where the cart always stands at the shop's right + 5.
                const CRectangle here = GetPosition();
                // With the shop at left 500 and 780 wide, the right place starts at 1285. A cart
                // 300 wide does not fit a 1280 screen there, so it goes to 500 - 300 - 5 = 195. If
                // that came out negative, it would stay at the right.
                const int right = here.left + GetWidth() + 5;
                const int left = here.left - cart->GetWidth() - 5;
                const int top =
                    std::max(0, std::min<int>(here.top, ShopTouchParts::ScreenHeight() - cart->GetHeight()));
                cart->SetPosition(right + cart->GetWidth() <= ShopTouchParts::ScreenWidth() || left < 0 ? right : left,
                                  top);
            }
            OpenShop();
        } else if (event.byEventType == zsg::kBought) {
            // A finished purchase puts the count back to one but keeps the selection, so the same
            // good can be bought again. The new balance arrives by its own update event.
            m_iMvCount = 1;
            m_bMvRefresh = 1;
        } else if (event.byEventType == zsg::kClosed) {
            CloseShop();
        }
    } else if (msg.Id == g_EventSobInfoUpdate && msg.pData) {
        const auto& update = *static_cast<const SQelEventSobInfoUpdate*>(msg.pData);
        // Updates for other objects pass through the same event, so the handle must be the
        // avatar's own. The redraw is needed because price colours and the buy button depend on
        // the balance.
        if (Logic_IsUpdateType(zsg::kPointsChanged, msg.pData) && update.hSerialId == Logic_GetAvatarHandle()) {
            zsg::SetText(m_pMoneyValue, Logic_FormatKold(Logic_GetZinTor()));
            m_bMvRefresh = 1;
        }
    } else if (msg.Id == g_EventDialog && msg.pData) {
        const auto& dialog = *static_cast<const SVyrEventDialog*>(msg.pData);
        // A close request from elsewhere takes the same path as the X button and asks the server,
        // instead of hiding the dialog here.
        if (dialog.iDestDialog == kDialogId && dialog.iType == zsg::kCloseRequest)
            ClickedCloseButton();
    }
}

// Fills the goods from the merchant and item tables, picks the first tab that exists, and only
// then asks the dialog manager to open the shop. A tab whose merchant is not in the table stays
// absent.
void CZinTorShopGui::OpenShop()
{
    zsg::SetText(m_pTitle, L"Tienda ZinTor");
    for (int i = 0; i < kTabs; ++i) {
        sMERCHANT_TBLDAT* merchant = m_auiMerchant[i] ? Logic_GetMerchantDataFromTable(m_auiMerchant[i]) : nullptr;
        if (!merchant)
            continue;
        m_awstrTab[i] = ShopTouchParts::TableText(zsg::kMerchantTexts, merchant->dwTab_Name);
        // A merchant without a name still gets a tab. Whether a tab is present is kept in m_abTab,
        // not judged by its caption.
        if (m_awstrTab[i].empty())
            m_awstrTab[i] = L" ";
        m_abTab[i] = 1;
        for (int p = 0; p < kPositions; ++p) {
            const std::uint32_t index = merchant->adwItem_Tblidx[p];
            // Positions without an item record are skipped and keep the empty ShopItem, which
            // MovilReunir leaves out of the grid.
            sITEM_TBLDAT* record = Logic_GetItemDataFromTable(index);
            if (!record)
                continue;
            ShopItem& goods = m_aShopItem[i][p];
            // Index 0 counts as no item even if the table returns a record for it. Stored as
            // kNone, it is neither listed nor sold.
            goods.uiIndex = index == 0 ? kNone : index;
            goods.wstrName = ShopTouchParts::TableText(zsg::kItemTexts, record->dwName);
            goods.pItemData = record;
            goods.uiPoint = record->dwCommon_Point;
        }
    }
    zsg::SetText(m_pMoneyValue, Logic_FormatKold(Logic_GetZinTor()));
    m_bMvRefresh = 1;
    // Stays -1 if no merchant was found. The list is then empty, and the grid gives way to the
    // "Sin artículos" label.
    m_iMvTab = -1;
    for (int i = 0; i < kTabs && m_iMvTab < 0; ++i)
        if (m_abTab[i])
            m_iMvTab = i;
    m_iMvPage = 0;
    m_iMvSelPos = -1;
    m_iMvCount = 1;
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->OpenDialog(kDialogId, kNone, true);
}

// Runs on the server's closing message. The dialog is closed first, then the goods, texts and
// selection are emptied for the next opening.
void CZinTorShopGui::CloseShop()
{
    ShopTouchParts::CloseShopDialog(kDialogId);
    ClearShop();
}

void CZinTorShopGui::ClearShop()
{
    // The touch state and textures go first. Resetting the goods afterwards covers all kEntryTabs
    // rows, including those beyond the four visible tabs.
    MovilLimpiar();
    zsg::SetText(m_pTitle, L"");
    zsg::SetText(m_pMoneyValue, L"");
    zsg::SetText(m_pPageLabel, L"");
    for (auto& tab : m_aShopItem)
        for (ShopItem& goods : tab)
            goods = ShopItem{};
}

// The indexes are checked here because the touch layout passes its selection straight through, and
// that is -1 when nothing is chosen.
void CZinTorShopGui::Purchase(int tab, int pos, int count)
{
    if (tab < 0 || tab >= kTabs || pos < 0 || pos >= kPositions)
        return;
    const ShopItem& goods = m_aShopItem[tab][pos];
    if (!goods.pItemData || goods.uiIndex == kNone)
        return;
    // Timed goods are not bought by the piece: they go through a process of their own, which gets
    // the item, merchant and position but no count.
    if (ShopTouchParts::Timed(goods.pItemData)) {
        CVyrEventGenerator::StartProcessBuyDurItemZintor(goods.uiIndex, m_auiMerchant[tab],
                                                         static_cast<std::uint8_t>(pos));
        return;
    }
    // At 120 points and a count of 3 the total is 360. With a balance of 300 nothing is sent, and
    // with 360 the request goes out, since an exact balance is enough.
    const std::uint32_t total = goods.uiPoint * static_cast<std::uint32_t>(count);
    if (total > Logic_GetZinTor())
        return;
    // The request names the good by tab and position, not by item id. Positions in m_aShopItem
    // must therefore stay those of the merchant table and must not be packed together.
    const sSHOP_BUY_CART line{static_cast<std::uint8_t>(tab), static_cast<std::uint8_t>(pos),
                              static_cast<std::uint8_t>(count)};
    if (CGamePacketGenerator* game = ShopTouchParts::Game())
        game->SendShopZinTorItemBuyReq(1, &line);
}

// The shop stays open until the server confirms its end.
void CZinTorShopGui::ClickedCloseButton(gui::CComponent*)
{
    // The server's closing message then reaches HandleEvents, which calls CloseShop.
    if (CGamePacketGenerator* game = ShopTouchParts::Game())
        game->SendShopZinTorItemEndReq();
}

void CZinTorShopGui::ClickedNetStoreButton(gui::CComponent*)
{
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->SwitchDialog(zsg::kStoreBag);
}

void CZinTorShopGui::OnMouseDown(const CKey&)
{
    gui::CGUIManager* manager = CQelPLGuiManager::GetInstance()->GetGuiManager();
    // The linked dialogs are raised only when the press gave the focus to the shop's own root.
    if (manager && manager->GetFocus() == m_pDlgMain)
        RaiseLinked();
}

void CZinTorShopGui::OnMouseUp(const CKey&)
{
    if (m_pDlgMain)
        m_pDlgMain->ReleaseMouse();
}

void CZinTorShopGui::OnMouseLeave(gui::CComponent*)
{
    if (CInfoWndManager* info = CInfoWndManager::GetInstance())
        info->ShowInfoWindow(false, 0, 0, 0, nullptr, 255);
}

void CZinTorShopGui::OnCaptureMouseDown(const CKey& key)
{
    RaiseOnUserPress(key.m_fX, key.m_fY, kDialogId);
}

// Builds every widget once and without positions, which MovilUbicar sets, or contents, which
// MovilRefrescar sets. If the script's face cannot be hidden it builds nothing, and m_pMvBack
// stays null as the sign of that for the other methods.
void CZinTorShopGui::MovilCrear()
{
    if (!ShopTouchParts::HideScriptFace(m_pDlgMain))
        return;
    gui::CComponent* root = m_pDlgMain;
    const auto grey = [root](int w, int h, const wchar_t* caption, int size, const char* up, const char* down) {
        return MovilW::NuevoBoton(root, w, h, caption, size, up, down, 50, 56, 72);
    };
    const auto connect = [this](gui::CButton* button, void (CZinTorShopGui::*handler)(gui::CComponent*)) {
        m_vecSlots.push_back(button->SigClicked().Connect(this, handler));
    };
    m_pMvBack = zsg::Flat(root, {"qirna_crear_panel.png", 14, 18, 32, 235}, 780, 600, true);
    for (gui::CButton*& tab : m_apMvTab) {
        // The tab has no caption of its own. A separate label lies over it, so that MovilRefrescar
        // can recolour the text of the chosen tab.
        tab = grey(150, 56, nullptr, 150, "qirna_pestana.png", "qirna_pestana_on.png");
        connect(tab, &CZinTorShopGui::MovilOnTab);
    }
    m_pMvTabMark = zsg::Flat(root, {"qirna_pestana_on.png", 255, 150, 30, 255}, 150, 56, false);
    for (gui::CStaticBox*& label : m_apMvTabLabel)
        label = ShopTouchParts::Label(root, 142, 30, 150, ShopTouchParts::kCaption, ShopTouchParts::kCentre);
    for (gui::CButton*& cell : m_apMvCell) {
        const SGuiTouchLook look{"qirna_inv_celda.png", 30, 36, 58, 215};
        cell = GuiTouchButton(root, 88, 88, look, look, look, look);
        connect(cell, &CZinTorShopGui::MovilOnCelda);
    }
    m_pMvCellMark = zsg::Flat(root, {"qirna_inv_celda_on.png", 255, 150, 30, 110}, 88, 88, false);
    for (sMvCellView& view : m_aMvCellView)
        view.pIcon = zsg::Flat(root, {nullptr, 255, 255, 255, 255}, 72, 72, false);
    for (sMvCellView& view : m_aMvCellView)
        view.pPrice = ShopTouchParts::Label(root, 96, 28, 150, ShopTouchParts::kBlue, ShopTouchParts::kCentre);
    m_pMvEmpty = ShopTouchParts::Label(root, 480, 60, 170, ShopTouchParts::kDim, ShopTouchParts::kCentre);
    m_pMvEmpty->Show(false);
    m_pTitle = ShopTouchParts::Label(root, 430, 44, 240, ShopTouchParts::kTitle, ShopTouchParts::kLeft);
    m_pMoneyName = ShopTouchParts::Label(root, 130, 36, 190, ShopTouchParts::kCaption, ShopTouchParts::kLeft);
    zsg::SetText(m_pMoneyName, L"ZinTor:");
    m_pMoneyValue = ShopTouchParts::Label(root, 360, 44, 250, ShopTouchParts::kBlue, ShopTouchParts::kLeft);
    m_pPageLabel = ShopTouchParts::Label(root, 200, 36, 180, ShopTouchParts::kWhite, ShopTouchParts::kCentre);
    m_pMvIcon = zsg::Flat(root, {nullptr, 255, 255, 255, 255}, 96, 96, false);
    m_pMvName1 = ShopTouchParts::Label(root, 228, 32, 165, ShopTouchParts::kWhite, ShopTouchParts::kCentre);
    m_pMvName2 = ShopTouchParts::Label(root, 228, 32, 165, ShopTouchParts::kWhite, ShopTouchParts::kCentre);
    m_pMvPrice = ShopTouchParts::Label(root, 228, 32, 150, ShopTouchParts::kBlue, ShopTouchParts::kCentre);
    m_pMvCountLabel = ShopTouchParts::Label(root, 92, 40, 220, ShopTouchParts::kWhite, ShopTouchParts::kCentre);
    m_pMvTotal = ShopTouchParts::Label(root, 228, 34, 170, ShopTouchParts::kBlue, ShopTouchParts::kCentre);
    m_pMvHint = ShopTouchParts::Label(root, 228, 60, 150, ShopTouchParts::kDim, ShopTouchParts::kCentre);
    m_pMvClose = MovilW::RoundCloseButton(root);
    connect(m_pMvClose, &CZinTorShopGui::ClickedCloseButton);
    CreateStepButtons(root, m_vecSlots);
    m_pMvBuy = MovilW::NuevoBoton(root, 228, 64, L"Comprar", 200, "qirna_crear_sig.png",
                                      "qirna_crear_sig_abajo.png", 255, 140, 20);
    connect(m_pMvBuy, &CZinTorShopGui::MovilOnComprar);
    m_pMvStore = grey(228, 56, L"C\u00E1psulas", 170, "qirna_sel_boton2.png", "qirna_sel_boton2_abajo.png");
    connect(m_pMvStore, &CZinTorShopGui::ClickedNetStoreButton);
    m_pMvCart = grey(164, 46, L"Al carrito", 170, "qirna_sel_boton2.png", "qirna_sel_boton2_abajo.png");
    connect(m_pMvCart, &CZinTorShopGui::OnTouchCart);
    // From here on the manager drives Update, which does the delayed placing and redrawing.
    if (CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance())
        guis->AddUpdateFunc(this);
    m_bTouchBuilt = true;
}

// Sets fixed coordinates inside the dialog. The tab and cell steps used here are repeated in
// MovilRefrescar for the two marks, so a change in one place needs the same change in the other.
void CZinTorShopGui::MovilUbicar()
{
    if (!m_pMvBack || !m_pDlgMain)
        return;
    // The left edge is kept for two uses: Update compares it with the dialog's real place, and
    // MovilOnCelda gives it to the information window as its limit.
    m_iMvLeft = ShopTouchParts::DockRight(m_pDlgMain, m_pMvBack);
    m_pTitle->SetPosition(28, 12);
    m_pMoneyName->SetPosition(28, 66);
    m_pMoneyValue->SetPosition(150, 60);
    m_pMvClose->SetPosition(692, 10);
    for (int i = 0; i < kTabs; ++i) {
        m_apMvTab[i]->SetPosition(24 + 154 * i, 108);
        m_apMvTabLabel[i]->SetPosition(28 + 154 * i, 121);
    }
    for (int c = 0; c < kCells; ++c) {
        // Cells run row by row, five to a row. Cell 7 has column 2 and row 1 and stands at 24 +
        // 192 = 216, 172 + 128 = 300.
        const int col = c % 5, row = c / 5;
        m_apMvCell[c]->SetPosition(24 + 96 * col, 172 + 128 * row);
        // A 72 icon sits 8 inside its 88 cell. The price label is 96 wide, so it starts 4 left of
        // the cell to stay centred under it.
        m_aMvCellView[c].pIcon->SetPosition(32 + 96 * col, 180 + 128 * row);
        m_aMvCellView[c].pPrice->SetPosition(20 + 96 * col, 262 + 128 * row);
    }
    m_pMvEmpty->SetPosition(24, 252);
    m_pMvPrev->SetPosition(24, 590);
    m_pMvNext->SetPosition(432, 590);
    m_pPageLabel->SetPosition(160, 600);
    m_pMvHint->SetPosition(528, 192);
    m_pMvIcon->SetPosition(594, 172);
    m_pMvName1->SetPosition(528, 274);
    m_pMvName2->SetPosition(528, 304);
    m_pMvPrice->SetPosition(528, 340);
    m_pMvMinus->SetPosition(528, 376);
    m_pMvCountLabel->SetPosition(596, 384);
    m_pMvPlus->SetPosition(692, 376);
    m_pMvMax->SetPosition(528, 438);
    m_pMvTotal->SetPosition(528, 490);
    m_pMvBuy->SetPosition(528, 528);
    m_pMvStore->SetPosition(528, 606);
    // Beside the balance, left of the X: the detail column is full down to the store button, and a 720-high
    // screen ends under it.
    m_pMvCart->SetPosition(520, 58);
}

// Lists the filled positions of the current tab without gaps. If positions 0, 2 and 5 hold goods
// the list is 0, 2, 5, and entry 1 of the grid stands for position 2.
void CZinTorShopGui::MovilReunir()
{
    m_vecMvShown.clear();
    if (m_iMvTab < 0 || m_iMvTab >= kTabs)
        return;
    for (int p = 0; p < kPositions; ++p) {
        const ShopItem& goods = m_aShopItem[m_iMvTab][p];
        if (goods.uiIndex != kNone && goods.pItemData)
            m_vecMvShown.push_back(p);
    }
}

void CZinTorShopGui::MovilLiberarTex()
{
    // One slot more than there are cells: the last, at index kCells, is the large icon of the
    // detail column.
    for (int i = 0; i <= kCells; ++i) {
        if (!m_apMvTex[i])
            continue;
        if (gui::CPanel* panel = i < kCells ? m_aMvCellView[i].pIcon : m_pMvIcon) {
            // The panel must let go of the surface before the texture is deleted, or it would go
            // on drawing from a deleted one.
            panel->ClearSurface();
            panel->Show(false);
        }
        Logic_DeleteTexture(m_apMvTex[i]);
        m_apMvTex[i] = nullptr;
    }
}

// Forgets the tabs, the selection and the textures. m_aiMvCellEntry is left as it was, and the
// emptied m_vecMvShown makes MovilOnCelda refuse those old entries.
void CZinTorShopGui::MovilLimpiar()
{
    m_abTab.fill(0);
    for (std::wstring& name : m_awstrTab)
        name.clear();
    m_vecMvShown.clear();
    m_iMvTab = -1;
    m_iMvPage = 0;
    m_iMvSel = -1;
    m_iMvSelPos = -1;
    m_iMvCount = 1;
    zsg::CloseItemWindow();
    MovilLiberarTex();
}

// Rebuilds all that is shown from the goods, the balance and the selection: the list first, then
// tabs, page, cells and finally the detail column. It can be called at any time, since it first
// releases the textures of the previous run.
void CZinTorShopGui::MovilRefrescar()
{
    if (!m_pMvBack)
        return;
    m_bMvRefresh = 0;
    MovilReunir();
    // Must come before the cells create new textures, because the pointers in m_apMvTex are
    // overwritten below and the old textures could no longer be deleted.
    MovilLiberarTex();
    const std::uint32_t balance = Logic_GetZinTor();
    const int n = static_cast<int>(m_vecMvShown.size());

    // m_iMvSelPos is the merchant position, m_iMvSel its place in the list. With the list 0, 2, 5
    // and position 5 chosen, m_iMvSel becomes 2. A position no longer listed clears the selection.
    m_iMvSel = -1;
    if (n == 0) {
        m_iMvSelPos = -1;
    } else {
        const auto at = std::find(m_vecMvShown.begin(), m_vecMvShown.end(), m_iMvSelPos);
        if (at == m_vecMvShown.end())
            m_iMvSelPos = -1;
        else
            m_iMvSel = static_cast<int>(at - m_vecMvShown.begin());
    }

    for (int i = 0; i < kTabs; ++i) {
        const bool present = m_abTab[i] != 0;
        zsg::ShowIf(m_apMvTab[i], present);
        zsg::ShowIf(m_apMvTabLabel[i], present);
        if (present) {
            zsg::SetText(m_apMvTabLabel[i], m_awstrTab[i]);
            ShopTouchParts::SetColour(m_apMvTabLabel[i],
                                      i == m_iMvTab ? ShopTouchParts::kWhite : ShopTouchParts::kCaption);
        }
    }
    const bool tabShown = m_iMvTab >= 0 && m_iMvTab < kTabs && m_abTab[m_iMvTab];
    if (tabShown)
        m_pMvTabMark->SetPosition(24 + 154 * m_iMvTab, 108);
    zsg::ShowIf(m_pMvTabMark, tabShown);

    // Rounds up: 36 goods on fifteen cells give 50 / 15 = 3 pages, and 15 give one. An empty list
    // still counts as one page, which keeps the clamp's upper bound at 0.
    m_iMvPages = n == 0 ? 1 : (n + kCells - 1) / kCells;
    m_iMvPage = std::clamp(m_iMvPage, 0, m_iMvPages - 1);

    // Hidden first and shown again only if the chosen good is on this page, so paging away does
    // not leave the mark on another good.
    zsg::ShowIf(m_pMvCellMark, false);
    for (int c = 0; c < kCells; ++c) {
        // On page 2, counted from 0, cell 4 stands for list entry 2 * 15 + 4 = 34.
        const int q = m_iMvPage * kCells + c;
        const bool shown = q < n;
        // MovilOnCelda reads this to turn a pressed cell into a list entry; -1 marks a cell
        // without a good.
        m_aiMvCellEntry[c] = shown ? q : -1;
        zsg::ShowIf(m_apMvCell[c], shown);
        zsg::ShowIf(m_aMvCellView[c].pPrice, shown);
        if (!shown) {
            touch_items::PutIcon(m_aMvCellView[c].pIcon, nullptr, 72, true);
            continue;
        }
        const ShopItem& goods = m_aShopItem[m_iMvTab][m_vecMvShown[q]];
        m_apMvTex[c] = Logic_CreateTexture(goods.pItemData->szIcon_Name, TEXTTYPE_ICON);
        touch_items::PutIcon(m_aMvCellView[c].pIcon, m_apMvTex[c], 72, true);
        zsg::SetText(m_aMvCellView[c].pPrice, Logic_FormatKold(goods.uiPoint));
        ShopTouchParts::SetColour(m_aMvCellView[c].pPrice,
                                  goods.uiPoint > balance ? ShopTouchParts::kShort : ShopTouchParts::kBlue);
        if (q == m_iMvSel) {
            m_pMvCellMark->SetPosition(24 + 96 * (c % 5), 172 + 128 * (c / 5));
            zsg::ShowIf(m_pMvCellMark, true);
        }
    }

    ShopTouchParts::ShowPages(m_pPageLabel, m_pMvPrev, m_pMvNext, m_iMvPage, m_iMvPages);

    if (n == 0)
        zsg::SetText(m_pMvEmpty, L"Sin art\u00EDculos");
    zsg::ShowIf(m_pMvEmpty, n == 0);

    // A selection that got past the lookup above is in the list, so the tab is valid and the good
    // has its record. The code below relies on that.
    const bool selected = m_iMvSelPos >= 0;
    zsg::SetText(m_pMvHint, L"Toca un art\u00EDculo");
    zsg::ShowIf(m_pMvHint, !selected);
    for (gui::CComponent* c :
         {static_cast<gui::CComponent*>(m_pMvName1), static_cast<gui::CComponent*>(m_pMvName2),
          static_cast<gui::CComponent*>(m_pMvPrice), static_cast<gui::CComponent*>(m_pMvTotal),
          static_cast<gui::CComponent*>(m_pMvBuy), static_cast<gui::CComponent*>(m_pMvCart)})
        zsg::ShowIf(c, selected);
    // All count controls are hidden first. The ones the chosen good allows are shown again further
    // down.
    for (gui::CComponent* c :
         {static_cast<gui::CComponent*>(m_pMvMinus), static_cast<gui::CComponent*>(m_pMvPlus),
          static_cast<gui::CComponent*>(m_pMvCountLabel), static_cast<gui::CComponent*>(m_pMvMax)})
        zsg::ShowIf(c, false);
    if (!selected) {
        touch_items::PutIcon(m_pMvIcon, nullptr, 96, true);
        return;
    }
    const ShopItem& goods = m_aShopItem[m_iMvTab][m_iMvSelPos];
    const sITEM_TBLDAT* record = goods.pItemData;
    const int stack = ShopTouchParts::Timed(record) ? 1 : record->byMax_Stack;
    // A stack of 99 gives a limit of 20, a stack of 5 gives 5, and a stack of 0 still gives 1, so
    // the clamp has a valid range.
    const int limit = std::max(1, std::min(stack, zsg::kMostPieces));
    m_iMvCount = std::clamp(m_iMvCount, 1, limit);
    std::wstring first, second;
    MovilW::PartirNombre(goods.wstrName, first, second, 15);
    zsg::SetText(m_pMvName1, first);
    zsg::SetText(m_pMvName2, second);
    m_apMvTex[kCells] = Logic_CreateTexture(record->szIcon_Name, TEXTTYPE_ICON);
    touch_items::PutIcon(m_pMvIcon, m_apMvTex[kCells], 96, true);
    wchar_t price[96];
    std::swprintf(price, 96, L"Precio: %ls ZinTor", Logic_FormatKold(goods.uiPoint).c_str());
    zsg::SetText(m_pMvPrice, price);
    // With a stack of one there is nothing to choose, and the controls stay hidden. Otherwise
    // minus stops at 1 and plus at the limit.
    if (stack > 1) {
        zsg::ShowIf(m_pMvMinus, true);
        zsg::ShowIf(m_pMvPlus, true);
        zsg::ShowIf(m_pMvCountLabel, true);
        zsg::SetText(m_pMvCountLabel, std::to_wstring(m_iMvCount));
        zsg::Clickable(m_pMvMinus, m_iMvCount > 1);
        zsg::Clickable(m_pMvPlus, m_iMvCount < limit);
    }
    zsg::ShowIf(m_pMvMax, stack > 3);
    const std::uint32_t total = goods.uiPoint * static_cast<std::uint32_t>(m_iMvCount);
    wchar_t totalText[96];
    std::swprintf(totalText, 96, L"Total: %ls", Logic_FormatKold(total).c_str());
    zsg::SetText(m_pMvTotal, totalText);
    ShopTouchParts::SetColour(m_pMvTotal, total <= balance ? ShopTouchParts::kBlue : ShopTouchParts::kShort);
    // Purchase compares the total with the balance again, as the points may have changed since
    // this redraw.
    zsg::Clickable(m_pMvBuy, total <= balance);
}

void CZinTorShopGui::MovilOnTab(gui::CComponent* button)
{
    const auto at = std::find(m_apMvTab.begin(), m_apMvTab.end(), button);
    const int tab = static_cast<int>(at - m_apMvTab.begin());
    // The end check must come first: for an unknown button the index equals kTabs, which is
    // outside m_abTab.
    if (at == m_apMvTab.end() || !m_abTab[tab])
        return;
    m_iMvTab = tab;
    // Position and page belong to the old tab, so they are reset along with the count before the
    // redraw.
    m_iMvPage = 0;
    m_iMvSelPos = -1;
    m_iMvCount = 1;
    zsg::CloseItemWindow();
    MovilRefrescar();
}

void CZinTorShopGui::MovilOnCelda(gui::CComponent* button)
{
    const auto at = std::find(m_apMvCell.begin(), m_apMvCell.end(), button);
    if (at == m_apMvCell.end())
        return;
    const int q = m_aiMvCellEntry[at - m_apMvCell.begin()];
    if (q < 0 || q >= static_cast<int>(m_vecMvShown.size()))
        return;
    // The position is stored, not the list entry, so the choice survives a rebuilt list and a
    // change of page.
    m_iMvSelPos = m_vecMvShown[q];
    m_iMvCount = 1;
    MovilRefrescar();
    // The redraw may have dropped the selection, so it is checked again before it is used as an
    // index.
    if (m_iMvSelPos < 0 || m_iMvTab < 0 || m_iMvTab >= kTabs) {
        zsg::CloseItemWindow();
        return;
    }
    sITEM_TBLDAT* record = m_aShopItem[m_iMvTab][m_iMvSelPos].pItemData;
    if (!record)
        return;
    // Departure [point-shop-info-yields-to-cart]: while the cart is open the information window, which would
    // stand where the cart does, left of the shop, stays shut; the detail column still names the good.
    CDialogManager* dialogs = CDialogManager::GetInstance();
    if (dialogs && dialogs->IsOpenDialog(zsg::kCart)) {
        zsg::CloseItemWindow();
        return;
    }
    // The information keeps to the screen left of the shop.
    if (CInfoWndManager* info = CInfoWndManager::GetInstance()) {
        info->SetTouchItemLimit(m_iMvLeft);
        info->ShowInfoWindow(true, CInfoWndManager::INFOWND_STATE_TABLE_ITEM, 0, 0, record, zsg::kInfoOwner);
    }
}

void CZinTorShopGui::MovilOnComprar(gui::CComponent*)
{
    Purchase(m_iMvTab, m_iMvSelPos, m_iMvCount);
}

// Departure [point-shop-to-cart]: "Al carrito" puts the chosen pieces in the cart beside the shop, which it
// opens, so that several goods are bought in one purchase; the shop itself would only buy one good at a time
// and leave the cart unreachable.
void CZinTorShopGui::OnTouchCart(gui::CComponent*)
{
    // The same conditions as in Purchase, but the balance is not compared here, as this step only
    // fills the cart.
    if (m_iMvTab < 0 || m_iMvTab >= kTabs || m_iMvSelPos < 0 || m_iMvSelPos >= kPositions)
        return;
    const ShopItem& goods = m_aShopItem[m_iMvTab][m_iMvSelPos];
    if (!goods.pItemData || goods.uiIndex == kNone)
        return;
    CDialogManager* dialogs = CDialogManager::GetInstance();
    zsg::CloseItemWindow();
    // Opened only if it is not open yet, so pieces of a further good join the cart already on
    // screen. A count of 3 then sends three events of one piece each.
    if (dialogs && !dialogs->IsOpenDialog(zsg::kCart))
        dialogs->OpenDialog(zsg::kCart, kNone, true);
    // One piece at a time, so that each piece joins the good's line while it has room.
    for (int i = 0; i < m_iMvCount; ++i)
        CVyrEventGenerator::ZinTorShopEvent(zsg::kRegisterOne, goods.uiIndex, goods.uiPoint, goods.wstrName.c_str(),
                                            m_iMvTab, m_iMvSelPos, 1);
}
