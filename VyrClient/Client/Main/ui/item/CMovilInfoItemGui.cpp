// The touch item information window. The tooltip manager sends it the item
// requests no dialog owns; the inventory's "Info" sets a left limit first so
// the panel keeps to the screen left of the inventory.
#include "VyrClient/Client/Main/ui/item/CMovilInfoItemGui.h"

#include <algorithm>

#include "VyrClient/Client/Main/logic/VyrLogicTextures.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/VyrDialogPlacement.h"
#include "VyrClient/Client/Main/ui/framework/VyrGuiTouch.h"
#include "VyrClient/Client/Main/ui/item/CInfoWindowGui.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/QelAvatarRecords.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobIcon.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelInventory.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelSobItem.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CMDStaticBox.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CStaticBox.h"
#include "presentation/core/QelPLEvent.h"
#include "shared/tables/ItemTable.h"

namespace cmovilinfoitem_detail {

// Ties equip-slot flag bits to one or two equipment positions. A second value of -1 means the kind
// of item has a single position.
struct SSlot {
    std::uint32_t mask;
    int first, second;
};
// BuscarEquipado takes the first row that shares a bit with the item's flags, so the order decides
// when an item carries several. A flag of 0x200 falls in the 0x300 row and leads to positions 8
// and 9.
constexpr SSlot k_aRanuras[] = {
    {0x1, 0, -1},     {0x2, 1, -1},     {0x4, 2, -1},     {0x8, 3, -1},     {0x10, 4, -1},
    {0x20, 5, -1},    {0x40, 6, -1},    {0x80, 7, -1},    {0x300, 8, 9},    {0xC00, 10, 11},
    {0x1000, 12, -1}, {0x2000, 13, -1}, {0x4000, 14, -1}, {0x8000, 15, -1}, {0x10000, 16, -1},
};
// One pair of font sizes per level, largest first. Construir tries the levels in this order, so
// sorting them differently would make it settle for a smaller text than the screen allows. The
// number of rows must match kLevels.
constexpr int kFonts[3][2] = {{150, 170}, {140, 155}, {120, 135}};
constexpr unsigned int kInfoText = 0xFEFEFE, kEquipped = 0x4BDAFF;

// Create links this list and Destroy unlinks the same one. HandleEvents closes the window for
// whatever is not a resize, so an event added here becomes a reason to close.
RWS::CEventId* const kMessages[] = {&g_EventSobItemDelete, &g_EventSobItemMove, &g_EventGameServerChangeOut,
                                    &g_EventResize};

// Looks the item up anew from its serial, so the window holds no item pointer that a deletion
// could leave dangling. The result is null for kNone, for a serial that finds nothing and for an
// object that is not an item.
CQelSobItem* ItemBySerial(std::uint32_t serial)
{
    return serial == CMovilInfoItemGui::kNone ? nullptr : dynamic_cast<CQelSobItem*>(CQelSobManager::Find(serial));
}

CQelSobItemAttr* ItemAttributes(const CQelSobItem* item)
{
    return item ? dynamic_cast<CQelSobItemAttr*>(item->GetSobAttr()) : nullptr;
}

// Builds a button that looks the same up, down, focused and disabled, and whose text does not
// shift when pressed. It serves as a surface that takes taps without showing a reaction; the 10 by
// 10 size is a placeholder until Construir places it.
gui::CButton* NuevoCaptor(gui::CComponent* parent, const gui::CSurface& superficie)
{
    auto* boton =
        new gui::CButton(CRectangle(0, 0, 10, 10), parent, CQelPLGuiManager::GetInstance()->GetSurfaceManager(), false);
    boton->AddSurfaceUp(superficie);
    boton->AddSurfaceDown(superficie);
    boton->AddSurfaceFocus(superficie);
    boton->AddSurfaceDisabled(superficie);
    boton->SetTextDownCoordDiff(0, 0);
    return boton;
}

// The two fonts are added in a fixed order, tamano0 first, and the writers of the text choose
// between them by that order. The box starts hidden and disabled; Construir shows the pair of the
// level it settles on.
gui::CMDStaticBox* NuevaCaja(gui::CComponent* parent, int tamano0, int tamano1)
{
    auto* textBox =
        new gui::CMDStaticBox(CRectangle(0, 0, 10, 10), parent, CQelPLGuiManager::GetInstance()->GetSurfaceManager());
    textBox->AddFont("Default", tamano0, 0);
    textBox->AddFont("Default", tamano1, 0);
    textBox->SetMarginX(6);
    textBox->SetMarginY(6);
    textBox->SetInterval(6);
    textBox->Enable(false);
    textBox->Show(false);
    return textBox;
}

// The looks stretch with the place: the panel's picture is drawn as wide and high as the layout makes it.
void BotonRect(gui::CButton* boton, int x, int y, int ancho, int alto)
{
    GuiButtonRect(boton, x, y, ancho, alto);
}

// Swaps the picture by rebuilding the panel's single surface. A null texture makes the panel let
// go of the old one, which has to happen before ReleaseTexture deletes it.
void SetIcon(gui::CPanel* panel, gui::CTexture* textura)
{
    gui::CSurface surface = GuiColor(255, 255, 255, 255, 96, 96);
    surface.m_pTexture = textura;
    panel->ClearSurface();
    panel->AddSurface(surface);
}

// Reads the size a box has after Rellenar wrote its text; a null box counts as 0 by 0.
void Measure(const gui::CMDStaticBox* textBox, int& w, int& h)
{
    w = textBox ? textBox->GetWidth() : 0;
    h = textBox ? textBox->GetHeight() : 0;
}

} // namespace cmovilinfoitem_detail

