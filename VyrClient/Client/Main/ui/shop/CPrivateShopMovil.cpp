// CPrivateShopMovil: the touch private shop over the shop dialog. A refresh
// rebuilds everything from the dialog's state; it runs only when asked (a
// message, a tap, the entry), so at most one page of icons is held.
#include "VyrClient/Client/Main/ui/shop/CPrivateShopMovil.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/items/VyrContainerPos.h"
#include "VyrClient/Client/Main/base/text/VyrLogicText.h"
#include "VyrClient/Client/Main/logic/VyrLogicTextures.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/framework/CMovilSelectorItems.h"
#include "VyrClient/Client/Main/ui/framework/VyrGuiTouch.h"
#include "VyrClient/Client/Main/ui/shop/CPrivateShopGui.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelSobItem.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CDialog.h"
#include "gui/widgets/CInputBox.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/tables/ItemTable.h"
#include "shared/tables/TableContainer.h"
#include "shared/tables/TextAllTable.h"
#include "shared/tables/TextTable.h"

#include <algorithm>
#include <cstring>
#include <cwchar>

namespace cprivateshopmovil_detail {

// Packs red into the low byte, green into the second and blue into the third: Rgb(255, 170, 50)
// gives 0x32AAFF. Each share must stay within 0 to 255, since a larger one would spill into its
// neighbour.
constexpr unsigned int Rgb(unsigned r, unsigned g, unsigned b)
{
    return r | g << 8 | b << 16;
}

constexpr unsigned int kWhite = Rgb(255, 255, 255), kOrange = Rgb(255, 170, 50), kGold = Rgb(255, 205, 130),
                       kGray = Rgb(180, 184, 200), kNoticeColor = Rgb(255, 140, 120), kEmpty = Rgb(190, 190, 190),
                       kGreen = Rgb(120, 235, 130), kRed = Rgb(255, 110, 100);
constexpr const char* kSel = "qirna_sel_boton2.png";
constexpr const char* kSelDown = "qirna_sel_boton2_abajo.png";
// The icon is 16 smaller than its cell, so Disponer offsets it by 8 on both axes to centre it. A
// change to either size has to be carried into that offset.
constexpr int kCellSize = 88, kIconSize = 72;
// The serial that stands for no item: OnBtnA leaves it out of the list for the selector and
// ItemElegido refuses it.
constexpr std::uint32_t kNothing = 0xFFFFFFFF;
constexpr int kItemNames = 3;
// Inside a shop record's item data.
constexpr std::size_t kItemTblidx = 8, kItemStack = 18, kItemUnidentified = 21;
// Compared with byItemState. The state alone does not say who holds the good, so the visitor's
// paths look at m_abMarcado before they treat it as another player's.
constexpr int kReserved = 1;
// The select request's last byte: 1 reserves the good, 2 lets it go.
constexpr std::uint8_t kSelect = 1, kRelease = 2;
constexpr int kSaleUse = 1;
// The requester id under which this window opens the item sheet. CloseItemInfo compares against
// it, so both calls must use the same value.
constexpr int kItemInfoDialog = 255;

// Reads the item's table index out of the raw record bytes. memcpy is used because the four bytes
// at offset 8 carry no alignment promise for a 32-bit read. A result of 0 means an empty position,
// which is the test Busy rests on.
std::uint32_t Tblidx(const sPRIVATESHOP_ITEM_DATA& item)
{
    std::uint32_t v = 0;
    std::memcpy(&v, item.abyItemData + kItemTblidx, sizeof v);
    return v;
}

bool Unidentified(const sPRIVATESHOP_ITEM_DATA& item)
{
    return item.abyItemData[kItemUnidentified] != 0;
}

// Either step may yield null, so each caller tests the result before it sends anything.
CGamePacketGenerator* Game()
{
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    return global ? global->GetGamePacketGenerator() : nullptr;
}

// Closes the item sheet if this window was the one that asked for it; a sheet opened under another
// requester id stays up.
void CloseItemInfo()
{
    if (CInfoWndManager* info = CInfoWndManager::GetInstance())
        if (info->GetRequestGui() == kItemInfoDialog)
            info->ShowInfoWindow(0, 0, 0, 0, nullptr, kItemInfoDialog);
}

// The format must take exactly one int, and the finished text must fit in 127 characters plus the
// terminator.
std::wstring Format(const wchar_t* format, int value)
{
    wchar_t text[128];
    std::swprintf(text, std::size(text), format, value);
    return text;
}

// The format has to use %ls for the value: the standard wide swprintf reads a plain %s as a narrow
// string. The length limit is the same as in the int form.
std::wstring Format(const wchar_t* format, const std::wstring& value)
{
    wchar_t text[128];
    std::swprintf(text, std::size(text), format, value.c_str());
    return text;
}

// Turns a missing input box or a null text into an empty string, so callers can pass the result on
// to SetText without a test of their own.
std::wstring TextOf(const gui::CInputBox* input)
{
    const wchar_t* text = input ? input->GetText() : nullptr;
    return text ? text : L"";
}

// A texture's place on an icon panel, or the panel emptied.
void SetIcon(gui::CPanel* panel, gui::CTexture* texture)
{
    gui::CSurface surface = GuiColor(255, 255, 255, 255, kIconSize, kIconSize);
    surface.m_pTexture = texture;
    // The old surface goes first, so repeated calls do not pile surfaces up. ReleaseIcons also
    // relies on this to take the texture off the panel before it deletes it.
    panel->ClearSurface();
    if (texture)
        panel->AddSurface(surface);
}

// A sum of prices in kolda, thousands apart as every amount is written; twelve of the dearest pass 32 bits.
std::wstring FormatTotal(std::uint64_t amount)
{
    const std::wstring digits = std::to_wstring(amount);
    std::wstring out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in when the digits still to be written form whole groups of three. For
        // 1234567 that holds at i = 1 (six left) and i = 4 (three left), giving 1,234,567. The i >
        // 0 test keeps 123456 from starting with a comma.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out.push_back(L',');
        out.push_back(digits[i]);
    }
    return out;
}

