// CMovilAlmacenGui: the touch warehouse. Narrower screens than the window's
// art get it drawn smaller, every place and size by the same ratio.
#include "VyrClient/Client/Main/ui/shop/CMovilAlmacenGui.h"

#include <algorithm>
#include <cwchar>
#include <iterator>
#include <string>

#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/base/text/VyrLogicText.h"
#include "VyrClient/Client/Main/logic/CVyrAlarmLink.h"
#include "VyrClient/Client/Main/logic/VyrItemMove.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/VyrDialogPlacement.h"
#include "VyrClient/Client/Main/ui/framework/VyrGuiTouch.h"
#include "VyrClient/Client/Main/ui/shop/CWarehouseBarGui.h"
#include "VyrClient/Client/Main/ui/framework/TouchScale.h"
#include "VyrClient/Client/Main/ui/framework/TouchCardPage.h"
#include "VyrClient/Client/Main/ui/framework/TouchGrid.h"
#include "VyrClient/Client/Main/ui/framework/TouchItems.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/QelAvatarRecords.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobIcon.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelInventory.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelSobItem.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelWarehouse.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CStaticBox.h"
#include "presentation/core/QelPLEvent.h"

namespace cmovilalmacen_detail {
// Button height in the window's own design units; Ubicar scales it with everything else.
constexpr int kButtonHeight = 56;
// The first three are bits tested against uiUpdateType and may arrive together. kVisitEnd is a
// plain value, compared for equality with uiParam1 once the bank bit is set.
constexpr std::uint32_t kUpdateItems = 0x4, kUpdateMoney = 0x1000, kUpdateBank = 0x4000, kVisitEnd = 5;
constexpr const char* kSel = "qirna_sel_boton2.png";
constexpr const char* kSelDown = "qirna_sel_boton2_abajo.png";
constexpr const char* kLogin = "qirna_login_boton.png";
constexpr const char* kLoginDown = "qirna_login_boton_abajo.png";
constexpr const char* kArrow = "qirna_crear_flecha.png";
constexpr const char* kArrowDown = "qirna_crear_flecha_abajo.png";
// The order is a contract with OnTecla, which goes by index and not by caption: 0 to 8 give the
// digits 1 to 9, 9 erases, 10 is zero and 11 takes the maximum. Ubicar also lays the keys out
// three to a row in this order.
constexpr const wchar_t* kKeys[] = {L"1", L"2", L"3", L"4", L"5", L"6", L"7", L"8", L"9", L"<", L"0", L"Todo"};
// The position is the container index handed to Container. Index 3 has to stay the common tab,
// since Refrescar looks at Container(3) to allow the kolda buttons.
constexpr const wchar_t* kTabs[] = {L"1", L"2", L"3", L"Común"};

using touch_items::Attributes;
using touch_items::Item;

// Callers test the result for null before using it.
CQelWarehouse* Storage()
{
    return Avatar_Warehouse();
}

// Turns the pressed widget back into its index by comparing pointers, so one handler can serve a
// whole array. -1 means the widget is not in the array, and the handlers take that as nothing to
// do.
int IndexOf(const auto& widgets, gui::CComponent* pressed)
{
    const auto at = std::find(std::begin(widgets), std::end(widgets), pressed);
    return at == std::end(widgets) ? -1 : static_cast<int>(at - std::begin(widgets));
}
} // namespace cmovilalmacen_detail

namespace cma = cmovilalmacen_detail;

// Until the first Refrescar the cells hold no serial. Zero would not do as the empty mark, because
// the rest of the class compares with kNone.
CMovilAlmacenGui::CMovilAlmacenGui() : CTouchGridWindow("MovilAlmacenGui")
{
    m_auiWarehouse.fill(kNone);
    m_auiInv.fill(kNone);
}

CMovilAlmacenGui::~CMovilAlmacenGui() = default;

