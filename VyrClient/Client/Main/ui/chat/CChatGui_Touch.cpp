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

namespace cchatgui_touch_detail {

constexpr const char* kRound = "qirna_boton_redondo.png";
constexpr const char* kRoundDown = "qirna_boton_redondo_abajo.png";
// The position here is the tab number kept in m_iTouchTab and used on kTabMask, so texts and masks
// must stay in the same order.
constexpr const wchar_t* kTabTexts[CChatGui::kTabs] = {L"Todo",   L"General", L"Grupo",
                                                       L"Gremio", L"Susurro", L"Sistema"};
// The form's own controls that the bar replaces. They are only hidden, and GetComponent can still
// find the mode buttons for OnClickMovilCanal.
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
    // Keeps the low byte, so a sum above 255 starts again from 0 and does not stop at white.
    const auto u8 = [](int v) { return static_cast<unsigned char>(v & 0xFF); };
    gui::CButton* button = nullptr;
    if (image) {
        // Four looks from one tint: as given, halved, a common grey, and lighter. The close
        // button's 170, 50, 40 becomes 85, 25, 20 when halved and 190, 80, 60 when lighter. Green
        // above 225 or blue above 235 would wrap round.
        button = GuiTouchButton(parent, width, height, {image, r, g, b, 235},
                                {pressed, u8(r / 2), u8(g / 2), u8(b / 2), 240}, {pressed, 60, 60, 60, 240},
                                {image, r <= 200 ? u8(r + 20) : u8(255), u8(g + 30), u8(b + 20), 235});
    } else {
        // Without an image the lighter look adds 25 to every channel, so each part of the base
        // colour has to stay at 230 or less.
        button = GuiTouchButton(parent, width, height, {nullptr, r, g, b, 215},
                                {nullptr, u8(r / 2), u8(g / 2), u8(b / 2), 235}, {nullptr, 60, 60, 60, 215},
                                {nullptr, u8(r + 25), u8(g + 25), u8(b + 25), 215});
    }
    if (text)
        GuiTouchButtonText(button, text, fontSize, 0x969696);
    return button;
}

// A label 28 pixels high, white until MovilRefrescar gives it the colour of its state.
gui::CStaticBox* NuevoTextoChat(gui::CComponent* parent, int width, unsigned int style, int fontSize)
{
    gui::CStaticBox* label = GuiTouchLabel(parent, width, 28, fontSize, style);
    label->SetTextColor(kWhite, 1);
    return label;
}

// The client area's width; before CVyrGlobal exists the screen is taken as 1024 by 768.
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
// Departure [chat-bar-beside-left-windows]: the open bar stands right of the party's panels, as far as
// they are drawn, where they reach into it (its channels in a narrower row on a narrow screen), where at
// x 48 it would cover them.
int PanelLeft(const gui::CComponent* self, int top, int bottom, int right, int narrowest)
{
    constexpr int kOwnLeft = 48, kGap = 8;
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    gui::CGUIManager* manager = guis ? guis->GetGuiManager() : nullptr;
    // Without a manager there are no windows to stand clear of.
    if (!manager)
        return kOwnLeft;
    int column = 0;
    for (const gui::CComponent* window : manager->GetChildren()) {
        if (window == self || !window->IsVisible())
            continue;
        // A window drawn at a scale of its own (the party members' panels) reaches as far as it is drawn.
        const CRectangle at = window->GetScreenRect();
        // The scale stretches the size but not the corner: a window at 0 that is 400 wide with a
        // scale of 0.5 reaches to 200. All tests below use these drawn sizes.
        const int width = static_cast<int>(static_cast<float>(at.GetWidth()) * window->m_fEscala);
        const int height = static_cast<int>(static_cast<float>(at.GetHeight()) * window->m_fEscala);
        // Counts only windows that touch the left edge, pass x 48, take at most a quarter of the
        // width and overlap the panel from top to bottom. Wider ones are ignored, as no panel
        // could fit beside them.
        if (at.left <= 0 && at.left + width > kOwnLeft && width <= right / 4 && at.top < bottom &&
            at.top + height > top)
            column = std::max(column, at.left + width + kGap);
    }
    // All or nothing: either the panel clears the furthest window, or it keeps x 48 and lies over
    // them. With column 208 on a 1024 wide screen 816 pixels remain, enough for a `narrowest` of
    // 754 but not for 838.
    return column > kOwnLeft && right - column >= narrowest ? column : kOwnLeft;
}