// An item passes when all four rules agree: it can be sold, traded, and stored in both the
// personal and the common warehouse. One refusal is enough to keep it out of the shop.
bool Sellable(CQelSobItemAttr* attr)
{
    return Logic_IsCanSellItem(attr) && Logic_IsCanUserTradeItem(attr) && Logic_IsCanSaveWarehouse(attr) &&
           Logic_IsCanSaveCommonWarehouse(attr);
}

} // namespace cprivateshopmovil_detail

namespace cpsm = cprivateshopmovil_detail;

// A null record gets the "not identified" text. A record whose text table cannot be reached gives
// a single space rather than a failure.
std::wstring MovilW::NombreItemTabla(sITEM_TBLDAT* record)
{
    if (!record)
        return DisplayText("DST_MAILSYSTEM_NOT_IDENTIFICATION_ITEM");
    CTableContainer* tables = API_GetTableContainer();
    CTextAllTable* all = tables ? tables->GetTextAllTable() : nullptr;
    CTextTable* texts = all ? all->GetTextTable(cpsm::kItemNames) : nullptr;
    return texts ? texts->GetText(record->dwName) : std::wstring(L" ");
}

// The cells start at -1 because the array's zeros would make every cell point at shop position 0.
// No widget exists yet: Crear makes them, and Refrescar returns early until it has.
CPrivateShopMovil::CPrivateShopMovil(CPrivateShopGui* dialog) : m_pDialogo(dialog)
{
    m_aiSlotCelda.fill(-1);
}

// The signal connections are dropped first, so no tap can reach the object while it is being taken
// down. The textures are then deleted directly instead of through ReleaseIcons, which would also
// touch the icon panels.
CPrivateShopMovil::~CPrivateShopMovil()
{
    m_vecSlots.clear();
    for (gui::CTexture*& texture : m_apTextura)
        if (texture) {
            Logic_DeleteTexture(texture);
            texture = nullptr;
        }
}