CMovilInfoItemGui::CMovilInfoItemGui() : CTouchWindow<CMovilInfoItemGui>("MovilInfoItemGui") {}

CMovilInfoItemGui::~CMovilInfoItemGui() = default;

gui::CComponent* CMovilInfoItemGui::GetPanel() const
{
    return m_pPanel;
}

// Builds the root, then the components, and links the messages last, so no message can arrive
// before there is something to lay out. When the root cannot be made it returns false with nothing
// linked.
bool CMovilInfoItemGui::Create()
{
    // Departure [touch-information-over-windows]: the window stands one priority above the regular windows'
    // 0x7FFF, where the design gives it theirs: widened over the shop or the inventory that asked for it, it
    // went under them at their next tap, its title and X painted over.
    if (!CreateRoot(0x8000))
        return false;
    CrearComponentes();
    for (RWS::CEventId* id : cmovilinfoitem_detail::kMessages)
        LinkMsg(*id, nullptr, 0x8000);
    // Tells Destroy that there are links to undo; after a failed Create it stays false.
    m_bLinked = true;
    Show(false);
    return true;
}

// Makes the parts once and leaves their places to Construir, which sets them at each opening and
// resize.
void CMovilInfoItemGui::CrearComponentes()
{
    using namespace cmovilinfoitem_detail;
    m_pBackground = NuevoCaptor(m_pRoot, GuiColor(0, 0, 0, 150, 3000, 2000));
    // A tap on the backdrop ends in the same handler as the X. The panel gets no handler, so a tap
    // on it does not close the window.
    m_slotBackground = m_pBackground->SigClicked().Connect(this, &CMovilInfoItemGui::OnCerrar);
    m_pPanel = NuevoCaptor(m_pRoot, GuiTextura("qirna_panel_alto.png", 14, 18, 32, 240, 680, 660));
    m_pTitle = GuiTouchText(m_pRoot, 520, 46, 240, 0x32AAFF, 0x04, L"Información del objeto");
    m_pTitle->Enable(false);
    m_pIconFrame = GuiTouchPanel(m_pRoot, {nullptr, 20, 24, 40, 255}, 104, 104);
    m_pIconFrame->Enable(false);
    m_pIcon = GuiTouchPanel(m_pRoot, {nullptr, 255, 255, 255, 255}, 96, 96);
    m_pIcon->Enable(false);
    m_pSlot = GuiTouchPanel(m_pRoot, {"qirna_ranura.png", 255, 150, 30, 200}, 104, 104);
    m_pSlot->Enable(false);
    // The fonts of a box are fixed when it is made, so each level has its own pair of boxes and
    // changing the level means showing another pair.
    for (int i = 0; i < kLevels; ++i) {
        m_apBox[i] = NuevaCaja(m_pRoot, kFonts[i][0], kFonts[i][1]);
        m_apComparison[i] = NuevaCaja(m_pRoot, kFonts[i][0], kFonts[i][1]);
    }
    m_pClose = MovilW::NuevoBoton(m_pRoot, 64, 56, L"X", 260, "qirna_crear_flecha.png", "qirna_crear_flecha_abajo.png",
                                   160, 60, 40);
    m_slotClose = m_pClose->SigClicked().Connect(this, &CMovilInfoItemGui::OnCerrar);
}