// Finds a control by its address, with -1 for one that is not in the array; the size comes from
// the array itself.
template <class T, std::size_t N>
int IndexOf(T* const (&items)[N], const gui::CComponent* item)
{
    for (int i = 0; i < static_cast<int>(N); ++i)
        if (items[i] == item)
            return i;
    return -1;
}

// Departure [chat-lines-clear-of-quick-slots]: the folded chat's lines end short of the quick slot bar
// where the bar stands beside them at the screen's foot (never narrower than 120 pixels), where they would
// keep their whole width; on a narrow screen the bar stands where their last lines run, over its numbers.
int RightClearOfQuickSlots(const CRectangle& lines)
{
    constexpr int kGap = 4, kMinimumWidth = 120;
    CDialogManager* dialogs = CDialogManager::GetInstance();
    CQelPLGui* bar = dialogs ? dialogs->GetDialog(DIALOG_QUICKSLOT) : nullptr;
    if (!bar)
        return lines.right;
    // Edges that merely touch do not count as beside. A bar that starts at or left of the lines'
    // own left edge changes nothing either, since cutting the right end could not clear it.
    const CRectangle at = bar->GetPosition();
    if (at.top >= lines.bottom || at.bottom <= lines.top || at.left <= lines.left || at.left >= lines.right)
        return lines.right;
    // Lines from 0 to 680 with the bar at 400 end at 396. With the bar at 90 the minimum wins and
    // they end at 120, under the bar, rather than in a strip too thin to read.
    return std::max(lines.left + kMinimumWidth, at.left - kGap);
}

} // namespace cchatgui_touch_detail

namespace ccm = cchatgui_touch_detail;

// Makes the touch controls, all children of m_pManager, so that showing or hiding the manager
// shows or hides the whole panel. Meant to run once, after the form is loaded, since it hides the
// form's controls and restyles its input line.
void CChatGui::CrearMovil()
{
    for (const char* name : ccm::kDesktopControls)
        if (gui::CComponent* control = GetComponent(name))
            control->Show(false);
    gui::CComponent* bar = m_pManager;
    if (!bar)
        return;
    // Later parts lie over earlier ones: the field inside the frame, the marks over the buttons,
    // the captions over the marks. The sizes matter little, as MovilLocate sets the places before
    // the panel is first seen.
    m_pTouchBackground = GuiTouchPanel(bar, {"qirna_panel_ancho.png", 14, 17, 30, 238}, 960, 560);
    m_pTouchFrame = GuiTouchPanel(bar, {nullptr, 255, 140, 20, 255}, 100, 64);
    m_pTouchField = GuiTouchPanel(bar, {nullptr, 20, 24, 40, 255}, 100, 64);
    for (gui::CButton*& tab : m_apTouchTab) {
        tab = ccm::NuevoBotonChat(bar, nullptr, nullptr, 128, 56, 40, 46, 70, nullptr, 0);
        // Kept in the member vector so that the connection outlives this loop; the handler
        // receives the button and looks up which one it was.
        m_vecTouchSlots.push_back(tab->SigClicked().Connect(this, &CChatGui::OnClickMovilTab));
    }
    for (gui::CButton*& channel : m_apTouchChannel) {
        channel = ccm::NuevoBotonChat(bar, nullptr, nullptr, 124, 52, 40, 46, 70, nullptr, 0);
        m_vecTouchSlots.push_back(channel->SigClicked().Connect(this, &CChatGui::OnClickMovilCanal));
    }
    m_pTouchSend = ccm::NuevoBotonChat(bar, "qirna_crear_sig.png", "qirna_crear_sig_abajo.png", 240, 64, 255, 140, 20,
                                       L"Enviar", 200);
    m_pTouchClose = ccm::NuevoBotonChat(bar, ccm::kRound, ccm::kRoundDown, 72, 72, 170, 50, 40, L"X", 220);
    m_pTouchScrollUp = ccm::NuevoBotonChat(bar, ccm::kRound, ccm::kRoundDown, 72, 72, 50, 56, 72, L"^", 220);
    m_pTouchScrollDown = ccm::NuevoBotonChat(bar, ccm::kRound, ccm::kRoundDown, 72, 72, 50, 56, 72, L"v", 220);
    m_pTouchScrollEnd = ccm::NuevoBotonChat(bar, ccm::kRound, ccm::kRoundDown, 72, 72, 50, 56, 72, L"Fin", 150);
    m_vecTouchSlots.push_back(m_pTouchSend->SigClicked().Connect(this, &CChatGui::OnClickMovilEnviar));
    m_vecTouchSlots.push_back(m_pTouchClose->SigClicked().Connect(this, &CChatGui::OnClickMovilCerrar));
    m_vecTouchSlots.push_back(m_pTouchScrollUp->SigClicked().Connect(this, &CChatGui::OnClickMovilArriba));
    m_vecTouchSlots.push_back(m_pTouchScrollDown->SigClicked().Connect(this, &CChatGui::OnClickMovilAbajo));
    m_vecTouchSlots.push_back(m_pTouchScrollEnd->SigClicked().Connect(this, &CChatGui::OnClickMovilFinal));
    m_pTouchTabMark = GuiTouchPanel(bar, {nullptr, 255, 140, 20, 190}, 128, 56);
    m_pTouchChannelMark = GuiTouchPanel(bar, {nullptr, 255, 140, 20, 190}, 124, 52);
    for (int i = 0; i < kTabs; ++i) {
        m_apTouchTabText[i] = ccm::NuevoTextoChat(bar, 128, gui::CStaticBox::TEXT_STYLE_CENTER, 150);
        m_apTouchTabText[i]->SetText(ccm::kTabTexts[i]);
    }
    for (int i = 0; i < kModes; ++i) {
        // Starts at kChannelFont, which matches m_bTouchCompact being false; MovilExpandir changes
        // the font only when that flag changes.
        m_apTouchChannelText[i] = ccm::NuevoTextoChat(bar, 124, gui::CStaticBox::TEXT_STYLE_CENTER, kChannelFont);
        m_apTouchChannelText[i]->SetText(DisplayString(kModeNames[i]));
    }
    m_pTouchStatus = ccm::NuevoTextoChat(bar, 800, gui::CStaticBox::TEXT_STYLE_LEFT, 150);
    // The field made above would hide the form's older input line, so it is raised over it. The
    // cast is there because SetFont takes a plain char pointer.
    if (m_pInput) {
        m_pInput->SetFont(const_cast<char*>("Default"), 190);
        m_pInput->SetCaretSize(2, 30);
        m_pInput->Raise();
    }
    m_iTouchTab = 0;
    m_bTouchExpanded = true; // so that the first close runs whole
    MovilContraer();
}