// Builds all the touch widgets under the dialog's root, connects their signals and leaves them
// hidden. CapturarPc runs before the first of them is made. With no root nothing is built, and
// m_pPnlFondo stays null, which Refrescar takes as "not created".
void CPrivateShopMovil::Crear()
{
    using namespace cpsm;
    gui::CComponent* root = m_pDialogo->GetRoot();
    CapturarPc(m_pDialogo, dynamic_cast<gui::CDialog*>(root));
    if (!root)
        return;
    // Records each new widget in m_vecMovil and hands it back, so creation, registration and
    // assignment fit in one expression. A widget made without it would be missed by the loop that
    // hides them all at the end.
    const auto track = [this](auto* widget) {
        m_vecMovil.push_back(widget);
        return widget;
    };
    // The connection is kept in m_vecSlots, which the destructor clears before anything else.
    const auto click = [this](gui::CButton* b, void (CPrivateShopMovil::*f)(gui::CComponent*)) {
        m_vecSlots.push_back(b->SigClicked().Connect(this, f));
    };
    const auto boton = [&](int w, int h, const wchar_t* text, int size, unsigned char r, unsigned char g,
                           unsigned char b) {
        return track(MovilW::NuevoBoton(root, w, h, text, size, kSel, kSelDown, r, g, b));
    };
    m_pPnlFondo = track(GuiTouchPanel(root, {"qirna_crear_panel.png", 14, 18, 32, 235}, kWidth, kHeight));
    // The backdrop takes the taps between the widgets so that they reach nothing behind it.
    m_pPnlFondo->Enable(true);
    m_pPnlCampo = track(GuiTouchPanel(root, {"qirna_login_campo.png", 235, 235, 240, 255}, 568, 56));
    m_pInpNombre = track(MovilW::NuevoInput(root, 536, 44, 200, CPrivateShopGui::kNameUnits, false));
    // One look serves all four button states, so a cell does not change when pressed; marks and
    // selection are drawn by separate panels.
    const SGuiTouchLook cellLook{"qirna_inv_celda.png", 30, 36, 58, 215};
    for (gui::CButton*& cell : m_apBtnCelda) {
        cell = track(GuiTouchButton(root, kCellSize, kCellSize, cellLook, cellLook, cellLook, cellLook));
        click(cell, &CPrivateShopMovil::OnCelda);
    }
    for (gui::CPanel*& mark : m_apPnlMarca)
        mark = track(GuiTouchPanel(root, {"qirna_inv_celda_on.png", 120, 235, 130, 255}, kCellSize, kCellSize));
    m_pPnlSeleccion = track(GuiTouchPanel(root, {"qirna_inv_celda_on.png", 255, 150, 30, 255}, kCellSize, kCellSize));
    for (gui::CPanel*& icon : m_apPnlIcono)
        icon = track(GuiTouchPanel(root, {nullptr, 255, 255, 255, 255}, kIconSize, kIconSize));
    for (gui::CStaticBox*& count : m_apStbCantidad)
        count = track(GuiTouchText(root, 78, 26, 150, kWhite, gui::CStaticBox::TEXT_STYLE_RIGHT));
    for (gui::CStaticBox*& price : m_apStbPrecio)
        price = track(GuiTouchText(root, 96, 28, 150, kGold, gui::CStaticBox::TEXT_STYLE_CENTER));
    constexpr unsigned int left = gui::CStaticBox::TEXT_STYLE_LEFT, centre = gui::CStaticBox::TEXT_STYLE_CENTER,
                           both = centre | gui::CStaticBox::TEXT_STYLE_VERTICALCENTER;
    m_pStbTitulo = track(GuiTouchText(root, 720, 48, 240, kOrange, left));
    m_pStbDinero = track(GuiTouchText(root, 330, 34, 180, kGold, left));
    m_pStbInfo = track(GuiTouchText(root, 568, 28, 140, kGray, left));
    m_pStbAviso = track(GuiTouchText(root, 568, 34, 150, kGray, left));
    m_pStbPagina = track(GuiTouchText(root, 416, 56, 180, kWhite, both));
    m_pStbVacia = track(GuiTouchText(root, 568, 60, 170, kEmpty, both, L"Esta tienda no tiene artículos"));
    m_pStbNombre1 = track(GuiTouchText(root, 260, 32, 165, kWhite, centre));
    m_pStbNombre2 = track(GuiTouchText(root, 260, 32, 165, kWhite, centre));
    m_pStbPrecio = track(GuiTouchText(root, 260, 30, 150, kGold, centre));
    m_pStbCantidad = track(GuiTouchText(root, 260, 30, 140, kGray, centre));
    m_pStbTotal = track(GuiTouchText(root, 260, 34, 170, kGold, centre));
    m_pBtnCerrar = track(MovilW::RoundCloseButton(root));
    click(m_pBtnCerrar, &CPrivateShopMovil::OnCerrar);
    m_pBtnPrev = track(MovilW::NuevoBoton(root, 64, 56, L"<", 280, "qirna_crear_flecha.png",
                                          "qirna_crear_flecha_abajo.png", 50, 56, 72));
    click(m_pBtnPrev, &CPrivateShopMovil::OnPrev);
    m_pBtnNext = track(MovilW::NuevoBoton(root, 64, 56, L">", 280, "qirna_crear_flecha.png",
                                          "qirna_crear_flecha_abajo.png", 50, 56, 72));
    click(m_pBtnNext, &CPrivateShopMovil::OnNext);
    m_pBtnA = boton(260, 52, L"Agregar ítem", 170, 50, 56, 72);
    click(m_pBtnA, &CPrivateShopMovil::OnBtnA);
    m_pBtnInfo = boton(260, 52, L"Ver ficha", 170, 50, 56, 72);
    click(m_pBtnInfo, &CPrivateShopMovil::OnInfo);
    m_pBtnPrecio = boton(260, 52, L"Cambiar precio", 170, 50, 56, 72);
    click(m_pBtnPrecio, &CPrivateShopMovil::OnPrecio);
    m_pBtnQuitar = boton(260, 52, L"Quitar", 170, 110, 40, 40);
    click(m_pBtnQuitar, &CPrivateShopMovil::OnQuitar);
    m_pBtnAusente = boton(172, 44, L"Ausente: No", 140, 50, 56, 72);
    click(m_pBtnAusente, &CPrivateShopMovil::OnAusente);
    m_pBtnPrincipal = track(MovilW::NuevoBoton(root, 260, 64, L"Abrir tienda", 190, "qirna_crear_sig.png",
                                               "qirna_crear_sig_abajo.png", 255, 140, 20));
    click(m_pBtnPrincipal, &CPrivateShopMovil::OnPrincipal);
    // Focus changes of the name box go to the dialog's own handlers, not to this class.
    m_vecSlots.push_back(m_pInpNombre->SigGotFocus().Connect(m_pDialogo, &CPrivateShopGui::OnGotFocus));
    m_vecSlots.push_back(m_pInpNombre->SigLostFocus().Connect(m_pDialogo, &CPrivateShopGui::OnLostFocus));
    // Refrescar later shows the widgets that depend on the shop's state. It does not change the
    // visibility of the backdrop, the title, the X or the notice.
    for (gui::CComponent* widget : m_vecMovil)
        widget->Show(false);
}

