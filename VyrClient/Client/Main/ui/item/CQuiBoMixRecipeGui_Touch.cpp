// The recipe list's touch layout: the four filters as tabs over a page of
// recipe cards. It keeps no recipes of its own; it reads the list's filtered
// rows and acts through its filters and its row selection.
#include "VyrClient/Client/Main/ui/item/CQuiBoMixRecipeGui.h"

#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/logic/VyrLogicTextures.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/TouchCardPage.h"
#include "VyrClient/Client/Main/ui/framework/VyrGuiTouch.h"
#include "VyrClient/Lib/QelSimulation/content/QelSLLogicConcept.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelAvatarRecords.h"
#include "VyrClient/Lib/QelSimulation/state/QelSLQuiboMix.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTableRecord.h"
#include "gui/core/CComponent.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CDialog.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/tables/ItemRecipeTable.h"
#include "shared/tables/ItemTable.h"
#include "shared/text/VyrTextFormat.h"
#include "shared/tables/TableContainer.h"
#include "presentation/core/QelPLEvent.h"

#include <algorithm>
#include <cwchar>

std::wstring QuiboMixRecipeName(const sITEM_RECIPE_TBLDAT& recipe);

namespace cquibomixrecipegui_touch_detail {

constexpr unsigned int kLevel = 0xFFDD94, kShort = 0x646EFF, kKolda = 0x82CDFF, kWhite = 0xFFFFFF, kNote = 0xBEBEBE;
constexpr unsigned int kLeft = gui::CStaticBox::TEXT_STYLE_LEFT, kCentre = gui::CStaticBox::TEXT_STYLE_CENTER;

// Puts one number into the display text of the key. The result is capped at 255 characters, and a
// smaller type such as the one-byte mix level widens on the way in.
std::wstring Formatted(const char* key, unsigned int value)
{
    const SVyrFormatArg args[] = {value};
    SVyrFormatOptions cut;
    cut.uiMaxLength = 255;
    std::wstring out;
    VyrFormatText(DisplayText(key), args, out, cut);
    return out;
}

// Falls back to 768 when there is no global object or its height is not yet positive. MovilUbicar
// then lays out five cards, as (768 - 296) / 88 is 5.
int ScreenHeight()
{
    CVyrGlobal* g = CVyrGlobal::GetInstance();
    return g && g->m_iClientHeight > 0 ? g->m_iClientHeight : 768;
}

// Without mix data the level counts as 0, so each recipe that needs level 1 or more is drawn in
// the kShort colour.
std::uint8_t MixLevel()
{
    CQelSLQuiboMix* mix = Avatar_QuiboMix();
    return mix ? mix->GetMixLevel() : 0;
}

} // namespace cquibomixrecipegui_touch_detail

namespace crm = cquibomixrecipegui_touch_detail;

