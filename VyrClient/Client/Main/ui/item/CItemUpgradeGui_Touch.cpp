// The upgrade dialog's touch layout: three large slots, the level and an
// information column, the upgrade button; a picker of the bag items that fit
// one slot; the result message. Every rule stays the dialog's own: pieces go
// in through SetItemSlot and the upgrade through SetState. Its own texts are
// Spanish, as the rest of the touch layouts.
#include "VyrClient/Client/Main/ui/item/CItemUpgradeGui.h"

#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CIconMoveManager.h"
#include "VyrClient/Client/Main/ui/framework/TouchItems.h"
#include "VyrClient/Client/Main/ui/framework/VyrGuiTouch.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/QelAvatarRecords.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobIcon.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelInventory.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelSobItem.h"
#include "gui/core/CComponent.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CDialog.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/tables/ItemTable.h"
#include "shared/text/VyrTextFormat.h"

#include <algorithm>
#include <cwchar>
#include <string>

namespace citemupgradegui_touch_detail {

using MovilW::Clickable;
using MovilW::SetText;
using MovilW::ShowIf;

constexpr unsigned int kWhite = 0xFFFFFF;
constexpr unsigned int kCaption = 0xC8B8B4;
constexpr unsigned int kHint = 0x82CDFF;
constexpr unsigned int kTitle = 0x32AAFF;
constexpr unsigned int kWarn = 0x646EFF;
constexpr unsigned int kGood = 0x82EB78;
constexpr unsigned int kDim = 0xBEBEBE;
// MovilReunir looks through bag positions 0 to 4; an item lying in a bag beyond that count would
// not be offered by the picker.
constexpr int kBags = 5;
// Cells in one row of the picker. MovilUbicar derives a cell's place from it and MovilRefrescar
// the page size, so both must go on using the same number.
constexpr int kColumns = 8;
// The slot columns' left edges by slot kind: the item stands leftmost.
constexpr int kColumnX[3] = {240, 440, 40};
// Indexed by slot kind, in the order stone, protection, equipment. The column array, kColumnX and
// the local pieces arrays follow the same order, so a new or moved kind has to change in them
// together.
constexpr const wchar_t* kCaptions[3] = {L"Piedra de mejora", L"Protecci\u00F3n", L"Equipo"};
// Indexed by m_iTouchPicker, which is -1 while no picker is open; MovilRefrescar tests for that
// before it reads here or in kPickerHints.
constexpr const wchar_t* kPickerTitles[3] = {L"Elige la piedra de mejora", L"Elige la protecci\u00F3n",
                                             L"Elige el equipo"};
constexpr const wchar_t* kPickerHints[3] = {L"Toca la piedra de mejora que vas a usar.",
                                            L"Toca la piedra de protecci\u00F3n.",
                                            L"Toca el equipo que quieres mejorar."};

// The client's width in pixels, or 1024 when the global object does not exist, so the layout still
// has a size to work with. ScreenHeight does the same with 768.
int ScreenWidth()
{
    CVyrGlobal* g = CVyrGlobal::GetInstance();
    return g ? g->m_iClientWidth : 1024;
}

int ScreenHeight()
{
    CVyrGlobal* g = CVyrGlobal::GetInstance();
    return g ? g->m_iClientHeight : 768;
}

using touch_items::Icon;
using touch_items::Item;
using touch_items::PutIcon;
// The dialog's slot serials are handed straight to touch_items::Item, empty ones included. That
// works just because both sides use the same value for "no item", which is checked here at compile
// time.
static_assert(CItemUpgradeGui::kNoSerial == touch_items::kNone);

// A display text without its bracket markup: "[br]" becomes a space, other
// tags go; a "[" never closed stays.
std::wstring WithoutMarkup(const std::wstring& text)
{
    std::wstring out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != L'[') {
            out += text[i];
            continue;
        }
        // The search starts at the bracket itself, so close is the end of this tag. With
        // "Uno[br]dos" i is 3 and close is 6; the four characters match "[br]" and the result is
        // "Uno dos".
        const std::size_t close = text.find(L']', i);
        if (close == std::wstring::npos) {
            out += text.substr(i);
            break;
        }
        // The match is exact and takes in both brackets: "[BR]" or "[br ]" would be dropped like
        // other tags, joining the words on its two sides.
        if (text.compare(i, close - i + 1, L"[br]") == 0)
            out += L' ';
        // Leaves i on the closing bracket; the loop's own increment then steps past it.
        i = close;
    }
    return out;
}

// "+%d" and the like, bounded as the layout's labels are.
std::wstring Format(const wchar_t* format, int a, std::size_t room)
{
    std::wstring out(room, L'\0');
    // room counts the terminating zero as well. Text that does not fit makes swprintf return a
    // negative number, and the result is then an empty string, not a cut one. A successful call
    // returns the length without the terminator, which is what resize needs.
    const int n = std::swprintf(out.data(), room, format, a);
    out.resize(n < 0 ? 0 : static_cast<std::size_t>(n));
    return out;
}

std::wstring Format2(const wchar_t* format, int a, int b, std::size_t room)
{
    std::wstring out(room, L'\0');
    const int n = std::swprintf(out.data(), room, format, a, b);
    out.resize(n < 0 ? 0 : static_cast<std::size_t>(n));
    return out;
}

// The index of the entry whose member is the component, or -1.
template <class T, std::size_t N, class Member>
int IndexOf(const std::array<T, N>& items, const gui::CComponent* c, Member T::*member)
{
    // The member pointer is converted to the base class before the comparison, because the click
    // signal hands over a CComponent while the arrays hold derived widgets.
    for (std::size_t i = 0; i < N; ++i)
        if (static_cast<const gui::CComponent*>(items[i].*member) == c)
            return static_cast<int>(i);
    return -1;
}

} // namespace citemupgradegui_touch_detail