// Places everything in the fixed 900 x 690 base space, which is also stored as the base size. It
// needs the widgets from Crear, since the pointers are used without a test.
void CPrivateShopMovil::Disponer()
{
    m_iAnchoBase = kWidth;
    m_iAltoBase = kHeight;
    GuiPanelRect(m_pPnlFondo, 0, 0, kWidth, kHeight);
    GuiPanelRect(m_pPnlCampo, 24, 124, 568, 56);
    m_pInpNombre->SetPosition(40, 130);
    for (int c = 0; c < kCells; ++c) {
        const auto k = static_cast<std::size_t>(c);
        // Cell 8 is column 2, row 1, so it lands at x = 24 + 192 = 216 and y = 192 + 120 = 312.
        // The step of 96 leaves 8 between cells of 88; the step of 120 leaves 32 below each row,
        // where the price line goes.
        const int x = 24 + 96 * (c % kColumns), y = 192 + 120 * (c / kColumns);
        m_apBtnCelda[k]->SetPosition(x, y);
        GuiPanelRect(m_apPnlMarca[k], x, y, cpsm::kCellSize, cpsm::kCellSize);
        GuiPanelRect(m_apPnlIcono[k], x + 8, y + 8, cpsm::kIconSize, cpsm::kIconSize);
        m_apStbCantidad[k]->SetPosition(x + 2, y + 60);
        // The price text is 96 wide over a cell of 88, so starting 4 to the left keeps it centred.
        m_apStbPrecio[k]->SetPosition(x - 4, y + 90);
        // The selection frame has to follow its cell when the layout is redone. The -1 test is
        // needed because an unused cell and an absent selection both hold -1 and would otherwise
        // match.
        if (m_aiSlotCelda[k] != -1 && m_aiSlotCelda[k] == m_iSeleccion)
            GuiPanelRect(m_pPnlSeleccion, x, y, cpsm::kCellSize, cpsm::kCellSize);
    }
    m_pStbTitulo->SetPosition(28, 12);
    m_pStbDinero->SetPosition(28, 66);
    m_pStbInfo->SetPosition(28, 100);
    m_pStbAviso->SetPosition(28, 626);
    m_pStbPagina->SetPosition(100, 556);
    m_pStbVacia->SetPosition(24, 292);
    m_pStbNombre1->SetPosition(616, 192);
    m_pStbNombre2->SetPosition(616, 224);
    m_pStbPrecio->SetPosition(616, 260);
    m_pStbCantidad->SetPosition(616, 290);
    m_pStbTotal->SetPosition(616, 574);
    m_pBtnCerrar->SetPosition(812, 8);
    m_pBtnPrev->SetPosition(24, 556);
    m_pBtnNext->SetPosition(528, 556);
    m_pBtnA->SetPosition(616, 324);
    m_pBtnInfo->SetPosition(616, 388);
    m_pBtnPrecio->SetPosition(616, 452);
    m_pBtnQuitar->SetPosition(616, 516);
    m_pBtnAusente->SetPosition(420, 62);
    m_pBtnPrincipal->SetPosition(616, 612);
}

// The range test comes first, so -1 (an unused cell or no selection) simply gives false and never
// reaches GetItem. Other methods lean on this and call it without checking the slot.
bool CPrivateShopMovil::Busy(int slot) const
{
    return slot >= 0 && slot < kPositions && cpsm::Tblidx(m_pDialogo->GetItem(slot)) != 0;
}

int CPrivateShopMovil::ContarItems() const
{
    int n = 0;
    for (int p = 0; p < kPositions; ++p)
        n += Busy(p) ? 1 : 0;
    return n;
}

// A mark left on a position that has since been emptied is not counted, so the count agrees with
// the total in Refrescar and with the list OnPrincipal sends.
int CPrivateShopMovil::CountMarked() const
{
    int n = 0;
    for (int p = 0; p < kPositions; ++p)
        n += m_abMarcado[static_cast<std::size_t>(p)] && Busy(p) ? 1 : 0;
    return n;
}

// Rounds up by adding 17 before dividing by 18: 18 positions give 35 / 18 = 1 page, 19 give 36 /
// 18 = 2. An empty list would give 0, which max lifts to 1 so that the clamp in Refrescar has a
// valid range.
int CPrivateShopMovil::PageCount() const
{
    return std::max(1, (static_cast<int>(m_vecListados.size()) + kCells - 1) / kCells);
}

// Each panel is emptied and hidden before its texture is deleted, so no panel keeps a surface that
// points at a deleted texture. Cells without a texture are skipped, which makes a repeated call
// harmless.
void CPrivateShopMovil::ReleaseIcons()
{
    for (std::size_t c = 0; c < m_apTextura.size(); ++c) {
        if (!m_apTextura[c])
            continue;
        cpsm::SetIcon(m_apPnlIcono[c], nullptr);
        m_apPnlIcono[c]->Show(false);
        Logic_DeleteTexture(m_apTextura[c]);
        m_apTextura[c] = nullptr;
    }
}

void CPrivateShopMovil::SetButtonText(gui::CButton* button, const std::wstring& text, int size)
{
    GuiTouchButtonText(button, text.c_str(), size, 0x969696);
}