// Builds the touch parts as children of the same root as the desktop ones. They get no final place
// and no recipe here: MovilUbicar places them and MovilRefrescar fills them. If NoteDesktop
// refuses, nothing is built and m_pMobilePanel stays null, which turns the layout methods that
// test it into no-ops.
void CQuiBoMixRecipeGui::MovilCrear()
{
    if (!touch_cards::NoteDesktop(m_pRoot, m_desktopFace))
        return;
    gui::CComponent* root = m_pRoot;
    // Each part passes through the keeper as it is made, so m_vecTouchShown is complete before
    // ShowTouchLayout first needs it.
    const touch_cards::SKeeper keep{m_vecTouchShown};
    m_pMobilePanel = keep(GuiTouchPanel(root, {"qirna_panel_alto.png", 14, 18, 32, 238}, 620, 600), true);
    m_pMobilePanel->Enable(true);
    m_pMobileTitle = keep(
        GuiTouchText(root, 480, 46, 240, 0x32AAFF, crm::kLeft, DisplayText("DST_QUIBOMIX_GUI_TITLE").c_str()), true);
    m_pMobileClose = keep(MovilW::RoundCloseButton(root), true);
    m_vecSlots.push_back(m_pMobileClose->SigClicked().Connect(this, &CQuiBoMixRecipeGui::OnClickedClose));
    // The order must match m_apFilter, because MovilOnFiltro uses a tab's index directly as the
    // index of the desktop filter.
    const wchar_t* tabs[] = {L"Normal", L"Armas", L"Armaduras", L"Accesorios"};
    for (int t = 0; t < 4; ++t) {
        m_apFilterTab[t] = keep(MovilW::NuevoTab(root, 140, 56, tabs[t], 150), true);
        m_vecSlots.push_back(m_apFilterTab[t]->SigClicked().Connect(this, &CQuiBoMixRecipeGui::MovilOnFiltro));
    }
    for (int i = 0; i < kCards; ++i) {
        auto* card = new gui::CButton(CRectangle(0, 0, 560, 80), root,
                                      CQelPLGuiManager::GetInstance()->GetSurfaceManager(), false);
        // One surface serves all four button states, so a card looks the same pressed or focused;
        // the highlight panel alone marks the selected one.
        const gui::CSurface look = GuiTextura("qirna_sel_tarjeta.png", 20, 24, 40, 200, 560, 80);
        card->AddSurfaceUp(look);
        card->AddSurfaceDown(look);
        card->AddSurfaceDisabled(look);
        card->AddSurfaceFocus(look);
        m_apCardButton[i] = keep(card, false);
        m_vecSlots.push_back(card->SigClicked().Connect(this, &CQuiBoMixRecipeGui::MovilOnTarjeta));
    }
    // There is a single highlight for all cards. MovilRefrescar moves it onto the selected card,
    // whose 560 by 80 size it shares, and it is disabled since it lies right over a button.
    m_pCardHighlight = keep(GuiTouchPanel(root, {"qirna_sel_tarjeta_on.png", 80, 50, 10, 230}, 560, 80), false);
    m_pCardHighlight->Enable(false);
    for (int i = 0; i < kCards; ++i) {
        // The icon starts without a texture and gets one when a recipe is put on the card.
        m_apCardIcon[i] = keep(GuiTouchPanel(root, {nullptr, 255, 255, 255, 255}, 64, 64), false);
        m_apCardIcon[i]->Enable(false);
        m_apCardName[i] = keep(GuiTouchText(root, 450, 30, 170, crm::kWhite, crm::kLeft), false);
        m_apCardLevel[i] = keep(GuiTouchText(root, 450, 24, 150, crm::kLevel, crm::kLeft), false);
        m_apCardKolda[i] = keep(GuiTouchText(root, 450, 24, 150, crm::kKolda, crm::kLeft), false);
    }
    m_pMobilePrev = keep(MovilW::NuevoBoton(root, 64, 56, L"<", 280, "qirna_crear_flecha.png",
                                            "qirna_crear_flecha_abajo.png", 50, 56, 72),
                         true);
    m_pMobileNext = keep(MovilW::NuevoBoton(root, 64, 56, L">", 280, "qirna_crear_flecha.png",
                                            "qirna_crear_flecha_abajo.png", 50, 56, 72),
                         true);
    m_vecSlots.push_back(m_pMobilePrev->SigClicked().Connect(this, &CQuiBoMixRecipeGui::MovilOnPrev));
    m_vecSlots.push_back(m_pMobileNext->SigClicked().Connect(this, &CQuiBoMixRecipeGui::MovilOnNext));
    m_pMobilePage = keep(GuiTouchText(root, 200, 36, 180, crm::kWhite, crm::kCentre), true);
    m_pMobileEmpty = keep(
        GuiTouchText(root, 560, 70, 170, crm::kNote, crm::kCentre, DisplayText("DST_QUIBOMIX_EMPTY_BY_FILTER").c_str()),
        false);
    // A new screen height changes both the panel and the number of cards that fit, so the window
    // listens for it.
    LinkMsg(g_EventResize, nullptr, 0x8000);
    m_bResizeLinked = true;
    // Update does its work only if the window is on the manager's update list.
    if (CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance())
        guis->AddUpdateFunc(this);
}