namespace cum = citemupgradegui_touch_detail;

// Breaks the text at spaces, putting as many words on a line as fit in width characters. "Toca el
// equipo que quieres mejorar." at width 16 gives "Toca el equipo", "que quieres" and "mejorar.",
// since adding "que" to the first would make 18. A word longer than width is not split and gets a
// line of its own. Empty text gives no lines.
void MvEnvolver(const std::wstring& text, std::size_t width, std::vector<std::wstring>& lines)
{
    // The caller's vector is emptied first, so MovilRefrescar can use one vector for both of its
    // texts.
    lines.clear();
    std::wstring line;
    std::size_t start = 0;
    // Equality is allowed so that text ending in a space, or empty text, passes through once more
    // with an empty word, which is skipped. After the last word start becomes size + 1 and the
    // loop ends.
    while (start <= text.size()) {
        std::size_t end = text.find(L' ', start);
        if (end == std::wstring::npos)
            end = text.size();
        const std::wstring word = text.substr(start, end - start);
        start = end + 1;
        if (word.empty())
            continue;
        if (!line.empty() && line.size() + 1 + word.size() <= width) {
            line += L' ';
            line += word;
        } else {
            if (!line.empty())
                lines.push_back(line);
            line = word;
        }
    }
    if (!line.empty())
        lines.push_back(line);
}

