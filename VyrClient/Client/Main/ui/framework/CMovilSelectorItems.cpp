/*
 * Shows the bag items that suit the opener's use in a paged grid and hands the serial of the
 * tapped one back through IMovilElegirItem. Abrir stores the opener's values, places the window
 * and calls Refrescar, which filters the bag and writes both the cells and m_auiCelda, the serial
 * behind each cell. Update repeats that refresh while the window is open, so a change in the bag
 * reaches the grid without the opener. A tap reads m_auiCelda, closes the window and then calls
 * the chooser, while the close and cancel buttons call nobody. Abrir does nothing until Create has
 * made the root.
 */
#include "VyrClient/Client/Main/ui/framework/CMovilSelectorItems.h"

#include <algorithm>

#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/ui/framework/CMovilRestilo.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/TouchCardPage.h"
#include "VyrClient/Client/Main/ui/framework/TouchGrid.h"
#include "VyrClient/Client/Main/ui/framework/TouchItems.h"
#include "VyrClient/Client/Main/ui/framework/VyrGuiTouch.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/QelAvatarRecords.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobIcon.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelInventory.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelSobItem.h"
#include "gui/core/CGUIManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CStaticBox.h"

namespace cmovilselector_detail {
// Cells run left to right and then down: with six columns, cell 8 is column 2 of row 1.
int Column(int i)
{
    return i % CMovilSelectorItems::kColumns;
}

int Row(int i)
{
    return i / CMovilSelectorItems::kColumns;
}
} // namespace cmovilselector_detail

CMovilSelectorItems::CMovilSelectorItems() : CTouchWindow("MovilSelectorItems")
{
    // Zero would pass for a serial in OnCelda, so the cells start with the value that it ignores.
    m_auiCelda.fill(kEmpty);
}

CMovilSelectorItems::~CMovilSelectorItems()
{
    // The GUI manager may delete what is left at its end: no opener may find it afterwards.
    if (s_pInstancia == this)
        s_pInstancia = nullptr;
}

bool CMovilSelectorItems::Create()
{
    if (!CreateRoot(33067))
        return false;
    CrearComponentes();
    CQelPLGuiManager::GetInstance()->AddUpdateFunc(this);
    // Set only once the update call is registered, so that Destroy removes it just when there is
    // one, also after a Create that failed at the root.
    m_bUpdating = true;
    Show(false);
    return true;
}

void CMovilSelectorItems::CrearComponentes()
{
    m_pBackground = GuiTouchPanel(m_pRoot, {"qirna_panel_alto.png", 14, 18, 32, 240}, kWidth, kHeight);
    // The backdrop takes the taps between the cells so that they reach nothing behind it.
    m_pBackground->Enable(true);
    for (int i = 0; i < kCells; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // Cell, icon, count, slot and serial share one index, which is how OnCelda gets from the
        // tapped button to its item.
        m_apCell[k] = touch_grid::NewCell(m_pRoot, false);
        m_aslotCell[k] = m_apCell[k]->SigClicked().Connect(this, &CMovilSelectorItems::OnCelda);
        m_apIcon[k] = touch_grid::NewIcon(m_pRoot);
        m_apCount[k] = touch_grid::NewCount(m_pRoot);
    }
    // Text colours hold red in the low byte.
    m_pTitle = GuiTouchText(m_pRoot, 500, 46, 260, 0x32AAFF, 0x04);
    m_pPage = GuiTouchText(m_pRoot, 200, 36, 180, 0xFFFFFF, 0x08);
    m_pEmpty = GuiTouchText(m_pRoot, 560, 80, 170, 0xBEBEBE, 0x08, L"No tienes objetos que se puedan usar aquí");
    m_pClose = MovilW::NuevoBoton(m_pRoot, 72, 72, L"X", 260, "qirna_boton_redondo.png",
                                  "qirna_boton_redondo_abajo.png", 160, 60, 40);
    m_slotClose = m_pClose->SigClicked().Connect(this, &CMovilSelectorItems::OnCerrar);
    m_pCancel = MovilW::NuevoBoton(m_pRoot, 200, 56, L"Cancelar", 180, "qirna_sel_boton2.png",
                                   "qirna_sel_boton2_abajo.png", 50, 56, 72);
    m_slotCancel = m_pCancel->SigClicked().Connect(this, &CMovilSelectorItems::OnCerrar);
    const char* arrow = "qirna_crear_flecha.png";
    const char* arrowPressed = "qirna_crear_flecha_abajo.png";
    m_pPrev = MovilW::NuevoBoton(m_pRoot, 64, 56, L"<", 280, arrow, arrowPressed, 50, 56, 72);
    m_slotPrev = m_pPrev->SigClicked().Connect(this, &CMovilSelectorItems::OnPrev);
    m_pNext = MovilW::NuevoBoton(m_pRoot, 64, 56, L">", 280, arrow, arrowPressed, 50, 56, 72);
    m_slotNext = m_pNext->SigClicked().Connect(this, &CMovilSelectorItems::OnNext);
}