// Works in a fixed order because each step feeds the next: the listed positions, then the
// selection, the marks, the page, the cells, and last the detail column and buttons. An owner's
// list holds all 36 positions, a visitor's just those with an item, and with neither type the list
// is empty.
void CPrivateShopMovil::Refrescar()
{
    using namespace cpsm;
    if (!m_pPnlFondo)
        return;
    m_bSucio = false;
    // The old icons must go before the cell loop, which writes new textures into m_apTextura
    // without looking at what is there. It also means a cell whose texture is not set below is
    // known to hold null.
    ReleaseIcons();

    const CPrivateShopGui::ePrivateShopType type = m_pDialogo->GetShopType();
    const bool owner = type == CPrivateShopGui::PRIVATESHOP_OWNER;
    const bool visitor = type == CPrivateShopGui::PRIVATESHOP_VISITOR;
    const bool sale = m_pDialogo->IsSale();
    m_vecListados.clear();
    for (int p = 0; p < kPositions; ++p)
        if (owner || (visitor && Busy(p)))
            m_vecListados.push_back(p);
    const auto n = static_cast<int>(m_vecListados.size());

    // A visitor loses the selection, and its sheet, once the item is gone. An owner keeps an empty
    // position selected, since ItemElegido uses it as the place for the next item.
    if (m_iSeleccion >= 0 && !owner && !(visitor && Busy(m_iSeleccion))) {
        m_iSeleccion = -1;
        CloseItemInfo();
    }
    const int marked = CountMarked();
    // With no mark left there is nothing to confirm, so the armed second tap of the purchase is
    // withdrawn.
    if (visitor && marked == 0)
        m_bConfirmarCompra = false;
    const int pages = PageCount();
    // The page may be out of range here: OnNext raises it without a check, and a visitor's list
    // can shrink. Going from 19 listed positions to 18 while on page index 1 brings it back to 0.
    m_iPagina = std::clamp(m_iPagina, 0, pages - 1);

    m_pStbTitulo->SetText(owner ? L"Mi tienda" : TextOf(m_pDialogo->GetShopNameInput()).c_str());
    m_pStbDinero->SetText(Format(L"Tus kolda: %ls", Logic_FormatKold(Logic_GetKolda())).c_str());
    if (owner) {
        // The dialog's name is copied over once per request of the flag. Copying on every refresh
        // would wipe out what the owner is typing.
        if (m_bCopiarNombre) {
            m_pInpNombre->SetText(TextOf(m_pDialogo->GetShopNameInput()).c_str());
            m_bCopiarNombre = false;
        }
        wchar_t info[128];
        std::swprintf(info, std::size(info), L"Nombre de la tienda  -  Artículos: %d/%d", ContarItems(), kPositions);
        m_pStbInfo->SetText(info);
        // While the shop is on sale its name cannot be edited, so the box is both disabled and
        // made read-only.
        m_pInpNombre->Enable(!sale);
        m_pInpNombre->SetReadOnly(sale ? 1 : 0);
        SetButtonText(m_pBtnAusente, m_pDialogo->IsAway() ? L"Ausente: Sí" : L"Ausente: No", 140);
    } else {
        m_pStbInfo->SetText(TextOf(m_pDialogo->GetShopNoticeInput()).c_str());
    }
    m_pStbInfo->SetTextColor(kGray, 0);

    m_pPnlCampo->Show(owner);
    m_pInpNombre->Show(owner);
    m_pBtnAusente->Show(owner && !sale);
    m_pStbInfo->Show(owner || visitor);
    m_pStbDinero->Show(true);
    m_pPnlSeleccion->Show(false);

    for (int c = 0; c < kCells; ++c) {
        const auto k = static_cast<std::size_t>(c);
        // Index into the listed positions, not a shop position. Page index 1 and cell 3 give 21;
        // with 20 positions listed that is past the end, so the cell gets -1 and is hidden.
        const int i = m_iPagina * kCells + c;
        const int s = i < n ? m_vecListados[static_cast<std::size_t>(i)] : -1;
        m_aiSlotCelda[k] = s;
        m_apBtnCelda[k]->Show(s != -1);
        const bool mark = visitor && s != -1 && m_abMarcado[static_cast<std::size_t>(s)];
        m_apPnlMarca[k]->Show(mark);
        // False for an unused cell and for an owner's free position. The latter still shows its
        // cell button, but without icon, price or count.
        const bool held = Busy(s);
        m_apStbPrecio[k]->Show(held);
        m_apStbCantidad[k]->Show(false);
        m_apPnlIcono[k]->Show(false);
        if (held) {
            const sPRIVATESHOP_ITEM_DATA& item = m_pDialogo->GetItem(s);
            // An unidentified item gets a generic icon, so its real picture is not given away. If
            // the table has no record for an identified one, the texture stays null and the icon
            // panel stays hidden.
            if (Unidentified(item)) {
                m_apTextura[k] = Logic_CreateTexture("i_ucap.png", TEXTTYPE_ICON);
            } else if (const sITEM_TBLDAT* record = Logic_GetItemDataFromTable(Tblidx(item))) {
                m_apTextura[k] = Logic_CreateTexture(record->szIcon_Name, TEXTTYPE_ICON);
            }
            SetIcon(m_apPnlIcono[k], m_apTextura[k]);
            m_apPnlIcono[k]->Show(m_apTextura[k] != nullptr);
            // "Reservado" takes the place of the price just for a visitor, and just when the good
            // is not among his own marks. Owners see the price whatever the state.
            if (owner || mark || item.byItemState != kReserved) {
                // The colour first: a text is drawn in the colour it finds.
                m_apStbPrecio[k]->SetTextColor(mark ? kGreen : kGold, 0);
                m_apStbPrecio[k]->SetText(Logic_FormatKold(item.dwKolda).c_str());
            } else {
                m_apStbPrecio[k]->SetTextColor(kRed, 0);
                m_apStbPrecio[k]->SetText(L"Reservado");
            }
            const int stack = item.abyItemData[kItemStack];
            // A count is shown from two upwards; a stack of 0 or 1 leaves the corner empty.
            if (stack >= 2) {
                m_apStbCantidad[k]->SetText(std::to_wstring(stack).c_str());
                m_apStbCantidad[k]->Show(true);
            }
        }
        if (s != -1 && s == m_iSeleccion) {
            // The frame takes its place from the cell button itself, so it follows whatever
            // Disponer set.
            const CRectangle at = m_apBtnCelda[k]->GetPosition();
            GuiPanelRect(m_pPnlSeleccion, at.left, at.top, kCellSize, kCellSize);
            m_pPnlSeleccion->Show(true);
        }
    }

    m_pStbPagina->SetText((std::to_wstring(m_iPagina + 1) + L" / " + std::to_wstring(pages)).c_str());
    // An owner always lists 36 positions and so always has two pages; a visitor gets the page
    // controls from 19 items on.
    const bool paging = n > kCells;
    m_pStbPagina->Show(paging);
    m_pBtnPrev->Show(paging);
    m_pBtnNext->Show(paging);
    m_pBtnPrev->ClickEnable(m_iPagina > 0);
    m_pBtnNext->ClickEnable(m_iPagina < pages - 1);
    m_pStbVacia->Show(n == 0);

    // Selected and held differ in one case, an owner's free position: the name line then reads
    // "Ranura libre" while price and quantity stay hidden.
    const bool selected = m_iSeleccion >= 0;
    const bool held = Busy(m_iSeleccion);
    m_pStbNombre1->Show(selected);
    m_pStbNombre2->Show(selected);
    m_pStbPrecio->Show(held);
    m_pStbCantidad->Show(held);
    if (held) {
        const sPRIVATESHOP_ITEM_DATA& item = m_pDialogo->GetItem(m_iSeleccion);
        const std::wstring name = Unidentified(item)
                                      ? DisplayText("DST_PRIVATESHOP_ITEM_NOT_IDENTIFICATION")
                                      : MovilW::NombreItemTabla(Logic_GetItemDataFromTable(Tblidx(item)));
        std::wstring first, second;
        MovilW::PartirNombre(name, first, second, 14);
        m_pStbNombre1->SetText(first.c_str());
        m_pStbNombre2->SetText(second.c_str());
        m_pStbPrecio->SetText(Format(L"Precio: %ls", Logic_FormatKold(item.dwKolda)).c_str());
        const int stack = item.abyItemData[kItemStack];
        m_pStbCantidad->SetText(stack >= 2 ? Format(L"Cantidad: %d", stack).c_str() : L"");
    } else if (selected) {
        m_pStbNombre1->SetText(L"Ranura libre");
        m_pStbNombre2->SetText(L"");
    }

    // The owner's buttons are settled here and the method returns; what follows is for the
    // visitor. Adding, pricing and removing are offered only while the shop is not on sale, but
    // the item sheet stays available during it.
    if (owner) {
        SetButtonText(m_pBtnA, L"Agregar ítem", 170);
        m_pBtnA->Show(!sale);
        m_pBtnA->ClickEnable(true);
        m_pBtnInfo->Show(held);
        m_pBtnPrecio->Show(held && !sale);
        m_pBtnQuitar->Show(held && !sale);
        m_pStbTotal->Show(false);
        SetButtonText(m_pBtnPrincipal, sale ? L"Cerrar tienda" : L"Abrir tienda", 190);
        m_pBtnPrincipal->Show(true);
        m_pBtnPrincipal->ClickEnable(true);
        return;
    }
    // The held test must come first: with no selection the index would be -1 turned into a huge
    // unsigned number, far outside m_abMarcado.
    const bool markedHere = held && m_abMarcado[static_cast<std::size_t>(m_iSeleccion)];
    // The visitor's own mark is ruled out first, so his button offers to release the good instead
    // of being locked as reserved.
    const bool reserved = held && !markedHere && m_pDialogo->GetItem(m_iSeleccion).byItemState == kReserved;
    m_pBtnA->Show(held);
    SetButtonText(m_pBtnA, markedHere ? L"Quitar marca" : reserved ? L"Reservado" : L"Marcar para comprar", 170);
    m_pBtnA->ClickEnable(!reserved);
    m_pBtnInfo->Show(held);
    m_pBtnPrecio->Show(false);
    m_pBtnQuitar->Show(false);
    // The sum is held in 64 bits: twelve marks at the dearest price pass what 32 bits hold.
    std::uint64_t total = 0;
    for (int p = 0; p < kPositions; ++p)
        if (m_abMarcado[static_cast<std::size_t>(p)] && Busy(p))
            total += m_pDialogo->GetItem(p).dwKolda;
    // Red tells the visitor that the marked goods cost more than the kolda held. It is a matter of
    // colour alone: the buy button depends on the number of marks.
    m_pStbTotal->SetTextColor(total > Logic_GetKolda() ? kRed : kGold, 0);
    m_pStbTotal->SetText(Format(L"Total: %ls", FormatTotal(total)).c_str());
    m_pStbTotal->Show(marked > 0);
    // The caption shows which of the two purchase taps comes next, as armed by OnPrincipal.
    SetButtonText(m_pBtnPrincipal, m_bConfirmarCompra ? L"¿Seguro? Comprar" : Format(L"Comprar (%d)", marked), 190);
    m_pBtnPrincipal->Show(true);
    m_pBtnPrincipal->ClickEnable(marked > 0);
}