// Builds the touch widgets as further children of the same dialog the desktop layout uses. The
// order matters: the desktop children are recorded first, then the touch ones are made, then
// whatever is not in the first list is taken as the touch set. If m_pDlgMain is no CDialog nothing
// is made, and m_bTouchCreated is not set, which keeps the other layout methods from touching null
// widgets.
void CItemUpgradeGui::MovilCrear()
{
    auto* main = dynamic_cast<gui::CDialog*>(m_pDlgMain);
    if (!main)
        return;
    // The desktop form as the script made it, for the desktop layout.
    if (std::list<gui::CSurface>* surfaces = main->GetSurface())
        m_listTouchPcSurfaces = *surfaces;
    // Must come before the first touch widget is made; a widget already present here would count
    // as a desktop one and be hidden when the touch layout turns on.
    m_vecTouchPc.assign(main->GetChildren().begin(), main->GetChildren().end());
    // Runs parallel to m_vecTouchPc, entry by entry. TouchActivate writes into it by index, so the
    // two must keep the same length.
    m_vecTouchPcVisible.clear();
    for (gui::CComponent* child : m_vecTouchPc)
        m_vecTouchPcVisible.push_back(child->IsVisible());
    const auto button = [this](int w, int h, const wchar_t* text, int size, const char* up, const char* down,
                               unsigned char r, unsigned char g, unsigned char b) {
        return MovilW::NuevoBoton(m_pDlgMain, w, h, text, size, up, down, r, g, b);
    };
    const auto label = [this](int w, int h, int size, unsigned int color, unsigned int style) {
        return GuiTouchText(m_pDlgMain, w, h, size, color, style);
    };
    constexpr unsigned int kLeft = gui::CStaticBox::TEXT_STYLE_LEFT;
    constexpr unsigned int kCenter = gui::CStaticBox::TEXT_STYLE_CENTER;

    m_pTouchBackground = GuiTouchPanel(m_pDlgMain, {"qirna_panel_ancho.png", 14, 18, 32, 238}, 1080, 600);
    m_pTouchBackground->Enable(true);
    m_pTouchTitle = label(940, 46, 260, cum::kTitle, kLeft);
    m_pTouchClose = MovilW::RoundCloseButton(m_pDlgMain);
    m_vecSlots.push_back(m_pTouchClose->SigClicked().Connect(this, &CItemUpgradeGui::OnClickExitBtn));
    for (int k = 0; k < 3; ++k) {
        STouchColumn& column = m_aTouchColumn[k];
        column.pCaption = label(190, 34, 165, cum::kCaption, kLeft);
        column.pCaption->SetText(cum::kCaptions[k]);
        column.pFrame = GuiTouchPanel(m_pDlgMain, {nullptr, 22, 28, 48, 230}, 144, 144);
        column.pIcon = GuiTouchPanel(m_pDlgMain, {nullptr, 255, 255, 255, 255}, 120, 120);
        // Hidden until MovilRefrescar has a texture to put in it.
        column.pIcon->Show(false);
        column.pSlot = button(144, 144, nullptr, 150, "qirna_ranura.png", "qirna_ranura_on.png", 255, 170, 50);
        m_vecSlots.push_back(column.pSlot->SigClicked().Connect(this, &CItemUpgradeGui::MovilOnSlot));
        column.apLine[0] = label(190, 30, 150, cum::kWhite, kLeft);
        column.apLine[1] = label(190, 30, 150, cum::kWhite, kLeft);
        column.apLine[2] = label(190, 30, 160, cum::kHint, kLeft);
        column.pRemove =
            button(176, 56, L"Quitar", 160, "qirna_sel_boton2.png", "qirna_sel_boton2_abajo.png", 50, 56, 72);
        m_vecSlots.push_back(column.pRemove->SigClicked().Connect(this, &CItemUpgradeGui::MovilOnQuitar));
    }
    m_pTouchLevelTitle = label(380, 34, 165, cum::kCaption, kLeft);
    m_pTouchLevelTitle->SetText(L"Nivel del equipo");
    m_pTouchLevel = label(380, 64, 320, cum::kHint, kLeft);
    for (gui::CStaticBox*& line : m_apTouchInfo)
        line = label(380, 32, 150, cum::kWhite, kLeft);
    m_pTouchUpgrade =
        button(380, 84, L"Mejorar", 190, "qirna_crear_sig.png", "qirna_crear_sig_abajo.png", 255, 140, 20);
    m_vecSlots.push_back(m_pTouchUpgrade->SigClicked().Connect(this, &CItemUpgradeGui::MovilOnMejorar));

    // The cells are made once and reused for every page; MovilRefrescar decides which item each
    // one stands for and notes its serial in m_auiTouchCell.
    for (STouchCell& cell : m_aTouchCell) {
        cell.pButton = GuiTouchButton(
            m_pDlgMain, 88, 88, {"qirna_inv_celda.png", 30, 36, 58, 215}, {"qirna_inv_celda.png", 30, 36, 58, 215},
            {"qirna_inv_celda.png", 30, 36, 58, 215}, {"qirna_inv_celda.png", 30, 36, 58, 215});
        m_vecSlots.push_back(cell.pButton->SigClicked().Connect(this, &CItemUpgradeGui::MovilOnCelda));
        cell.pIcon = GuiTouchPanel(m_pDlgMain, {nullptr, 255, 255, 255, 255}, 72, 72);
        cell.pIcon->Show(false);
        cell.pLabel = label(78, 26, 150, cum::kWhite, gui::CStaticBox::TEXT_STYLE_RIGHT);
    }
    m_pTouchPrev = button(64, 56, L"<", 280, "qirna_crear_flecha.png", "qirna_crear_flecha_abajo.png", 50, 56, 72);
    m_vecSlots.push_back(m_pTouchPrev->SigClicked().Connect(this, &CItemUpgradeGui::MovilOnPrev));
    m_pTouchPageLabel = label(200, 36, 180, cum::kWhite, kCenter);
    m_pTouchNext = button(64, 56, L">", 280, "qirna_crear_flecha.png", "qirna_crear_flecha_abajo.png", 50, 56, 72);
    m_vecSlots.push_back(m_pTouchNext->SigClicked().Connect(this, &CItemUpgradeGui::MovilOnNext));
    m_pTouchEmpty = label(780, 70, 170, cum::kDim, kCenter);
    for (gui::CStaticBox*& line : m_apTouchSide)
        line = label(188, 32, 150, cum::kWhite, kLeft);
    m_pTouchBack = button(188, 64, L"Volver", 180, "qirna_sel_boton2.png", "qirna_sel_boton2_abajo.png", 50, 56, 72);
    m_vecSlots.push_back(m_pTouchBack->SigClicked().Connect(this, &CItemUpgradeGui::MovilOnVolver));

    m_pTouchShade = GuiTouchPanel(m_pDlgMain, {nullptr, 0, 0, 0, 170}, 1080, 600);
    m_pTouchShade->Enable(true);
    m_pTouchMessage = GuiTouchPanel(m_pDlgMain, {"qirna_mensaje.png", 14, 18, 32, 245}, 560, 300);
    m_pTouchMessage->Enable(true);
    m_pTouchMessageTitle = label(520, 56, 280, cum::kWhite, kCenter);
    for (gui::CStaticBox*& line : m_apTouchMessageLine)
        line = label(520, 34, 165, cum::kWhite, kCenter);
    m_pTouchAccept =
        button(260, 72, L"Aceptar", 190, "qirna_crear_sig.png", "qirna_crear_sig_abajo.png", 255, 140, 20);
    m_vecSlots.push_back(m_pTouchAccept->SigClicked().Connect(this, &CItemUpgradeGui::MovilOnAceptar));
    // The message parts are hidden before the visibility of the touch set is recorded below.
    // Otherwise TouchActivate would bring the message up together with the layout.
    for (gui::CComponent* c :
         {static_cast<gui::CComponent*>(m_pTouchShade), static_cast<gui::CComponent*>(m_pTouchMessage),
          static_cast<gui::CComponent*>(m_pTouchMessageTitle), static_cast<gui::CComponent*>(m_apTouchMessageLine[0]),
          static_cast<gui::CComponent*>(m_apTouchMessageLine[1]), static_cast<gui::CComponent*>(m_pTouchAccept)})
        c->Show(false);
    // Children added to the dialog after this loop belong to neither list, so TouchActivate would
    // leave them showing in both layouts.
    for (gui::CComponent* child : main->GetChildren())
        if (std::find(m_vecTouchPc.begin(), m_vecTouchPc.end(), child) == m_vecTouchPc.end())
            m_vecTouchOwn.push_back(child);
    m_vecTouchOwnVisible.clear();
    for (gui::CComponent* child : m_vecTouchOwn)
        m_vecTouchOwnVisible.push_back(child->IsVisible());
    // Has to be set before TouchActivate, which returns at once while the layout does not count as
    // created.
    m_bTouchCreated = true;
    m_bTouchDirty = true;
    TouchActivate(true);
}

// Switches the dialog between its two sets of children. Before a set is hidden its visibility is
// saved, and on the way back each child returns to the state it had, not simply to shown.
void CItemUpgradeGui::TouchActivate(bool on)
{
    auto* main = dynamic_cast<gui::CDialog*>(m_pDlgMain);
    // A repeated call with the same value must do nothing. Turning on twice would record the
    // already hidden desktop children as hidden, and turning off later would then show none of
    // them.
    if (!m_bTouchCreated || !main || on == m_bTouchActive)
        return;
    m_bTouchActive = on;
    std::list<gui::CSurface>* surfaces = main->GetSurface();
    if (on) {
        // Saved before MovilUbicar moves and resizes the dialog; the desktop layout gets this
        // rectangle back at the end of the method.
        m_rcTouchPc = main->GetPosition();
        // The dialog's own surfaces belong to the desktop form and would be drawn with the touch
        // panel. The list is emptied in place, and refilled from the copy taken in MovilCrear when
        // the desktop layout returns.
        if (surfaces)
            surfaces->clear();
        for (std::size_t i = 0; i < m_vecTouchPc.size(); ++i) {
            m_vecTouchPcVisible[i] = m_vecTouchPc[i]->IsVisible();
            m_vecTouchPc[i]->Show(false);
        }
        for (std::size_t i = 0; i < m_vecTouchOwn.size(); ++i)
            m_vecTouchOwn[i]->Show(m_vecTouchOwnVisible[i]);
        // The slots or the state may have changed while the desktop layout was up, so the restored
        // widgets need a fresh pass of MovilRefrescar.
        m_bTouchDirty = true;
        return;
    }
    for (std::size_t i = 0; i < m_vecTouchOwn.size(); ++i) {
        m_vecTouchOwnVisible[i] = m_vecTouchOwn[i]->IsVisible();
        m_vecTouchOwn[i]->Show(false);
    }
    if (surfaces)
        *surfaces = m_listTouchPcSurfaces;
    for (std::size_t i = 0; i < m_vecTouchPc.size(); ++i)
        m_vecTouchPc[i]->Show(m_vecTouchPcVisible[i]);
    main->SetPosition(m_rcTouchPc);
}