// Undoes Create in order: messages, click connections, icon texture, components, base. The
// pointers are cleared at the end because Cerrar tests the icon and the boxes before touching
// them.
void CMovilInfoItemGui::Destroy()
{
    if (m_bLinked) {
        for (RWS::CEventId* id : cmovilinfoitem_detail::kMessages)
            UnLinkMsg(*id);
        m_bLinked = false;
    }
    m_slotBackground = m_slotClose = gui::CSlot();
    // The panel must drop the texture before ReleaseTexture deletes it.
    if (m_pIcon)
        cmovilinfoitem_detail::SetIcon(m_pIcon, nullptr);
    ReleaseTexture();
    DestroyComponents();
    CQelPLGui::Destroy();
    m_pBackground = m_pPanel = m_pClose = nullptr;
    m_pIcon = m_pIconFrame = m_pSlot = nullptr;
    m_pTitle = nullptr;
    m_apBox = {};
    m_apComparison = {};
}

// A closed window ignores its messages. While open, a resize lays it out again; the deletion or
// move of an item closes it without comparing serials, so an item other than the shown one has the
// same effect.
void CMovilInfoItemGui::HandleEvents(RWS::CMsg& msg)
{
    if (!m_bOpen)
        return;
    if (msg.Id == g_EventResize)
        Construir();
    else
        Cerrar();
}

// Turns a request of the information manager into one of the four openers. True means the state is
// one this window answers, even when the data is null or the opener turns it down; other states
// return false.
bool CMovilInfoItemGui::ShowItemState(IVyrInfoWindow* pWindow, int iState, void* pData)
{
    auto* info = dynamic_cast<CInfoWindowGui*>(pWindow);
    switch (iState) {
    case CInfoWndManager::INFOWND_STATE_ITEM: Mostrar(info, static_cast<CQelSobItem*>(pData)); return true;
    case CInfoWndManager::INFOWND_STATE_ITEM_DATA:
        if (pData) {
            // The profile is a local, which is enough because MostrarPerfil copies it before
            // returning.
            sITEM_PROFILE perfil = Vyr_ItemDataToProfile(static_cast<const std::uint8_t*>(pData));
            MostrarPerfil(info, &perfil);
        }
        return true;
    case CInfoWndManager::INFOWND_STATE_PROFILE_ITEM:
        MostrarPerfil(info, static_cast<sITEM_PROFILE*>(pData));
        return true;
    case CInfoWndManager::INFOWND_STATE_TABLE_ITEM: MostrarTabla(info, static_cast<sITEM_TBLDAT*>(pData)); return true;
    case CInfoWndManager::INFOWND_STATE_UNIDENTIFIED_ITEM: MostrarSinIdentificar(info); return true;
    default: return false;
    }
}

// Common end of the four openers. They must set m_pInfo, m_iMode and the mode's data first, since
// Construir reads them; the layout is done before the window is shown.
void CMovilInfoItemGui::Abrir()
{
    m_bOpen = true;
    Construir();
    Show(true);
    RaiseTop();
}

// Shows a live item. It keeps the serial instead of the pointer, and a null argument returns
// before a field changes, so whatever was on screen stays.
void CMovilInfoItemGui::Mostrar(CInfoWindowGui* pInfo, CQelSobItem* pItem)
{
    CQelSobItemAttr* attr = cmovilinfoitem_detail::ItemAttributes(pItem);
    if (!pInfo || !pItem)
        return;
    m_pInfo = pInfo;
    m_uiSerial = pItem->GetSerialID();
    // An unidentified item goes to mode 4, whose fixed text gives away neither its name nor its
    // icon.
    m_iMode = attr && attr->IsNeedToIdentify() ? 4 : 1;
    Abrir();
}

// Shows an item known by its profile. The profile is copied, so the caller may discard it at once.
// An identified profile needs a table record to describe it and is refused without one; an
// unidentified one skips that lookup because mode 4 uses no record.
void CMovilInfoItemGui::MostrarPerfil(CInfoWindowGui* pInfo, sITEM_PROFILE* pProfile)
{
    if (!pInfo || !pProfile)
        return;
    const bool unidentified = pProfile->bNeedToIdentify != 0;
    if (!unidentified && !Logic_GetItemDataFromTable(pProfile->tblidx))
        return;
    m_pInfo = pInfo;
    m_sProfile = *pProfile;
    m_iMode = unidentified ? 4 : 2;
    Abrir();
}

