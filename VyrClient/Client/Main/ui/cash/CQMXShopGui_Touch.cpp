// The cash shop's touch layout: built once beside the desktop one, filled from
// the same products, so that its cards buy and gift through the same handlers
// and guards.
#include "VyrClient/Client/Main/ui/cash/CQMXShopGui.h"

#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/base/text/VyrLogicText.h"
#include "VyrClient/Client/Main/logic/VyrLogicTextures.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/TouchCardPage.h"
#include "VyrClient/Client/Main/ui/framework/VyrGuiTouch.h"
#include "VyrClient/Client/Main/ui/shop/ShopTouchParts.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "gui/core/CComponent.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CDialog.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CStaticBox.h"
#include "presentation/core/QelPLEvent.h"
#include "shared/tables/ItemTable.h"
#include "shared/tables/QMXItemTable.h"
#include "shared/tables/TableContainer.h"

#include <algorithm>
#include <cwchar>

namespace cqmxshopgui_touch_detail {

// The last three categories, 9 to 11, are switched off. If kCategories grows, the entries added at
// the end start as false, so a new category gets no tab until it is turned on here.
constexpr bool kCategoryActive[vyr_cash::kCategories] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0};
constexpr unsigned int kGrey = 0xC8B8B4, kWhite = 0xFFFFFF, kPrice = 0x82CDFF, kShort = 0x646EFF, kTitle = 0x32AAFF,
                       kNote = 0xBEBEBE;
constexpr int kItemTextCategory = 3;
constexpr unsigned int kLeft = gui::CStaticBox::TEXT_STYLE_LEFT, kCentre = gui::CStaticBox::TEXT_STYLE_CENTER;

// A tab only for an active category whose name shows something.
bool HasTab(int category)
{
    // The range is tested before the table is read, so a category outside it never indexes
    // kCategoryActive.
    if (category < 0 || category >= vyr_cash::kCategories || !kCategoryActive[category])
        return false;
    // A name made up of nothing but spaces and tabs counts as missing, because its tab would have
    // no readable label.
    const std::wstring name =
        ShopTouchParts::TableText(vyr_cash::kShopTextCategory, vyr_cash::kCategoryTextBase + category);
    return name.find_first_not_of(L" \t") != std::wstring::npos;
}

// Width and height fall back separately to 1024 and 768, so a size of zero before the client
// window is measured still gives a usable layout.
void Screen(int& w, int& h)
{
    CVyrGlobal* g = CVyrGlobal::GetInstance();
    w = g && g->m_iClientWidth > 0 ? g->m_iClientWidth : 1024;
    h = g && g->m_iClientHeight > 0 ? g->m_iClientHeight : 768;
}

gui::CButton* PlainButton(gui::CComponent* root, int w, int h, const wchar_t* text, int size)
{
    return MovilW::NuevoBoton(root, w, h, text, size, "qirna_sel_boton2.png", "qirna_sel_boton2_abajo.png", 50, 56, 72);
}

} // namespace cqmxshopgui_touch_detail

namespace cqsm = cqmxshopgui_touch_detail;