// Sizes the dialog for the current screen and places every touch widget. Child positions count
// from the dialog's own corner. Whether a widget shows is not decided here but in MovilRefrescar.
void CItemUpgradeGui::MovilUbicar()
{
    if (!m_bTouchCreated || !m_bTouchActive || !m_pDlgMain)
        return;
    const int screenW = cum::ScreenWidth();
    const int screenH = cum::ScreenHeight();
    // 1080 wide where that leaves at least 12 pixels on both sides, else the screen less 24: a
    // screen of 1280 gives 1080, one of 1024 gives 1000.
    const int w = screenW > 1103 ? 1080 : screenW - 24;
    // The height used for the layout does not go below 624, so the panel is at least 600 high and
    // its rows keep their distances. A screen of 768 gives a panel of 744.
    const int hp = std::max(screenH, 624);
    const int h = hp - 24;
    m_iTouchWidth = w;
    m_iTouchHeight = h;
    // Picker rows that fit between the title and the page buttons, at 100 pixels a row: 624 gives
    // 390 / 100 = 3, 720 gives 4. From 734 on the division would give 5 or more, so the count is
    // held at 4.
    m_iTouchRows = screenH >= 734 ? 4 : (hp - 234) / 100;
    // Not below zero, so that on a screen smaller than the panel the title and the left edge stay
    // in view and the overflow goes to the right and the bottom.
    const int x0 = std::max(0, (screenW - w) / 2);
    const int y0 = std::max(0, (screenH - h) / 2);
    // The layout is measured for the screen as it is: no enlargement of the window may stay.
    m_pDlgMain->m_fEscala = 1.0f;
    m_pDlgMain->SetPosition(CRectangle(x0, y0, x0 + w, y0 + h));

    GuiPanelRect(m_pTouchBackground, 0, 0, w, h);
    m_pTouchTitle->SetPosition(28, 18);
    m_pTouchClose->SetPosition(w - 88, 10);
    for (int k = 0; k < 3; ++k) {
        STouchColumn& column = m_aTouchColumn[k];
        const int x = cum::kColumnX[k];
        column.pCaption->SetPosition(x, 100);
        column.pFrame->SetPosition(x, 140);
        // The 120 icon sits in the middle of the 144 frame, 12 pixels in from each side. The slot
        // button below takes the frame's full rectangle, so a tap on the icon's area counts for
        // the slot.
        column.pIcon->SetPosition(x + 12, 152);
        column.pSlot->SetPosition(x, 140);
        column.apLine[0]->SetPosition(x, 294);
        column.apLine[1]->SetPosition(x, 324);
        column.apLine[2]->SetPosition(x, 358);
        column.pRemove->SetPosition(x, 402);
    }
    // Departure [upgrade-touch-right-column-in]: a panel narrower than 1080 (a 4:3 screen) draws its right-hand
    // columns in from its edge, where at 660 and 860 "Mejorar" and "Volver" would be cut.
    const int rightX = std::min(660, w - 400), sideX = std::min(860, w - 208);
    // With w = 1000 the 380 wide column starts at 600 and the 188 wide one at 792, both ending 20
    // pixels before the panel's edge. At 1080 they stand at 660 and 860.
    m_pTouchLevelTitle->SetPosition(rightX, 100);
    m_pTouchLevel->SetPosition(rightX, 134);
    for (int i = 0; i < 4; ++i)
        m_apTouchInfo[i]->SetPosition(rightX, 224 + 34 * i);
    // Measured from the bottom: hp is the panel's height plus 24, so this button of 84 ends 46
    // pixels above the panel's lower edge whatever the screen.
    m_pTouchUpgrade->SetPosition(rightX, hp - 154);
    for (int i = 0; i < kCells; ++i) {
        // Cells run left to right, then down: cell 10 is column 2, row 1, and its button lands at
        // 232, 200. Rows beyond m_iTouchRows are placed too, but MovilRefrescar keeps them hidden.
        const int col = i % cum::kColumns, row = i / cum::kColumns;
        m_aTouchCell[i].pButton->SetPosition(32 + 100 * col, 100 + 100 * row);
        m_aTouchCell[i].pIcon->SetPosition(40 + 100 * col, 108 + 100 * row);
        m_aTouchCell[i].pLabel->SetPosition(34 + 100 * col, 160 + 100 * row);
    }
    m_pTouchPrev->SetPosition(32, hp - 116);
    m_pTouchPageLabel->SetPosition(104, hp - 106);
    m_pTouchNext->SetPosition(312, hp - 116);
    m_pTouchEmpty->SetPosition(32, 200);
    for (int i = 0; i < 4; ++i)
        m_apTouchSide[i]->SetPosition(sideX, 110 + 34 * i);
    m_pTouchBack->SetPosition(sideX, hp - 116);
    // Centres the 560 by 300 message. hp - 324 equals the panel's height less 300, so a panel of
    // 1080 by 600 gives 260 and 150.
    const int mx = (w - 560) / 2, my = (hp - 324) / 2;
    GuiPanelRect(m_pTouchShade, 0, 0, w, h);
    m_pTouchMessage->SetPosition(mx, my);
    m_pTouchMessageTitle->SetPosition(mx + 20, my + 30);
    m_apTouchMessageLine[0]->SetPosition(mx + 20, my + 108);
    m_apTouchMessageLine[1]->SetPosition(mx + 20, my + 146);
    m_pTouchAccept->SetPosition(mx + 150, my + 200);
    // The number of rows may have changed, and with it the page size and the cells in use, which
    // MovilRefrescar works out again.
    m_bTouchDirty = true;
}

