// The chat's touch bar: a strip under the last lines that opens into a
// panel of filter tabs, channel buttons, the input line and its buttons.
// Its own texts are Spanish, as the rest of the touch layouts.
#include <algorithm>

#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/VyrGuiTouch.h"
#include "VyrClient/Client/Main/ui/chat/CChatDisplayGui.h"
#include "VyrClient/Client/Main/ui/chat/CChatGui.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "gui/core/CGUIManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CInputBox.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/text/VyrTextFormat.h"

namespace cchatgui_movil_detail {

constexpr const char* kRound = "qirna_boton_redondo.png";
constexpr const char* kRoundDown = "qirna_boton_redondo_abajo.png";
// Indexed by tab, the same index that picks the filter in kTabMask, so a caption and its mask have
// to be moved together.
constexpr const wchar_t* kTabTexts[CChatGui::kTabs] = {L"Todo",   L"General", L"Grupo",
                                                       L"Gremio", L"Susurro", L"Sistema"};
// In eChatType order: CrearMovil reads it by channel index and MovilRefrescar by the current mode,
// so both must mean the same entry.
constexpr const char* kModeNames[CChatGui::kModes] = {
    "DST_CHAT_MODE_GENERAL", "DST_CHAT_MODE_TRADE",   "DST_CHAT_MODE_FIND_PARTY", "DST_CHAT_MODE_GUILD",
    "DST_CHAT_MODE_PARTY",   "DST_CHAT_MODE_WHISPER", "DST_CHAT_MODE_SHOUT"};
// Hidden, not destroyed: OnClickMovilCanal still finds the mode buttons among these by name.
constexpr const char* kDesktopControls[] = {
    "btnModeSel",   "btnOption", "stbTextType", "stbTextTypeSmall", "stbIME",   "btnGeneral", "btnTrade",
    "btnFindParty", "btnGuild",  "btnParty",    "btnWhisper",       "btnShout", "pnlGeneral", "pnlTrade",
    "pnlFindParty", "pnlGuild",  "pnlParty",    "pnlWhisper",       "pnlShout"};
constexpr unsigned int kWhite = 0xFFFFFF;
constexpr unsigned int kTabIdle = 0xDCCDC8;
constexpr unsigned int kChannelOff = 0x96827D;
constexpr unsigned int kHint = 0x82CDFF;

// The four looks of a bar button: images with a tint, or flat colours without them.
gui::CButton* NuevoBotonChat(gui::CComponent* parent, const char* image, const char* pressed, int width, int height,
                             unsigned char r, unsigned char g, unsigned char b, const wchar_t* text, int fontSize)
{
    // The mask wraps instead of clamping: 260 would become 4, a dark tint. The sums below
    // therefore count on base colours that leave them room.
    const auto u8 = [](int v) { return static_cast<unsigned char>(v & 0xFF); };
    gui::CButton* button = nullptr;
    if (image) {
        // The second look halves the tint, the third is one grey for every button, and the fourth
        // brightens it. Only red is capped, so g may be at most 225 and b at most 235; the send
        // button's 255, 140, 20 brightens to 255, 170, 40.
        button = GuiTouchButton(parent, width, height, {image, r, g, b, 235},
                                {pressed, u8(r / 2), u8(g / 2), u8(b / 2), 240}, {pressed, 60, 60, 60, 240},
                                {image, r <= 200 ? u8(r + 20) : u8(255), u8(g + 30), u8(b + 20), 235});
    } else {
        // Flat buttons add 25 to each channel with no cap, so a base colour may go up to 230; the
        // tabs' 40, 46, 70 becomes 65, 71, 95.
        button = GuiTouchButton(parent, width, height, {nullptr, r, g, b, 215},
                                {nullptr, u8(r / 2), u8(g / 2), u8(b / 2), 235}, {nullptr, 60, 60, 60, 215},
                                {nullptr, u8(r + 25), u8(g + 25), u8(b + 25), 215});
    }
    // Tabs and channels pass null here, because their captions are separate labels that
    // MovilRefrescar recolours.
    if (text)
        GuiTouchButtonText(button, text, fontSize, 0x969696);
    return button;
}

gui::CStaticBox* NuevoTextoChat(gui::CComponent* parent, int width, unsigned int style, int fontSize)
{
    gui::CStaticBox* label = GuiTouchLabel(parent, width, 28, fontSize, style);
    label->SetTextColor(kWhite, 1);
    return label;
}

// Falls back to 1024, and ScreenHeight to 768, while there is no CVyrGlobal, so the layout has
// usable numbers in any case.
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

// The open panel's left edge: where it opens by itself, or beside the windows that stand at the
// screen's left edge and reach into it (the party's strip and members' panels), when what is left
// beside them holds the panel's rows (`narrowest` wide) up to `right`.
int PanelLeft(const gui::CComponent* self, int top, int bottom, int right, int narrowest)
{
    constexpr int kOwnLeft = 48, kGap = 8;
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    gui::CGUIManager* manager = guis ? guis->GetGuiManager() : nullptr;
    if (!manager)
        return kOwnLeft;
    // Ends as the furthest right edge of the windows that count, plus the gap; 0 means that none
    // did.
    int column = 0;
    for (const gui::CComponent* window : manager->GetChildren()) {
        if (window == self || !window->IsVisible())
            continue;
        const CRectangle at = window->GetScreenRect();
        // A window counts when it starts at or beyond the screen's left edge, reaches past x 48,
        // is at most a quarter of the width and overlaps the panel's height. The width test keeps
        // out windows that span the screen, which would leave the panel no room.
        if (at.left <= 0 && at.right > kOwnLeft && at.GetWidth() <= right / 4 && at.top < bottom && at.bottom > top)
            column = std::max(column, at.right + kGap);
    }
    // With a window from 0 to 300 on a 1280 wide screen, column is 308 and the 972 pixels left
    // hold the 838 of kNarrowest, so the panel opens at 308. On 1024 a window 200 wide leaves 816,
    // too few, and the panel stays at 48 over it.
    return column > kOwnLeft && right - column >= narrowest ? column : kOwnLeft;
}

// Compares pointers only and gives -1 for a stranger. N is deduced from the array, so one helper
// serves both the tabs and the channels.
template <class T, std::size_t N>
int IndexOf(T* const (&items)[N], const gui::CComponent* item)
{
    for (int i = 0; i < static_cast<int>(N); ++i)
        if (items[i] == item)
            return i;
    return -1;
}

} // namespace cchatgui_movil_detail