// Opens the panel, or does nothing if it is open. It works out the height, the left edge and the
// width in turn, moves the root, lays out the controls, then places the lines and refreshes the
// marks; each step reads what the earlier ones set.
void CChatGui::MovilExpandir()
{
    if (m_bTouchExpanded || !m_pRoot || !m_pManager)
        return;
    m_bTouchExpanded = true;
    const int screenW = ccm::ScreenWidth();
    const int screenH = ccm::ScreenHeight();
    // Leaves 8 pixels above and below: 560 high from a screen of 576 up, the screen less 16 under
    // that. A 768 high screen gives y 200, a 540 high one a height of 524 at y 8.
    m_iTouchHeight = screenH < 576 ? screenH - 16 : 560;
    const int y = screenH - m_iTouchHeight <= 16 ? 8 : screenH - m_iTouchHeight - 8;
    int left = ccm::PanelLeft(m_pRoot, y, y + m_iTouchHeight, screenW, kNarrowest);
    // Where the room beside the left windows is too narrow for the channels' own row, their narrow row
    // keeps the panel beside them rather than under them.
    const int compactLeft =
        left == 48 ? ccm::PanelLeft(m_pRoot, y, y + m_iTouchHeight, screenW, kCompactNarrowest) : 48;
    // PanelLeft answers 48 when it finds no column that fits, so another value means the narrow
    // row was needed and fits. On 1024 with a window drawn 200 wide, the first call gives 48 and
    // the second 208.
    const bool compact = compactLeft != 48;
    if (compact)
        left = compactLeft;
    // The fonts are made again only when the row changes between wide and narrow, not on each
    // opening.
    if (compact != m_bTouchCompact) {
        m_bTouchCompact = compact;
        char face[] = "Default";
        for (gui::CStaticBox* channel : m_apTouchChannelText)
            if (channel)
                channel->CreateFontStd(face, compact ? kCompactChannelFont : kChannelFont, 0);
    }
    // Beside a column the panel keeps its own width where the screen has it, else runs to the edge.
    const int w = left == 48 ? std::min(screenW, 1008) : std::min(screenW, left + 960);
    // w is the right edge, not a width. Left 208 on a 1024 wide screen gives w 1024 and a panel of
    // 816; left 48 on 1280 gives 1008 and 960.
    m_iTouchWidth = w - left;
    m_pRoot->SetPosition(CRectangle(left, y, w, y + m_iTouchHeight));
    m_pManager->SetSize(m_iTouchWidth, m_iTouchHeight);
    MovilLocate();
    m_pManager->Show(true);
    MovilUbicarDisplay();
    // Folding left the window on mask 0, so the remembered tab's filter is applied again, and the
    // view starts from the last line.
    if (!m_vecDisplay.empty()) {
        CChatDisplayGui* display = m_vecDisplay.front();
        display->SetKindMask(kTabMask[m_iTouchTab]);
        display->Refresh();
        display->MovilFinal();
    }
    MovilRefrescar();
}