// The row of open windows lines the list up as it opens; the touch panel keeps to its own place.
void CQuiBoMixRecipeGui::Update(float)
{
    // The desktop layout may stand wherever the open windows put it, so only a visible touch
    // layout is checked.
    if (!m_bTouchShown || !m_pRoot || !m_pRoot->IsVisible())
        return;
    // The two numbers must stay equal to the corner MovilUbicar sets. If they differed, the whole
    // layout would be placed again on each update.
    const CRectangle at = m_pRoot->GetPosition();
    if (at.left != 12 || at.top != 12)
        MovilUbicar();
}

// Swaps the two faces of the window but neither places nor fills the cards; MovilUbicar and
// MovilRefrescar do that. It does nothing if the root is not a dialog, the touch parts were not
// built or the layout asked for is already up.
void CQuiBoMixRecipeGui::ShowTouchLayout(bool touch)
{
    auto* main = dynamic_cast<gui::CDialog*>(m_pRoot);
    if (!main || !m_pMobilePanel || touch == m_bTouchShown)
        return;
    m_bTouchShown = touch;
    if (touch) {
        touch_cards::ShowTouchFace(*main, m_desktopFace, m_vecTouchShown);
        return;
    }
    // The icon textures are given back before the cards go out of sight, so a hidden touch layout
    // holds none; the next MovilRefrescar makes them again.
    MovilLiberarTex();
    touch_cards::ShowDesktopFace(*main, m_desktopFace);
}

// Places the parts for the present screen height and works out how many cards a page holds. That
// number decides which rows a page shows, so MovilRefrescar must follow whenever it may have
// changed.
void CQuiBoMixRecipeGui::MovilUbicar()
{
    if (!m_pRoot || !m_pMobilePanel)
        return;
    const int H = crm::ScreenHeight();
    // The layout never gets shorter than 624. On a screen of 600 it keeps that height and runs
    // past the lower edge rather than squeezing the cards together.
    const int h = H > 624 ? H : 624;
    // The panel is laid out for the screen as it is: nothing may have enlarged it.
    m_pRoot->m_fEscala = 1.0f;
    // The root runs from 12 to 632 and from 12 to h - 12, which is exactly the 620 by h - 24 panel
    // set next.
    m_pRoot->SetPosition(CRectangle(12, 12, 632, h - 12));
    GuiPanelRect(m_pMobilePanel, 0, 0, 620, h - 24);
    m_pMobileTitle->SetPosition(28, 18);
    m_pMobileClose->SetPosition(532, 10);
    for (int t = 0; t < 4; ++t)
        m_apFilterTab[t]->SetPosition(18 + 148 * t, 104);
    // Cards start at 176 and repeat every 88; the 296 taken off also leaves 120 for the page
    // buttons below. A height of 768 gives 472 / 88 = 5 cards, and the smallest height gives 328 /
    // 88 = 3.
    m_iCardsPerPage = H > 911 ? kCards : std::min(kCards, (h - 296) / 88);
    // All six cards are placed, even those beyond the page; MovilRefrescar hides the ones not in
    // use. It also repeats the icon and card offsets used here, so both places must change
    // together.
    for (int i = 0; i < kCards; ++i) {
        const int y = 88 * i;
        m_apCardButton[i]->SetPosition(30, 176 + y);
        GuiPanelRect(m_apCardIcon[i], 42, 184 + y, 64, 64);
        m_apCardName[i]->SetPosition(122, 180 + y);
        m_apCardLevel[i]->SetPosition(122, 210 + y);
        m_apCardKolda[i]->SetPosition(122, 232 + y);
    }
    m_pMobileEmpty->SetPosition(30, 256);
    m_pMobilePrev->SetPosition(30, h - 108);
    m_pMobilePage->SetPosition(102, h - 98);
    m_pMobileNext->SetPosition(310, h - 108);
}