// -1 stands for "no picker". The cell icons let go of their textures here; the cells themselves
// are hidden by the next MovilRefrescar. This method does not ask for that pass itself, so callers
// outside MovilRefrescar mark the layout dirty.
void CItemUpgradeGui::TouchClosePicker()
{
    m_iTouchPicker = -1;
    for (STouchCell& cell : m_aTouchCell)
        cum::PutIcon(cell.pIcon, nullptr, 72);
}

// Takes the item textures out of the columns and cells while leaving the slots, the picker and the
// page as they are. The icons come back when MovilRefrescar runs again.
void CItemUpgradeGui::MovilLiberarTex()
{
    if (!m_bTouchCreated)
        return;
    for (STouchColumn& column : m_aTouchColumn)
        cum::PutIcon(column.pIcon, nullptr, 120);
    for (STouchCell& cell : m_aTouchCell)
        cum::PutIcon(cell.pIcon, nullptr, 72);
}

// Fills the candidate list for the open picker, bag by bag and in child order, which is also the
// order of the cells. The list is emptied before the first return, so a closed picker or an absent
// inventory leaves no candidates. Serials are kept, not pointers, and are looked up again when
// used.
void CItemUpgradeGui::MovilReunir()
{
    m_vecTouchCandidates.clear();
    if (m_iTouchPicker < 0)
        return;
    CQelInventory* inventory = Avatar_Inventory();
    if (!inventory)
        return;
    for (int b = 0; b < cum::kBags; ++b) {
        CQelSobItem* bag = cum::Item(inventory->GetBagItem(b));
        if (!bag)
            continue;
        for (int s = 0; s < bag->GetChildCount(); ++s) {
            const std::uint32_t serial = bag->GetChildSerial(s);
            CQelSobItem* item = cum::Item(serial);
            // A piece already standing in one of the three slots is not offered a second time.
            if (!item || serial == m_hItem || serial == m_hStone || serial == m_hGuard)
                continue;
            const CQelSobItemAttr* attr = item->GetItemAttr();
            if (!attr || !attr->GetItemTbl())
                continue;
            // The fitting test is the dialog's own for each kind, so the picker offers what those
            // tests accept and holds no rules of its own.
            const bool fits = m_iTouchPicker == SLOT_STONE   ? IsValidQuiboStone(attr, false)
                              : m_iTouchPicker == SLOT_GUARD ? IsValidProtectionStone(attr, false)
                                                               : IsValidUpgradeItem(attr, false);
            if (fits)
                m_vecTouchCandidates.push_back(serial);
        }
    }
}