// Creates the widgets and connects them, with provisional sizes and no final places; Ubicar places
// them and Refrescar decides which are shown. A widget added here needs an entry in both.
void CMovilAlmacenGui::CrearComponentes()
{
    using namespace cma;
    // Keeps each connection in m_vecSlots, so that Destroy can drop them all at once.
    const auto click = [this](gui::CButton* b, void (CMovilAlmacenGui::*f)(gui::CComponent*)) {
        m_vecSlots.push_back(b->SigClicked().Connect(this, f));
    };
    m_pBackground = GuiTouchPanel(m_pRoot, {"qirna_crear_panel.png", 14, 18, 32, 235}, kWidth, 640);
    m_pBackground->Enable(false);
    for (auto* cells : {&m_apWarehouse, &m_apInv})
        for (gui::CButton*& cell : *cells) {
            cell = touch_grid::NewCell(m_pRoot, true);
            // Both grids are built by the same loop; the array being walked decides which handler
            // a cell gets.
            click(cell, cells == &m_apWarehouse ? &CMovilAlmacenGui::OnCeldaBodega : &CMovilAlmacenGui::OnCeldaInv);
        }
    m_pMark = touch_grid::NewMark(m_pRoot);
    m_pMark->Enable(false);
    for (int j = 0; j < kCells; ++j)
        for (auto* icons : {&m_apWarehouseIcon, &m_apInventoryIcon}) {
            gui::CPanel*& icon = (*icons)[static_cast<std::size_t>(j)];
            icon = touch_grid::NewIcon(m_pRoot);
            // The icon covers the middle of its cell. It is disabled because the press belongs to
            // the cell button, the only widget the handlers can look up.
            icon->Enable(false);
        }
    for (int j = 0; j < kCells; ++j)
        for (auto* counts : {&m_apWarehouseCount, &m_apInventoryCount})
            (*counts)[static_cast<std::size_t>(j)] = touch_grid::NewCount(m_pRoot);
    m_pTitle = GuiTouchText(m_pRoot, 360, 46, 300, 0x32AAFF, 0x04, L"Almacén");
    m_pInventoryTitle = GuiTouchText(m_pRoot, 300, 40, 220, 0x32AAFF, 0x04, L"Inventario");
    m_pWarehouseKolda = GuiTouchText(m_pRoot, 384, 36, 170, 0x82CDFF, 0x04);
    m_pOwnKolda = GuiTouchText(m_pRoot, 268, 36, 170, 0x82CDFF, 0x08);
    m_pPage = GuiTouchText(m_pRoot, 200, 36, 180, 0xFFFFFF, 0x08);
    m_pLargeIcon = GuiTouchPanel(m_pRoot, {nullptr, 255, 255, 255, 255}, 96, 96);
    m_pLargeIcon->Enable(false);
    m_pLargeIcon->Show(false);
    m_pName1 = GuiTouchText(m_pRoot, 268, 32, 165, 0xFFFFFF, 0x08);
    m_pName2 = GuiTouchText(m_pRoot, 268, 32, 165, 0xFFFFFF, 0x08);
    m_pAmount = GuiTouchText(m_pRoot, 268, 32, 150, 0x82CDFF, 0x08);
    m_pHint = GuiTouchText(m_pRoot, 268, 60, 150, 0xBEBEBE, 0x08, L"Toca un objeto");
    m_pKeypadTitle = GuiTouchText(m_pRoot, 268, 36, 170, 0x82CDFF, 0x08);
    m_pValue = GuiTouchText(m_pRoot, 268, 46, 240, 0xFFFFFF, 0x08);
    m_pClose = MovilW::NuevoBoton(m_pRoot, 64, kButtonHeight, L"X", 260, kArrow, kArrowDown, 160, 60, 40);
    click(m_pClose, &CMovilAlmacenGui::OnCerrar);
    m_pPrev = MovilW::NuevoBoton(m_pRoot, 64, kButtonHeight, L"<", 280, kArrow, kArrowDown, 50, 56, 72);
    click(m_pPrev, &CMovilAlmacenGui::OnPrev);
    m_pNext = MovilW::NuevoBoton(m_pRoot, 64, kButtonHeight, L">", 280, kArrow, kArrowDown, 50, 56, 72);
    click(m_pNext, &CMovilAlmacenGui::OnNext);
    for (int k = 0; k < kTabs; ++k) {
        const auto s = static_cast<std::size_t>(k);
        m_apTab[s] = MovilW::NuevoBoton(m_pRoot, 90, kButtonHeight, cma::kTabs[k], 170, "qirna_pestana.png",
                                        "qirna_pestana_on.png", 50, 56, 72);
        click(m_apTab[s], &CMovilAlmacenGui::OnTab);
        // The current tab is a second button in the lit art, laid over the plain one. It gets no
        // click handler, as its tab is already open, and starts hidden until Refrescar picks one
        // of each pair.
        m_apTabOn[s] = MovilW::NuevoBoton(m_pRoot, 90, kButtonHeight, cma::kTabs[k], 170, "qirna_pestana_on.png",
                                          "qirna_pestana_on.png", 255, 140, 20);
        m_apTabOn[s]->Show(false);
    }
    m_pAction = MovilW::NuevoBoton(m_pRoot, 268, kButtonHeight, L"Guardar", 200, kLogin, kLoginDown, 255, 140, 20);
    click(m_pAction, &CMovilAlmacenGui::OnAccion);
    m_pQuantityButton =
        MovilW::NuevoBoton(m_pRoot, 268, kButtonHeight, L"Elegir cantidad", 160, kSel, kSelDown, 50, 56, 72);
    click(m_pQuantityButton, &CMovilAlmacenGui::OnCantidad);
    m_pDeposit =
        MovilW::NuevoBoton(m_pRoot, 268, kButtonHeight, L"Depositar kolda", 160, kSel, kSelDown, 50, 56, 72);
    click(m_pDeposit, &CMovilAlmacenGui::OnKoldaDepositar);
    m_pWithdraw = MovilW::NuevoBoton(m_pRoot, 268, kButtonHeight, L"Retirar kolda", 160, kSel, kSelDown, 50, 56, 72);
    click(m_pWithdraw, &CMovilAlmacenGui::OnKoldaRetirar);
    for (int i = 0; i < kKeys; ++i) {
        const auto s = static_cast<std::size_t>(i);
        // The last key carries a whole word and not a single character, hence the smaller caption.
        m_apKey[s] = MovilW::NuevoBoton(m_pRoot, 84, kButtonHeight, cma::kKeys[i], i == 11 ? 170 : 240, kSel,
                                          kSelDown, 50, 56, 72);
        m_apKey[s]->Show(false);
        click(m_apKey[s], &CMovilAlmacenGui::OnTecla);
    }
    m_pAccept = MovilW::NuevoBoton(m_pRoot, 268, kButtonHeight, L"Aceptar", 200, kLogin, kLoginDown, 255, 140, 20);
    m_pAccept->Show(false);
    click(m_pAccept, &CMovilAlmacenGui::OnAceptar);
    m_pCancel = MovilW::NuevoBoton(m_pRoot, 268, kButtonHeight, L"Cancelar", 180, kSel, kSelDown, 110, 40, 40);
    m_pCancel->Show(false);
    click(m_pCancel, &CMovilAlmacenGui::OnCancelar);
}