// Does nothing unless the touch form is in place, so it may be called twice. It closes the item
// sheet and the selector, frees the icons and forgets the pending position and a held exit. Page,
// selection and marks are left as they are.
void CPrivateShopMovil::Salir()
{
    if (!m_bEnBase)
        return;
    cpsm::CloseItemInfo();
    if (CMovilSelectorItems* selector = CMovilSelectorItems::Existing())
        selector->Cerrar();
    SalirBase();
    ReleaseIcons();
    m_iPendiente = -1;
    m_bExitHeld = false;
}

void CPrivateShopMovil::Aviso(const wchar_t* text)
{
    // The colour is set before the text, for the same reason as in the price cells. A new notice
    // replaces the current one and starts the full four seconds again.
    m_pStbAviso->SetTextColor(cpsm::kNoticeColor, 0);
    m_pStbAviso->SetText(text ? text : L"");
    m_fTiempoAviso = kNoticeSeconds;
}

// Shows the sheet of the selected item, or closes it when the selection is empty, so that no sheet
// of an earlier item stays up.
void CPrivateShopMovil::MostrarFicha()
{
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    if (!info)
        return;
    if (!Busy(m_iSeleccion)) {
        cpsm::CloseItemInfo();
        return;
    }
    // The limit is set before the sheet is shown and follows the dialog's left edge on screen;
    // without a root it is 0.
    info->SetTouchItemLimit(m_pDialogo->GetRoot() ? m_pDialogo->GetRoot()->GetScreenRect().left : 0);
    // The cast drops const to pass the item bytes on; nothing here writes to the record.
    sPRIVATESHOP_ITEM_DATA& item = const_cast<sPRIVATESHOP_ITEM_DATA&>(m_pDialogo->GetItem(m_iSeleccion));
    if (cpsm::Unidentified(item))
        info->ShowInfoWindow(1, CInfoWndManager::INFOWND_STATE_UNIDENTIFIED_ITEM, 0, 0, nullptr, cpsm::kItemInfoDialog);
    else
        info->ShowInfoWindow(1, CInfoWndManager::INFOWND_STATE_ITEM_DATA, 0, 0, item.abyItemData, cpsm::kItemInfoDialog);
}