// Brings every touch widget in line with the dialog's state, the three slot serials, the picker
// and the page. It is written to be repeated: each pass sets texts, visibility and icons anew, so
// handlers change the fields and mark the layout dirty instead of touching widgets.
void CItemUpgradeGui::MovilRefrescar()
{
    if (!m_bTouchCreated)
        return;
    const bool busy = m_eState == STATE_REQUESTED;
    // The pieces must not change while a request runs or its result is shown, so a picker still
    // open at that moment is closed.
    if (m_iTouchPicker >= 0 && (m_eState == STATE_REQUESTED || m_eState == STATE_RESULT))
        TouchClosePicker();
    m_bTouchDirty = false;
    // What the result's message hid comes back before the layout is laid again.
    for (gui::CComponent* c : m_vecCoveredByResult)
        c->Show(true);
    // Emptied because the result block at the end collects the covered widgets again on each pass.
    // Those shown just above that should be hidden are hidden by the ShowIf calls that follow.
    m_vecCoveredByResult.clear();
    const bool picker = m_iTouchPicker >= 0;
    cum::ShowIf(m_pTouchClose, true);
    cum::Clickable(m_pTouchClose, !busy);
    cum::SetText(m_pTouchTitle, picker ? cum::kPickerTitles[m_iTouchPicker] : L"Mejora de equipo");

    // In slot kind order, so k serves for the piece, its column and the kind alike.
    const std::uint32_t pieces[3] = {m_hStone, m_hGuard, m_hItem};
    const CQelSobItem* item = cum::Item(m_hItem);
    const CQelSobItemAttr* itemAttr = item ? item->GetItemAttr() : nullptr;
    for (int k = 0; k < 3; ++k) {
        STouchColumn& column = m_aTouchColumn[k];
        const CQelSobItem* piece = cum::Item(pieces[k]);
        const CQelSobItemAttr* attr = piece ? piece->GetItemAttr() : nullptr;
        for (gui::CComponent* c :
             {static_cast<gui::CComponent*>(column.pFrame), static_cast<gui::CComponent*>(column.pSlot),
              static_cast<gui::CComponent*>(column.pCaption), static_cast<gui::CComponent*>(column.apLine[0]),
              static_cast<gui::CComponent*>(column.apLine[1]), static_cast<gui::CComponent*>(column.apLine[2])})
            cum::ShowIf(c, !picker);
        // There is something to remove just when the serial still leads to an item; the picker
        // hides the button along with the rest of the column.
        cum::ShowIf(column.pRemove, !picker && piece);
        cum::Clickable(column.pSlot, !busy);
        cum::Clickable(column.pRemove, !busy);
        gui::CTexture* icon = cum::Icon(piece);
        if (!picker && piece && icon) {
            cum::PutIcon(column.pIcon, icon, 120);
            cum::ShowIf(column.pIcon, true);
        } else {
            cum::PutIcon(column.pIcon, nullptr, 120);
        }
        if (!attr) {
            // A dash marks an empty slot that cannot be filled now, matching the cases MovilOnSlot
            // turns away. With no pieces set, the protection slot shows "-" and the other two
            // "Toca para elegir".
            const bool dash = busy || m_eState == STATE_UNUPGRADABLE || (k == SLOT_GUARD && m_hItem == kNoSerial);
            cum::SetText(column.apLine[0], dash ? L"-" : L"Toca para elegir");
            column.apLine[0]->SetTextColor(cum::kCaption, 0);
            cum::SetText(column.apLine[1], L"");
            cum::SetText(column.apLine[2], L"");
            continue;
        }
        std::wstring first, second;
        MovilW::PartirNombre(MovilW::NombreItem(attr), first, second, 15);
        cum::SetText(column.apLine[0], first);
        column.apLine[0]->SetTextColor(cum::kWhite, 0);
        cum::SetText(column.apLine[1], second);
        if (k == SLOT_ITEM) {
            cum::SetText(column.apLine[2], cum::Format(L"+%d", attr->m_byGrade, 32));
        } else {
            // A positive count held by the dialog goes before the item's own stack count; zero or
            // less falls back to the stack.
            const int shown = m_aiShownCount[k];
            cum::SetText(column.apLine[2], cum::Format(L"x%d", shown > 0 ? shown : attr->m_byStackCount, 32));
        }
    }

    cum::ShowIf(m_pTouchLevelTitle, !picker);
    cum::ShowIf(m_pTouchLevel, !picker);
    if (!itemAttr)
        cum::SetText(m_pTouchLevel, L"-");
    else if (itemAttr->m_byGrade < kTopGrade)
        cum::SetText(m_pTouchLevel, cum::Format2(L"+%d  >  +%d", itemAttr->m_byGrade, itemAttr->m_byGrade + 1, 48));
    else
        cum::SetText(m_pTouchLevel, cum::Format(L"+%d (m\u00E1ximo)", itemAttr->m_byGrade, 48));

    // Stays empty where no case sets it, for example in the default case with both equipment and
    // stone chosen; the four information lines are then hidden.
    std::wstring info;
    switch (m_eState) {
    case STATE_UNUPGRADABLE: info = cum::WithoutMarkup(DisplayText("DST_ITEMUPGRADE_MSG_UNUPGRADABLE_ITEM")); break;
    case STATE_NEEDSTONE:
        info = cum::WithoutMarkup(DisplayText("DST_ITEMUPGRADE_NOTIFY_NEED_TO_REGISTER_QUIBOSTONE"));
        break;
    case STATE_READY:
        info = L"Todo listo. Toca Mejorar.";
        // The advice on protection is left out for equipment at +0 and when a protection stone is
        // already in place.
        if (m_hGuard == kNoSerial && itemAttr && itemAttr->m_byGrade != 0)
            info += L" Una piedra de protecci\u00F3n evita perder el equipo si falla.";
        break;
    case STATE_REQUESTED: info = L"Mejorando..."; break;
    default:
        if (m_hItem == kNoSerial)
            info = L"Elige el equipo que quieres mejorar.";
        else if (m_hStone == kNoSerial)
            info = L"Ahora elige una piedra de mejora.";
        break;
    }
    std::vector<std::wstring> lines;
    MvEnvolver(info, 30, lines);
    for (int i = 0; i < 4; ++i) {
        const bool has = i < static_cast<int>(lines.size());
        cum::SetText(m_apTouchInfo[i], has ? lines[i] : L"");
        m_apTouchInfo[i]->SetTextColor(m_eState == STATE_UNUPGRADABLE ? cum::kWarn : cum::kWhite, 0);
        cum::ShowIf(m_apTouchInfo[i], !picker && has);
    }
    cum::ShowIf(m_pTouchUpgrade, !picker);
    cum::Clickable(m_pTouchUpgrade, m_eState == STATE_READY);
    // The button's text is the sign that the first tap was taken, so a change of m_bTouchConfirm
    // needs a refresh to be seen.
    GuiTouchButtonText(m_pTouchUpgrade, m_bTouchConfirm ? L"\u00BFSeguro? Mejorar" : L"Mejorar", 190, 0x969696);

    // Collected again on each pass, so pieces just used and items gone from the bags drop out of
    // the picker.
    MovilReunir();
    const int perPage = m_iTouchRows * cum::kColumns;
    const int count = static_cast<int>(m_vecTouchCandidates.size());
    // Rounds up: 33 candidates at 32 a page give (33 + 31) / 32 = 2. No candidates still make one
    // page, and a page size of zero is kept out of the division.
    m_iTouchPageCount = std::max(1, perPage > 0 ? (count + perPage - 1) / perPage : 1);
    // The list may have shrunk since the page was chosen. On the second page of 33 items, losing
    // one leaves a single page and the index goes back to 0.
    m_iTouchPage = std::clamp(m_iTouchPage, 0, m_iTouchPageCount - 1);
    for (int i = 0; i < kCells; ++i) {
        STouchCell& cell = m_aTouchCell[i];
        const int at = m_iTouchPage * perPage + i;
        // Three things leave a cell empty: no open picker, a row that does not fit the screen, or
        // a position past the end of the list. A serial that no longer leads to an item gives null
        // as well.
        CQelSobItem* candidate = picker && i < perPage && at < count ? cum::Item(m_vecTouchCandidates[at]) : nullptr;
        const CQelSobItemAttr* attr = candidate ? candidate->GetItemAttr() : nullptr;
        if (!attr) {
            cum::ShowIf(cell.pButton, false);
            cum::PutIcon(cell.pIcon, nullptr, 72);
            cum::ShowIf(cell.pLabel, false);
            // Clears what the cell stood for, so that MovilOnCelda cannot pick an item from an
            // earlier page.
            m_auiTouchCell[i] = kNoSerial;
            continue;
        }
        cum::ShowIf(cell.pButton, true);
        m_auiTouchCell[i] = candidate->GetSerialID();
        gui::CTexture* icon = cum::Icon(candidate);
        cum::PutIcon(cell.pIcon, icon, 72);
        cum::ShowIf(cell.pIcon, icon != nullptr);
        std::wstring text;
        // Equipment shows its level unless that is 0, stones their count from 2 up; otherwise the
        // label is empty and hidden.
        if (m_iTouchPicker == SLOT_ITEM && attr->m_byGrade != 0)
            text = cum::Format(L"+%d", attr->m_byGrade, 24);
        else if (m_iTouchPicker != SLOT_ITEM && attr->m_byStackCount >= 2)
            text = cum::Format(L"x%d", attr->m_byStackCount, 24);
        cum::SetText(cell.pLabel, text);
        cum::ShowIf(cell.pLabel, !text.empty());
    }
    cum::SetText(m_pTouchPageLabel, cum::Format2(L"%d / %d", m_iTouchPage + 1, m_iTouchPageCount, 32));
    const bool pages = picker && m_iTouchPageCount > 1;
    cum::ShowIf(m_pTouchPageLabel, pages);
    cum::ShowIf(m_pTouchPrev, pages);
    cum::ShowIf(m_pTouchNext, pages);
    cum::Clickable(m_pTouchPrev, m_iTouchPage > 0);
    cum::Clickable(m_pTouchNext, m_iTouchPage < m_iTouchPageCount - 1);
    cum::SetText(m_pTouchEmpty, picker ? L"No tienes objetos que sirvan aqu\u00ED" : L"");
    cum::ShowIf(m_pTouchEmpty, picker && count == 0);
    cum::ShowIf(m_pTouchBack, picker);
    // The side column is narrower, hence 16 characters a line. Without a picker the empty text
    // gives no lines and all four are hidden.
    MvEnvolver(picker ? cum::kPickerHints[m_iTouchPicker] : L"", 16, lines);
    for (int i = 0; i < 4; ++i) {
        const bool has = i < static_cast<int>(lines.size());
        cum::SetText(m_apTouchSide[i], has ? lines[i] : L"");
        cum::ShowIf(m_apTouchSide[i], picker && has);
    }

    const bool result = m_eState == STATE_RESULT;
    for (gui::CComponent* c :
         {static_cast<gui::CComponent*>(m_pTouchShade), static_cast<gui::CComponent*>(m_pTouchMessage),
          static_cast<gui::CComponent*>(m_pTouchMessageTitle), static_cast<gui::CComponent*>(m_apTouchMessageLine[0]),
          static_cast<gui::CComponent*>(m_apTouchMessageLine[1]), static_cast<gui::CComponent*>(m_pTouchAccept)})
        cum::ShowIf(c, result);
    if (!result)
        return;
    // Departure [upgrade-touch-message-hides-covered]: the message stands over the columns, and what it would
    // cut is hidden whole while it shows, where its edge would be left showing beside it.
    const CRectangle message = m_pTouchMessage->GetScreenRect();
    // Runs after the visibility of the other widgets is settled, since it looks at what is showing
    // now. On a 1080 by 600 panel the message covers 260 to 820 across and 150 to 450 down: the
    // stone slot at 240, 140 is cut by it and hidden, while the captions above and the equipment
    // column at 40 stay.
    for (gui::CComponent* c : m_vecTouchOwn) {
        const CRectangle r = c->GetScreenRect();
        // The window's own back, around the message, stays.
        const bool around =
            r.left <= message.left && r.top <= message.top && r.right >= message.right && r.bottom >= message.bottom;
        // Rectangles that merely share an edge do not count as overlapping.
        const bool under = !around && r.left < message.right && message.left < r.right && r.top < message.bottom &&
                           message.top < r.bottom;
        // The message's own parts lie inside its rectangle and have to be excepted by name.
        // Widgets already hidden are not recorded, as the next pass would show whatever is in the
        // list.
        if (under && c->IsVisible() && c != m_pTouchShade && c != m_pTouchMessage && c != m_pTouchMessageTitle &&
            c != m_apTouchMessageLine[0] && c != m_apTouchMessageLine[1] && c != m_pTouchAccept) {
            c->Show(false);
            m_vecCoveredByResult.push_back(c);
        }
    }
    const int grade = m_byResultGrade;
    // Type 0 is a success and 2 a lowered level. Type 3 means the equipment was destroyed, or
    // saved when m_bResultGuard is set. Other values are told as a failure that left the level as
    // it was.
    switch (m_wResultType) {
    case 0:
        cum::SetText(m_pTouchMessageTitle, L"\u00A1Mejora exitosa!");
        m_pTouchMessageTitle->SetTextColor(cum::kGood, 0);
        cum::SetText(m_apTouchMessageLine[0], cum::Format(L"Nivel actual: +%d", grade, 64));
        break;
    case 2:
        cum::SetText(m_pTouchMessageTitle, L"La mejora fall\u00F3");
        m_pTouchMessageTitle->SetTextColor(cum::kWarn, 0);
        cum::SetText(m_apTouchMessageLine[0], cum::Format(L"El nivel baj\u00F3 a +%d", grade, 64));
        break;
    case 3:
        cum::SetText(m_pTouchMessageTitle, L"La mejora fall\u00F3");
        m_pTouchMessageTitle->SetTextColor(cum::kWarn, 0);
        cum::SetText(m_apTouchMessageLine[0],
                     m_bResultGuard ? L"La protecci\u00F3n salv\u00F3 el equipo" : L"El equipo se destruy\u00F3");
        break;
    default:
        cum::SetText(m_pTouchMessageTitle, L"La mejora fall\u00F3");
        m_pTouchMessageTitle->SetTextColor(cum::kWarn, 0);
        cum::SetText(m_apTouchMessageLine[0], cum::Format(L"El equipo sigue en +%d", grade, 64));
        break;
    }
    cum::SetText(m_apTouchMessageLine[1], L"");
}