// Folds the panel and is also the last step of CrearMovil. It runs in full even when the bar is
// folded, which makes it a way to put strip and lines back in place.
void CChatGui::MovilContraer()
{
    if (!m_pRoot || !m_pManager)
        return;
    m_bTouchExpanded = false;
    // A whisper hint does not outlive the panel; the next opening shows the current mode again.
    m_bTouchWhisperHint = false;
    // Done while the line is still shown, so that no hidden control is left holding the focus.
    // Focus held by another window is not disturbed.
    if (gui::CGUIManager* manager = CQelPLGuiManager::GetInstance()->GetGuiManager();
        manager && m_pInput && manager->GetFocus() == m_pInput)
        manager->SetFocus(manager);
    m_pManager->Show(false);
    m_pRoot->SetSize(kCollapsedWidth, kCollapsedHeight);
    m_pManager->SetSize(kCollapsedWidth, kCollapsedHeight);
    // Departure [chat-strip-folds-to-foot]: folded, the strip goes back to the screen's foot, where it would
    // keep the open panel's top-left corner; left there, its last lines would lie over the HP panel, or above
    // the screen's top on a short screen.
    m_pRoot->SetPosition(0, ccm::ScreenHeight() - kCollapsedHeight);
    // Reads the folded flag and the root's position, both of which must be final by now.
    MovilUbicarDisplay();
    if (!m_vecDisplay.empty()) {
        CChatDisplayGui* display = m_vecDisplay.front();
        // The first tab's mask, whatever tab is selected; m_iTouchTab itself is kept for the next
        // opening.
        display->SetKindMask(0);
        display->Refresh();
        display->MovilFinal();
    }
}

// Lays the controls out in panel coordinates for the width and height set by MovilExpandir, in
// rows from the top: tabs at 14, input at 94, status at 164, channels at 192, and from 256 the
// lines with their scroll buttons.
void CChatGui::MovilLocate()
{
    const int w = m_iTouchWidth;
    const int h = m_iTouchHeight;
    // Used by MovilUbicarDisplay: 16 on the left plus 96 on the right for the scroll buttons. A
    // panel of 816 leaves 704, so the lines end at 720 and the buttons start at 728.
    m_iTouchDisplayWidth = w - 112;
    if (m_pTouchBackground)
        GuiPanelRect(m_pTouchBackground, 0, 0, w, h);
    if (m_pTouchFrame)
        GuiPanelRect(m_pTouchFrame, 16, 94, w - 282, 64);
    // 3 pixels inside the frame on all sides, so the frame's colour is seen as an outline.
    if (m_pTouchField)
        GuiPanelRect(m_pTouchField, 19, 97, w - 288, 58);
    if (m_pInput)
        m_pInput->SetPosition(CRectangle(32, 104, 32 + w - 314, 148));
    if (m_pTouchSend)
        m_pTouchSend->SetPosition(w - 256, 94);
    // The tabs and the channels narrow their buttons to a panel narrower than its own width, the
    // tabs clear of the close button.
    const int tabStep = std::min(134, (w - 88 - 16) / kTabs);
    // The division keeps the row off the close button: 754 wide gives 650 / 6 = 108, tabs of 102,
    // the last one ending at 658 with the button at 666.
    for (int i = 0; i < kTabs; ++i) {
        const int x = 16 + tabStep * i;
        if (m_apTouchTab[i])
            m_apTouchTab[i]->SetPosition(CRectangle(x, 14, x + tabStep - 6, 70));
        if (m_apTouchTabText[i])
            m_apTouchTabText[i]->SetPosition(CRectangle(x, 28, x + tabStep - 6, 56));
    }
    if (m_pTouchTabMark)
        GuiPanelRect(m_pTouchTabMark, 16, 14, tabStep - 6, 56);
    if (m_pTouchClose)
        m_pTouchClose->SetPosition(w - 88, 8);
    if (m_pTouchStatus)
        m_pTouchStatus->SetPosition(20, 164);
    const int step = std::min(130, (w - 32 + 6) / kModes);
    // 6 of each step is the gap, and the last button has none after it. At the compact least of
    // 754 the step is 728 / 7 = 104 and the buttons 98; from 936 wide up it stays at 130.
    for (int i = 0; i < kModes; ++i) {
        const int x = 16 + step * i;
        if (m_apTouchChannel[i])
            m_apTouchChannel[i]->SetPosition(CRectangle(x, 192, x + step - 6, 244));
        if (m_apTouchChannelText[i])
            m_apTouchChannelText[i]->SetPosition(CRectangle(x, 204, x + step - 6, 232));
    }
    if (m_pTouchChannelMark)
        GuiPanelRect(m_pTouchChannelMark, 16, 192, step - 6, 52);
    if (m_pTouchScrollUp)
        m_pTouchScrollUp->SetPosition(w - 88, 256);
    if (m_pTouchScrollDown)
        m_pTouchScrollDown->SetPosition(w - 88, 336);
    if (m_pTouchScrollEnd)
        m_pTouchScrollEnd->SetPosition(w - 88, 416);
}