// Builds every touch control once and wires its signals. If NoteDesktop refuses, nothing is built
// and m_pTouchBack is not set here; the other touch methods test that pointer before they work on
// the layout. Positions are not set here but in MovilUbicar, and the card contents come from
// MovilRefrescar.
void CQMXShopGui::MovilCrear()
{
    // The desktop layout as it stands, to be given back when the touch routes are off.
    if (!touch_cards::NoteDesktop(m_pMain, m_desktopFace))
        return;
    gui::CComponent* root = m_pMain;
    // Each part passes through keep, which notes it in m_vecTouchShown, the list ShowTouchLayout
    // hands over when the touch face comes up. The parts passed with false are those
    // MovilRefrescar shows by itself once it knows the products.
    const touch_cards::SKeeper keep{m_vecTouchShown};
    m_pTouchBack = keep(GuiTouchPanel(root, {"qirna_panel_ancho.png", 14, 18, 30, 235}, 800, 696), true);
    m_pTouchBack->Enable(false);
    for (int i = 0; i < vyr_cash::kCategories; ++i) {
        // A category skipped here gets neither tab nor label, so each later loop over the
        // categories has to test the pointer first.
        if (!cqsm::HasTab(i))
            continue;
        m_apTouchTab[i] = keep(
            MovilW::NuevoBoton(root, 144, 56, L"", 150, "qirna_pestana.png", "qirna_pestana_on.png", 50, 56, 72), true);
        m_vecSlots.push_back(m_apTouchTab[i]->SigClicked().Connect(this, &CQMXShopGui::MovilOnCat));
    }
    m_pTouchHighlight = keep(GuiTouchPanel(root, {"qirna_pestana_on.png", 255, 150, 30, 255}, 144, 56), false);
    m_pTouchHighlight->Enable(false);
    for (int i = 0; i < vyr_cash::kCategories; ++i)
        if (m_apTouchTab[i])
            m_apTouchTabLabel[i] = keep(
                GuiTouchText(
                    root, 136, 30, 150, cqsm::kGrey, cqsm::kCentre,
                    ShopTouchParts::TableText(vyr_cash::kShopTextCategory, vyr_cash::kCategoryTextBase + i).c_str()),
                true);
    for (int j = 0; j < kTouchCards; ++j) {
        m_apCard[j] = keep(GuiTouchPanel(root, {"qirna_inv_celda.png", 30, 36, 58, 215}, 370, 122), false);
        m_apCard[j]->Enable(false);
        m_apCardIcon[j] = keep(GuiTouchPanel(root, {nullptr, 255, 255, 255, 255}, 72, 72), false);
        m_apCardIcon[j]->Enable(false);
        m_apCardName[j] = keep(GuiTouchText(root, 260, 28, 160, cqsm::kWhite, cqsm::kLeft), false);
        m_apCardPrice[j] = keep(GuiTouchText(root, 260, 28, 170, cqsm::kPrice, cqsm::kLeft), false);
    }
    for (int j = 0; j < kTouchCards; ++j) {
        m_apCardBuy[j] = keep(MovilW::NuevoBoton(root, 126, 56, DisplayText("DST_QMX_SLOT_BUY").c_str(), 190,
                                                 "qirna_crear_sig.png", "qirna_crear_sig_abajo.png", 255, 140, 20),
                              false);
        m_apCardGift[j] = keep(cqsm::PlainButton(root, 126, 56, DisplayText("DST_QMX_SLOT_GIFT").c_str(), 170), false);
        // One handler serves all the cards' buttons: it finds the card by looking up the clicked
        // button in m_apCardBuy or m_apCardGift, so a button's index must match its card's index.
        m_vecSlots.push_back(m_apCardBuy[j]->SigClicked().Connect(this, &CQMXShopGui::MovilOnComprar));
        m_vecSlots.push_back(m_apCardGift[j]->SigClicked().Connect(this, &CQMXShopGui::MovilOnRegalar));
    }
    m_pTouchEmpty = keep(GuiTouchText(root, 480, 60, 170, cqsm::kNote, cqsm::kCentre, L"Sin art\u00EDculos"), false);
    m_pTouchTitle = keep(GuiTouchText(root, 400, 48, 250, cqsm::kTitle, cqsm::kLeft, L"Tienda Cash"), true);
    m_pTouchCashCaption = keep(GuiTouchText(root, 80, 36, 180, cqsm::kGrey, cqsm::kLeft, L"Cash:"), true);
    m_pTouchBalance =
        keep(GuiTouchText(root, 160, 40, 220, cqsm::kPrice, cqsm::kLeft, Logic_FormatKold(Logic_GetQmxCash()).c_str()),
             true);
    m_pTouchCoinCaption = keep(GuiTouchText(root, 110, 36, 180, cqsm::kGrey, cqsm::kLeft, L"Moneda:"), true);
    m_pTouchCoin = keep(GuiTouchText(root, 130, 40, 220, cqsm::kPrice, cqsm::kLeft, L"0"), true);
    m_pTouchPage = keep(GuiTouchText(root, 200, 40, 200, cqsm::kWhite, cqsm::kCentre), true);
    m_pTouchClose = keep(MovilW::RoundCloseButton(root), true);
    m_pTouchRefresh = keep(cqsm::PlainButton(root, 130, 56, DisplayText("DST_QMX_REFRESH").c_str(), 150), true);
    m_pTouchRecharge = keep(cqsm::PlainButton(root, 130, 56, DisplayText("DST_QMX_CASHCHARGE").c_str(), 150), true);
    m_pTouchPrev = keep(cqsm::PlainButton(root, 110, 56, L"<", 240), true);
    m_pTouchNext = keep(cqsm::PlainButton(root, 110, 56, L">", 240), true);
    m_vecSlots.push_back(m_pTouchClose->SigClicked().Connect(this, &CQMXShopGui::OnClickedBtnClose));
    m_vecSlots.push_back(m_pTouchRefresh->SigClicked().Connect(this, &CQMXShopGui::OnClickedBtnVelmar));
    m_vecSlots.push_back(m_pTouchRecharge->SigClicked().Connect(this, &CQMXShopGui::OnClickedBtnCashRecharge));
    m_vecSlots.push_back(m_pTouchPrev->SigClicked().Connect(this, &CQMXShopGui::MovilOnPrev));
    m_vecSlots.push_back(m_pTouchNext->SigClicked().Connect(this, &CQMXShopGui::MovilOnNext));
    m_iTouchCategory = 0;
    m_iTouchPage = 0;
    // A change of screen size has to reach this dialog, because MovilUbicar computes its positions
    // from the current client size.
    LinkMsg(g_EventResize, nullptr, 0x8000);
    m_bResizeLinked = true;
}