// The connections go before the widgets they belong to, and the base class is torn down last.
void CMovilAlmacenGui::Destroy()
{
    StopFollowing();
    m_vecSlots.clear();
    DestroyComponents();
    CQelPLGui::Destroy();
}

// Item, money and bank updates only raise m_bPending; the grids are not rebuilt inside the event,
// so a burst of updates costs no more than one flag. Refrescar lowers it. Other messages go to the
// shared touch handling.
void CMovilAlmacenGui::HandleEvents(RWS::CMsg& msg)
{
    using namespace cma;
    if (msg.Id == g_EventSobInfoUpdate) {
        const auto* info = static_cast<const SQelEventSobInfoUpdate*>(msg.pData);
        if (!info)
            return;
        // The bank bit is looked at first, and its branch covers a message that carries item or
        // money bits too: it either closes the window or raises the same flag. The end of the
        // visit calls Cerrar and not OnCerrar, so no bank end packet is sent in answer to it.
        if (info->uiUpdateType & kUpdateBank) {
            if (info->uiParam1 == kVisitEnd)
                Cerrar();
            else
                m_bPending = true;
        } else if (info->uiUpdateType & (kUpdateItems | kUpdateMoney)) {
            m_bPending = true;
        }
        return;
    }
    touch_items::Answer(*this, msg, m_bOpen, m_bPending);
}

// Starts each visit afresh, with no selection, no keypad, the first tab and the first page.
// Placing and filling come before Show, so the window appears complete and fits the screen size of
// that moment. Refrescar may still leave tab 0 if it has no container.
void CMovilAlmacenGui::Abrir()
{
    m_bOpen = true;
    m_iMode = MODE_NONE;
    m_uiSeleccion = kNone;
    m_iTab = 0;
    m_iPagina = 0;
    Ubicar();
    Refrescar();
    Show(true);
    RaiseTop();
}

// Closes on this side only and sends nothing, which is why both the server's end of visit and the
// close button can use it.
void CMovilAlmacenGui::Cerrar()
{
    m_bOpen = false;
    m_iMode = MODE_NONE;
    m_uiSeleccion = kNone;
    Show(false);
}