// Redraws the page from m_vecFiltered, the filter buttons and the selection. It keeps no state
// apart from the page numbers, card rows and textures it sets, so it can be called after any
// change.
void CQuiBoMixRecipeGui::MovilRefrescar()
{
    if (!m_pMobilePanel)
        return;
    // Must come first: the loop below overwrites the texture pointers, and the old textures could
    // no longer be released.
    MovilLiberarTex();
    // The search runs from 3 down to 1 and stops at the first filter that is down; if none is, tab
    // 0 counts as active.
    int active = 0;
    for (int t = 3; t >= 1 && active == 0; --t)
        if (m_apFilter[t] && m_apFilter[t]->IsDown())
            active = t;
    // The active tab cannot be clicked, so choosing the same filter again does not throw the
    // reader back to the first page.
    for (int t = 0; t < 4; ++t)
        m_apFilterTab[t]->ClickEnable(t != active);
    const int n = static_cast<int>(m_vecFiltered.size());
    // Rounds up so that a part-filled page counts: 13 rows at 5 a page give 17 / 5 = 3 pages. The
    // test keeps a page size of 0 out of the division.
    const int pages = m_iCardsPerPage > 0 ? (n + m_iCardsPerPage - 1) / m_iCardsPerPage : 0;
    m_iPageCount = pages > 1 ? pages : 1;
    // The list may have shrunk or the page size changed since the last call. With 7 rows at 5 a
    // page, a current page of 2 becomes 1, the last one.
    m_iCurrentPage = std::clamp(m_iCurrentPage, 0, m_iPageCount - 1);
    const std::uint8_t level = crm::MixLevel();
    // Hidden first and shown again only if the loop meets the selected row, so a selection on
    // another page leaves no highlight behind.
    m_pCardHighlight->Show(false);
    for (int i = 0; i < kCards; ++i) {
        // With 5 cards a page, card 2 on page 1 takes row 1 * 5 + 2 = 7.
        const int index = m_iCurrentPage * m_iCardsPerPage + i;
        CRecipeDlgItem* row = i < m_iCardsPerPage && index < n ? m_vecFiltered[index] : nullptr;
        const sITEM_RECIPE_TBLDAT* recipe = row ? row->GetRecipeData() : nullptr;
        // A row without recipe data is stored as null too, so a click on its card finds nothing to
        // select.
        m_apCardRow[i] = recipe ? row : nullptr;
        for (gui::CComponent* part : std::initializer_list<gui::CComponent*>{m_apCardButton[i], m_apCardName[i],
                                                                             m_apCardLevel[i], m_apCardKolda[i]})
            part->Show(recipe != nullptr);
        if (!recipe) {
            // An unused card's icon goes back to a plain untextured surface, so nothing of the
            // recipe it showed before remains on it.
            m_apCardIcon[i]->ClearSurface();
            m_apCardIcon[i]->AddSurface(GuiColor(255, 255, 255, 255, 64, 64));
            m_apCardIcon[i]->Show(false);
            continue;
        }
        m_apCardName[i]->SetText(QuiboMixRecipeName(*recipe).c_str());
        m_apCardLevel[i]->SetText(crm::Formatted("DST_QUIBOMIX_REQUIRED_LEVEL", recipe->byNeed_Mix_Level).c_str());
        // A level equal to the required one is enough; only a lower one gets the kShort colour.
        m_apCardLevel[i]->SetTextColor(level < recipe->byNeed_Mix_Level ? crm::kShort : crm::kLevel, 1);
        m_apCardKolda[i]->SetText(crm::Formatted("DST_QUIBOMIX_REQUIRED_KOLDA", recipe->dwNeed_Mix_Kolda).c_str());
        // The first created item alone gives the card its icon. If the item table has no such
        // record, the texture stays null and the icon is hidden while the texts remain.
        const auto* item =
            SLFindTableRecord<sITEM_TBLDAT>(CTableContainer::TABLE_ITEM, recipe->asCreateItem[0].itemTblidx);
        m_apCardTexture[i] = item ? Logic_CreateTexture(item->szIcon_Name, TEXTTYPE_ICON) : nullptr;
        if (m_apCardTexture[i]) {
            gui::CSurface surface = GuiColor(255, 255, 255, 255, 64, 64);
            surface.m_pTexture = m_apCardTexture[i];
            m_apCardIcon[i]->ClearSurface();
            m_apCardIcon[i]->AddSurface(surface);
            // The rectangle is set again after the surface is replaced, with the same numbers
            // MovilUbicar uses.
            GuiPanelRect(m_apCardIcon[i], 42, 184 + 88 * i, 64, 64);
        }
        m_apCardIcon[i]->Show(m_apCardTexture[i] != nullptr);
        // Compares row addresses, so the highlight follows the row itself and not its position on
        // the page.
        if (row == m_pSelected) {
            GuiPanelRect(m_pCardHighlight, 30, 176 + 88 * i, 560, 80);
            m_pCardHighlight->Show(true);
        }
    }
    wchar_t page[32];
    std::swprintf(page, 32, L"%d / %d", m_iCurrentPage + 1, m_iPageCount);
    m_pMobilePage->SetText(page);
    const bool paged = m_iPageCount > 1;
    m_pMobilePage->Show(paged);
    m_pMobilePrev->Show(paged);
    m_pMobileNext->Show(paged);
    m_pMobilePrev->ClickEnable(m_iCurrentPage > 0);
    m_pMobileNext->ClickEnable(m_iCurrentPage < m_iPageCount - 1);
    // The note depends on the filtered rows alone, so it also appears when the avatar knows
    // recipes of other kinds.
    m_pMobileEmpty->Show(n == 0);
}