namespace ccm = cchatgui_movil_detail;

// Builds every part of the bar once as a child of m_pManager and ends folded. The sizes given here
// are provisional: MovilLocate lays the parts out on each opening, before the manager is shown.
void CChatGui::CrearMovil()
{
    for (const char* name : ccm::kDesktopControls)
        if (gui::CComponent* control = GetComponent(name))
            control->Show(false);
    gui::CComponent* bar = m_pManager;
    if (!bar)
        return;
    // The parts are made from back to front: background, orange frame, the field inside it,
    // buttons, marks, captions. Marks and captions share their button's rectangle, so keep this
    // order when adding a part.
    m_pMovilFondo = GuiTouchPanel(bar, {"qirna_panel_ancho.png", 14, 17, 30, 238}, 960, 560);
    m_pMovilMarco = GuiTouchPanel(bar, {nullptr, 255, 140, 20, 255}, 100, 64);
    m_pMovilCampo = GuiTouchPanel(bar, {nullptr, 20, 24, 40, 255}, 100, 64);
    for (gui::CButton*& tab : m_apMovilTab) {
        // The slot goes into a member vector, so the connection is held beyond this call. All tabs
        // share one handler, which tells them apart by the pointer it receives.
        tab = ccm::NuevoBotonChat(bar, nullptr, nullptr, 128, 56, 40, 46, 70, nullptr, 0);
        m_vecMovilSlots.push_back(tab->SigClicked().Connect(this, &CChatGui::OnClickMovilTab));
    }
    for (gui::CButton*& channel : m_apMovilCanal) {
        channel = ccm::NuevoBotonChat(bar, nullptr, nullptr, 124, 52, 40, 46, 70, nullptr, 0);
        m_vecMovilSlots.push_back(channel->SigClicked().Connect(this, &CChatGui::OnClickMovilCanal));
    }
    m_pMovilEnviar = ccm::NuevoBotonChat(bar, "qirna_crear_sig.png", "qirna_crear_sig_abajo.png", 240, 64, 255, 140, 20,
                                         L"Enviar", 200);
    m_pMovilCerrar = ccm::NuevoBotonChat(bar, ccm::kRound, ccm::kRoundDown, 72, 72, 170, 50, 40, L"X", 220);
    m_pMovilArriba = ccm::NuevoBotonChat(bar, ccm::kRound, ccm::kRoundDown, 72, 72, 50, 56, 72, L"^", 220);
    m_pMovilAbajo = ccm::NuevoBotonChat(bar, ccm::kRound, ccm::kRoundDown, 72, 72, 50, 56, 72, L"v", 220);
    m_pMovilFinal = ccm::NuevoBotonChat(bar, ccm::kRound, ccm::kRoundDown, 72, 72, 50, 56, 72, L"Fin", 150);
    m_vecMovilSlots.push_back(m_pMovilEnviar->SigClicked().Connect(this, &CChatGui::OnClickMovilEnviar));
    m_vecMovilSlots.push_back(m_pMovilCerrar->SigClicked().Connect(this, &CChatGui::OnClickMovilCerrar));
    m_vecMovilSlots.push_back(m_pMovilArriba->SigClicked().Connect(this, &CChatGui::OnClickMovilArriba));
    m_vecMovilSlots.push_back(m_pMovilAbajo->SigClicked().Connect(this, &CChatGui::OnClickMovilAbajo));
    m_vecMovilSlots.push_back(m_pMovilFinal->SigClicked().Connect(this, &CChatGui::OnClickMovilFinal));
    // One mark serves all tabs and another all channels; MovilRefrescar moves them onto the
    // selected button.
    m_pMovilMarcaTab = GuiTouchPanel(bar, {nullptr, 255, 140, 20, 190}, 128, 56);
    m_pMovilMarcaCanal = GuiTouchPanel(bar, {nullptr, 255, 140, 20, 190}, 124, 52);
    for (int i = 0; i < kTabs; ++i) {
        m_apMovilTabTexto[i] = ccm::NuevoTextoChat(bar, 128, gui::CStaticBox::TEXT_STYLE_CENTER, 150);
        m_apMovilTabTexto[i]->SetText(ccm::kTabTexts[i]);
    }
    for (int i = 0; i < kModes; ++i) {
        m_apMovilCanalTexto[i] = ccm::NuevoTextoChat(bar, 124, gui::CStaticBox::TEXT_STYLE_CENTER, 135);
        m_apMovilCanalTexto[i]->SetText(DisplayString(ccm::kModeNames[i]));
    }
    m_pMovilEstado = ccm::NuevoTextoChat(bar, 800, gui::CStaticBox::TEXT_STYLE_LEFT, 150);
    // The input line comes from the dialog's own form and so is older than the panels made above;
    // Raise brings it back over the field that would cover it.
    if (m_pInput) {
        m_pInput->SetFont(const_cast<char*>("Default"), 190);
        m_pInput->SetCaretSize(2, 30);
        m_pInput->Raise();
    }
    m_iMovilTab = 0;
    m_bMovilExpandido = true; // so that the first close runs whole
    MovilContraer();
}

