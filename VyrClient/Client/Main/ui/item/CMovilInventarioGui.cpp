/*
 * Runs the touch inventory: a paged grid of the avatar's bag on the left and the chosen item with
 * its actions on the right. What is chosen is kept as a serial, and Refrescar rebuilds the view
 * from the bag, dropping a choice that is no longer there. Taps change the choice, the page or the
 * shortcut mode and then call Refrescar, while use and equip requests and avatar updates set
 * m_bPending. Opening places the parts before filling them. Choosing an item also asks the
 * information manager for its description, limited to the space left of this window.
 */
#include "VyrClient/Client/Main/ui/item/CMovilInventarioGui.h"

#include <algorithm>
#include <string>

#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CIconMoveManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/framework/VyrDialogPlacement.h"
#include "VyrClient/Client/Main/ui/framework/VyrGuiTouch.h"
#include "VyrClient/Client/Main/ui/item/CMovilInfoItemGui.h"
#include "VyrClient/Client/Main/ui/framework/TouchCardPage.h"
#include "VyrClient/Client/Main/ui/framework/TouchGrid.h"
#include "VyrClient/Client/Main/ui/framework/TouchItems.h"
#include "VyrClient/Client/Main/ui/hud/CQuickSlotGui.h"
#include "VyrClient/Client/Main/logic/VyrItemProc.h"
#include "VyrClient/Client/Main/logic/VyrUseProc.h"
#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/text/VyrLogicText.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTableRecord.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelInventory.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelSobItem.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobIcon.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CStaticBox.h"
#include "presentation/core/QelPLEvent.h"
#include "shared/tables/ItemTable.h"
#include "shared/tables/UseItemTable.h"

namespace cmovilinventario_detail {
// Dialog numbers the dialog manager is asked for.
constexpr int kQuickSlotBar = 4, kQuickTeleport = 90;
constexpr std::uint8_t kTeleportType = 48, kFreeShortcutType = 34;
// Bit n stands for type 40 + n. Type 48, the teleport type, is bit 8, which is set, so it gets no
// shortcut; type 41 is bit 1, which is clear.
constexpr unsigned int kNoShortcutTypes = 0x4040D501; // types 40 to 70 that never go on a quick slot

using touch_items::Attributes;
using touch_items::Icon;
using touch_items::Item;

// An item without a time limit does not expire, whatever its remaining time says. The pointer must
// not be null.
bool Expired(const CQelSobItemAttr* a)
{
    return a->IsTimeLimited() && a->m_nRemainTime < 1;
}

gui::CButton* NuevoBoton(gui::CComponent* parent, int w, int h, const wchar_t* text, int size, const char* image,
                         const char* down, unsigned char r, unsigned char g, unsigned char b)
{
    return MovilW::NuevoBoton(parent, w, h, text, size, image, down, r, g, b);
}
} // namespace cmovilinventario_detail

CMovilInventarioGui::CMovilInventarioGui() : CTouchGridWindow("MovilInventarioGui")
{
    // Marks the cells as empty, so a tap that comes before the first Refrescar chooses nothing.
    m_auiCells.fill(kNone);
}

CMovilInventarioGui::~CMovilInventarioGui() = default;