// Swaps the two faces of the same dialog. It does nothing when the wanted face is already showing
// or when no touch layout was built.
void CQMXShopGui::ShowTouchLayout(bool touch)
{
    auto* main = dynamic_cast<gui::CDialog*>(m_pMain);
    if (!main || !m_pTouchBack || touch == m_bTouchShown)
        return;
    m_bTouchShown = touch;
    if (touch) {
        touch_cards::ShowTouchFace(*main, m_desktopFace, m_vecTouchShown);
        // CVelmorWarehouseGui gives its own window the same priority.
        m_pMain->SetPriority(49100);
        return;
    }
    // The icon textures belong to the touch cards alone, so they are given back before the desktop
    // face returns.
    MovilLiberarTex();
    touch_cards::ShowDesktopFace(*main, m_desktopFace);
    // The touch cards took the shown list over: the desktop page is laid out again.
    for (sQMX_PRODUCTS* product : m_vecShown)
        product->cell->Show(false);
    // The cells are hidden before the list is emptied, since the list is what tells which cells
    // are showing.
    m_vecShown.clear();
    if (IsSearching())
        EndSearch();
    // The category is saved before the field becomes -1. With -1 in the field, the category passed
    // on always differs from it, so SelectCategory cannot take the page for one already shown.
    const int category = m_iSelectedCategory < 0 ? 0 : m_iSelectedCategory;
    m_iSelectedCategory = -1;
    SelectCategory(category);
}

