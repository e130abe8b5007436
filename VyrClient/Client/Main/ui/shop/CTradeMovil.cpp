// CTradeMovil: the touch trade window over the trade cart. Texts change only
// when what they show does; every request goes through the cart, which holds
// counts and money to what the avatar has.
#include "VyrClient/Client/Main/ui/shop/CTradeMovil.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/base/text/VyrLogicText.h"
#include "VyrClient/Client/Main/logic/CVyrAlarmLink.h"
#include "VyrClient/Client/Main/logic/VyrLogicTextures.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/framework/CMovilSelectorItems.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/VyrGuiTouch.h"
#include "VyrClient/Client/Main/ui/shop/CTradeCart.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogicNames.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobIcon.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelSobItem.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CDialog.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/tables/ItemTable.h"

#include <algorithm>
#include <cwchar>

namespace ctrademovil_detail {
constexpr unsigned int kWhite = 0xFFFFFF, kOrange = 0x32AAFF, kGray = 0xC8B8B4, kSky = 0x82CDFF,
                       kGreen = 0x82EB78, kPlaceholder = 0xBEBEBE, kNoticeColor = 0x788CFF;
constexpr const wchar_t* kHint = L"Los dos deben aceptar para completar el intercambio.";
constexpr const char* kSel = "qirna_sel_boton2.png";
constexpr const char* kSelDown = "qirna_sel_boton2_abajo.png";
constexpr const char* kSig = "qirna_crear_sig.png";
constexpr const char* kSigDown = "qirna_crear_sig_abajo.png";
constexpr int kCellSize = 84, kCellStep = 96, kIconSize = 64;
// Stands for an empty handle here, the same value as the cart's kNone, so a slot's hItem can go
// into the lookups below unchecked.
constexpr std::uint32_t kNothing = 0xFFFFFFFF;

// Resolves a handle to a live item. An empty handle skips the search, and dynamic_cast turns a
// missing object, or one that is not an item, into null, so callers need only test the result.
CQelSobItem* Item(std::uint32_t handle)
{
    return handle == kNothing ? nullptr : dynamic_cast<CQelSobItem*>(CQelSobManager::Find(handle));
}

CQelSobItemAttr* Attr(std::uint32_t handle)
{
    CQelSobItem* item = Item(handle);
    return item ? dynamic_cast<CQelSobItemAttr*>(item->GetSobAttr()) : nullptr;
}

// Replaces the panel's surfaces with one that holds the texture. Clearing first matters because
// Actualizar calls this on every pass for a filled cell; without it the surfaces would pile up.
void SetIcon(gui::CPanel* panel, gui::CTexture* texture)
{
    gui::CSurface surface = GuiColor(255, 255, 255, 255, kIconSize, kIconSize);
    surface.m_pTexture = texture;
    panel->ClearSurface();
    panel->AddSurface(surface);
}

// Names a partner's item from its table record. An unidentified item must not reveal its name, so
// it gets the "not identified" text, as does an item without a record. A record without a name
// gives an empty string.
std::wstring NameFromTable(const sITEM_TBLDAT* record, bool unidentified)
{
    if (!record || unidentified)
        return DisplayText("DST_MAILSYSTEM_NOT_IDENTIFICATION_ITEM");
    const wchar_t* name = Logic_GetItemName(record->tblidx);
    return name ? name : L"";
}
} // namespace ctrademovil_detail

namespace ctm = ctrademovil_detail;

// The cart owns this window through a unique_ptr, so the plain pointer back to the cart is not
// released here.
CTradeMovil::CTradeMovil(CTradeCart* cart) : m_pCart(cart) {}

// Releases the partner icons, which TexturaDe created. The icons of the avatar's own items belong
// to the item objects and are not touched here.
CTradeMovil::~CTradeMovil()
{
    m_vecSlots.clear();
    for (gui::CTexture*& texture : m_apPartnerTexture)
        if (texture) {
            Logic_DeleteTexture(texture);
            texture = nullptr;
        }
}