// Opens the panel; does nothing when it is open already. The order matters: the flag and the sizes
// are set first, MovilLocate reads the sizes, MovilUbicarDisplay reads the flag and the root's new
// place, and MovilRefrescar comes last because it copies positions from the placed buttons.
void CChatGui::MovilExpandir()
{
    if (m_bMovilExpandido || !m_pRoot || !m_pManager)
        return;
    m_bMovilExpandido = true;
    const int screenW = ccm::ScreenWidth();
    const int screenH = ccm::ScreenHeight();
    // 560 high with 8 pixels free above and below, which takes 576; a lower screen shrinks the
    // panel. At 768 it stands at y 200, at 480 it is 464 high at y 8.
    m_iMovilAlto = screenH < 576 ? screenH - 16 : 560;
    const int y = screenH - m_iMovilAlto <= 16 ? 8 : screenH - m_iMovilAlto - 8;
    // The 48 tested on the next step is PanelLeft's kOwnLeft, its answer for no column; the two
    // numbers have to change together.
    const int left = ccm::PanelLeft(m_pRoot, y, y + m_iMovilAlto, screenW, kNarrowest);
    // Beside a column the panel keeps its own width where the screen has it, else runs to the edge.
    const int w = left == 48 ? std::min(screenW, 1008) : std::min(screenW, left + 960);
    // Despite its letter, w is the panel's right edge. At left 48 on a 1280 wide screen it is
    // 1008, and the width 960.
    m_iMovilAncho = w - left;
    m_pRoot->SetPosition(CRectangle(left, y, w, y + m_iMovilAlto));
    m_pManager->SetSize(m_iMovilAncho, m_iMovilAlto);
    MovilLocate();
    m_pManager->Show(true);
    MovilUbicarDisplay();
    // The folded lines run with mask 0; opening puts back the filter of the tab chosen last, which
    // folding leaves in m_iMovilTab.
    if (!m_vecDisplay.empty()) {
        CChatDisplayGui* display = m_vecDisplay.front();
        display->SetKindMask(kTabMask[m_iMovilTab]);
        display->Refresh();
        display->MovilFinal();
    }
    MovilRefrescar();
}