// Makes the controls and connects their clicks. Ubicar gives them their places, and Refrescar
// decides which are seen.
void CMovilInventarioGui::CrearComponentes()
{
    using namespace cmovilinventario_detail;
    m_pBackground = GuiTouchPanel(m_pRoot, {"qirna_crear_panel.png", 14, 18, 32, 235}, 780, 600);
    for (int i = 0; i < kCells; ++i) {
        m_apCell[i] = touch_grid::NewCell(m_pRoot, true);
        // The cells share one handler, which finds the tapped cell by its pointer.
        m_aslotCell[i] = m_apCell[i]->SigClicked().Connect(this, &CMovilInventarioGui::OnCelda);
    }
    m_pMark = touch_grid::NewMark(m_pRoot);
    for (gui::CPanel*& icon : m_apIcon)
        icon = touch_grid::NewIcon(m_pRoot);
    for (gui::CStaticBox*& count : m_apCount)
        count = touch_grid::NewCount(m_pRoot);
    m_pTitle = GuiTouchText(m_pRoot, 240, 46, 300, 0x32AAFF, 0x04, L"Inventario");
    m_pMoney = GuiTouchText(m_pRoot, 330, 36, 200, 0x82CDFF, 0x04);
    m_pPage = GuiTouchText(m_pRoot, 200, 36, 180, 0xFFFFFF, 0x08);
    m_pLargeIcon = GuiTouchPanel(m_pRoot, {nullptr, 255, 255, 255, 255}, 96, 96);
    m_pLargeIcon->Show(false);
    m_pName1 = GuiTouchText(m_pRoot, 228, 32, 165, 0xFFFFFF, 0x08);
    m_pName2 = GuiTouchText(m_pRoot, 228, 32, 165, 0xFFFFFF, 0x08);
    m_pAmount = GuiTouchText(m_pRoot, 228, 32, 150, 0x82CDFF, 0x08);
    m_pHint = GuiTouchText(m_pRoot, 228, 60, 150, 0xBEBEBE, 0x08, L"Toca un objeto");
    m_pShortcutText = GuiTouchText(m_pRoot, 228, 24, 130, 0xBEBEBE, 0x08);
    m_pShortcutText->Show(false);
    const char* arrow = "qirna_crear_flecha.png";
    const char* arrowPressed = "qirna_crear_flecha_abajo.png";
    m_pClose = NuevoBoton(m_pRoot, 64, 56, L"X", 260, arrow, arrowPressed, 160, 60, 40);
    m_slotClose = m_pClose->SigClicked().Connect(this, &CMovilInventarioGui::OnCerrar);
    m_pPrev = NuevoBoton(m_pRoot, 64, 56, L"<", 280, arrow, arrowPressed, 50, 56, 72);
    m_slotPrev = m_pPrev->SigClicked().Connect(this, &CMovilInventarioGui::OnPrev);
    m_pNext = NuevoBoton(m_pRoot, 64, 56, L">", 280, arrow, arrowPressed, 50, 56, 72);
    m_slotNext = m_pNext->SigClicked().Connect(this, &CMovilInventarioGui::OnNext);
    const char* login = "qirna_login_boton.png";
    const char* loginDown = "qirna_login_boton_abajo.png";
    const char* sel = "qirna_sel_boton2.png";
    const char* selDown = "qirna_sel_boton2_abajo.png";
    m_pUse = NuevoBoton(m_pRoot, 228, 56, L"Usar", 200, login, loginDown, 255, 140, 20);
    m_slotUse = m_pUse->SigClicked().Connect(this, &CMovilInventarioGui::OnUsar);
    m_pInfo = NuevoBoton(m_pRoot, 228, 56, L"Info", 180, sel, selDown, 50, 56, 72);
    m_slotInfo = m_pInfo->SigClicked().Connect(this, &CMovilInventarioGui::OnInfo);
    m_pEquip = NuevoBoton(m_pRoot, 228, 56, L"Equipar", 200, login, loginDown, 255, 140, 20);
    m_slotEquip = m_pEquip->SigClicked().Connect(this, &CMovilInventarioGui::OnEquipar);
    m_pAssign = NuevoBoton(m_pRoot, 228, 56, L"Asignar a atajo", 160, sel, selDown, 50, 56, 72);
    m_slotAssign = m_pAssign->SigClicked().Connect(this, &CMovilInventarioGui::OnAtajo);
    m_pDrop = NuevoBoton(m_pRoot, 228, 56, L"Tirar", 180, sel, selDown, 110, 40, 40);
    m_slotDrop = m_pDrop->SigClicked().Connect(this, &CMovilInventarioGui::OnTirar);
    // The labels count from 1 while the positions count from 0, so button "1" is index 0.
    for (int k = 0; k < kShortcuts; ++k) {
        m_apShortcut[k] = NuevoBoton(m_pRoot, 110, 54, std::to_wstring(k + 1).c_str(), 220, sel, selDown, 50, 56, 72);
        m_apShortcut[k]->Show(false);
        m_aslotShortcut[k] = m_apShortcut[k]->SigClicked().Connect(this, &CMovilInventarioGui::OnAtajoNum);
    }
    m_pCancelShortcut = NuevoBoton(m_pRoot, 228, 56, L"Cancelar", 180, sel, selDown, 110, 40, 40);
    m_pCancelShortcut->Show(false);
    m_slotCancel = m_pCancelShortcut->SigClicked().Connect(this, &CMovilInventarioGui::OnAtajoCancelar);
}