// Moves the first output window to fit the bar's state. It reads the root's screen rectangle, so
// the root has to be placed first, and it has to be called again whenever the bar moves or folds.
void CChatGui::MovilUbicarDisplay()
{
    if (m_vecDisplay.empty() || !m_pRoot)
        return;
    CChatDisplayGui* display = m_vecDisplay.front();
    const CRectangle strip = m_pRoot->GetScreenRect();
    const int left = strip.left;
    const int top = strip.top;
    CRectangle wanted =
        m_bTouchExpanded ? CRectangle(left + 16, top + 256, left + 16 + m_iTouchDisplayWidth, top + m_iTouchHeight - 16)
                         : CRectangle(left, top - 150, left + kCollapsedWidth, top);
    // Only the folded lines give way to the quick slots; the open panel keeps its full row.
    if (!m_bTouchExpanded)
        wanted.right = ccm::RightClearOfQuickSlots(wanted);
    const CRectangle now = display->GetPosition();
    // An unchanged rectangle ends the call here, without a new Refresh.
    if (now.left == wanted.left && now.top == wanted.top && now.right == wanted.right && now.bottom == wanted.bottom)
        return;
    // The quick slot bar can change the width alone, which counts as a resize just as opening and
    // folding do.
    const bool resized = now.GetWidth() != wanted.GetWidth() || now.GetHeight() != wanted.GetHeight();
    display->SetPosition(wanted);
    if (resized)
        display->Refresh();
}