// Lays the panel out from the screen size and works out how many cards fit. It must run before
// MovilRefrescar, which divides by m_iCardsPerPage and places the highlight from the tab positions
// stored here. After a new layout MovilRefrescar has to follow, because the highlight and the page
// count are not updated here.
void CQMXShopGui::MovilUbicar()
{
    if (!m_pMain || !m_pTouchBack)
        return;
    int w = 0, h = 0;
    cqsm::Screen(w, h);
    // These minimums keep the sums below positive. At W = 1036 the panel is 560 wide and the five
    // tab columns end at 536, which leaves the same 24-pixel margin as on the left.
    const int W = std::max(w, 1036), H = std::max(h, 524);
    m_iPanelWidth = W - 476;
    m_iPanelHeight = H - 24;
    // The dialog sits 12 pixels from the screen's top and left, while its parts are placed
    // relative to the dialog. On a 1280 by 720 screen it spans 12 to 816 across and 12 to 708
    // down, so the panel is 804 by 696.
    m_pMain->SetPosition(CRectangle(12, 12, W - 464, H - 12));
    GuiPanelRect(m_pTouchBack, 0, 0, m_iPanelWidth, m_iPanelHeight);
    m_pTouchTitle->SetPosition(24, 12);
    m_pTouchClose->SetPosition(W - 562, 8);
    m_pTouchCashCaption->SetPosition(24, 92);
    m_pTouchBalance->SetPosition(100, 88);
    m_pTouchCoinCaption->SetPosition(262, 92);
    m_pTouchCoin->SetPosition(374, 88);
    m_pTouchRecharge->SetPosition(W - 630, 84);
    m_pTouchRefresh->SetPosition(W - 768, 84);
    // Departure [cash-touch-narrow-panel]: narrower than its 800-pixel design (screens below 1276 wide), the
    // panel keeps every control whole: the refresh buttons take the always-empty coin's place, the tabs narrow
    // to their columns and the cards stand one to a row; two 144-pixel tabs a column and two cards a row would
    // overlap and push the gift buttons off the panel.
    const bool narrow = m_iPanelWidth < 800;
    m_pTouchCoinCaption->Show(!narrow);
    m_pTouchCoin->Show(!narrow);
    // Five columns share the width between the margins, with 8 pixels between tabs. For W = 1280
    // the step is 724 / 5 + 8 = 152 and the tab keeps its full 144; for W = 1036 the step is 104
    // and the tab shrinks to 96. On wider screens the step grows but the tab does not.
    const int column = (W - 556) / 5 + 8;
    const int tabWidth = std::min(144, column - 8);
    m_iTabWidth = tabWidth;
    int k = 0;
    for (int i = 0; i < vyr_cash::kCategories; ++i) {
        if (!m_apTouchTab[i])
            continue;
        // k counts the tabs that exist, not the categories, so a skipped category leaves no gap.
        // The sixth tab has k = 5 and starts the second row at y = 204; that row ends at 260, just
        // above the cards, which start at 270.
        const int x = 24 + column * (k % 5), y = 142 + 62 * (k / 5);
        GuiButtonRect(m_apTouchTab[i], x, y, tabWidth, 56);
        m_apTouchTabLabel[i]->SetPosition(CRectangle(x + 4, y + 13, x + tabWidth - 4, y + 43));
        // The text is fitted again after each move, because the label's width follows the tab's.
        GuiTouchFitText(m_apTouchTabLabel[i],
                        ShopTouchParts::TableText(vyr_cash::kShopTextCategory, vyr_cash::kCategoryTextBase + i).c_str(),
                        150);
        // MovilRefrescar puts the highlight at these coordinates.
        m_aiTabX[i] = x;
        m_aiTabY[i] = y;
        ++k;
    }
    // A card row takes 128 pixels. A height of 720 gives 350 / 128 = 2 rows, and 1080 gives 5,
    // which is cut to 4.
    const int rows = std::min(4, std::max(1, (H - 370) / 128));
    m_iCardsPerPage = narrow ? rows : 2 * rows;
    // With two cards to a row and W = 1280, half is 373: the left card starts at 24, the right one
    // at 407, and the right one ends at 780, 24 short of the panel's edge.
    const int half = narrow ? m_iPanelWidth - 48 : (W - 534) / 2;
    for (int j = 0; j < kTouchCards; ++j) {
        // All the cards are placed, even those past m_iCardsPerPage; MovilRefrescar keeps those
        // hidden.
        const int left = narrow || j % 2 == 0 ? 24 : half + 34, top = 270 + 128 * (narrow ? j : j / 2);
        GuiPanelRect(m_apCard[j], left, top, half, 122);
        GuiPanelRect(m_apCardIcon[j], left + 12, top + 12, 72, 72);
        m_apCardName[j]->SetPosition(left + 96, top + 4);
        m_apCardPrice[j]->SetPosition(left + 96, top + 30);
        m_apCardBuy[j]->SetPosition(left + 96, top + 58);
        m_apCardGift[j]->SetPosition(left + 230, top + 58);
    }
    // Centres the 480-pixel text: for W = 1280 it starts at 162, so its middle is at 402, half of
    // the 804-pixel panel. The page text further down is centred in the same way.
    m_pTouchEmpty->SetPosition((W - 1004) / 2 + 24, 330);
    m_pTouchPrev->SetPosition(24, H - 92);
    m_pTouchNext->SetPosition(W - 610, H - 92);
    m_pTouchPage->SetPosition((W - 676) / 2, H - 84);
}