void CMovilSelectorItems::Destroy()
{
    if (m_bUpdating) {
        CQelPLGuiManager::GetInstance()->RemoveUpdateFunc(this);
        m_bUpdating = false;
    }
    // The connections go while the buttons still exist; DestroyComponents follows.
    for (gui::CSlot& slot : m_aslotCell)
        slot = gui::CSlot();
    m_slotClose = m_slotCancel = m_slotPrev = m_slotNext = gui::CSlot();
    m_pElegidor = nullptr;
    m_bActivo = false;
    DestroyComponents();
    // A null root is what makes Abrir, Refrescar and Ubicar return early after this.
    m_pRoot = nullptr;
    m_pBackground = nullptr;
    m_apCell.fill(nullptr);
    m_apIcon.fill(nullptr);
    m_apCount.fill(nullptr);
    m_pTitle = m_pPage = m_pEmpty = nullptr;
    m_pClose = m_pCancel = m_pPrev = m_pNext = nullptr;
    CQelPLGui::Destroy();
}

void CMovilSelectorItems::Update(float fElapsed)
{
    CQelPLGui::Update(fElapsed);
    if (!m_bActivo)
        return;
    m_fTiempo += fElapsed;
    if (m_fTiempo > kRefresh) {
        // The timer restarts from zero rather than keeping the surplus, so a long frame brings one
        // refresh and not a burst of them.
        m_fTiempo = 0.0f;
        Refrescar();
    }
}

void CMovilSelectorItems::Abrir(IMovilElegirItem* chooser, int use, std::vector<std::uint32_t> excluded,
                                const wchar_t* titulo)
{
    if (!m_pRoot)
        return;
    m_pElegidor = chooser;
    m_iUso = use;
    m_vecExcluidos = std::move(excluded);
    // Departure [touch-picker-title-fits]: a long title is set smaller rather than cut at the box's edge.
    GuiTouchFitText(m_pTitle, titulo ? titulo : L"", 260);
    m_bActivo = true;
    m_iPagina = 0;
    m_fTiempo = 0.0f;
    Ubicar();
    Show(true);
    m_pRoot->Raise();
    // Last, since the filter and the paging read the use, the exclusions and the page set above.
    Refrescar();
}

void CMovilSelectorItems::Cerrar()
{
    m_bActivo = false;
    // The chooser is forgotten on closing, so the picker keeps no pointer to a window that may be
    // gone by the next opening.
    m_pElegidor = nullptr;
    Show(false);
}

bool CMovilSelectorItems::Eligible(std::uint32_t serial) const
{
    CQelSobItemAttr* attr = touch_items::Attributes(touch_items::Item(serial));
    if (!attr)
        return false;
    // Exclusions are matched by serial, so another item of the same kind can still be picked.
    if (std::find(m_vecExcluidos.begin(), m_vecExcluidos.end(), serial) != m_vecExcluidos.end())
        return false;
    if (m_iUso != USE_MAIL_OR_SALE)
        return Logic_IsCanUserTradeItem(attr);
    if (!attr->GetItemTbl())
        return true;
    // Mail or sale needs all four checks to pass, where a trade needs just the one above.
    return Logic_IsCanSellItem(attr) && Logic_IsCanUserTradeItem(attr) && Logic_IsCanSaveWarehouse(attr) &&
           Logic_IsCanSaveCommonWarehouse(attr);
}