// Stops following messages and drops the click connections while the buttons still exist, then
// takes down the components.
void CMovilInventarioGui::Destroy()
{
    StopFollowing();
    for (gui::CSlot& slot : m_aslotCell)
        slot = gui::CSlot();
    for (gui::CSlot& slot : m_aslotShortcut)
        slot = gui::CSlot();
    m_slotClose = m_slotPrev = m_slotNext = m_slotUse = m_slotInfo = m_slotEquip = m_slotAssign = m_slotDrop =
        m_slotCancel = gui::CSlot();
    DestroyComponents();
    CQelPLGui::Destroy();
}

// Updates of an object's data are dealt with here and go no further; the rest is left to the
// shared answer, which works on the open and pending flags.
void CMovilInventarioGui::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventSobInfoUpdate) {
        CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
        const auto* info = static_cast<const SQelEventSobInfoUpdate*>(msg.pData);
        // Only the avatar's own updates count, and only with bit 0x4 or 0x1000: a type of 0x1004
        // marks the view for refresh, one of 0x8 does not.
        if (avatar && info && info->hSerialId == avatar->GetSerialID() && (info->uiUpdateType & (0x4 | 0x1000)))
            m_bPending = true;
        return;
    }
    touch_items::Answer(*this, msg, m_bOpen, m_bPending);
}

// Places the parts first, as the screen may have changed size while the window was closed. The
// last choice and page are kept, and Refrescar corrects them if the bag has changed; a shortcut
// assignment left halfway is dropped.
void CMovilInventarioGui::Abrir()
{
    m_bOpen = true;
    m_bShortcutMode = false;
    Ubicar();
    Refrescar();
    Show(true);
    RaiseTop();
}

void CMovilInventarioGui::Cerrar()
{
    // Takes the item information away too, since it was opened for an item of this window.
    if (CInfoWndManager* info = CInfoWndManager::GetInstance())
        info->ShowInfoWindow(0, 0, 0, 0, nullptr, CInfoWndManager::kNoRequester);
    m_bOpen = false;
    m_bShortcutMode = false;
    Show(false);
}

// Fixes the window to the right edge of the screen. The positions of the parts are relative to the
// root, so they do not depend on the screen size.
void CMovilInventarioGui::Ubicar()
{
    if (!m_pRoot)
        return;
    m_iAnchoPantalla = Vyr_ClientWidth();
    m_iAltoPantalla = Vyr_ClientHeight();
    // Below 796 by 624 the layout is computed as if the screen had that size. At 1920 by 1080 the
    // root goes from 1124 to 1904 across and from 12 to 1068 down.
    const int w = std::max(m_iAnchoPantalla, 796), h = std::max(m_iAltoPantalla, 624);
    m_pRoot->SetPosition(CRectangle(w - 796, 12, w - 16, h - 12));
    GuiPanelRect(m_pBackground, 0, 0, 780, h - 24);
    m_pTitle->SetPosition(28, 18);
    m_pMoney->SetPosition(264, 26);
    m_pClose->SetPosition(696, 14);
    // Five cells a row, 96 apart. Cell 7 is column 2 of row 1 and goes to 216, 192. Refrescar
    // repeats this formula for the mark, so the two must change together.
    for (int i = 0; i < kCells; ++i)
        touch_grid::PlaceCell(m_apCell[i], m_apIcon[i], m_apCount[i], 24 + 96 * (i % 5), 96 + 96 * (i / 5));
    m_pPrev->SetPosition(24, 584);
    m_pNext->SetPosition(432, 584);
    m_pPage->SetPosition(160, 594);
    GuiPanelRect(m_pLargeIcon, 594, 96, 96, 96);
    m_pHint->SetPosition(528, 116);
    m_pName1->SetPosition(528, 200);
    m_pName2->SetPosition(528, 228);
    m_pAmount->SetPosition(528, 256);
    m_pShortcutText->SetPosition(528, 284);
    // Five rows of two, so the array must hold at least ten buttons. Row 2 places indexes 4 and 5
    // at height 436.
    for (int k = 0; k < 5; ++k) {
        m_apShortcut[2 * k]->SetPosition(528, 312 + 62 * k);
        m_apShortcut[2 * k + 1]->SetPosition(646, 312 + 62 * k);
    }
    m_pCancelShortcut->SetPosition(528, 626);
}