// A tap on a slot opens the picker for its kind; the list itself is built by the next
// MovilRefrescar. A filled slot does not open it: the piece has to be taken out with "Quitar"
// first.
void CItemUpgradeGui::MovilOnSlot(gui::CComponent* button)
{
    const int k = cum::IndexOf(m_aTouchColumn, button, &STouchColumn::pSlot);
    if (k < 0)
        return;
    MarkDirty();
    if (m_eState == STATE_REQUESTED || m_eState == STATE_RESULT) {
        if (CAlarmManager* alarms = CAlarmManager::GetInstance())
            alarms->AlarmMessage("DST_ITEMUPGRADE_NOTIFY_CANNOT_CONTROL_STATE");
        return;
    }
    const std::uint32_t pieces[3] = {m_hStone, m_hGuard, m_hItem};
    if (m_eState == STATE_UNUPGRADABLE || pieces[k] != kNoSerial)
        return;
    // Protection can be chosen only once the equipment is in place; until then the player gets a
    // notice.
    if (k == SLOT_GUARD && m_hItem == kNoSerial) {
        if (CAlarmManager* alarms = CAlarmManager::GetInstance())
            alarms->AlarmMessage("DST_ITEMUPGRADE_ITEM_TOOTLP");
        return;
    }
    m_iTouchPicker = k;
    m_iTouchPage = 0;
    // Choosing another piece takes back a first tap on "Mejorar", so the confirmation holds for
    // the pieces the player saw.
    m_bTouchConfirm = false;
}