void CMovilSelectorItems::Refrescar()
{
    if (!m_pRoot)
        return;
    m_vecItems = touch_items::BagItems(Avatar_Inventory());
    // Filtering comes before paging, so refused items leave no gaps in the grid and do not count
    // towards the pages.
    std::erase_if(m_vecItems, [this](std::uint32_t serial) { return !Eligible(serial); });
    const int n = static_cast<int>(m_vecItems.size());
    // The page is fitted on every refresh because the list may have shrunk since the last one.
    touch_grid::FitPages(n, kCells, m_iPagina, m_iPaginas);
    for (int i = 0; i < kCells; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // On page 1, cell 3 shows entry 27. With 30 items that page fills cells 0 to 5 and leaves
        // the other 18 empty.
        const int j = m_iPagina * kCells + i;
        CQelSobItem* item = j < n ? touch_items::Item(m_vecItems[static_cast<std::size_t>(j)]) : nullptr;
        // An item that can no longer be found leaves its cell empty here too, so a tap on it does
        // nothing.
        m_auiCelda[k] = item ? item->GetSerialID() : kEmpty;
        touch_grid::ShowCell(m_apCell[k], m_apIcon[k], m_apCount[k], item, item != nullptr);
    }
    touch_grid::ShowPager(m_pPage, m_pPrev, m_pNext, m_iPagina, m_iPaginas);
    m_pEmpty->Show(n == 0);
}

void CMovilSelectorItems::Ubicar()
{
    using namespace cmovilselector_detail;
    if (!m_pRoot)
        return;
    const CVyrGlobal* global = CVyrGlobal::GetInstance();
    const int width = global ? global->m_iClientWidth : 0;
    const int height = global ? global->m_iClientHeight : 0;
    // On a screen of 1280 by 720 the window starts at 320, 80; on one smaller than the window it
    // starts at 0 and runs over the far edge.
    const int x = std::max(0, (width - kWidth) / 2);
    const int y = std::max(0, (height - kHeight) / 2);
    m_pRoot->SetPosition(CRectangle(x, y, x + kWidth, y + kHeight));
    GuiPanelRect(m_pBackground, 0, 0, kWidth, kHeight);
    for (int i = 0; i < kCells; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // Cells stand 96 apart in both directions: cell 8 lands at 228, 192 and the last one, cell
        // 23, at 516, 384.
        touch_grid::PlaceCell(m_apCell[k], m_apIcon[k], m_apCount[k], 36 + 96 * Column(i), 96 + 96 * Row(i));
    }
    m_pTitle->SetPosition(28, 18);
    m_pPage->SetPosition(97, 490);
    m_pEmpty->SetPosition(40, 216);
    m_pClose->SetPosition(552, 10);
    m_pCancel->SetPosition(412, 480);
    m_pPrev->SetPosition(28, 480);
    m_pNext->SetPosition(302, 480);
}

void CMovilSelectorItems::OnCelda(gui::CComponent* pComponent)
{
    const auto at = std::find(m_apCell.begin(), m_apCell.end(), pComponent);
    if (at == m_apCell.end())
        return;
    // The serial comes from what the last refresh drew, so the player gets the item shown in the
    // cell even if the bag has changed since.
    const std::uint32_t serial = m_auiCelda[static_cast<std::size_t>(at - m_apCell.begin())];
    if (serial == kEmpty)
        return;
    // Copied first because Cerrar clears the member.
    IMovilElegirItem* chooser = m_pElegidor;
    Cerrar();
    // Last: the chooser may open the picker again from its callback.
    if (chooser)
        chooser->ItemElegido(serial);
}

void CMovilSelectorItems::OnCerrar(gui::CComponent*)
{
    Cerrar();
}

void CMovilSelectorItems::OnPrev(gui::CComponent*)
{
    // The grid is rebuilt only when the page call reports true; otherwise the cells stay as they
    // are.
    if (touch_cards::PageBack(m_iPagina))
        Refrescar();
}

void CMovilSelectorItems::OnNext(gui::CComponent*)
{
    if (touch_cards::PageOn(m_iPagina, m_iPaginas))
        Refrescar();
}