// Shows a bare table record. The pointer is kept, not copied, so the record must stay valid until
// Cerrar clears it.
void CMovilInfoItemGui::MostrarTabla(CInfoWindowGui* pInfo, sITEM_TBLDAT* pTable)
{
    if (!pInfo || !pTable)
        return;
    m_pInfo = pInfo;
    m_pTable = pTable;
    m_iMode = 3;
    Abrir();
}

void CMovilInfoItemGui::MostrarSinIdentificar(CInfoWindowGui* pInfo)
{
    if (!pInfo)
        return;
    m_pInfo = pInfo;
    m_iMode = 4;
    Abrir();
}

// Deletes just the texture that Construir created from a record's icon name. A live item's own
// icon image is not stored in m_pIconTexture, so it is left alone here.
void CMovilInfoItemGui::ReleaseTexture()
{
    if (m_pIconTexture) {
        Logic_DeleteTexture(m_pIconTexture);
        m_pIconTexture = nullptr;
    }
}

// Hides the window and forgets the request. The left limit goes back to 0 as well, so a caller
// that wants one must set it before each opening; otherwise the next request uses the whole width.
void CMovilInfoItemGui::Cerrar()
{
    m_iLeftLimit = 0;
    m_iMode = 0;
    m_bOpen = false;
    m_uiSerial = m_uiEquipped = kNone;
    m_pTable = nullptr;
    Show(false);
    if (m_pIcon)
        cmovilinfoitem_detail::SetIcon(m_pIcon, nullptr);
    ReleaseTexture();
    for (int i = 0; i < kLevels; ++i) {
        if (m_apBox[i])
            m_apBox[i]->Clear();
        if (m_apComparison[i])
            m_apComparison[i]->Clear();
    }
}

void CMovilInfoItemGui::OnCerrar(gui::CComponent*)
{
    Cerrar();
}

// Finds the worn item that the described one would replace. There is none without a record or
// inventory, with an equip type above 6, or with flags no row covers.
CQelSobItem* CMovilInfoItemGui::BuscarEquipado(const sITEM_TBLDAT* pTable, std::uint32_t uiExcluded)
{
    using namespace cmovilinfoitem_detail;
    CQelInventory* avatarInventory = Avatar_Inventory();
    if (!pTable || pTable->byEquip_Type > 6 || !avatarInventory)
        return nullptr;
    const SSlot* fila = nullptr;
    for (const SSlot& r : k_aRanuras)
        if (r.mask & pTable->dwEquip_Slot_Type_Bit_Flag) {
            fila = &r;
            break;
        }
    if (!fila)
        return nullptr;
    CQelSobItem* primero = nullptr;
    if (fila->first != -1) {
        const std::uint32_t serial = avatarInventory->GetEquipItem(fila->first);
        // Meeting the shown item's own serial means it is itself being worn, so there is nothing
        // to compare. With positions 8 and 9 holding serials 7 and 42 and 42 excluded, the result
        // is null, although 7 is worn too.
        if (serial == uiExcluded)
            return nullptr;
        primero = ItemBySerial(serial);
    }
    if (fila->second != -1) {
        const std::uint32_t serial = avatarInventory->GetEquipItem(fila->second);
        if (serial == uiExcluded)
            return nullptr;
        // With two positions the first one wins, and the second is used when the first gave no
        // item.
        return primero ? primero : ItemBySerial(serial);
    }
    return primero;
}