// Receives the item picked in the selector that OnBtnA opened. It checks that the item may be
// sold, chooses a position and sends the insert request; the shop's record is not written here. An
// attribute without a table record skips the sale rules.
void CPrivateShopMovil::ItemElegido(std::uint32_t serial)
{
    CQelSobItemAttr* attr = Logic_GetItemSobAttrFromSobSerial(serial);
    if (!attr)
        return;
    if (attr->GetItemTbl() && !cpsm::Sellable(attr)) {
        Aviso(CDisplayStringManager::GetInstance()
                  ? CDisplayStringManager::GetInstance()->GetString("DST_PRIVATESHOP_MSG_ITEM_NOT_REG")
                  : L"");
        return;
    }
    if (serial == cpsm::kNothing)
        return;
    auto* item = dynamic_cast<CQelSobItem*>(CQelSobManager::Find(serial));
    if (!item)
        return;
    const std::uint8_t container = Logic_WhichBagHasItem(serial);
    int target = -1;
    // The owner's selected position is used if it is free, otherwise the lowest free one. With
    // positions 0 and 1 taken and 1 selected, the item goes to 2. When all 36 are taken the target
    // stays -1 and a notice is given.
    if (m_iSeleccion >= 0 && m_iSeleccion < kPositions && !Busy(m_iSeleccion)) {
        target = m_iSeleccion;
    } else {
        for (int p = 0; p < kPositions && target < 0; ++p)
            if (!Busy(p))
                target = p;
    }
    if (target < 0) {
        Aviso(L"La tienda está llena.");
        return;
    }
    // The selection moves at once, before any answer. Until the dialog's record holds the item,
    // the detail column shows the position as free.
    m_iSeleccion = m_iPendiente = target;
    if (CGamePacketGenerator* game = cpsm::Game())
        game->SendPrivateShopItemInsertReq(static_cast<std::uint8_t>(target), container,
                                           static_cast<std::uint8_t>(item->GetItemSlotIdx()));
    m_bSucio = true;
}

// Finds the cell by its widget pointer, then the shop position through the map made by the last
// refresh. For a visitor whose shop holds items at 0, 4 and 9, the third cell of the first page
// means position 9.
void CPrivateShopMovil::OnCelda(gui::CComponent* pComponent)
{
    const auto at = std::find(m_apBtnCelda.begin(), m_apBtnCelda.end(), pComponent);
    if (at == m_apBtnCelda.end())
        return;
    const int slot = m_aiSlotCelda[static_cast<std::size_t>(at - m_apBtnCelda.begin())];
    if (slot == -1)
        return;
    m_iSeleccion = slot;
    // Touching another good between the two purchase taps cancels the confirmation, so the visitor
    // has to confirm again.
    m_bConfirmarCompra = false;
    Refrescar();
    MostrarFicha();
}

// Asks to leave rather than closing: an owner sends the exit request, a visitor the leave request
// with the owner's handle. With neither type the result stays Failed.
void CPrivateShopMovil::OnCerrar(gui::CComponent*)
{
    // Cleared before anything can return, so an earlier held tap does not outlive this one.
    m_bExitHeld = false;
    CGamePacketGenerator* game = cpsm::Game();
    if (!game)
        return;
    ESendResult sent = ESendResult::Failed;
    if (m_pDialogo->GetShopType() == CPrivateShopGui::PRIVATESHOP_OWNER)
        sent = game->SendPrivateShopExitReq();
    else if (m_pDialogo->GetShopType() == CPrivateShopGui::PRIVATESHOP_VISITOR)
        sent = game->SendPrivateShopLeaveReq(m_pDialogo->GetShop().hOwner);
    // Departure [stall-x-kept-while-lock-held]: another answer of the same lock group is awaited (a
    // party's, a dice roll's): the tap is kept and sent once the group clears rather than lost.
    m_bExitHeld = sent == ESendResult::Held;
}

void CPrivateShopMovil::OnPrev(gui::CComponent*)
{
    // On the first page there is nothing to change, so the rebuild is spared.
    if (m_iPagina > 0) {
        --m_iPagina;
        Refrescar();
    }
}

void CPrivateShopMovil::OnNext(gui::CComponent*)
{
    // Raised without a limit, since Refrescar clamps it to the last page before using it.
    ++m_iPagina;
    Refrescar();
}