// Builds the widgets once, without final positions: Disponer places them and Actualizar decides
// which ones show. Ends with the window hidden, so nothing appears until Entrar.
void CTradeMovil::Crear()
{
    using namespace ctm;
    gui::CComponent* root = m_pCart->GetRoot();
    CapturarPc(m_pCart, dynamic_cast<gui::CDialog*>(root));
    if (!root)
        return;
    // Records the widget in m_vecMovil and hands it back with its own type, so creating,
    // registering and storing fit in one statement. A new widget should go through here too, or it
    // stays out of that list.
    const auto track = [this](auto* widget) {
        m_vecMovil.push_back(widget);
        return widget;
    };
    // Connects a button to a handler of this window and keeps the returned connection in
    // m_vecSlots, which the destructor empties before anything else.
    const auto click = [this](gui::CButton* b, void (CTradeMovil::*f)(gui::CComponent*)) {
        m_vecSlots.push_back(b->SigClicked().Connect(this, f));
    };
    m_pBackground = track(GuiTouchPanel(root, {"qirna_panel_ancho.png", 20, 24, 40, 235}, 1000, 700));
    m_pBackground->Enable(true);
    for (gui::CPanel*& column : m_apColumn)
        column = track(GuiTouchPanel(root, {nullptr, 0, 0, 0, 120}, 100, 100));
    const SGuiTouchLook ranura{"qirna_ranura.png", 60, 64, 90, 220};
    // Cells of both sides share one array and one handler; OnCelda works out side and slot from
    // the position in the array, so the order here must match IndexOf.
    for (std::size_t k = 0; k < m_apCell.size(); ++k) {
        m_apCell[k] = track(GuiTouchButton(root, kCellSize, kCellSize, ranura, ranura, ranura, ranura));
        click(m_apCell[k], &CTradeMovil::OnCelda);
    }
    m_pSelection = track(GuiTouchPanel(root, {"qirna_ranura_on.png", 255, 150, 30, 200}, kCellSize, kCellSize));
    for (std::size_t k = 0; k < m_apIcon.size(); ++k)
        m_apIcon[k] = track(GuiTouchPanel(root, {nullptr, 255, 255, 255, 255}, kIconSize, kIconSize));
    for (std::size_t k = 0; k < m_apCount.size(); ++k)
        m_apCount[k] = track(GuiTouchText(root, 60, 26, 150, kWhite, 0x04));
    m_pTitle = track(GuiTouchText(root, 700, 46, 260, kOrange, 0x04));
    m_pNotice = track(GuiTouchText(root, 900, 28, 140, kGray, 0x04, kHint));
    for (std::size_t tradeSide = 0; tradeSide < 2; ++tradeSide) {
        m_apHeader[tradeSide] = track(GuiTouchText(root, 260, 36, 200, kOrange, 0x04));
        m_apAccept[tradeSide] = track(GuiTouchText(root, 180, 34, 190, kGray, 0x10));
        m_apKoldaText[tradeSide] = track(GuiTouchText(root, 80, 30, 160, kWhite, 0x04, L"Kolda"));
        m_apAmount[tradeSide] = track(GuiTouchText(root, 200, 40, 230, kSky, 0x04));
        m_apName1[tradeSide] = track(GuiTouchText(root, 250, 30, 165, kWhite, 0x04));
        m_apName2[tradeSide] = track(GuiTouchText(root, 250, 30, 165, kWhite, 0x04));
        m_apDetailCount[tradeSide] = track(GuiTouchText(root, 200, 28, 150, kSky, 0x04));
        m_apChoose[tradeSide] = track(GuiTouchText(root, 300, 30, 150, kPlaceholder, 0x04, L"Toca un objeto"));
        m_apInfo[tradeSide] = track(MovilW::NuevoBoton(root, 100, 48, L"Info", 160, kSel, kSelDown, 50, 56, 72));
        click(m_apInfo[tradeSide], &CTradeMovil::OnInfo);
    }
    m_pClose = track(MovilW::RoundCloseButton(root));
    click(m_pClose, &CTradeMovil::OnCancelar);
    m_pCancel = track(MovilW::NuevoBoton(root, 220, 60, L"Cancelar", 180, kSel, kSelDown, 110, 40, 40));
    click(m_pCancel, &CTradeMovil::OnCancelar);
    m_pAccept = track(MovilW::NuevoBoton(root, 240, 60, L"Aceptar", 190, kSig, kSigDown, 255, 140, 20));
    click(m_pAccept, &CTradeMovil::OnAceptar);
    m_pAdd = track(MovilW::NuevoBoton(root, 260, 60, L"Agregar objeto", 180, kSig, kSigDown, 255, 140, 20));
    click(m_pAdd, &CTradeMovil::OnAgregar);
    m_pKolda = track(MovilW::NuevoBoton(root, 120, 48, L"Kolda", 160, kSel, kSelDown, 50, 56, 72));
    click(m_pKolda, &CTradeMovil::OnKolda);
    m_pRemove = track(MovilW::NuevoBoton(root, 100, 48, L"Quitar", 160, kSel, kSelDown, 110, 40, 40));
    click(m_pRemove, &CTradeMovil::OnQuitar);
    m_pMinus = track(MovilW::NuevoBoton(root, 60, 48, L"-1", 170, kSel, kSelDown, 50, 56, 72));
    click(m_pMinus, &CTradeMovil::OnMenos);
    m_pPlus = track(MovilW::NuevoBoton(root, 60, 48, L"+1", 170, kSel, kSelDown, 50, 56, 72));
    click(m_pPlus, &CTradeMovil::OnMas);
    m_strAccept = L"Aceptar";
    HideTouch();
}