// Writes the description and, if there is one, the comparison at one font level. Construir calls
// it before measuring, since the boxes take their size from the text. It relies on m_uiEquipped
// being settled beforehand.
void CMovilInfoItemGui::Rellenar(int iLevel)
{
    using namespace cmovilinfoitem_detail;
    gui::CMDStaticBox* textBox = m_apBox[iLevel];
    textBox->Clear();
    switch (m_iMode) {
    case 1:
        // The item is looked up again; if it has gone meanwhile, the box stays empty.
        if (CQelSobItemAttr* a = ItemAttributes(ItemBySerial(m_uiSerial)); a && a->GetItemTbl())
            m_pInfo->SetItemInfo(textBox, nullptr, a, 0);
        break;
    case 2:
        if (sITEM_TBLDAT* record = Logic_GetItemDataFromTable(m_sProfile.tblidx))
            m_pInfo->SetProfileItemInfo(textBox, record, &m_sProfile, 0);
        break;
    case 3:
        if (m_pTable)
            m_pInfo->SetTableItemInfo(textBox, m_pTable, 0);
        break;
    case 4:
        // Mode 4 writes its fixed lines directly, draws them and returns before the comparison,
        // which would make no sense for an unknown item.
        CInfoWindowGui::AddKeyLine(textBox, "Name", "DST_ITEM_UNIDENTIFIED", 1, 0x04, kInfoText);
        textBox->SetBlankLine(5);
        CInfoWindowGui::AddKeyLine(textBox, "Text", "DST_ITEM_IDENTIFY_MUST_IDENTIFY", 0, 0x04, kInfoText);
        CInfoWindowGui::AddFormatLine(textBox, "identifycost", "DST_ITEM_IDENTIFY_COST", {100}, {}, 0, 0x04, kInfoText);
        textBox->DrawItem();
        return;
    default: break;
    }
    gui::CMDStaticBox* comparison = m_apComparison[iLevel];
    comparison->Clear();
    CQelSobItemAttr* worn = ItemAttributes(ItemBySerial(m_uiEquipped));
    // A worn item that is unidentified or has no table record gets no text.
    if (worn && !worn->IsNeedToIdentify() && worn->GetItemTbl()) {
        CInfoWindowGui::AddKeyLine(comparison, "EquippedItem", "DST_ITEM_ALREADY_EQUIPPED", 0, 0, kEquipped);
        m_pInfo->SetItemInfo(comparison, nullptr, worn, 0);
    }
}