// Folds the bar to its strip. It has no early return for a bar already folded, so a repeated call
// places the strip and the lines afresh.
void CChatGui::MovilContraer()
{
    if (!m_pRoot || !m_pManager)
        return;
    m_bMovilExpandido = false;
    m_bMovilPistaSusurro = false;
    // The focus goes back to the manager before the input line is hidden; otherwise typed keys
    // would still be aimed at a line nobody sees.
    if (gui::CGUIManager* manager = CQelPLGuiManager::GetInstance()->GetGuiManager();
        manager && m_pInput && manager->GetFocus() == m_pInput)
        manager->SetFocus(manager);
    m_pManager->Show(false);
    m_pRoot->SetSize(kCollapsedWidth, kCollapsedHeight);
    m_pManager->SetSize(kCollapsedWidth, kCollapsedHeight);
    // Folded, the strip goes back to the screen's foot: left where the open panel's top was, its
    // last lines would lie over the HP panel.
    m_pRoot->SetPosition(0, ccm::ScreenHeight() - kCollapsedHeight);
    // Only after the root has moved, since the lines are placed from its screen rectangle.
    MovilUbicarDisplay();
    if (!m_vecDisplay.empty()) {
        CChatDisplayGui* display = m_vecDisplay.front();
        // Mask 0 is also the first tab's mask, so the folded lines show the same kinds as that
        // tab, whichever tab is selected.
        display->SetKindMask(0);
        display->Refresh();
        display->MovilFinal();
    }
}

// Places all parts relative to the panel from m_iMovilAncho and m_iMovilAlto, which MovilExpandir
// must have set. Parts not built are skipped.
void CChatGui::MovilLocate()
{
    const int w = m_iMovilAncho;
    const int h = m_iMovilAlto;
    // The lines start at 16 and the scroll buttons at w - 88, so taking off 112 leaves 8 pixels
    // between them: at 960 the lines end at 864 and the buttons begin at 872.
    m_iMovilAnchoDisplay = w - 112;
    if (m_pMovilFondo)
        GuiPanelRect(m_pMovilFondo, 0, 0, w, h);
    if (m_pMovilMarco)
        GuiPanelRect(m_pMovilMarco, 16, 94, w - 282, 64);
    // Inset by 3 pixels on each side of the frame, which shows around it as a border.
    if (m_pMovilCampo)
        GuiPanelRect(m_pMovilCampo, 19, 97, w - 288, 58);
    if (m_pInput)
        m_pInput->SetPosition(CRectangle(32, 104, 32 + w - 314, 148));
    if (m_pMovilEnviar)
        m_pMovilEnviar->SetPosition(w - 256, 94);
    // The tabs and the channels narrow their buttons to a panel narrower than its own width, the
    // tabs clear of the close button.
    const int tabStep = std::min(134, (w - 88 - 16) / kTabs);
    // At 960 wide the step is the full 134, the buttons 128 and 6 between them. At 816 it is 712 /
    // 6 = 118, so the last tab ends at 718, short of the close button at 728.
    for (int i = 0; i < kTabs; ++i) {
        const int x = 16 + tabStep * i;
        if (m_apMovilTab[i])
            m_apMovilTab[i]->SetPosition(CRectangle(x, 14, x + tabStep - 6, 70));
        if (m_apMovilTabTexto[i])
            m_apMovilTabTexto[i]->SetPosition(CRectangle(x, 28, x + tabStep - 6, 56));
    }
    if (m_pMovilMarcaTab)
        GuiPanelRect(m_pMovilMarcaTab, 16, 14, tabStep - 6, 56);
    if (m_pMovilCerrar)
        m_pMovilCerrar->SetPosition(w - 88, 8);
    if (m_pMovilEstado)
        m_pMovilEstado->SetPosition(20, 164);
    const int step = std::min(130, (w - 32 + 6) / kModes);
    // The last button needs no gap after it, hence the 6 given back in the step: at 838 wide it is
    // 812 / 7 = 116, buttons of 110, and the row ends at 822, 16 short of the edge.
    for (int i = 0; i < kModes; ++i) {
        const int x = 16 + step * i;
        if (m_apMovilCanal[i])
            m_apMovilCanal[i]->SetPosition(CRectangle(x, 192, x + step - 6, 244));
        if (m_apMovilCanalTexto[i])
            m_apMovilCanalTexto[i]->SetPosition(CRectangle(x, 204, x + step - 6, 232));
    }
    if (m_pMovilMarcaCanal)
        GuiPanelRect(m_pMovilMarcaCanal, 16, 192, step - 6, 52);
    if (m_pMovilArriba)
        m_pMovilArriba->SetPosition(w - 88, 256);
    if (m_pMovilAbajo)
        m_pMovilAbajo->SetPosition(w - 88, 336);
    if (m_pMovilFinal)
        m_pMovilFinal->SetPosition(w - 88, 416);
}