// Resolves the chosen serial at each call, so callers must expect null when nothing is chosen or
// the item has gone.
CQelSobItem* CMovilInventarioGui::Chosen() const
{
    return cmovilinventario_detail::Item(m_uiSeleccion);
}

// Tells whether an item may go on a quick slot. The general refusals come first: no attributes or
// record, expired, a restrict state of 100, not yet identified.
bool CMovilInventarioGui::ShortcutRule(const CQelSobItem* item)
{
    using namespace cmovilinventario_detail;
    const CQelSobItemAttr* a = Attributes(item);
    const sITEM_TBLDAT* r = a ? a->GetItemTbl() : nullptr;
    if (!a || !r || Expired(a) || a->m_byRestrictState == 100 || a->IsNeedToIdentify())
        return false;
    // This type is accepted here, ahead of the use-record checks below that could refuse it.
    if (r->byItem_Type == kFreeShortcutType)
        return true;
    if (r->dwUse_Item_Tblidx == kNone)
        return false;
    const auto* use = SLFindTableRecord<sUSE_ITEM_TBLDAT>(CTableContainer::TABLE_USE_ITEM, r->dwUse_Item_Tblidx);
    // The use record must exist and have an active type from 2 to 5.
    if (!use || use->byUse_Item_Active_Type < 2 || use->byUse_Item_Active_Type > 5)
        return false;
    // Types outside the 32 the mask covers are accepted. The range test has to come before the
    // shift, which is undefined for a negative or too large count.
    const int bit = r->byItem_Type - 40;
    return bit < 0 || bit > 31 || !(kNoShortcutTypes >> bit & 1u);
}