// Starts the window for a trade. Does nothing if it is already in or there is no m_pDialogoPc. The
// cached values are reset to ones the cart cannot deliver, so the closing Actualizar writes the
// counts, amounts and acceptances afresh instead of keeping those of the last trade.
void CTradeMovil::Entrar()
{
    if (m_bEnBase || !m_pDialogoPc)
        return;
    EntrarBase();
    m_pSelection->Show(false);
    for (gui::CPanel* icon : m_apIcon)
        icon->Show(false);
    m_iSide = kNoSide;
    m_iCell = 0;
    m_fNoticeLeft = 0.0f;
    m_astrName = {};
    // A count in the cart is a byte, 0 to 255, so -1 differs from any of them and forces the first
    // write.
    m_aiDetailCount = {-1, -1};
    m_aiCellCount.fill(-1);
    m_iKoldaMine = m_iKoldaTheirs = -1;
    // While false, Actualizar writes both acceptance texts even if the stored flags happen to
    // match the cart's.
    m_bAcceptFull = false;
    m_pNotice->SetText(ctm::kHint);
    m_pNotice->SetTextColor(ctm::kGray, 0);
    std::wstring partner;
    // The partner may not be found or may have no name. Then the title ends after "con " and the
    // header falls back to "Oferta del otro".
    if (CQelSob* other = CQelSobManager::Find(m_pCart->GetTargetSerial()))
        if (const wchar_t* name = Logic_GetName(other))
            partner = name;
    m_pTitle->SetText((L"Intercambio con " + partner).c_str());
    m_apHeader[kMine]->SetText(L"Tu oferta");
    m_apHeader[kTheirs]->SetText(partner.empty() ? L"Oferta del otro" : partner.c_str());
    // Must come after the resets above; a zero step fills the window at once without running down
    // the notice time.
    Actualizar(0.0f);
}

// Ends the window. The item selector is closed only if this window is the one it picks for, so a
// selector opened by another window stays open.
void CTradeMovil::Salir()
{
    if (!m_bEnBase)
        return;
    if (CMovilSelectorItems* selector = CMovilSelectorItems::Existing())
        if (selector->m_pElegidor == this)
            selector->Cerrar();
    SalirBase();
}