// Lays out the whole window for the current request: first the icon and the worn item, then the
// largest font level that fits, then the places. It needs m_pInfo, so before the first request it
// does nothing.
void CMovilInfoItemGui::Construir()
{
    using namespace cmovilinfoitem_detail;
    if (!m_pRoot || !m_pInfo)
        return;
    const int W = Vyr_ClientWidth(), H = Vyr_ClientHeight();
    const int A = m_iLeftLimit > 0 ? m_iLeftLimit : W;
    m_pRoot->SetPosition(CRectangle(0, 0, A, H));
    BotonRect(m_pBackground, 0, 0, W, H);
    // With a left limit the backdrop is hidden, so a tap beside the panel does not close it.
    m_pBackground->Show(m_iLeftLimit < 1);
    m_uiEquipped = kNone;
    // Also runs on a resize, when the last texture may still be on the panel; hence first the
    // panel lets go, then the texture is deleted.
    SetIcon(m_pIcon, nullptr);
    ReleaseTexture();
    gui::CTexture* icono = nullptr;
    // Only modes 2 and 3 have a record of their own. Mode 1 goes through the live item below, and
    // mode 4 ends up with neither icon nor comparison.
    sITEM_TBLDAT* record = m_iMode == 3   ? m_pTable
                           : m_iMode == 2 ? Logic_GetItemDataFromTable(m_sProfile.tblidx)
                                          : nullptr;
    if (record) {
        if (CQelSobItem* worn = BuscarEquipado(record, kNone))
            m_uiEquipped = worn->GetSerialID();
        m_pIconTexture = Logic_CreateTexture(record->szIcon_Name, TEXTTYPE_ICON);
        icono = m_pIconTexture;
    } else if (m_iMode == 1) {
        CQelSobItem* item = ItemBySerial(m_uiSerial);
        CQelSobItemAttr* a = ItemAttributes(item);
        if (a && a->GetItemTbl()) {
            if (CQelSobItem* worn = BuscarEquipado(a->GetItemTbl(), m_uiSerial))
                m_uiEquipped = worn->GetSerialID();
            // This image belongs to the item's icon, so it is not put in m_pIconTexture, which
            // would get it deleted.
            if (CQelSobIcon* icon = item->GetIcon())
                icono = icon->GetImage();
        }
    }
    SetIcon(m_pIcon, icono);
    m_pIcon->Show(icono != nullptr);

    const bool C = m_uiEquipped != kNone;
    // The 134 is the 110 the panel adds around the text plus 24 of screen margin. On a height of
    // 1080 the text may take 946, giving a panel of 1056.
    const int maxH = H - 134;
    int maxW = A - 32;
    int lw = 0, lh = 0, rw = 0, rh = 0;
    int nivel = 2;
    bool stacked = false, found = false, retry = false;
    // The first pass keeps to the left limit. A second one follows only if a limit was set and no
    // level fitted.
    for (int pass = 0; pass < 2 && !found; ++pass) {
        for (int n = 0; n < kLevels && !found; ++n) {
            Rellenar(n);
            Measure(m_apBox[n], lw, lh);
            rw = rh = 0;
            if (C)
                Measure(m_apComparison[n], rw, rh);
            // Side by side first: 172 is the 148 before the text plus 24 after it, and 20 is the
            // gap between the boxes. Widths of 400 and 380 need 972.
            if (std::max(lh, rh) <= maxH && lw + (C ? rw + 20 : 0) + 172 <= maxW) {
                nivel = n;
                stacked = false;
                found = true;
            } else if (C && lh + rh + 20 <= maxH && std::max(lw, rw) + 172 <= maxW) {
                // Otherwise one under the other: the heights add up and the wider box decides the
                // width.
                nivel = n;
                stacked = true;
                found = true;
            } else if (n < kLevels - 1) {
                // A level that failed is emptied, except the last, whose text and measures the
                // fallback below still uses.
                m_apBox[n]->Clear();
                m_apComparison[n]->Clear();
            }
        }
        if (!found && m_iLeftLimit > 0 && !retry) {
            for (int n = 0; n < kLevels; ++n) {
                m_apBox[n]->Clear();
                m_apComparison[n]->Clear();
            }
            // Gives up the limit and tries the three levels again over most of the screen. With a
            // screen 1920 wide and a limit of 1124, the room grows from 1092 to 1620.
            maxW = W - 300;
            retry = true;
            continue;
        }
        if (!found) {
            // Nothing fits: take the smallest font, stacked if the wider box fits across. The
            // measures are still those of the last level tried, which is this one.
            nivel = 2;
            stacked = C && std::max(lw, rw) + 172 <= maxW;
            found = true;
        }
    }
    m_iLevel = nivel;
    m_bStacked = stacked;
    for (int n = 0; n < kLevels; ++n) {
        m_apBox[n]->Show(n == nivel);
        m_apComparison[n]->Show(n == nivel && C);
    }
    // The text starts 86 below the panel's top and leaves 24 under it, hence 110; 104 keeps room
    // for the icon frame. Side by side, heights of 500 and 300 give 610; stacked they give 930.
    int ph = std::max(stacked ? lh + rh + 20 : std::max(lh, rh), 104) + 110;
    ph = std::min(ph, H - 24);
    int pw = (stacked ? std::max(lw, rw) : lw + (C ? rw + 20 : 0)) + 172;
    // At least 560 wide, but maxW has the last word when the room is narrower than that.
    pw = std::min(std::max(pw, 560), maxW);
    int D;
    if (m_iLeftLimit <= 0) {
        D = (W - pw) / 2;
    } else {
        // With a limit of 1124, a panel of 972 starts at 84, while one of 1200 does not fit and
        // starts at 16.
        D = pw > m_iLeftLimit - 32 ? 16 : (m_iLeftLimit - pw - 16) / 2 + 16;
        if (D + pw + 16 > m_iLeftLimit)
            m_pRoot->SetPosition(CRectangle(0, 0, D + pw + 16, H));
    }
    const int E = (H - ph) / 2;
    BotonRect(m_pPanel, D, E, pw, ph);
    // Departure [info-title-short-of-close]: the title ends 8 short of the close button and takes a smaller font
    // where it would not fit, where the design gives it 520 across: on the narrowest panel (560) the close
    // button stands from 480, over the title's end.
    m_pTitle->SetPosition(CRectangle(D + 24, E + 18, D + pw - 88, E + 64));
    GuiTouchFitLine(m_pTitle, L"Informaci\u00F3n del objeto", 240);
    BotonRect(m_pClose, D + pw - 80, E + 14, 64, 56);
    m_pIconFrame->SetPosition(CRectangle(D + 24, E + 86, D + 128, E + 190));
    m_pSlot->SetPosition(CRectangle(D + 24, E + 86, D + 128, E + 190));
    // The 96 picture sits 4 inside the 104 frame on each side.
    m_pIcon->SetPosition(CRectangle(D + 28, E + 90, D + 124, E + 186));
    m_apBox[nivel]->SetPosition(D + 148, E + 86);
    // Beside the text the comparison starts 20 after its right edge; stacked, it keeps the same
    // left edge and starts 20 below it.
    if (C)
        m_apComparison[nivel]->SetPosition(stacked ? D + 148 : D + 148 + lw + 20, stacked ? E + 86 + lh + 20 : E + 86);
}