// Redraws the current category's page: it settles category and page number, then fills each card
// from its product and hides the cards left over. The tap handlers only change the category or
// page and then call this.
void CQMXShopGui::MovilRefrescar()
{
    if (!m_pTouchBack)
        return;
    // The loop below overwrites the texture pointers, so the old textures must be released first
    // or they could no longer be freed.
    MovilLiberarTex();
    // A category without a tab falls back to 0. Category 0 may itself have no tab, in which case
    // the highlight is hidden further down.
    if (m_iTouchCategory < 0 || m_iTouchCategory >= vyr_cash::kCategories || !m_apTouchTab[m_iTouchCategory])
        m_iTouchCategory = 0;
    // The desktop layout shares this field, so ShowTouchLayout reopens the same category when it
    // switches back.
    m_iSelectedCategory = m_iTouchCategory;
    for (int i = 0; i < vyr_cash::kCategories; ++i)
        if (m_apTouchTabLabel[i])
            m_apTouchTabLabel[i]->SetTextColor(i == m_iTouchCategory ? cqsm::kWhite : cqsm::kGrey, 1);
    GuiPanelRect(m_pTouchHighlight, m_aiTabX[m_iTouchCategory], m_aiTabY[m_iTouchCategory], m_iTabWidth, 56);
    m_pTouchHighlight->Show(m_apTouchTab[m_iTouchCategory] != nullptr);
    const std::vector<sQMX_PRODUCTS*>& list = m_aCategory[m_iTouchCategory];
    const int n = static_cast<int>(list.size());
    // Rounds up: 9 products at 4 to a page give (9 + 3) / 4 = 3 pages. An empty category still
    // counts as one page, which keeps the clamp's bounds in order.
    m_iTouchPageCount = std::max(1, (n + m_iCardsPerPage - 1) / m_iCardsPerPage);
    // Brings the page back into range when the list has become shorter or a new layout fits more
    // cards.
    m_iTouchPage = std::clamp(m_iTouchPage, 0, m_iTouchPageCount - 1);
    // The shown list may still hold desktop cells; they are hidden before the list takes this
    // page's products.
    for (sQMX_PRODUCTS* product : m_vecShown)
        product->cell->Show(false);
    m_vecShown.clear();
    const std::uint32_t balance = Logic_GetQmxCash();
    CTableContainer* tables = API_GetTableContainer();
    auto* cash = tables ? dynamic_cast<CQMXItemTable*>(tables->GetTable(CTableContainer::TABLE_QMX_ITEM)) : nullptr;
    for (int j = 0; j < kTouchCards; ++j) {
        const int index = m_iTouchPage * m_iCardsPerPage + j;
        // On page 1 with 4 cards to a page, card 2 shows product 1 * 4 + 2 = 6. Cards beyond the
        // page size or the end of the list get null.
        sQMX_PRODUCTS* product = j < m_iCardsPerPage && index < n ? list[index] : nullptr;
        // Null is stored too, so a card that has lost its product cannot buy or gift the earlier
        // one.
        m_apCardProduct[j] = product;
        for (gui::CComponent* part : std::initializer_list<gui::CComponent*>{
                 m_apCard[j], m_apCardName[j], m_apCardPrice[j], m_apCardBuy[j], m_apCardGift[j]})
            part->Show(product != nullptr);
        if (!product) {
            m_apCardIcon[j]->ClearSurface();
            m_apCardIcon[j]->AddSurface(GuiColor(255, 255, 255, 255, 72, 72));
            m_apCardIcon[j]->Show(false);
            continue;
        }
        m_vecShown.push_back(product);
        const sITEM_TBLDAT* item = product->slot.GetItemTable();
        // An item without a table record gets an empty name and no icon, but its card stays
        // visible.
        m_apCardName[j]->SetText(item ? ShopTouchParts::TableText(cqsm::kItemTextCategory, item->dwName).c_str() : L"");
        m_apIconTexture[j] = item ? Logic_CreateTexture(item->szIcon_Name, TEXTTYPE_ICON) : nullptr;
        if (m_apIconTexture[j]) {
            gui::CSurface surface = GuiColor(255, 255, 255, 255, 72, 72);
            surface.m_pTexture = m_apIconTexture[j];
            m_apCardIcon[j]->ClearSurface();
            m_apCardIcon[j]->AddSurface(surface);
            // The icon is placed again after its surface is replaced, with the same 12-pixel inset
            // from its card that MovilUbicar uses.
            const CRectangle card = m_apCard[j]->GetPosition();
            GuiPanelRect(m_apCardIcon[j], card.left + 12, card.top + 12, 72, 72);
        }
        m_apCardIcon[j]->Show(m_apIconTexture[j] != nullptr);
        const auto* record =
            cash ? static_cast<const sQMX_ITEM_TBLDAT*>(cash->FindData(product->cashItemTblidx)) : nullptr;
        if (record) {
            wchar_t text[96];
            std::swprintf(text, 96, L"%ls Cash", Logic_FormatKold(record->dwCash).c_str());
            m_apCardPrice[j]->SetText(text);
            // Only a price above the balance changes colour; a price equal to it counts as
            // affordable. The buy button is not affected.
            m_apCardPrice[j]->SetTextColor(record->dwCash > balance ? cqsm::kShort : cqsm::kPrice, 1);
        }
    }
    m_pTouchEmpty->Show(n == 0);
    wchar_t page[32];
    std::swprintf(page, 32, L"%d / %d", m_iTouchPage + 1, m_iTouchPageCount);
    m_pTouchPage->SetText(page);
    const bool pages = m_iTouchPageCount > 1;
    m_pTouchPage->Show(pages);
    m_pTouchPrev->Show(pages);
    m_pTouchNext->Show(pages);
    m_pTouchPrev->ClickEnable(m_iTouchPage > 0);
    m_pTouchNext->ClickEnable(m_iTouchPage < m_iTouchPageCount - 1);
    // The desktop fields count pages from 1, the touch page from 0.
    m_iCurrentPage = m_iTouchPage + 1;
    m_iPageCount = m_iTouchPageCount;
}