// Places the widgets for the current base size. Both columns have width C, with 24 pixels at each
// edge and between them: at W = 1300, C is 614, and the columns span 24 to 638 and 662 to 1276.
void CTradeMovil::Disponer()
{
    SizeBase(1300, 1000, 700, 640);
    const int W = m_iAnchoBase, H = m_iAltoBase;
    const int C = (W - 72) / 2;
    GuiPanelRect(m_pBackground, 0, 0, W, H);
    m_pTitle->SetPosition(28, 16);
    m_pClose->SetPosition(W - 88, 8);
    for (int tradeSide = 0; tradeSide < 2; ++tradeSide) {
        const auto s = static_cast<std::size_t>(tradeSide);
        const int x = tradeSide == kMine ? 24 : C + 48;
        GuiPanelRect(m_apColumn[s], x, 84, C, H - 188);
        m_apHeader[s]->SetPosition(x + 16, 92);
        m_apAccept[s]->SetPosition(x + C - 196, 94);
        for (int i = 0; i < kCells; ++i) {
            const std::size_t k = IndexOf(tradeSide, i);
            // Four cells to a row. Cell 6 falls in column 2 of row 1, so it stands at x + 208, y
            // 232.
            const int cx = x + 16 + ctm::kCellStep * (i % 4), cy = 136 + ctm::kCellStep * (i / 4);
            m_apCell[k]->SetPosition(cx, cy);
            // The 10 pixels centre a 64-pixel icon in the 84-pixel cell. The count below starts at
            // 56 and is 26 high, so it ends just inside the cell's lower edge.
            GuiPanelRect(m_apIcon[k], cx + 10, cy + 10, ctm::kIconSize, ctm::kIconSize);
            m_apCount[k]->SetPosition(cx + 2, cy + 56);
        }
        // Departure [trade-touch-detail-under-cells]: the detail stands 408 pixels in only where the column
        // holds it whole; in a narrower one it stands under the cells, where it would run into the other column.
        const bool beside = C >= 408 + 250;
        // The names are 250 wide, so standing beside the cells needs C of at least 658, which W
        // reaches at 1388. At W = 1300 the detail goes below, starting at y 428.
        const int dx = beside ? x + 408 : x + 16, dy = beside ? 136 : 428;
        m_apChoose[s]->SetPosition(dx, dy + 12);
        m_apName1[s]->SetPosition(dx, dy);
        m_apName2[s]->SetPosition(dx, dy + 30);
        m_apDetailCount[s]->SetPosition(dx, dy + 62);
        m_apInfo[s]->SetPosition(beside ? dx : x + C - 116, beside ? dy + 100 : dy);
        m_apKoldaText[s]->SetPosition(x + 16, H - 158);
        m_apAmount[s]->SetPosition(x + 100, H - 164);
        if (tradeSide == kMine) {
            // Only the avatar's side has these buttons, as the partner's offer cannot be changed
            // from here. In the narrow layout they share the height of the count text, which ends
            // at x + 216, so the first button starts at x + 236.
            const int by = beside ? dy + 156 : dy + 54;
            m_pMinus->SetPosition(beside ? dx : x + 236, by);
            m_pPlus->SetPosition(beside ? dx + 68 : x + 304, by);
            m_pRemove->SetPosition(beside ? dx + 136 : x + C - 116, by);
            m_pKolda->SetPosition(x + C - 136, H - 160);
        }
    }
    m_pAdd->SetPosition(24, H - 98);
    // Counted back from the right edge: the accept button is 240 wide and ends at W - 24, and the
    // cancel button, 220 wide, ends 20 pixels before it.
    m_pCancel->SetPosition(W - 504, H - 98);
    m_pAccept->SetPosition(W - 264, H - 98);
    m_pNotice->SetPosition(28, H - 34);
}

// Tells whether a cell holds an item that can be selected or acted on. The range test comes first
// because the cart's slot getters index their arrays unchecked. A side that is neither of the two,
// such as kNoSide, gives false.
bool CTradeMovil::Busy(int tradeSide, int i) const
{
    if (i < 0 || i >= kCells)
        return false;
    // The avatar's items go into the partner's bags, so a slot past the partner's free room counts
    // as empty: with 3 free slots only cells 0 to 2 can be busy.
    if (tradeSide == kMine)
        return i < m_pCart->GetPartnerFreeSlots() && m_pCart->GiveSlot(i).hItem != CTradeCart::kNone &&
               m_pCart->GiveSlot(i).byCount > 0;
    if (tradeSide == kTheirs)
        return m_pCart->TakeSlot(i).hItem != CTradeCart::kNone && m_pCart->TakeSlot(i).byCount > 0;
    return false;
}