// Rebuilds the whole view from the bag: money, cells, pager, then the chosen item and its actions.
// The pending mark is cleared at the start, as this pass covers what it asked for.
void CMovilInventarioGui::Refrescar()
{
    using namespace cmovilinventario_detail;
    if (!m_pRoot)
        return;
    m_bPending = false;
    m_pMoney->SetText((L"Kolda: " + Logic_FormatKold(Logic_GetKolda())).substr(0, 96).c_str());
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    m_vecItems = touch_items::BagItems(avatar ? avatar->GetInventory() : nullptr);
    // The chosen item has left the bag, so the choice goes, and with it the shortcut mode, which
    // needs an item to assign.
    if (std::find(m_vecItems.begin(), m_vecItems.end(), m_uiSeleccion) == m_vecItems.end()) {
        m_bShortcutMode = false;
        m_uiSeleccion = kNone;
    }
    const int n = static_cast<int>(m_vecItems.size());
    // Comes before the cells because their first index is computed from the page: on page 1, cell
    // 3 shows item kCells + 3.
    touch_grid::FitPages(n, kCells, m_iPagina, m_iPaginas);
    m_pMark->Show(false);
    for (int i = 0; i < kCells; ++i) {
        const int j = kCells * m_iPagina + i;
        CQelSobItem* item = j < n ? Item(m_vecItems[static_cast<std::size_t>(j)]) : nullptr;
        // Records what the cell shows now; OnCelda reads the serial from here. Cells past the end
        // of the bag get kNone.
        m_auiCells[i] = item ? item->GetSerialID() : kNone;
        touch_grid::ShowCell(m_apCell[i], m_apIcon[i], m_apCount[i], item, item != nullptr);
        if (item && m_auiCells[i] == m_uiSeleccion) {
            GuiPanelRect(m_pMark, 24 + 96 * (i % 5), 96 + 96 * (i / 5), 88, 88);
            m_pMark->Show(true);
        }
    }
    touch_grid::ShowPager(m_pPage, m_pPrev, m_pNext, m_iPagina, m_iPaginas, true);

    CQelSobItem* s = Chosen();
    m_pHint->Show(!s);
    m_pLargeIcon->Show(false);
    m_pName1->Show(s != nullptr);
    m_pName2->Show(s != nullptr);
    m_pAmount->Show(false);
    // Without a choice the right side shows just the hint, and what an earlier choice left there
    // is hidden.
    if (!s) {
        for (gui::CButton* b : m_apShortcut)
            b->Show(false);
        m_pCancelShortcut->Show(false);
        m_pShortcutText->Show(false);
        for (gui::CButton* b : {m_pUse, m_pEquip, m_pInfo, m_pAssign, m_pDrop})
            b->Show(false);
        return;
    }
    // The numbered buttons and the action buttons use the same area, so the mode shows one set or
    // the other.
    for (gui::CButton* b : m_apShortcut)
        b->Show(m_bShortcutMode);
    m_pCancelShortcut->Show(m_bShortcutMode);
    // Hidden for now; ActualizarAtajos shows it again if the item can be assigned.
    m_pShortcutText->Show(false);
    touch_grid::ShowChosen(m_pName1, m_pName2, m_pLargeIcon, m_pAmount, s);
    const CQelSobItemAttr* a = Attributes(s);
    bool usar = false, equipar = false;
    const sITEM_TBLDAT* r = a ? a->GetItemTbl() : nullptr;
    // An expired or unidentified item can be neither used nor equipped, which leaves it Info and
    // Tirar.
    if (a && !Expired(a) && !a->IsNeedToIdentify()) {
        const bool teleport = r && r->byItem_Type == kTeleportType;
        // Gear and bags are equipped; Usar appears on them only for the teleport type. For other
        // items it depends on the item itself.
        if (a->IsEquipItem() || a->IsBagItem()) {
            equipar = true;
            usar = teleport;
        } else {
            usar = teleport || s->IsUsePossible();
        }
    }
    // Being usable is not enough: a teleport item gets Usar, but ShortcutRule refuses its type.
    const bool asignar = usar && ShortcutRule(s);
    PonerAcciones(usar, equipar, asignar, true);
    if (asignar)
        ActualizarAtajos(m_uiSeleccion);
}

// Stacks the visible buttons from 308 down in steps of 66, leaving no gap for hidden ones. An item
// that can only be equipped gets Equipar at 308, Info at 374 and Tirar at 440. In shortcut mode
// none of them is shown.
void CMovilInventarioGui::PonerAcciones(bool bUse, bool bEquip, bool bAssign, bool bDrop)
{
    int y = 308;
    const bool info = bUse || bEquip || bAssign || bDrop;
    for (const auto& [button, shown] :
         {std::pair{m_pUse, bUse}, std::pair{m_pEquip, bEquip}, std::pair{m_pInfo, info},
          std::pair{m_pAssign, bAssign}, std::pair{m_pDrop, bDrop}}) {
        const bool visible = shown && !m_bShortcutMode;
        button->Show(visible);
        if (visible) {
            button->SetPosition(528, y);
            y += 66;
        }
    }
}