// Keeps the first output window with the bar: under the channel row while open, or in the 150
// pixels above the strip while folded. On a 768 high screen the strip's top is 762, so the folded
// lines fill 612 to 762.
void CChatGui::MovilUbicarDisplay()
{
    if (m_vecDisplay.empty() || !m_pRoot)
        return;
    CChatDisplayGui* display = m_vecDisplay.front();
    const CRectangle strip = m_pRoot->GetScreenRect();
    const int left = strip.left;
    const int top = strip.top;
    const CRectangle wanted =
        m_bMovilExpandido ? CRectangle(left + 16, top + 256, left + 16 + m_iMovilAnchoDisplay, top + m_iMovilAlto - 16)
                          : CRectangle(left, top - 150, left + kCollapsedWidth, top);
    const CRectangle now = display->GetPosition();
    // Nothing is touched when the window already stands right, so calling this repeatedly costs
    // little.
    if (now.left == wanted.left && now.top == wanted.top && now.right == wanted.right && now.bottom == wanted.bottom)
        return;
    // A plain move keeps the lines as they are; only a new width or height asks for a Refresh.
    const bool resized = now.GetWidth() != wanted.GetWidth() || now.GetHeight() != wanted.GetHeight();
    display->SetPosition(wanted);
    if (resized)
        display->Refresh();
}

// Brings captions, marks and the status line in step with the tab, the mode, the party, the guild
// and the whisper names. It changes none of these, so it can follow any change to them.
void CChatGui::MovilRefrescar()
{
    // The status label is the last part CrearMovil makes; without it the bar is not built.
    if (!m_pMovilEstado)
        return;
    for (int i = 0; i < kTabs; ++i)
        if (m_apMovilTabTexto[i])
            m_apMovilTabTexto[i]->SetTextColor(i == m_iMovilTab ? ccm::kWhite : ccm::kTabIdle, 1);
    // Only the corner is copied, as MovilLocate has already given the mark the buttons' size.
    if (m_pMovilMarcaTab && m_apMovilTab[m_iMovilTab]) {
        const CRectangle at = m_apMovilTab[m_iMovilTab]->GetPosition();
        m_pMovilMarcaTab->SetPosition(at.left, at.top);
        m_pMovilMarcaTab->Show(true);
    }
    const bool party = HasParty();
    const bool guild = HasGuild();
    for (int i = 0; i < kModes; ++i) {
        // Off only dims the caption. The button still takes clicks, and OnClickMovilCanal answers
        // with an alarm or the whisper hint.
        bool off = (i == CHAT_TYPE_GUILD && !guild) || (i == CHAT_TYPE_PARTY && !party) ||
                   (i == CHAT_TYPE_WHISPER && m_strWhisperTarget.empty() && m_strLastWhisper.empty());
        if (m_apMovilCanalTexto[i])
            m_apMovilCanalTexto[i]->SetTextColor(off ? ccm::kChannelOff : ccm::kWhite, 1);
    }
    if (m_pMovilMarcaCanal && m_apMovilCanal[m_eChatType]) {
        const CRectangle at = m_apMovilCanal[m_eChatType]->GetPosition();
        m_pMovilMarcaCanal->SetPosition(at.left, at.top);
        m_pMovilMarcaCanal->Show(true);
    }
    std::wstring status;
    const SVyrFormatOptions limit{.uiMaxLength = 255};
    // The hint takes the place of the status until the flag falls, which folding the bar sees to.
    if (m_bMovilPistaSusurro) {
        m_pMovilEstado->SetTextColor(ccm::kHint, 1);
        const std::vector<SVyrFormatArg> args{DisplayString("DST_CHAT_SHORT_CUT_WHISPER")};
        VyrFormatText(L"Para susurrar escribe %ls Nombre", args, status, limit);
    } else {
        m_pMovilEstado->SetTextColor(kModeColour[m_eChatType], 1);
        const wchar_t* mode = DisplayString(ccm::kModeNames[m_eChatType]);
        if (m_eChatType == CHAT_TYPE_WHISPER) {
            const std::vector<SVyrFormatArg> args{mode, m_strWhisperTarget.c_str()};
            VyrFormatText(L"Enviando a: %ls %ls", args, status, limit);
        } else {
            const std::vector<SVyrFormatArg> args{mode};
            VyrFormatText(L"Enviando a: %ls", args, status, limit);
        }
    }
    m_pMovilEstado->SetText(status.c_str());
}