// Finds a cell's icon, or null. The avatar's item is a live object with its own icon. The
// partner's item is known by its table index, so its texture is loaded from the table and cached
// per cell.
gui::CTexture* CTradeMovil::TexturaDe(int tradeSide, int i)
{
    if (tradeSide == kMine) {
        CQelSobItem* item = ctm::Item(m_pCart->GiveSlot(i).hItem);
        CQelSobIcon* icon = item ? item->GetIcon() : nullptr;
        return icon ? icon->GetImage() : nullptr;
    }
    const auto k = static_cast<std::size_t>(i);
    const CTradeCart::sTakeSlot& take = m_pCart->TakeSlot(i);
    const std::uint32_t tblidx = take.hItem == CTradeCart::kNone ? CTradeCart::kNone : take.uiTblidx;
    // Reloads when the item kind changes, or when a filled cell still has no texture, so a failed
    // load is tried again on the next call. An emptied cell turns the index to kNone, which
    // releases the old texture once; after that neither test holds.
    if (tblidx != m_auiIconTblidx[k] || (!m_apPartnerTexture[k] && tblidx != CTradeCart::kNone)) {
        if (m_apPartnerTexture[k])
            Logic_DeleteTexture(m_apPartnerTexture[k]);
        m_apPartnerTexture[k] = nullptr;
        m_auiIconTblidx[k] = tblidx;
        if (const sITEM_TBLDAT* record = tblidx == CTradeCart::kNone ? nullptr : Logic_GetItemDataFromTable(tblidx))
            m_apPartnerTexture[k] = Logic_CreateTexture(record->szIcon_Name, TEXTTYPE_ICON);
    }
    return take.hItem == CTradeCart::kNone ? nullptr : m_apPartnerTexture[k];
}

// Changes only the text and colour. A caller that wants the hint to return must also set
// m_fNoticeLeft, which Actualizar counts down.
void CTradeMovil::ShowNotice(const wchar_t* text, unsigned int color)
{
    m_pNotice->SetText(text);
    m_pNotice->SetTextColor(color, 0);
}