// Lays the window out from the current screen size. The numbers below are design units, relative
// to the window's corner, and each passes through the scale e.
void CMovilAlmacenGui::Ubicar()
{
    if (!m_pRoot)
        return;
    m_iAnchoPantalla = Vyr_ClientWidth();
    m_iAltoPantalla = Vyr_ClientHeight();
    // The design height stays between 620 and 640: a screen 720 high gives 664 - 24 = 640, one 600
    // high gives 644 - 24 = 620. The lowest widgets, the page buttons, end at 552 + 56 = 608, so
    // they fit in either case.
    const int alto = std::min(std::max(m_iAltoPantalla, 644), 664) - 24;
    // Narrower than the art, the window keeps a margin and its proportions.
    const STouchScale e = TouchScaleFor(kWidth + 24, 0, m_iAnchoPantalla, m_iAltoPantalla);
    const int w = e(kWidth), h = e(alto);
    // Centred, but never at a negative place: if the window is larger than the screen, its top
    // left corner stays visible.
    const int x = std::max(0, (m_iAnchoPantalla - w) / 2), y = std::max(0, (m_iAltoPantalla - h) / 2);
    m_pRoot->SetPosition(CRectangle(x, y, x + w, y + h));
    GuiPanelRect(m_pBackground, 0, 0, w, h);
    // Buttons and panels go through their own helpers and anything else takes a plain rectangle.
    // Place and size are scaled apart, so widgets of one design size remain equal on screen
    // wherever they stand; scaling the right edge instead could make neighbours differ by a pixel.
    const auto at = [&e](gui::CComponent* c, int px, int py, int cw, int ch) {
        if (auto* b = dynamic_cast<gui::CButton*>(c))
            GuiButtonRect(b, e(px), e(py), e(cw), e(ch));
        else if (auto* p = dynamic_cast<gui::CPanel*>(c))
            GuiPanelRect(p, e(px), e(py), e(cw), e(ch));
        else
            c->SetPosition(CRectangle(e(px), e(py), e(px) + e(cw), e(py) + e(ch)));
    };
    at(m_pTitle, 28, 18, 360, 46);
    at(m_pClose, 1048, 14, 64, cma::kButtonHeight);
    // Both buttons of a tab get the same rectangle, so switching from plain to lit moves nothing.
    for (int k = 0; k < kTabs; ++k)
        for (gui::CButton* tab : {m_apTab[static_cast<std::size_t>(k)], m_apTabOn[static_cast<std::size_t>(k)]}) {
            at(tab, 24 + 98 * k, 84, 90, cma::kButtonHeight);
            // Drawn smaller, the tab takes its caption smaller too, fitted anew: "Común" stays whole.
            GuiTouchButtonText(tab, cma::kTabs[k], e(170), 0x969696);
        }
    // Four cells to a row, 96 apart and 88 wide, which leaves a gap of 8. Cell 5 has c = 1 and r =
    // 1, so its warehouse button stands at 120, 252 and its icon 8 further in, at 128, 260. The
    // bag grid is the same one moved 700 to the right.
    for (int j = 0; j < kCells; ++j) {
        const auto s = static_cast<std::size_t>(j);
        const int c = j % 4, r = j / 4;
        at(m_apWarehouse[s], 24 + 96 * c, 156 + 96 * r, 88, 88);
        at(m_apWarehouseIcon[s], 32 + 96 * c, 164 + 96 * r, 72, 72);
        at(m_apWarehouseCount[s], 26 + 96 * c, 216 + 96 * r, 78, 26);
        at(m_apInv[s], 724 + 96 * c, 156 + 96 * r, 88, 88);
        at(m_apInventoryIcon[s], 732 + 96 * c, 164 + 96 * r, 72, 72);
        at(m_apInventoryCount[s], 726 + 96 * c, 216 + 96 * r, 78, 26);
    }
    at(m_pWarehouseKolda, 24, 562, 384, 36);
    at(m_pInventoryTitle, 724, 92, 300, 40);
    at(m_pPrev, 724, 552, 64, cma::kButtonHeight);
    at(m_pNext, 1036, 552, 64, cma::kButtonHeight);
    at(m_pPage, 812, 562, 200, 36);
    // The middle column is used twice: the chosen object's details and the keypad lie over each
    // other, and so do deposit and accept, withdraw and cancel. Refrescar shows one set or the
    // other according to m_iMode; a widget added to this column must follow that rule or it will
    // overlap.
    at(m_pLargeIcon, 518, 84, 96, 96);
    at(m_pKeypadTitle, 432, 84, 268, 36);
    at(m_pValue, 432, 124, 268, 46);
    at(m_pHint, 432, 104, 268, 60);
    at(m_pName1, 432, 190, 268, 32);
    at(m_pName2, 432, 220, 268, 32);
    at(m_pAmount, 432, 252, 268, 32);
    at(m_pAction, 432, 296, 268, cma::kButtonHeight);
    at(m_pQuantityButton, 432, 360, 268, cma::kButtonHeight);
    at(m_pDeposit, 432, 436, 268, cma::kButtonHeight);
    at(m_pAccept, 432, 436, 268, cma::kButtonHeight);
    at(m_pWithdraw, 432, 500, 268, cma::kButtonHeight);
    at(m_pCancel, 432, 500, 268, cma::kButtonHeight);
    at(m_pOwnKolda, 432, 562, 268, 36);
    // Three keys to a row: key 10, the zero, falls in column 1 of row 3, at 524, 368.
    for (int i = 0; i < kKeys; ++i)
        at(m_apKey[static_cast<std::size_t>(i)], 432 + 92 * (i % 3), 176 + 64 * (i / 3), 84, cma::kButtonHeight);
}