// Updates the shortcut text and the number labels from the state of the quick slot bar. Without
// the bar it changes nothing, and the text stays hidden as Refrescar left it.
void CMovilInventarioGui::ActualizarAtajos(std::uint32_t uiSerial)
{
    CDialogManager* dialogs = CDialogManager::GetInstance();
    auto* bar =
        dialogs ? dynamic_cast<CQuickSlotGui*>(dialogs->GetDialog(cmovilinventario_detail::kQuickSlotBar)) : nullptr;
    if (!bar)
        return;
    constexpr unsigned int kGreen = 0x8CFF82, kGray = 0xBEBEBE, kOrange = 0x82CDFF, kWhite = 0xFFFFFF;
    if (m_bShortcutMode) {
        m_pShortcutText->SetText(L"n* ocupado, [n] ya está");
        m_pShortcutText->SetTextColor(kOrange, 1);
    } else {
        const std::wstring texto = bar->TextoAtajosMovil(uiSerial, 0);
        m_pShortcutText->SetText(texto.c_str());
        // The colour depends on the wording: a text from the bar that begins with "En" is green,
        // another one grey. Changing that wording in the bar would change the colour here.
        m_pShortcutText->SetTextColor(texto.rfind(L"En", 0) == 0 ? kGreen : kGray, 1);
    }
    m_pShortcutText->Show(true);
    // Bit k says that position k already holds this item. A mask of 5 gives "[1]" and "[3]" in
    // green; of the others, an empty position shows its plain number and an occupied one a star,
    // as in "2*".
    const std::uint32_t mask = bar->MascaraAtajosMovil(uiSerial, -1);
    for (int k = 0; k < kShortcuts; ++k) {
        const std::wstring n = std::to_wstring(k + 1);
        std::wstring label = n + L"*";
        unsigned int color = kOrange;
        if (mask & (1u << k)) {
            label = L"[" + n + L"]";
            color = kGreen;
        } else if (bar->IsSlotVacio(k)) {
            label = n;
            color = kWhite;
        }
        m_apShortcut[k]->SetText(label.c_str());
        // The three text colours are set alike, so the label keeps its meaning while it is focused
        // or pressed.
        m_apShortcut[k]->SetTextUpColor(color);
        m_apShortcut[k]->SetTextFocusColor(color);
        m_apShortcut[k]->SetTextDownColor(color);
        m_apShortcut[k]->ApplyText();
        m_awstrShortcut[k] = label;
    }
}

// Puts the chosen item on a quick slot, with iPosition counted from 0. The mode ends whatever the
// outcome, and the closing Refrescar brings the action buttons back.
void CMovilInventarioGui::AsignarAtajo(int iPosition)
{
    m_bShortcutMode = false;
    CDialogManager* dialogs = CDialogManager::GetInstance();
    auto* bar =
        dialogs ? dynamic_cast<CQuickSlotGui*>(dialogs->GetDialog(cmovilinventario_detail::kQuickSlotBar)) : nullptr;
    if (bar && iPosition >= 0 && iPosition < kShortcuts && Chosen()) {
        // The rule is tested again because the item may have expired or changed since the numbers
        // were shown; a refusal is told to the player.
        if (ShortcutRule(Chosen())) {
            bar->AsignarAtajoMovil(m_uiSeleccion, 2, iPosition);
        } else if (CAlarmManager* alarms = CAlarmManager::GetInstance()) {
            alarms->AlarmMessage("DST_ITEM_CAN_NOT_MOVE_THERE");
        }
    }
    Refrescar();
}

// Chooses the item in the tapped cell and opens its information. An empty cell leaves the present
// choice as it is.
void CMovilInventarioGui::OnCelda(gui::CComponent* pComponent)
{
    const auto it = std::find(m_apCell.begin(), m_apCell.end(), pComponent);
    if (it == m_apCell.end() || m_auiCells[static_cast<std::size_t>(it - m_apCell.begin())] == kNone)
        return;
    m_bShortcutMode = false;
    m_uiSeleccion = m_auiCells[static_cast<std::size_t>(it - m_apCell.begin())];
    Refrescar();
    // Refrescar may just have dropped the choice if the item left the bag, so it is checked again.
    if (Chosen())
        OnInfo(nullptr);
}

// Asks the information manager to describe the chosen item.
void CMovilInventarioGui::OnInfo(gui::CComponent*)
{
    CQelSobItem* item = Chosen();
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    if (!item || !info)
        return;
    // The information keeps to the screen left of the inventory.
    if (CMovilInfoItemGui* panel = CMovilInfoItemGui::Instancia())
        panel->SetLeftLimit(m_pRoot ? m_pRoot->GetScreenRect().left : 0);
    info->ShowInfoWindow(1, CInfoWndManager::INFOWND_STATE_ITEM, 0, 0, item, CInfoWndManager::kNoRequester);
}