// Brings the window in line with the cart on each pass. The cart holds the state, and this method
// compares it with what was last written, so a confirmation or a partner's change shows up without
// any message to this window.
void CTradeMovil::Actualizar(float dt)
{
    using namespace ctm;
    if (!m_bEnBase)
        return;
    MantenerBase();
    if (m_fNoticeLeft > 0.0f) {
        m_fNoticeLeft -= dt;
        if (m_fNoticeLeft <= 0.0f) {
            m_fNoticeLeft = 0.0f;
            ShowNotice(kHint, kGray);
        }
    }
    // The server may have taken the selected item out of the offer since the last pass. This must
    // run before the detail and button code below, which reads the slot at m_iCell as a filled
    // one.
    if (m_iSide != kNoSide && !Busy(m_iSide, m_iCell))
        m_iSide = kNoSide;
    for (int tradeSide = 0; tradeSide < 2; ++tradeSide)
        for (int i = 0; i < kCells; ++i) {
            const std::size_t k = IndexOf(tradeSide, i);
            // A cell past the room in the bags it would go to shows the cart's marker and takes nothing.
            const CRegularSlotGui& slot = m_pCart->Slot(tradeSide == kMine ? CTradeCart::kRight : CTradeCart::kLeft, i);
            const bool marked = slot.IsOnlyUsableIcon() != 0;
            gui::CTexture* texture = marked ? slot.GetTexture() : TexturaDe(tradeSide, i);
            // With no texture the panel keeps its last surface, so the next line has to hide it.
            if (texture)
                SetIcon(m_apIcon[k], texture);
            MovilW::ShowIf(m_apIcon[k], texture != nullptr);
            MovilW::Clickable(m_apCell[k], !marked);
            const int count = tradeSide == kMine ? m_pCart->GiveSlot(i).byCount : m_pCart->TakeSlot(i).byCount;
            // A single item shows no number. While hidden, the cached count is -1, so the text is
            // written again when a number returns: going from 5 to 1 and back to 5 sets it anew.
            const bool shown = !marked && count >= 2;
            if (shown && count != m_aiCellCount[k])
                m_apCount[k]->SetText(std::to_wstring(count).c_str());
            m_aiCellCount[k] = shown ? count : -1;
            MovilW::ShowIf(m_apCount[k], shown);
        }
    if (m_iSide == kNoSide) {
        MovilW::ShowIf(m_pSelection, false);
    } else {
        // Read from the cell on each pass, so the frame follows when Disponer moves the cells.
        const CRectangle cell = m_apCell[IndexOf(m_iSide, m_iCell)]->GetPosition();
        GuiPanelRect(m_pSelection, cell.left, cell.top, kCellSize, kCellSize);
        MovilW::ShowIf(m_pSelection, true);
    }
    for (int tradeSide = 0; tradeSide < 2; ++tradeSide) {
        const auto s = static_cast<std::size_t>(tradeSide);
        const bool chosen = m_iSide == tradeSide;
        MovilW::ShowIf(m_apChoose[s], !chosen);
        for (gui::CComponent* c :
             {static_cast<gui::CComponent*>(m_apName1[s]), static_cast<gui::CComponent*>(m_apName2[s]),
              static_cast<gui::CComponent*>(m_apDetailCount[s]), static_cast<gui::CComponent*>(m_apInfo[s])})
            MovilW::ShowIf(c, chosen);
        if (chosen)
            ActualizarDetalle(tradeSide);
    }
    const bool isMine = m_iSide == kMine;
    MovilW::ShowIf(m_pRemove, isMine);
    // The -1 and +1 buttons show only for an own item whose record allows a stack above 1. A
    // missing item, attribute or record leaves them hidden.
    bool stackable = false;
    if (isMine)
        if (CQelSobItemAttr* attr = Attr(m_pCart->GiveSlot(m_iCell).hItem))
            if (const sITEM_TBLDAT* record = attr->GetItemTbl())
                stackable = record->byMax_Stack > 1;
    MovilW::ShowIf(m_pMinus, stackable);
    MovilW::ShowIf(m_pPlus, stackable);

    // Held in 64 bits so the -1 set by Entrar cannot equal an amount; in 32 bits it would match
    // 0xFFFFFFFF.
    const std::int64_t mine = m_pCart->GetGiveKolda(), theirs = m_pCart->GetTakeKolda();
    if (mine != m_iKoldaMine) {
        m_iKoldaMine = mine;
        m_apAmount[kMine]->SetText(Logic_FormatKold(static_cast<unsigned int>(mine)).c_str());
    }
    if (theirs != m_iKoldaTheirs) {
        m_iKoldaTheirs = theirs;
        m_apAmount[kTheirs]->SetText(Logic_FormatKold(static_cast<unsigned int>(theirs)).c_str());
    }
    const bool acceptedMine = m_pCart->IsGiveLocked(), acceptedTheirs = m_pCart->IsTakeLocked();
    if (!m_bAcceptFull || acceptedMine != m_bAcceptedMine) {
        m_bAcceptedMine = acceptedMine;
        m_apAccept[kMine]->SetText(acceptedMine ? L"Aceptaste" : L"Sin aceptar");
        m_apAccept[kMine]->SetTextColor(acceptedMine ? kGreen : kGray, 0);
        // The same button accepts and takes back, so its label has to follow the cart's state. It
        // changes when the cart's flag does, not when the button is pressed.
        m_strAccept = acceptedMine ? L"Retirar" : L"Aceptar";
        GuiTouchButtonText(m_pAccept, m_strAccept.c_str(), 190, 0x969696);
    }
    if (!m_bAcceptFull || acceptedTheirs != m_bAcceptedTheirs) {
        m_bAcceptedTheirs = acceptedTheirs;
        m_apAccept[kTheirs]->SetText(acceptedTheirs ? L"Aceptó" : L"Pensando...");
        m_apAccept[kTheirs]->SetTextColor(acceptedTheirs ? kGreen : kGray, 0);
    }
    // Set only after both acceptance tests, since each relies on it for its first write.
    m_bAcceptFull = true;
}