// Redraws the bar's state from the members without altering them: the selected tab, the channels
// that can be used, the current channel and the status line. m_iTouchTab and m_eChatType are used
// as array indexes and must lie within kTabs and kModes.
void CChatGui::MovilRefrescar()
{
    if (!m_pTouchStatus)
        return;
    for (int i = 0; i < kTabs; ++i)
        if (m_apTouchTabText[i])
            m_apTouchTabText[i]->SetTextColor(i == m_iTouchTab ? ccm::kWhite : ccm::kTabIdle, 1);
    // The mark takes its size from MovilLocate and only its place here, so it fits the narrower
    // buttons as well.
    if (m_pTouchTabMark && m_apTouchTab[m_iTouchTab]) {
        const CRectangle at = m_apTouchTab[m_iTouchTab]->GetPosition();
        m_pTouchTabMark->SetPosition(at.left, at.top);
        m_pTouchTabMark->Show(true);
    }
    const bool party = HasParty();
    const bool guild = HasGuild();
    for (int i = 0; i < kModes; ++i) {
        // Greys out guild without a guild, party without a party, and whisper while there is
        // neither a target nor a last name. The buttons stay active so that a click can say why.
        bool off = (i == CHAT_TYPE_GUILD && !guild) || (i == CHAT_TYPE_PARTY && !party) ||
                   (i == CHAT_TYPE_WHISPER && m_strWhisperTarget.empty() && m_strLastWhisper.empty());
        if (m_apTouchChannelText[i])
            m_apTouchChannelText[i]->SetTextColor(off ? ccm::kChannelOff : ccm::kWhite, 1);
    }
    if (m_pTouchChannelMark && m_apTouchChannel[m_eChatType]) {
        const CRectangle at = m_apTouchChannel[m_eChatType]->GetPosition();
        m_pTouchChannelMark->SetPosition(at.left, at.top);
        m_pTouchChannelMark->Show(true);
    }
    std::wstring status;
    const SVyrFormatOptions limit{.uiMaxLength = 255};
    // While the hint is up it replaces the status and its colour; the mode underneath has not
    // changed.
    if (m_bTouchWhisperHint) {
        m_pTouchStatus->SetTextColor(ccm::kHint, 1);
        const std::vector<SVyrFormatArg> args{DisplayString("DST_CHAT_SHORT_CUT_WHISPER")};
        VyrFormatText(L"Para susurrar escribe %ls Nombre", args, status, limit);
    } else {
        m_pTouchStatus->SetTextColor(kModeColour[m_eChatType], 1);
        const wchar_t* mode = DisplayString(kModeNames[m_eChatType]);
        if (m_eChatType == CHAT_TYPE_WHISPER) {
            const std::vector<SVyrFormatArg> args{mode, m_strWhisperTarget.c_str()};
            VyrFormatText(L"Enviando a: %ls %ls", args, status, limit);
        } else {
            const std::vector<SVyrFormatArg> args{mode};
            VyrFormatText(L"Enviando a: %ls", args, status, limit);
        }
    }
    m_pTouchStatus->SetText(status.c_str());
}

// Opens a folded bar and never closes an open one, so repeated clicks on the lines are harmless.
void CChatGui::TouchExpandFromDisplay()
{
    if (!m_bTouchExpanded)
        MovilExpandir();
}

// Remembers the tab, filters the lines by it when the panel is open, and moves the marks. An
// unknown control changes nothing.
void CChatGui::OnClickMovilTab(gui::CComponent* button)
{
    const int tab = ccm::IndexOf(m_apTouchTab, button);
    if (tab < 0)
        return;
    m_iTouchTab = tab;
    if (!m_vecDisplay.empty()) {
        CChatDisplayGui* display = m_vecDisplay.front();
        display->SetKindMask(m_bTouchExpanded ? kTabMask[tab] : 0);
        display->Refresh();
        display->MovilFinal();
    }
    MovilRefrescar();
}

// Turns the clicked control into a mode number, first among the touch channels, then by name among
// the form's buttons. Both lists follow eChatType, so the number needs no translation.
void CChatGui::OnClickMovilCanal(gui::CComponent* button)
{
    int mode = ccm::IndexOf(m_apTouchChannel, button);
    // The desktop form's mode buttons set their mode the same way.
    for (int i = 0; mode < 0 && i < kModes; ++i)
        if (button && GetComponent(kModeButtons[i]) == button)
            mode = i;
    if (mode < 0)
        return;
    switch (mode) {
    case CHAT_TYPE_GUILD:
        // Membership is asked at the moment of the click, not taken from the caption's colour,
        // which may date from the last refresh.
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
        // Someone already chosen as target comes first, then the last whisper name. If neither is
        // known, no mode is set and only the hint appears.
        const std::wstring name = m_strWhisperTarget.empty() ? m_strLastWhisper : m_strWhisperTarget;
        if (!name.empty()) {
            SetChatType(CHAT_TYPE_WHISPER, name.c_str());
        } else {
            m_bTouchWhisperHint = true;
            MovilRefrescar();
        }
        return;
    }
    // The whisper target travels with every mode, not only with whisper.
    default: SetChatType(static_cast<eChatType>(mode), m_strWhisperTarget.c_str()); return;
    }
}

void CChatGui::OnClickMovilEnviar(gui::CComponent*)
{
    SendInputLine();
}

// Only folds the bar; the tab, the mode and the whisper target stay for the next opening.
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

// Back to the last line after paging up; the same call follows each opening, folding and change of
// tab.
void CChatGui::OnClickMovilFinal(gui::CComponent*)
{
    if (!m_vecDisplay.empty())
        m_vecDisplay.front()->MovilFinal();
}