void CChatGui::MovilExpandirDesdeDisplay()
{
    if (!m_bMovilExpandido)
        MovilExpandir();
}

// Selects a filter tab and jumps to the newest lines. While folded the tab is only remembered and
// the mask stays 0, until MovilExpandir applies it.
void CChatGui::OnClickMovilTab(gui::CComponent* button)
{
    const int tab = ccm::IndexOf(m_apMovilTab, button);
    if (tab < 0)
        return;
    m_iMovilTab = tab;
    if (!m_vecDisplay.empty()) {
        CChatDisplayGui* display = m_vecDisplay.front();
        display->SetKindMask(m_bMovilExpandido ? kTabMask[tab] : 0);
        display->Refresh();
        display->MovilFinal();
    }
    MovilRefrescar();
}

// Sets the mode of the clicked channel. The index found is used directly as an eChatType, so
// m_apMovilCanal and kModeButtons must both keep the mode order.
void CChatGui::OnClickMovilCanal(gui::CComponent* button)
{
    int mode = ccm::IndexOf(m_apMovilCanal, button);
    // The desktop form's mode buttons set their mode the same way.
    for (int i = 0; mode < 0 && i < kModes; ++i)
        if (button && GetComponent(kModeButtons[i]) == button)
            mode = i;
    // Neither a touch channel nor a desktop mode button.
    if (mode < 0)
        return;
    switch (mode) {
    case CHAT_TYPE_GUILD:
        if (HasGuild())
            SetChatType(CHAT_TYPE_GUILD, m_strWhisperTarget.c_str());
        else if (CAlarmManager* alarms = CAlarmManager::GetInstance())
            alarms->AlarmMessage("DST_CHAT_FAIL_TO_NO_GUILD");
        return;
    case CHAT_TYPE_PARTY:
        if (HasParty())
            SetChatType(CHAT_TYPE_PARTY, m_strWhisperTarget.c_str());
        else if (CAlarmManager* alarms = CAlarmManager::GetInstance())
            alarms->AlarmMessage("DST_CHAT_FAIL_TO_NO_PARTY");
        return;
    case CHAT_TYPE_WHISPER: {
        // The current target goes before the last whisper name; with both empty the mode stays as
        // it was and the status line explains how to name someone.
        const std::wstring name = m_strWhisperTarget.empty() ? m_strLastWhisper : m_strWhisperTarget;
        if (!name.empty()) {
            SetChatType(CHAT_TYPE_WHISPER, name.c_str());
        } else {
            m_bMovilPistaSusurro = true;
            MovilRefrescar();
        }
        return;
    }
    // The remaining modes need no membership or name; the whisper target is passed along with them
    // too.
    default: SetChatType(static_cast<eChatType>(mode), m_strWhisperTarget.c_str()); return;
    }
}

// Same path as the other senders of the line: SendInputLine clears it and leaves it the focus, so
// the panel stays open for the next message.
void CChatGui::OnClickMovilEnviar(gui::CComponent*)
{
    SendInputLine();
}

void CChatGui::OnClickMovilCerrar(gui::CComponent*)
{
    MovilContraer();
}

void CChatGui::OnClickMovilArriba(gui::CComponent*)
{
    if (!m_vecDisplay.empty())
        m_vecDisplay.front()->PageUp();
}

void CChatGui::OnClickMovilAbajo(gui::CComponent*)
{
    if (!m_vecDisplay.empty())
        m_vecDisplay.front()->PageDown();
}

// Like the two paging buttons, acts on the first output window, the one the bar places, and does
// nothing when there is none.
void CChatGui::OnClickMovilFinal(gui::CComponent*)
{
    if (!m_vecDisplay.empty())
        m_vecDisplay.front()->MovilFinal();
}