// Fills the detail of the selected cell; Actualizar calls it only for the chosen side, after
// checking that the cell is still busy. The own item's name comes from its live attributes, the
// partner's from the item table.
void CTradeMovil::ActualizarDetalle(int tradeSide)
{
    const auto s = static_cast<std::size_t>(tradeSide);
    std::wstring name;
    int count = 0;
    if (tradeSide == kMine) {
        const CTradeCart::sGiveSlot& give = m_pCart->GiveSlot(m_iCell);
        name = MovilW::NombreItem(ctm::Attr(give.hItem));
        count = give.byCount;
    } else {
        const CTradeCart::sTakeSlot& take = m_pCart->TakeSlot(m_iCell);
        name = ctm::NameFromTable(Logic_GetItemDataFromTable(take.uiTblidx), take.bUnidentified);
        count = take.byCount;
    }
    if (name != m_astrName[s]) {
        m_astrName[s] = name;
        std::wstring first, second;
        // The name is split over two text widgets, so both are rewritten together even if only one
        // part changed.
        MovilW::PartirNombre(name, first, second, 14);
        m_apName1[s]->SetText(first.c_str());
        m_apName2[s]->SetText(second.c_str());
    }
    if (count != m_aiDetailCount[s]) {
        m_aiDetailCount[s] = count;
        wchar_t text[32];
        std::swprintf(text, std::size(text), L"Cantidad: %d", count);
        m_apDetailCount[s]->SetText(text);
    }
}

// Turns the tapped button into side and slot: index kCells + 2 is slot 2 of side 1. Tapping an
// empty cell drops the selection. The frame and detail change on the next Actualizar.
void CTradeMovil::OnCelda(gui::CComponent* pComponent)
{
    const auto at = std::find(m_apCell.begin(), m_apCell.end(), pComponent);
    if (at == m_apCell.end())
        return;
    const auto k = static_cast<int>(at - m_apCell.begin());
    const int tradeSide = k / kCells, i = k % kCells;
    if (!Busy(tradeSide, i)) {
        m_iSide = kNoSide;
        return;
    }
    m_iSide = tradeSide;
    m_iCell = i;
    // Clears the cached detail of that side, so the next pass writes name and count for the new
    // cell.
    m_astrName[static_cast<std::size_t>(tradeSide)].clear();
    m_aiDetailCount[static_cast<std::size_t>(tradeSide)] = -1;
}

// Opens the information window for the selected item. Busy is asked again because the offer can
// change between the last pass and the tap.
void CTradeMovil::OnInfo(gui::CComponent*)
{
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    if (!info || m_iSide == kNoSide || !Busy(m_iSide, m_iCell))
        return;
    if (m_iSide == kMine) {
        CQelSobItem* item = ctm::Item(m_pCart->GiveSlot(m_iCell).hItem);
        CQelSobItemAttr* attr = ctm::Attr(m_pCart->GiveSlot(m_iCell).hItem);
        // An unidentified item opens the window without the item itself, so its properties stay
        // hidden.
        if (attr && attr->IsNeedToIdentify())
            info->ShowInfoWindow(true, CInfoWndManager::INFOWND_STATE_UNIDENTIFIED_ITEM, 0, 0, nullptr,
                                 CTradeCart::kTradeDialog);
        else if (item)
            info->ShowInfoWindow(true, CInfoWndManager::INFOWND_STATE_ITEM, 0, 0, item, CTradeCart::kTradeDialog);
        return;
    }
    // For the partner's item the table record is shown instead of a live object. Without a record
    // it is treated as unidentified, so a null never reaches the table view.
    const CTradeCart::sTakeSlot& take = m_pCart->TakeSlot(m_iCell);
    sITEM_TBLDAT* record = Logic_GetItemDataFromTable(take.uiTblidx);
    if (take.bUnidentified || !record)
        info->ShowInfoWindow(true, CInfoWndManager::INFOWND_STATE_UNIDENTIFIED_ITEM, 0, 0, nullptr,
                             CTradeCart::kTradeDialog);
    else
        info->ShowInfoWindow(true, CInfoWndManager::INFOWND_STATE_TABLE_ITEM, 0, 0, record, CTradeCart::kTradeDialog);
}

// Opens the selector on behalf of this window, passing the handles already in the offer. The pick
// comes back through ItemElegido.
void CTradeMovil::OnAgregar(gui::CComponent*)
{
    CMovilSelectorItems* selector = CMovilSelectorItems::Instancia();
    if (!selector)
        return;
    std::vector<std::uint32_t> offered;
    for (int i = 0; i < kCells; ++i)
        if (m_pCart->GiveSlot(i).hItem != CTradeCart::kNone)
            offered.push_back(m_pCart->GiveSlot(i).hItem);
    selector->Abrir(this, 0, std::move(offered), L"Elige un objeto para ofrecer");
}