// Finds the category by comparing pointers. The null test keeps categories without a tab from
// matching, and the page restarts at 0 because the old number belonged to another list.
void CQMXShopGui::MovilOnCat(gui::CComponent* tab)
{
    for (int i = 0; i < vyr_cash::kCategories; ++i)
        if (m_apTouchTab[i] && m_apTouchTab[i] == tab) {
            m_iTouchCategory = i;
            m_iTouchPage = 0;
            MovilRefrescar();
            return;
        }
}

// Passes on the product's own desktop button, since that is what OnClickBuyButton expects. A
// button that belongs to no card, or a card without a product, does nothing.
void CQMXShopGui::MovilOnComprar(gui::CComponent* button)
{
    const int j = touch_cards::CardOf(m_apCardBuy, button);
    if (j >= 0 && m_apCardProduct[j])
        OnClickBuyButton(m_apCardProduct[j]->buyButton);
}

void CQMXShopGui::MovilOnRegalar(gui::CComponent* button)
{
    const int j = touch_cards::CardOf(m_apCardGift, button);
    if (j >= 0 && m_apCardProduct[j])
        OnClickGiftButton(m_apCardProduct[j]->giftButton);
}

void CQMXShopGui::MovilOnPrev(gui::CComponent*)
{
    if (touch_cards::PageBack(m_iTouchPage))
        MovilRefrescar();
}

// PageOn needs the page count to know where to stop; the page is redrawn only when it reports a
// change.
void CQMXShopGui::MovilOnNext(gui::CComponent*)
{
    if (touch_cards::PageOn(m_iTouchPage, m_iTouchPageCount))
        MovilRefrescar();
}

void CQMXShopGui::MovilLiberarTex()
{
    touch_cards::ReleaseIcons(m_apCardIcon, m_apIconTexture, 72);
}