// The teleport type goes its own way by opening the list of places; other items go through the
// general use procedure.
void CMovilInventarioGui::OnUsar(gui::CComponent*)
{
    using namespace cmovilinventario_detail;
    CQelSobItem* item = Chosen();
    const CQelSobItemAttr* a = Attributes(item);
    if (!item)
        return;
    if (a && a->GetItemTbl() && a->GetItemTbl()->byItem_Type == kTeleportType) {
        CDialogManager* dialogs = CDialogManager::GetInstance();
        // If the teleport dialog is already open, the tap does nothing and the inventory stays.
        if (!dialogs || !dialogs->IsOpenDialog(kQuickTeleport)) {
            CVyrEventGenerator::EventOpenQuickTeleport(item->GetSerialID(), 2, item->GetParentItemSlotIdx(),
                                                       item->GetItemSlotIdx());
            // Departure [inventory-closes-for-teleport]: the inventory closes once the stone's places are asked
            // for, where the design leaves it open: it stands at the top priority, so the places and their
            // questions would open under it, out of reach.
            Cerrar();
        }
        return;
    }
    if (item->IsUsePossible()) {
        Logic_UseProc(item->GetSerialID(), 0xFF, 0xFFFFFFFF, false);
        // The view is not rebuilt here but marked, so the refresh comes later.
        m_bPending = true;
    }
}

// Equips straight from the bag without choosing a slot. As with use, the view is only marked for a
// refresh.
void CMovilInventarioGui::OnEquipar(gui::CComponent*)
{
    if (CQelSobItem* item = Chosen()) {
        Logic_ItemDirectEquipProc(item->GetSerialID(), PLACE_BAGCHILD,
                                  static_cast<std::uint8_t>(item->GetItemSlotIdx()));
        m_bPending = true;
    }
}

// Drops through the icon move manager: the item is picked up as in a drag, because the
// confirmation procedure takes no item of its own. Without an icon there is nothing to pick up and
// the tap has no effect.
void CMovilInventarioGui::OnTirar(gui::CComponent*)
{
    using namespace cmovilinventario_detail;
    CQelSobItem* item = Chosen();
    gui::CTexture* icon = Icon(item);
    CIconMoveManager* moves = CIconMoveManager::GetInstance();
    if (!item || !icon || !moves)
        return;
    const CQelSobItemAttr* a = Attributes(item);
    // Picks up the whole stack, or 1 when the item has no attributes. If the pick-up is refused,
    // no confirmation is asked for.
    if (!moves->IconMovePickUp(item->GetSerialID(), 2, item->GetItemSlotIdx(), a ? a->m_byStackCount : 1, icon))
        return;
    Logic_ItemDropConfirmProc();
    // Ends the move if the procedure left the item in hand, so it does not stay picked up after
    // the tap.
    if (moves->IsPickedUp())
        moves->IconMoveEnd();
}

// Only switches the mode; Refrescar then swaps the actions for the numbers. The assignment waits
// for OnAtajoNum.
void CMovilInventarioGui::OnAtajo(gui::CComponent*)
{
    m_bShortcutMode = true;
    Refrescar();
}

void CMovilInventarioGui::OnAtajoCancelar(gui::CComponent*)
{
    m_bShortcutMode = false;
    Refrescar();
}

// Turns the tapped button into its position: the one labelled 3 gives index 2.
void CMovilInventarioGui::OnAtajoNum(gui::CComponent* pComponent)
{
    const auto it = std::find(m_apShortcut.begin(), m_apShortcut.end(), pComponent);
    if (it != m_apShortcut.end())
        AsignarAtajo(static_cast<int>(it - m_apShortcut.begin()));
}

// The page helpers tell whether the page changed, so at the first or last page nothing is rebuilt.
void CMovilInventarioGui::OnPrev(gui::CComponent*)
{
    if (touch_cards::PageBack(m_iPagina))
        Refrescar();
}

void CMovilInventarioGui::OnNext(gui::CComponent*)
{
    if (touch_cards::PageOn(m_iPagina, m_iPaginas))
        Refrescar();
}

void CMovilInventarioGui::OnCerrar(gui::CComponent*)
{
    Cerrar();
}