// Takes the selector's pick and asks the cart to offer it. The item, its right to be traded and
// the room are checked now, because all may have changed while the selector was open.
void CTradeMovil::ItemElegido(std::uint32_t serial)
{
    CQelSobItemAttr* attr = ctm::Attr(serial);
    if (!attr)
        return;
    if (!Logic_IsCanUserTradeItem(attr)) {
        CVyrAlarmLink::KeyAlarm("DST_ITEM_CAN_NOT_TRADE", 0);
        return;
    }
    // Only slots the partner has room for count. With 3 free slots and cells 0 to 2 filled there
    // is no place left, although later cells are empty; with 0 the loop does not run and the
    // notice appears.
    const int room = std::min(m_pCart->GetPartnerFreeSlots(), kCells);
    bool free = false;
    for (int i = 0; i < room; ++i) {
        // An item already offered is ignored silently. The loop goes on after finding a free slot,
        // because the same item may lie in a later one.
        if (m_pCart->GiveSlot(i).hItem == serial)
            return;
        free = free || m_pCart->GiveSlot(i).hItem == CTradeCart::kNone;
    }
    if (!free) {
        ShowNotice(L"La bolsa del otro jugador no tiene más espacio.", ctm::kNoticeColor);
        m_fNoticeLeft = kNoticeSeconds;
        return;
    }
    // Offers the whole stack; the player lowers it afterwards with -1.
    m_pCart->OfferItem(serial, attr->m_byStackCount);
}

// Only sends the request; the cell stays filled until the cart's slot is emptied.
void CTradeMovil::OnQuitar(gui::CComponent*)
{
    if (m_iSide == kMine && Busy(kMine, m_iCell))
        m_pCart->WithdrawItem(m_iCell);
}

void CTradeMovil::OnMenos(gui::CComponent*)
{
    if (m_iSide != kMine || !Busy(kMine, m_iCell))
        return;
    const std::uint8_t count = m_pCart->GiveSlot(m_iCell).byCount;
    // Taking one from a single item withdraws it, so a count of 0 is never requested: 3 becomes 2,
    // but 1 leaves the offer.
    if (count <= 1)
        m_pCart->WithdrawItem(m_iCell);
    else
        m_pCart->ChangeCount(m_iCell, static_cast<std::uint8_t>(count - 1));
}

void CTradeMovil::OnMas(gui::CComponent*)
{
    if (m_iSide != kMine || !Busy(kMine, m_iCell))
        return;
    const std::uint8_t count = m_pCart->GiveSlot(m_iCell).byCount;
    // Stops at 255, since one more would wrap the byte to 0. The limit of what the avatar owns is
    // left to the cart.
    if (count < 0xFF)
        m_pCart->ChangeCount(m_iCell, static_cast<std::uint8_t>(count + 1));
}

// The most the avatar can offer, with the standing offer added back. If 700 is shown and the
// adjustment is -300, the cast wraps but the unsigned subtraction still gives 1000. Without the
// global object the adjustment counts as 0.
std::uint32_t CTradeMovil::KoldaMax()
{
    // The money shown leaves the standing offer out.
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    return Logic_GetKolda() - static_cast<std::uint32_t>(global ? global->GetAdjustKoldaInfo()->GetAdjustKolda(0) : 0);
}

void CTradeMovil::OnKolda(gui::CComponent*)
{
    // Screen coordinates, not the position within the dialog, place the amount popup at the
    // button.
    const CRectangle at = m_pKolda->GetScreenRect();
    CVyrEventGenerator::CalcPopupShow(1, 0xFFFFFFFF, kKoldaPopup, at.left, at.top, KoldaMax(), true);
}

// Serves both "Aceptar" and "Retirar": in a trade the cart's sell button accepts the offers or
// takes the acceptance back, so this handler needs no state of its own.
void CTradeMovil::OnAceptar(gui::CComponent*)
{
    m_pCart->ClickedSellButton();
}

// Shared by the round close button and "Cancelar", so both leave the trade by the cart's own close
// path.
void CTradeMovil::OnCancelar(gui::CComponent*)
{
    m_pCart->ClickedCloseButton();
}