void CItemUpgradeGui::MovilOnQuitar(gui::CComponent* button)
{
    const int k = cum::IndexOf(m_aTouchColumn, button, &STouchColumn::pRemove);
    MarkDirty();
    // The dialog's own check decides whether the piece may leave its slot. It runs after the index
    // test, since k is -1 for an unknown button.
    if (k < 0 || !IsValidRightBtnProc(k))
        return;
    m_bTouchConfirm = false;
    if (k == SLOT_STONE)
        DeleteQuiboStone();
    else if (k == SLOT_GUARD)
        DeleteGuardStone();
    else
        DeleteUpgradeItem();
}

// The upgrade takes two taps: the first sets m_bTouchConfirm and changes the button's text, the
// second sends the dialog to STATE_REQUESTED. Outside STATE_READY a tap does neither.
void CItemUpgradeGui::MovilOnMejorar(gui::CComponent*)
{
    MarkDirty();
    if (m_eState != STATE_READY)
        return;
    if (!m_bTouchConfirm) {
        m_bTouchConfirm = true;
        return;
    }
    // Cleared before the request, so the next upgrade asks for two taps again.
    m_bTouchConfirm = false;
    SetState(STATE_REQUESTED);
    // An icon still being dragged is let go if the drag began at place 12; drags from other places
    // go on.
    CIconMoveManager* drag = CIconMoveManager::GetInstance();
    if (drag && drag->IsPickedUp() && drag->GetSrcPlace() == 12)
        drag->IconMoveEnd();
}

void CItemUpgradeGui::MovilOnCelda(gui::CComponent* button)
{
    const int i = cum::IndexOf(m_aTouchCell, button, &STouchCell::pButton);
    MarkDirty();
    if (i < 0 || m_auiTouchCell[i] == kNoSerial || m_iTouchPicker < 0)
        return;
    // The item may have gone since the cells were filled. The picker then stays open, and the
    // refresh asked for above rebuilds its list.
    CQelSobItem* item = cum::Item(m_auiTouchCell[i]);
    if (!item)
        return;
    // Copied first because TouchClosePicker sets m_iTouchPicker to -1, which the cast below would
    // turn into 4294967295 instead of a slot kind.
    const int kind = m_iTouchPicker;
    TouchClosePicker();
    SetItemSlot(item->GetSerialID(), 2, item->GetItemSlotIdx(), static_cast<std::uint32_t>(kind), 0);
}

void CItemUpgradeGui::MovilOnPrev(gui::CComponent*)
{
    // Tested here as well as on the button, since a second tap can arrive before MovilRefrescar
    // has disabled it.
    if (m_iTouchPage > 0)
        --m_iTouchPage;
    MarkDirty();
}

void CItemUpgradeGui::MovilOnNext(gui::CComponent*)
{
    // The page count is the one from the last refresh; should the list have shrunk since,
    // MovilRefrescar brings the page back into range.
    if (m_iTouchPage < m_iTouchPageCount - 1)
        ++m_iTouchPage;
    MarkDirty();
}

void CItemUpgradeGui::MovilOnVolver(gui::CComponent*)
{
    // Going back closes the picker without touching the three slots.
    TouchClosePicker();
    MarkDirty();
}

void CItemUpgradeGui::MovilOnAceptar(gui::CComponent*)
{
    // The dialog's own handling of the result comes first; the refresh then follows whatever state
    // it leaves, and brings back the widgets the message had hidden.
    Acknowledge();
    MarkDirty();
}