// The serial of a tab's container. kNone stands for no warehouse, an index out of range or a tab
// without a container, so callers need a single test.
std::uint32_t CMovilAlmacenGui::Container(int tab) const
{
    CQelWarehouse* warehouse = cma::Storage();
    return warehouse && tab >= 0 && tab < kTabs ? warehouse->GetSlotSerailID(static_cast<unsigned char>(tab))
                                                : kNone;
}

// Looks the object up by serial at each use, with no pointer kept between events, because the
// object may be gone by the next one. Callers must be ready for null.
CQelSobItem* CMovilAlmacenGui::Chosen() const
{
    return cma::Item(m_uiSeleccion);
}

// Redraws the whole window from the state and the player's data; handlers change the state and
// then call this. The order matters: the tab is settled first, then the serials are read, then the
// selection is checked against them, and the cells and the middle column are drawn last from what
// remains.
void CMovilAlmacenGui::Refrescar()
{
    using namespace cma;
    if (!m_pRoot)
        return;
    m_bPending = false;
    CQelWarehouse* warehouse = Storage();
    m_pWarehouseKolda->SetText(
        (L"En bodega: " + Logic_FormatKold(warehouse ? warehouse->GetKolda() : 0)).substr(0, 128).c_str());
    m_pOwnKolda->SetText((L"Tu kolda: " + Logic_FormatKold(Logic_GetKolda())).substr(0, 128).c_str());
    // If the current tab has no container, the first tab that has one takes its place. With none
    // at all, m_iTab stays as it is and the warehouse grid is drawn without a container.
    if (warehouse && Container(m_iTab) == kNone)
        for (int k = 0; k < kTabs; ++k)
            if (Container(k) != kNone) {
                m_iTab = k;
                break;
            }
    // Exactly one button of each pair is shown: the lit one for the current tab, the plain one
    // otherwise. A tab without a container stays visible but cannot be pressed.
    for (int k = 0; k < kTabs; ++k) {
        const auto s = static_cast<std::size_t>(k);
        const bool has = warehouse && Container(k) != kNone;
        MovilW::Clickable(m_apTab[s], has);
        m_apTab[s]->Show(!(has && k == m_iTab));
        m_apTabOn[s]->Show(has && k == m_iTab);
    }
    const CQelSobItem* container = Item(Container(m_iTab));
    // Here the cell index is the container's slot index, so gaps stay where they are. Cells past
    // the container's size get kNone. The bag, in contrast, is read as a list and cut into pages.
    for (int j = 0; j < kCells; ++j)
        m_auiWarehouse[static_cast<std::size_t>(j)] =
            container && j < container->GetChildCount() ? container->GetChildSerial(j) : kNone;
    m_vecItems = touch_items::BagItems(Avatar_Inventory());
    // The selection survives only if its object is still on the side it was chosen from. On the
    // warehouse side that means the open tab; on the bag side the whole list is searched and not
    // just the page, so turning pages keeps it.
    const bool kept =
        m_uiSeleccion != kNone &&
        (m_bSelectionInWarehouse ? std::find(m_auiWarehouse.begin(), m_auiWarehouse.end(), m_uiSeleccion) != m_auiWarehouse.end()
                              : std::find(m_vecItems.begin(), m_vecItems.end(), m_uiSeleccion) != m_vecItems.end());
    if (!kept) {
        m_uiSeleccion = kNone;
        // The quantity belonged to the lost object, so its keypad closes. The kolda keypads do not
        // depend on a selection and stay open.
        if (m_iMode == MODE_QUANTITY)
            m_iMode = MODE_NONE;
    }
    const int n = static_cast<int>(m_vecItems.size());
    // Has to run before the bag cells are filled, as their first index is kCells * m_iPagina and
    // the bag may have shrunk since the last call.
    touch_grid::FitPages(n, kCells, m_iPagina, m_iPaginas);
    // Hidden first and shown again only if the chosen object's cell is drawn; with the selection
    // on another page no mark remains.
    m_pMark->Show(false);
    // Draws one cell of either grid. The flag mine tells whether the selection is on this grid's
    // side, and the mark copies the button's actual rectangle, so it follows the scaled layout
    // without computing it again.
    const auto cell = [&](std::uint32_t serial, gui::CButton* button, gui::CPanel* icon, gui::CStaticBox* count,
                          bool shown, bool mine) {
        const CQelSobItem* item = Item(serial);
        touch_grid::ShowCell(button, icon, count, item, shown);
        if (shown && item && mine && serial == m_uiSeleccion) {
            const CRectangle r = button->GetPosition();
            GuiPanelRect(m_pMark, r.left, r.top, r.right - r.left, r.bottom - r.top);
            m_pMark->Show(true);
            m_pMark->Raise();
        }
    };
    for (int j = 0; j < kCells; ++j) {
        const auto s = static_cast<std::size_t>(j);
        // An open tab shows all its cells, empty ones included, while a bag cell is shown only
        // when it holds an object.
        cell(m_auiWarehouse[s], m_apWarehouse[s], m_apWarehouseIcon[s], m_apWarehouseCount[s], container != nullptr,
             m_bSelectionInWarehouse);
        // Cell 0 of page 0 takes item 0, and cell 0 of page 1 takes item kCells. Past the end of
        // the list the cell gets kNone.
        const int at = kCells * m_iPagina + j;
        m_auiInv[s] = at < n ? m_vecItems[static_cast<std::size_t>(at)] : kNone;
        cell(m_auiInv[s], m_apInv[s], m_apInventoryIcon[s], m_apInventoryCount[s], m_auiInv[s] != kNone,
             !m_bSelectionInWarehouse);
    }
    touch_grid::ShowPager(m_pPage, m_pPrev, m_pNext, m_iPagina, m_iPaginas, true);

    const bool keypad = m_iMode != MODE_NONE;
    for (gui::CComponent* c : {static_cast<gui::CComponent*>(m_pKeypadTitle), static_cast<gui::CComponent*>(m_pValue),
                               static_cast<gui::CComponent*>(m_pAccept), static_cast<gui::CComponent*>(m_pCancel)})
        c->Show(keypad);
    for (gui::CButton* key : m_apKey)
        key->Show(keypad);
    if (keypad) {
        wchar_t text[128];
        m_pKeypadTitle->SetText(m_iMode == MODE_DEPOSIT ? L"Depositar kolda"
                                  : m_iMode == MODE_WITHDRAW ? L"Retirar kolda"
                                                            : L"Cantidad");
        // A quantity is shown with its limit, as in "3 / 20"; kolda shows just the amount typed so
        // far, formatted.
        if (m_iMode == MODE_QUANTITY)
            std::swprintf(text, std::size(text), L"%u / %u", m_uiValue, m_uiMaximum);
        else
            std::swprintf(text, std::size(text), L"%ls", Logic_FormatKold(m_uiValue).c_str());
        m_pValue->SetText(text);
    }
    // Read only now, after a stale selection has been dropped above.
    CQelSobItem* s = Chosen();
    const bool idle = m_iMode == MODE_NONE;
    m_pHint->Show(idle && !s);
    // The details are hidden before the early return below, so opening the keypad or losing the
    // selection leaves none of them behind.
    m_pLargeIcon->Show(false);
    m_pAmount->Show(false);
    m_pAction->Show(false);
    m_pQuantityButton->Show(false);
    m_pName1->Show(s && idle);
    m_pName2->Show(s && idle);
    m_pDeposit->Show(idle);
    m_pWithdraw->Show(idle);
    m_pOwnKolda->Show(idle);
    // Kolda depends on the common tab's container, whichever tab is open at the moment.
    const bool common = Container(3) != kNone;
    MovilW::Clickable(m_pDeposit, common);
    MovilW::Clickable(m_pWithdraw, common);
    if (!idle || !s)
        return;
    touch_grid::ShowChosen(m_pName1, m_pName2, m_pLargeIcon, m_pAmount, s);
    const CQelSobItemAttr* a = Attributes(s);
    GuiTouchButtonText(m_pAction, m_bSelectionInWarehouse ? L"Retirar" : L"Guardar", 200, 0x969696);
    m_pAction->Show(true);
    // Choosing an amount makes sense only from two units up; a single unit goes with the main
    // button.
    m_pQuantityButton->Show(s->IsStackable() && a && a->m_byStackCount > 1);
}