// One button with two roles: for the owner it opens the item selector, for the visitor it marks or
// releases the selected good. The visitor's branch sends a request and does not touch m_abMarcado
// itself.
void CPrivateShopMovil::OnBtnA(gui::CComponent*)
{
    const CPrivateShopGui::ePrivateShopType type = m_pDialogo->GetShopType();
    if (type == CPrivateShopGui::PRIVATESHOP_OWNER) {
        if (m_pDialogo->IsSale())
            return;
        if (ContarItems() >= kPositions) {
            Aviso(L"La tienda está llena.");
            return;
        }
        // The serials of items already in the shop are handed to the selector. The chosen serial
        // comes back through ItemElegido, as this object is passed as the receiver.
        std::vector<std::uint32_t> inShop;
        for (int p = 0; p < kPositions; ++p)
            if (Busy(p) && m_pDialogo->GetItem(p).hItem != cpsm::kNothing)
                inShop.push_back(m_pDialogo->GetItem(p).hItem);
        if (CMovilSelectorItems* selector = CMovilSelectorItems::Instancia())
            selector->Abrir(this, cpsm::kSaleUse, std::move(inShop), L"Elige qué vender");
        return;
    }
    // Busy also keeps out a selection of -1, which the cast below would turn into 255 and so index
    // past the 36 marks.
    if (type != CPrivateShopGui::PRIVATESHOP_VISITOR || !Busy(m_iSeleccion))
        return;
    CGamePacketGenerator* game = cpsm::Game();
    const std::uint32_t owner = m_pDialogo->GetShop().hOwner;
    const auto slot = static_cast<std::uint8_t>(m_iSeleccion);
    // The own mark is tested before the reserved state. In the other order, a good this visitor
    // had reserved would bring up the notice about another player and could not be released.
    if (m_abMarcado[slot]) {
        if (game)
            game->SendPrivateShopItemSelectReq(owner, slot, cpsm::kRelease);
    } else if (m_pDialogo->GetItem(slot).byItemState == cpsm::kReserved) {
        Aviso(L"Otro jugador ya lo reservó.");
    } else if (CountMarked() >= kMarksMax) {
        Aviso(L"Máximo 12 artículos por compra.");
    } else if (game) {
        game->SendPrivateShopItemSelectReq(owner, slot, cpsm::kSelect);
    }
}

void CPrivateShopMovil::OnInfo(gui::CComponent*)
{
    MostrarFicha();
}

// The position travels as the calculator's item id, so the answer can be matched to it. The popup
// opens 104 to the left of the price button and is limited to the dialog's highest price.
void CPrivateShopMovil::AskPrice(int slot)
{
    const CRectangle at = m_pBtnPrecio->GetScreenRect();
    CVyrEventGenerator::CalcPopupShow(1, static_cast<std::uint32_t>(slot), CPrivateShopGui::kPlace, at.left - 104,
                                      at.top, CPrivateShopGui::kMostPrice, false);
}

void CPrivateShopMovil::OnPrecio(gui::CComponent*)
{
    // The same conditions decide whether the button is shown, but they are tested again because
    // the shop's state may have changed since the last refresh.
    if (m_pDialogo->GetShopType() != CPrivateShopGui::PRIVATESHOP_OWNER || m_pDialogo->IsSale() ||
        !Busy(m_iSeleccion))
        return;
    AskPrice(m_iSeleccion);
}

void CPrivateShopMovil::OnQuitar(gui::CComponent*)
{
    if (m_pDialogo->GetShopType() != CPrivateShopGui::PRIVATESHOP_OWNER || m_pDialogo->IsSale() ||
        !Busy(m_iSeleccion))
        return;
    // The sheet is closed first, as it describes the item about to leave the shop.
    cpsm::CloseItemInfo();
    if (CGamePacketGenerator* game = cpsm::Game())
        game->SendPrivateShopItemDeleteReq(static_cast<std::uint8_t>(m_iSeleccion));
}

// Flips the away setting held by the dialog, which is possible only before the sale starts. The
// caption changes with the refresh asked for here.
void CPrivateShopMovil::OnAusente(gui::CComponent*)
{
    if (m_pDialogo->GetShopType() != CPrivateShopGui::PRIVATESHOP_OWNER || m_pDialogo->IsSale())
        return;
    m_pDialogo->SetAway(!m_pDialogo->IsAway());
    m_bSucio = true;
}

// For the owner this opens or closes the sale through the dialog's own button handler; for the
// visitor it is the two-tap purchase.
void CPrivateShopMovil::OnPrincipal(gui::CComponent*)
{
    const CPrivateShopGui::ePrivateShopType type = m_pDialogo->GetShopType();
    if (type == CPrivateShopGui::PRIVATESHOP_OWNER) {
        // The typed name is written into the dialog's box before its handler runs, so the dialog
        // has it when the sale opens. During a sale the name is locked and there is nothing to
        // copy.
        if (!m_pDialogo->IsSale())
            m_pDialogo->GetShopNameInput()->SetText(cpsm::TextOf(m_pInpNombre).c_str());
        m_pDialogo->OnClickedBtnSale();
        return;
    }
    if (type != CPrivateShopGui::PRIVATESHOP_VISITOR || CountMarked() == 0)
        return;
    // The first tap arms the confirmation and changes the caption. The second goes on to buy, and
    // disarms it so that the next purchase takes two taps again.
    if (!m_bConfirmarCompra) {
        m_bConfirmarCompra = true;
        Refrescar();
        return;
    }
    m_bConfirmarCompra = false;
    std::uint8_t slots[kMarksMax];
    // 255 fills the unused places, as 0 is a real position. Marks at 3 and 20 give 3, 20 and then
    // ten times 255.
    std::fill(std::begin(slots), std::end(slots), std::uint8_t{255});
    int k = 0;
    // The bound on k keeps the list within its 12 places even if more positions were marked. Marks
    // on emptied positions are left out.
    for (int p = 0; p < kPositions && k < kMarksMax; ++p)
        if (m_abMarcado[static_cast<std::size_t>(p)] && Busy(p))
            slots[k++] = static_cast<std::uint8_t>(p);
    if (CGamePacketGenerator* game = cpsm::Game())
        game->SendPrivateShopItemBuyingReq(m_pDialogo->GetShop().hOwner, slots);
    m_bSucio = true;
}