// Puts the choice onto the desktop filter buttons and rebuilds from them, so both layouts agree on
// the filter. A component that is not one of the four tabs changes nothing.
void CQuiBoMixRecipeGui::MovilOnFiltro(gui::CComponent* tab)
{
    int chosen = -1;
    for (int t = 0; t < 4; ++t)
        if (m_apFilterTab[t] == tab)
            chosen = t;
    if (chosen < 0)
        return;
    // Leaves exactly one filter down, the state MovilRefrescar later reads back to find the active
    // tab.
    for (int t = 0; t < 4; ++t) {
        m_apFilter[t]->ClickEnable(t != chosen);
        m_apFilter[t]->SetDown(t == chosen);
    }
    m_iCurrentPage = 0;
    // The order matters: the filtered rows are gathered, then laid out, and only then can the
    // cards be drawn from them.
    CreateRecipeFilterList();
    RecipeDispoisition();
    MovilRefrescar();
}

void CQuiBoMixRecipeGui::MovilOnTarjeta(gui::CComponent* card)
{
    const int i = touch_cards::CardOf(m_apCardButton, card);
    // Ignores a component that is no card, and a card without a recipe.
    if (i < 0 || !m_apCardRow[i])
        return;
    // The selection also hands the recipe to the crafting window.
    SelectRecipe(m_apCardRow[i]);
    // Moves the highlight to the card just chosen.
    MovilRefrescar();
}

void CQuiBoMixRecipeGui::MovilOnPrev(gui::CComponent*)
{
    // The page is redrawn only when it really changed, so a click at the first page costs nothing.
    if (touch_cards::PageBack(m_iCurrentPage))
        MovilRefrescar();
}

void CQuiBoMixRecipeGui::MovilOnNext(gui::CComponent*)
{
    if (touch_cards::PageOn(m_iCurrentPage, m_iPageCount))
        MovilRefrescar();
}

// Gives back the icon textures of all cards; the 64 is the side of an icon. It runs before each
// refill and before the desktop layout returns.
void CQuiBoMixRecipeGui::MovilLiberarTex()
{
    touch_cards::ReleaseIcons(m_apCardIcon, m_apCardTexture, 64);
}