// Moves the chosen object to the other side: from the warehouse to the first free bag slot, or
// from the bag to the first free slot of the open tab. Without a free slot it raises an alarm and
// moves nothing.
void CMovilAlmacenGui::MoverSeleccion(std::uint32_t cantidad)
{
    CQelSobItem* item = Chosen();
    const CQelSobItemAttr* a = cma::Attributes(item);
    if (!item)
        return;
    const std::uint32_t stack = a && a->m_byStackCount > 1 ? a->m_byStackCount : 1;
    // Zero or more than the stack means the whole stack. With a stack of 20, 5 moves 5, while 0
    // and 25 both move 20. The stack is read at this moment, so an amount typed before it shrank
    // cannot exceed it.
    const std::uint32_t amount = cantidad >= 1 && cantidad <= stack ? cantidad : stack;
    const auto slot = static_cast<std::uint8_t>(item->GetItemSlotIdx());
    if (m_bSelectionInWarehouse) {
        // bagHandle starts as kNone and still being so after the search is what tells that the bag
        // is full.
        unsigned int bagPlace = 0, bagHandle = kNone, bagSlot = 0;
        Logic_GetFirstEmptySlot_of_Bag(bagPlace, bagHandle, bagSlot);
        if (bagHandle == kNone) {
            CVyrAlarmLink::KeyAlarm("DST_ITEM_BAG_FULL", 0);
            return;
        }
        Logic_ItemMoveProc(m_uiSeleccion, PLACE_WAREHOUSE, slot, PLACE_BAGCHILD, bagHandle,
                           static_cast<std::uint8_t>(bagSlot), amount);
    } else {
        const std::uint32_t serial = Container(m_iTab);
        const CQelSobItem* container = cma::Item(serial);
        if (!container)
            return;
        // The search ends at the first empty slot and looks only at the open tab; other tabs are
        // not tried even if they have room.
        int free = -1;
        for (int j = 0; j < kCells && j < container->GetChildCount() && free < 0; ++j)
            if (container->GetChildSerial(j) == kNone)
                free = j;
        if (free < 0) {
            CVyrAlarmLink::KeyAlarm("DST_WAREHOUSE_FULL", 0);
            return;
        }
        Logic_ItemMoveProc(m_uiSeleccion, PLACE_BAGCHILD, slot, PLACE_WAREHOUSE, serial,
                           static_cast<std::uint8_t>(free), amount);
    }
    // The cells are not changed here; the flag marks them as out of date. The early returns skip
    // it because nothing was moved.
    m_bPending = true;
}

// An empty cell is accepted here, unlike in the bag: its kNone becomes the selection, which
// amounts to choosing nothing.
void CMovilAlmacenGui::OnCeldaBodega(gui::CComponent* pComponent)
{
    const int j = cma::IndexOf(m_apWarehouse, pComponent);
    if (j < 0)
        return;
    // The limit of an open quantity keypad was the previous object's stack, so choosing again
    // closes it. A kolda keypad stays.
    if (m_iMode == MODE_QUANTITY)
        m_iMode = MODE_NONE;
    m_uiSeleccion = m_auiWarehouse[static_cast<std::size_t>(j)];
    m_bSelectionInWarehouse = true;
    Refrescar();
}

void CMovilAlmacenGui::OnCeldaInv(gui::CComponent* pComponent)
{
    const int j = cma::IndexOf(m_apInv, pComponent);
    if (j < 0 || m_auiInv[static_cast<std::size_t>(j)] == kNone)
        return;
    if (m_iMode == MODE_QUANTITY)
        m_iMode = MODE_NONE;
    m_uiSeleccion = m_auiInv[static_cast<std::size_t>(j)];
    m_bSelectionInWarehouse = false;
    Refrescar();
}

// The server is told first, but the window closes even when there is no packet generator to send
// with.
void CMovilAlmacenGui::OnCerrar(gui::CComponent*)
{
    if (CVyrGlobal* global = CVyrGlobal::GetInstance())
        if (CGamePacketGenerator* game = global->GetGamePacketGenerator())
            game->SendBankEnd();
    Cerrar();
}

void CMovilAlmacenGui::OnPrev(gui::CComponent*)
{
    if (touch_cards::PageBack(m_iPagina))
        Refrescar();
}

void CMovilAlmacenGui::OnNext(gui::CComponent*)
{
    if (touch_cards::PageOn(m_iPagina, m_iPaginas))
        Refrescar();
}

// Looks only among the plain tab buttons, since the lit ones have no handler.
void CMovilAlmacenGui::OnTab(gui::CComponent* pComponent)
{
    const int k = cma::IndexOf(m_apTab, pComponent);
    if (k >= 0 && k != m_iTab) {
        m_iTab = k;
        // A warehouse selection belongs to the tab being left and is dropped. A bag selection
        // stays, so the player can pick an object first and then the tab to store it in.
        if (m_bSelectionInWarehouse)
            m_uiSeleccion = kNone;
        if (m_iMode == MODE_QUANTITY)
            m_iMode = MODE_NONE;
    }
    Refrescar();
}

// Zero asks MoverSeleccion for the whole stack.
void CMovilAlmacenGui::OnAccion(gui::CComponent*)
{
    MoverSeleccion(0);
}

// The limit is taken once, on opening, and is not updated while the player types. Each opening
// starts from zero, so nothing carries over from a cancelled entry.
void CMovilAlmacenGui::OpenKeypad(int modo, std::uint32_t maximo)
{
    m_iMode = modo;
    m_uiValue = 0;
    m_uiMaximum = maximo;
    Refrescar();
}

void CMovilAlmacenGui::OnCantidad(gui::CComponent*)
{
    const CQelSobItemAttr* a = cma::Attributes(Chosen());
    if (a)
        OpenKeypad(MODE_QUANTITY, a->m_byStackCount);
}

// With no kolda the limit would be zero and no key could enter anything, so an alarm takes the
// keypad's place.
void CMovilAlmacenGui::OnKoldaDepositar(gui::CComponent*)
{
    if (Logic_GetKolda() != 0)
        OpenKeypad(MODE_DEPOSIT, Logic_GetKolda());
    else
        CVyrAlarmLink::KeyAlarm("DST_ITEM_CAN_NOT_MOVE_THERE", 0);
}

// Same rule as for the deposit, with the warehouse's kolda as the limit; a missing warehouse
// counts as having none.
void CMovilAlmacenGui::OnKoldaRetirar(gui::CComponent*)
{
    CQelWarehouse* warehouse = cma::Storage();
    if (warehouse && warehouse->GetKolda() != 0)
        OpenKeypad(MODE_WITHDRAW, warehouse->GetKolda());
    else
        CVyrAlarmLink::KeyAlarm("DST_ITEM_CAN_NOT_MOVE_THERE", 0);
}

void CMovilAlmacenGui::OnTecla(gui::CComponent* pComponent)
{
    const int i = cma::IndexOf(m_apKey, pComponent);
    if (i < 0)
        return;
    // Erasing drops the last digit: 123 becomes 12, and 5 becomes 0.
    if (i == 9)
        m_uiValue /= 10;
    else if (i == 11)
        m_uiValue = m_uiMaximum;
    else {
        // Index 4 types a 5 and index 10 a 0. The new value is cut to the limit: with 3 typed and
        // a limit of 20, pressing 5 gives 35 and leaves 20. The sum is done in 64 bits because ten
        // times a large 32 bit value would wrap around before the limit could cut it.
        const std::uint64_t digit = i == 10 ? 0 : static_cast<std::uint64_t>(i + 1);
        m_uiValue = static_cast<std::uint32_t>(std::min<std::uint64_t>(10ull * m_uiValue + digit, m_uiMaximum));
    }
    Refrescar();
}

void CMovilAlmacenGui::OnAceptar(gui::CComponent*)
{
    // Mode and value are copied before the mode is reset, as the branches below still need to know
    // what was being entered. A value of zero just closes the keypad.
    const int modo = m_iMode;
    const std::uint32_t valor = m_uiValue;
    m_iMode = MODE_NONE;
    if (valor != 0) {
        if (modo == MODE_QUANTITY) {
            MoverSeleccion(valor);
        } else if (modo == MODE_WITHDRAW) {
            // Kolda has no object serial, so kNone goes in its place and the two place codes say
            // which way it moves.
            Logic_ItemMoveProc(kNone, PLACE_WAREHOUSE_KOLDA, 0, PLACE_SUBBAG_KOLDA, kNone, 0, valor);
        } else if (modo == MODE_DEPOSIT) {
            // A deposit also needs the serial of the NPC, which the warehouse bar dialog holds. If
            // that dialog is absent, of another type or without an NPC, no move is requested and
            // the keypad simply closes.
            CDialogManager* dialogs = CDialogManager::GetInstance();
            auto* bar =
                dialogs ? dynamic_cast<CWarehouseBarGui*>(dialogs->GetDialog(CWarehouseBarGui::kDialogId)) : nullptr;
            if (bar && bar->GetNPCSerial() != kNone)
                Logic_ItemMoveProc(kNone, PLACE_SUBBAG_KOLDA, 0, PLACE_WAREHOUSE_KOLDA, bar->GetNPCSerial(), 0,
                                   valor);
        }
    }
    Refrescar();
}

// Leaves the keypad without moving anything; the selection is untouched, so its details come back.
void CMovilAlmacenGui::OnCancelar(gui::CComponent*)
{
    m_iMode = MODE_NONE;
    Refrescar();
}
