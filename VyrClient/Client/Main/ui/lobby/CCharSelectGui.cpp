// The character selection screen: cards built from the selected farm's
// characters, the initial pick from the last played name, and the state-driven
// Play, Delete and Log-out.
#include "VyrClient/Client/Main/ui/lobby/CCharSelectGui.h"

#include <algorithm>
#include <cstdio>
#include <list>
#include <string>

#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/lobby/CAccountGui.h"
#include "VyrClient/Client/Main/ui/lobby/CChannelSelectGui.h"
#include "VyrClient/Client/Main/ui/lobby/CCharSelecterGui.h"
#include "VyrClient/Client/Main/ui/lobby/CCharacterInfoGui.h"
#include "VyrClient/Client/Main/ui/lobby/VyrLobbyText.h"
#include "VyrClient/Client/Main/base/text/VyrLogicText.h"
#include "VyrClient/Client/Main/ui/framework/VyrGuiTouch.h"
#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrLoginEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrLoginEventId.h"
#include "VyrClient/Client/Main/base/events/VyrMessageBoxEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrMessageBoxEventId.h"
#include "VyrClient/Client/Main/base/events/VyrMsgBoxRecords.h"
#include "VyrClient/Client/Main/protocol/character/CLobbyPacketGenerator.h"
#include "VyrClient/Client/Main/protocol/login/VyrSesion.h"
#include "VyrClient/Client/Main/base/global/CLobbyManager.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/base/global/VyrStageLink.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageManager.h"
#include "core/RwsDebugStream.h"
#include "gui/widgets/CButton.h"
#include "gui/core/CComponent.h"
#include "gui/core/CGUIManager.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CStaticBox.h"
#include "presentation/core/QelPLEvent.h"
#include "shared/text/VyrText.h"

namespace {

// Turns the selected lobby's character records into a column of touch cards and turns taps on them
// into lobby events, message boxes and stage changes. RefrescarMovil packs the usable records into
// consecutive cards, notes in m_abyIndiceMovil which lobby index each card stands for, and ends in
// LocateMovil, which places them. Click handlers act in the idle state: they change the lobby's
// selected index, open a box, or reserve the next stage and then move to SELECT_EXIT. HandleEvents
// closes the loop by refreshing on lobby messages, carrying out a confirmed log-out and reading
// the reserved stage when the screen exits. Create has to build the touch controls before any
// layout or refresh takes effect, because both return early while the Play button is null.
constexpr unsigned short kCharSelectPriority = 0x8000;
// The charId of a record that holds no character; such a record gets no card and cannot be played
// or deleted.
constexpr std::uint32_t kEmptyCharacter = 0xFFFFFFFF;
constexpr unsigned int kLastCharKey = 1000;
// Passed to the message box as its key and compared again in HandleEvents; if the two differed,
// confirming the box would do nothing.
constexpr const char* kLogOutBox = "MOVIL_CERRAR_SESION";

// Departure [markup-arguments-escaped]: a server-supplied name must not open a tag of the bracket
// mark-up: its brackets become the full-width ones, which read the same.
std::wstring CharSelectMarkupName(std::wstring name)
{
    // The parameter is already a copy, so it is edited in place. Every bracket is swapped for
    // exactly one character, which keeps the name's length unchanged.
    for (wchar_t& c : name) {
        if (c == L'[')
            c = L'\xFF3B';
        else if (c == L']')
            c = L'\xFF3D';
    }
    return name;
}

std::list<sMsgBoxCustomBtn> CharSelectOkCancel()
{
    std::list<sMsgBoxCustomBtn> buttons;
    // OK goes in first and Cancel second; the log-out branch of HandleEvents goes ahead only on
    // result 1.
    buttons.push_back({1.0f, "DST_MSG_BTN_OK", ""});
    buttons.push_back({1.0f, "DST_MSG_BTN_CANCEL", ""});
    return buttons;
}

std::wstring CharSelectLine(const sLOBBY_CHARACTER& c)
{
    wchar_t line[128];
    // Both inserts are wide strings, hence %ls. The temporary returned by Logic_GetClassName lives
    // until the end of this statement, so its c_str() is valid during the call. A level 12
    // character awaiting deletion reads "Nivel 12 - ", the class name, then " (por borrar)".
    std::swprintf(line, 128, L"Nivel %d - %ls%ls", static_cast<int>(c.tSummary.byLevel),
                  Logic_GetClassName(c.tSummary.byClass).c_str(), c.bReservatedDelete ? L" (por borrar)" : L"");
    return line;
}

std::wstring CharSelectName(const sLOBBY_CHARACTER& c)
{
    return LobbyCharacterName(c.tSummary);
}

int ScreenWidth()
{
    CVyrGlobal* g = CVyrGlobal::GetInstance();
    // Without the global object the size is 0, so a layout made that early needs another
    // LocateComponent call once the real size is known.
    return g ? g->m_iClientWidth : 0;
}

int ScreenHeight()
{
    CVyrGlobal* g = CVyrGlobal::GetInstance();
    return g ? g->m_iClientHeight : 0;
}

} // namespace

// Lenient UTF-8: a sequence that is cut or malformed is taken byte by byte.
std::wstring CCharSelectGui::MultiByteToWideChar(const char* text)
{
    std::wstring out;
    if (!text)
        return out;
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    // The limit counts characters produced, not bytes read, so sixteen two-byte letters use up 32
    // bytes of input.
    while (*p && out.size() < 16) {
        const unsigned char c = *p;
        int extra = 0;
        unsigned int value = c;
        // The lead byte gives the number of continuation bytes and its own low bits. C0, C1 and
        // anything above F4 match no range, since they cannot start valid UTF-8, and are handled
        // as single bytes like ASCII.
        if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
            value = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            value = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            value = c & 0x07;
        }
        bool whole = extra > 0;
        // The loop stops at the first byte that is not of the form 10xxxxxx. The terminating zero
        // fails that test too, so a sequence cut off by the end of the text is never read past its
        // terminator.
        for (int k = 1; whole && k <= extra; ++k)
            whole = (p[k] & 0xC0) == 0x80;
        if (!whole) {
            // ASCII comes through here as well as broken sequences. A lone F1 byte becomes
            // character 0xF1, and reading resumes at the very next byte.
            out.push_back(static_cast<wchar_t>(c));
            ++p;
            continue;
        }
        // Each continuation byte adds six bits. For C3 B1 the value starts at 3 and becomes (3 <<
        // 6) | 0x31 = 0xF1, the letter ñ, and two bytes are consumed.
        for (int k = 1; k <= extra; ++k)
            value = (value << 6) | (p[k] & 0x3F);
        out.push_back(static_cast<wchar_t>(value));
        p += extra + 1;
    }
    return out;
}

CCharSelectGui::CCharSelectGui(const char* name) : CLobbyCharacterScreen(name, CHAR_STAGE_STATE_SELECT_IDLE) {}

CCharSelectGui::~CCharSelectGui()
{
    // Teardown runs here only while m_bLinked is still set. Inside a destructor the virtual call
    // resolves to this class's own Destroy.
    if (m_bLinked)
        Destroy();
}

// Looked up anew on each call, because the selected server handle may change. Callers must handle
// null, which also covers a missing manager.
CLobby* CCharSelectGui::SelectedLobby()
{
    CLobbyManager* lobbies = CLobbyManager::GetInstance();
    return lobbies ? lobbies->GetLobby(lobbies->GetSelectedServerHandle()) : nullptr;
}

// Returns 1 on success and 0 when the form or one of its two main buttons is unavailable. The
// child panels may fail to build without failing the screen; they are then left unpositioned.
int CCharSelectGui::Create()
{
    gui::CGUIManager* guiRoot = CreateScreen("gui\\CharSelect.srf", "gui\\CharSelect.frm");
    if (!guiRoot)
        return 0;
    m_pGameStartButton = LobbyButton("btnGameStart", "DST_LOBBY_GAME_START");
    m_pExitButton = LobbyButton("btnExit", "DST_LOBBY_EXIT");
    if (!m_pGameStartButton || !m_pExitButton)
        return 0;
    // These connections serve the form's own buttons until CrearMovil assigns the same two slots
    // to the touch buttons.
    m_slotGameStart = m_pGameStartButton->SigClicked().Connect(this, &CCharSelectGui::OnClickedGameStartButton);
    m_slotExit = m_pExitButton->SigClicked().Connect(this, &CCharSelectGui::OnClickedExitButton);

    m_pAccountGui = new CAccountGui("AccountGui");
    if (m_pAccountGui->Create())
        m_pAccountGui->SetPosition(4, 48);
    m_pCharInfoGui = new CCharacterInfoGui("CharInfo");
    if (m_pCharInfoGui->Create())
        m_pCharInfoGui->SetPosition(4, 238);
    // The slot list and the channel window get their places in LocateComponent, because those
    // depend on the screen width or height as well as on their own size.
    m_pCharSelecterGui = new CCharSelecterGui("CharSelecter");
    m_pCharSelecterGui->Create();
    m_pChannelSelectGui = new CChannelSelectGui("ChannelSelectGui");
    m_pChannelSelectGui->Create();

    // Must come before LocateComponent: LocateMovil returns at once while the touch controls do
    // not exist, which would leave them unplaced.
    CrearMovil();
    // Destroy unlinks exactly these two messages, so another link added here needs its counterpart
    // there.
    LinkMsg(g_EventLobbyMessage, nullptr, kCharSelectPriority);
    LinkMsg(g_EventMsgBoxResult, nullptr, kCharSelectPriority);
    LocateComponent(ScreenWidth(), ScreenHeight());

    FollowScreen(*guiRoot);
    return 1;
}

void CCharSelectGui::CrearMovil()
{
    // One look serves all four button states, so a card does not change when pressed; the
    // selection is shown by the separate frame instead.
    const SGuiTouchLook card{"qirna_sel_tarjeta.png", 20, 24, 40, 200};
    for (int i = 0; i < kCards; ++i) {
        // All kCards cards are built once and later shown or hidden, so a refresh never creates
        // widgets. The 420 by 80 size is repeated in LocateMovil for the frame and must stay equal
        // to it.
        m_apTarjetaMovil[i] = GuiTouchButton(m_pRoot, 420, 80, card, card, card, card);
        GuiTouchButtonText(m_apTarjetaMovil[i], L"", 135, 0xFFFFFF);
        m_aslotCard[i] = m_apTarjetaMovil[i]->SigClicked().Connect(this, &CCharSelectGui::OnClickTarjetaMovil);
    }
    // Made after the cards and before the labels, since siblings paint in creation order: the
    // frame covers the selected card while the name and line stay readable on top.
    m_pMarcoMovil = GuiTouchPanel(m_pRoot, {"qirna_sel_tarjeta_on.png", 80, 50, 10, 230}, 420, 80);
    for (int i = 0; i < kCards; ++i) {
        m_apNombreMovil[i] = GuiTouchLabel(m_pRoot, 380, 34, 190);
        m_apLineaMovil[i] = GuiTouchLabel(m_pRoot, 380, 26, 135);
        // The line keeps this colour for good, whereas the name's colour is set on each refresh
        // because the create card uses another one.
        m_apLineaMovil[i]->SetTextColor(0x82CDFF, 1);
    }
    m_pInfoMovil = GuiTouchPanel(m_pRoot, {"qirna_sel_info.png", 10, 12, 22, 200}, 520, 104);
    m_pInfoNombreMovil = GuiTouchLabel(m_pRoot, 472, 46, 270);
    m_pInfoNombreMovil->SetTextColor(0x32AAFF, 1);
    m_pInfoLineaMovil = GuiTouchLabel(m_pRoot, 472, 30, 160);
    m_pInfoLineaMovil->SetTextColor(0xFFFFFF, 1);

    m_pJugarMovil =
        GuiTouchButton(m_pRoot, 480, 76, {"qirna_login_boton.png", 255, 140, 20, 255},
                       {"qirna_login_boton_abajo.png", 200, 100, 10, 255},
                       {"qirna_login_boton_off.png", 110, 110, 110, 255}, {"qirna_login_boton.png", 255, 175, 70, 255});
    GuiTouchButtonText(m_pJugarMovil, L"Jugar", 240, 0xDCDCDC);
    const SGuiTouchLook up{"qirna_sel_boton2.png", 50, 56, 72, 235};
    const SGuiTouchLook down{"qirna_sel_boton2_abajo.png", 30, 34, 46, 240};
    const SGuiTouchLook focus{"qirna_sel_boton2.png", 60, 66, 84, 235};
    m_pBorrarMovil = GuiTouchButton(m_pRoot, 200, 56, up, down, down, focus);
    GuiTouchButtonText(m_pBorrarMovil, L"Borrar", 170, 0x969696);
    // Delete has no counterpart among the form's buttons taken over here, so it has its own slot
    // and is not tracked by a second pointer.
    m_slotDelete = m_pBorrarMovil->SigClicked().Connect(this, &CCharSelectGui::OnClickBorrarMovil);
    m_pSalirMovil = GuiTouchButton(m_pRoot, 200, 56, up, down, down, focus);
    GuiTouchButtonText(m_pSalirMovil, L"Cerrar sesi\u00F3n", 170, 0x969696);

    // Has to run while m_pGameStartButton and m_pExitButton still point to the form's buttons.
    // After the reassignment below it would hide the touch buttons instead.
    for (gui::CButton* b : {m_pLeftRotButton, m_pRightRotButton, m_pGameStartButton, m_pExitButton})
        if (b)
            b->Show(false);
    // The touch buttons take over the hidden ones' connections.
    m_slotGameStart = m_pJugarMovil->SigClicked().Connect(this, &CCharSelectGui::OnClickedGameStartButton);
    m_slotExit = m_pSalirMovil->SigClicked().Connect(this, &CCharSelectGui::OnClickedExitButton);
    // From here on the two general pointers are aliases of the touch buttons, so the click
    // enabling in HandleEvents reaches them. Destroy has to clear the aliases before it deletes
    // the buttons.
    m_pGameStartButton = m_pJugarMovil;
    m_pExitButton = m_pSalirMovil;
}

// Teardown goes from the outside in: messages first, then click connections, then the touch
// widgets, then the child panels and finally the screen that holds them.
void CCharSelectGui::Destroy()
{
    if (m_bLinked) {
        UnLinkMsg(g_EventLobbyMessage);
        UnLinkMsg(g_EventMsgBoxResult);
    }
    // Connections are dropped while the buttons they belong to still exist, and no click can reach
    // this object during the deletions that follow.
    for (gui::CSlot* slot : {&m_slotGameStart, &m_slotExit, &m_slotDelete})
        *slot = gui::CSlot();
    for (gui::CSlot& slot : m_aslotCard)
        slot = gui::CSlot();
    // Taking the pointer by reference sets the member itself to null. Deleting null does nothing,
    // so this also works after a Create that stopped halfway and on a second call.
    auto drop = [](auto*& p) {
        delete p;
        p = nullptr;
    };
    for (int i = 0; i < kCards; ++i) {
        drop(m_apNombreMovil[i]);
        drop(m_apLineaMovil[i]);
        drop(m_apTarjetaMovil[i]);
    }
    drop(m_pMarcoMovil);
    drop(m_pInfoNombreMovil);
    drop(m_pInfoLineaMovil);
    drop(m_pInfoMovil);
    // The comparison tells the alias from a form button. If CrearMovil never ran, the pointer may
    // still refer to a form button and is left alone until DestroyScreen has finished.
    if (m_pGameStartButton == m_pJugarMovil)
        m_pGameStartButton = nullptr;
    if (m_pExitButton == m_pSalirMovil)
        m_pExitButton = nullptr;
    drop(m_pJugarMovil);
    drop(m_pBorrarMovil);
    drop(m_pSalirMovil);
    DropPart(m_pAccountGui);
    DropPart(m_pCharInfoGui);
    DropPart(m_pCharSelecterGui);
    DropPart(m_pChannelSelectGui);
    DestroyScreen();
    m_pGameStartButton = m_pExitButton = nullptr;
}

// The cards are rebuilt before the dialog is shown, so it never opens with the contents of an
// earlier lobby state. Closing skips the refresh.
void CCharSelectGui::SwitchDialog(bool open)
{
    HideDesktopPanels();
    if (open)
        RefrescarMovil();
    Show(open);
}

// The panels stay alive and are merely hidden, as the cards replace them on screen. The channel
// window is left out because Play opens it.
void CCharSelectGui::HideDesktopPanels()
{
    if (m_pAccountGui)
        m_pAccountGui->Show(false);
    if (m_pCharInfoGui)
        m_pCharInfoGui->Show(false);
    if (m_pCharSelecterGui)
        m_pCharSelecterGui->Show(false);
}

std::uint8_t CCharSelectGui::GetSelectedChannelIndex() const
{
    // 255 stands for no channel when the channel window does not exist.
    return m_pChannelSelectGui ? m_pChannelSelectGui->GetSelectedChannelIndex() : 255;
}

void CCharSelectGui::SalirAlLogin()
{
    // The disconnect request goes out only if the packet generator is available; the stage change
    // below happens either way.
    if (CVyrGlobal* g = CVyrGlobal::GetInstance())
        if (CLobbyPacketGenerator* lobby = g->GetLobbyPacketGenerator())
            lobby->SendCharDisconnectReq(false);
    // The destination is reserved before the exit starts, because HandleEvents reads it when
    // SELECT_EXIT ends to choose between leaving the lobby and just hiding the dialog.
    Vyr_CharStageReservateState(CHAR_STAGE_STATE_RETURN_LOGIN);
    Vyr_CharStageChangeState(CHAR_STAGE_STATE_SELECT_EXIT);
}

void CCharSelectGui::LocateComponent(int width, int height)
{
    if (!m_pRoot)
        return;
    m_pRoot->SetPosition(CRectangle(0, 0, width, height));
    // A panel whose Create failed may have no root, so its width is not used for placement.
    if (m_pCharSelecterGui && m_pCharSelecterGui->GetRoot())
        m_pCharSelecterGui->SetPosition(width - m_pCharSelecterGui->GetWidth() - 4, 48);
    if (m_pChannelSelectGui && m_pChannelSelectGui->GetRoot())
        m_pChannelSelectGui->SetPosition((width - m_pChannelSelectGui->GetWidth()) / 2,
                                         (height - m_pChannelSelectGui->GetHeight()) / 2);
    // Once the touch buttons exist these pointers refer to them, and LocateMovil at the end
    // overrides both positions: Play first lands at height - 75 and finishes at height - 104. That
    // call therefore has to stay last.
    if (m_pGameStartButton)
        m_pGameStartButton->SetPosition((width - m_pGameStartButton->GetWidth()) / 2, height - 75);
    if (m_pExitButton)
        m_pExitButton->SetPosition(width - 185, height - 70);
    if (m_pLeftRotButton)
        m_pLeftRotButton->SetPosition(width / 2 - 206, height - 194);
    // Mirrors the left button about the centre. At width 1280 the left button begins at 434 and
    // the right one ends at 846, each 206 from the middle.
    if (m_pRightRotButton)
        m_pRightRotButton->SetPosition(width / 2 - m_pRightRotButton->GetWidth() + 206, height - 194);
    LocateMovil(width, height);
}

void CCharSelectGui::LocateMovil(int width, int height)
{
    if (!m_pJugarMovil)
        return;
    const int n = m_nTarjetasMovil <= 0 ? 1 : m_nTarjetasMovil;
    // Centres the column with a pitch of 88, the card's 80 plus a gap of 8. At height 720, three
    // cards start at (720 - 264) / 2 = 228; eight would start at 8, so the minimum of 16 applies.
    const int top = std::max(16, (height - 88 * n) / 2);
    for (int i = 0; i < kCards; ++i) {
        const int y = top + 88 * i;
        m_apTarjetaMovil[i]->SetPosition(width - 456, y);
        // The create card has no second line, so its 34-high name is centred in the 80-high card
        // at offset 23. Character cards put the name at 8 to leave room for the line at 46.
        m_apNombreMovil[i]->SetPosition(width - 432, y + (m_abyIndiceMovil[i] == kCreateCard ? 23 : 8));
        m_apLineaMovil[i]->SetPosition(width - 432, y + 46);
    }
    // Without a selection the row is -1, which would put the frame above the first card; the
    // refresh hides it in that case.
    if (m_nSeleccionMovil >= 0)
        GuiPanelRect(m_pMarcoMovil, width - 456, top + 88 * m_nSeleccionMovil, 420, 80);
    GuiPanelRect(m_pInfoMovil, 36, 28, 520, 104);
    m_pInfoNombreMovil->SetPosition(60, 36);
    m_pInfoLineaMovil->SetPosition(60, 84);
    // The vertical offsets follow from the button heights: Play (76) and Log-out (56) both end 28
    // above the bottom edge, and Delete ends 12 above the top of Log-out.
    m_pJugarMovil->SetPosition((width - 480) / 2, height - 104);
    m_pSalirMovil->SetPosition(36, height - 84);
    m_pBorrarMovil->SetPosition(36, height - 152);
}

void CCharSelectGui::RefrescarMovil()
{
    if (!m_pJugarMovil)
        return;
    // Cleared first, so that a selection which no longer matches a usable record leaves no frame
    // and no information box behind.
    m_nSeleccionMovil = -1;
    const wchar_t* label = L"Borrar";
    bool found = false;
    bool selectedReserved = false;
    int p = 0;
    CLobby* lobby = SelectedLobby();
    const int count = lobby ? lobby->GetCharacterCount() : 0;
    if (lobby) {
        // An index of 255 matches no record in the loop, which leaves found false.
        const std::uint8_t s = lobby->GetSelectedCharacterIndex();
        // Here i runs over lobby records and p over cards, and they drift apart when a record is
        // empty. With records 0 and 2 filled and 1 empty, cards 0 and 1 map to indexes 0 and 2.
        for (int i = 0; i < std::min(count, kCards) && p < kCards; ++i) {
            const sLOBBY_CHARACTER* c = lobby->GetCharacterByIndex(static_cast<std::uint8_t>(i));
            if (!c || c->tSummary.charId == kEmptyCharacter)
                continue;
            const std::wstring line = CharSelectLine(*c);
            const std::wstring name = CharSelectName(*c);
            m_abyIndiceMovil[p] = static_cast<std::uint8_t>(i);
            m_apNombreMovil[p]->SetTextColor(0xFFFFFF, 1);
            m_apNombreMovil[p]->SetText(name.c_str());
            m_apLineaMovil[p]->SetText(line.c_str());
            m_apLineaMovil[p]->Show(true);
            // The frame needs the card's row p, not the lobby index. The information box repeats
            // the texts already built for the card.
            if (i == s) {
                m_nSeleccionMovil = p;
                m_pInfoNombreMovil->SetText(name.c_str());
                m_pInfoLineaMovil->SetText(line.c_str());
                found = true;
                selectedReserved = c->bReservatedDelete != 0;
            }
            ++p;
        }
        if (selectedReserved)
            label = L"Recuperar";
    }
    // The limit on p keeps the create card inside the eight-element arrays, and the limit on count
    // withholds it when the lobby already reports eight records, even if some were skipped. Three
    // characters give the create card row 3 and a total of 4. Without a lobby it is the single
    // card.
    if (p <= 7 && count <= 7) {
        m_abyIndiceMovil[p] = kCreateCard;
        m_apNombreMovil[p]->SetTextColor(0x32AAFF, 1);
        m_apNombreMovil[p]->SetText(L"+  Crear personaje");
        m_apLineaMovil[p]->Show(false);
        ++p;
    }
    m_nTarjetasMovil = p;
    // Cards past the total are hidden, not cleared. The lines of visible cards were already
    // settled above, so only the surplus ones are touched here.
    for (int i = 0; i < kCards; ++i) {
        m_apTarjetaMovil[i]->Show(i < p);
        m_apNombreMovil[i]->Show(i < p);
        if (i >= p)
            m_apLineaMovil[i]->Show(false);
    }
    m_pMarcoMovil->Show(m_nSeleccionMovil >= 0);
    // Information, Play and Delete make sense only with a selected character, so they appear and
    // vanish together; Log-out stays available.
    for (gui::CComponent* c : std::initializer_list<gui::CComponent*>{m_pInfoMovil, m_pInfoNombreMovil,
                                                                      m_pInfoLineaMovil, m_pJugarMovil, m_pBorrarMovil})
        c->Show(found);
    m_pSalirMovil->Show(true);
    m_pBorrarMovil->SetText(label);
    // Needed after each refresh, since the column's top depends on the number of cards and the
    // name offset on which card is the create card.
    LocateMovil(ScreenWidth(), ScreenHeight());
}

void CCharSelectGui::OnClickTarjetaMovil(gui::CComponent* component)
{
    // Taps during a stage transition are dropped, so a second tap cannot reserve another
    // destination while the screen is leaving.
    if (!InIdle())
        return;
    for (int i = 0; i < m_nTarjetasMovil; ++i) {
        if (m_apTarjetaMovil[i] != component)
            continue;
        // Translates the card row back to the lobby index, which may be larger when empty records
        // were skipped.
        const std::uint8_t k = m_abyIndiceMovil[i];
        if (k == kCreateCard) {
            Vyr_CharStageReservateState(CHAR_STAGE_STATE_MAKE_ENTER);
            Vyr_CharStageChangeState(CHAR_STAGE_STATE_SELECT_EXIT);
            return;
        }
        CLobby* lobby = SelectedLobby();
        // Tapping the card that is already selected sends no event. Otherwise the index is stored
        // before message 6 is sent, because listeners such as the slot list read it back from the
        // lobby.
        if (lobby && k != lobby->GetSelectedCharacterIndex()) {
            lobby->SetSelectedCharacterIndex(k);
            CVyrEventGenerator::LobbyEvent(6, k, 0);
            RefrescarMovil();
        }
        return;
    }
}

void CCharSelectGui::OnClickedGameStartButton(gui::CComponent*)
{
    if (!InIdle())
        return;
    CLobby* lobby = SelectedLobby();
    if (!lobby) {
        CLobbyManager* lobbies = CLobbyManager::GetInstance();
        RWS_ASSERT(false, "Not exist lobby infomation of server handle : "
                              << static_cast<int>(lobbies ? lobbies->GetSelectedServerHandle() : 255));
        return;
    }
    const std::uint8_t s = lobby->GetSelectedCharacterIndex();
    // After the alarm nothing else is read: index 255 is not a record.
    if (!Logic_IsUsableIndex(s, VYR_MAX_LOBBY_CHARACTER, 255) || lobby->GetCharacterCount() == 0) {
        CAlarmManager::GetInstance()->AlarmMessage("DST_LOBBY_MUST_CHOICE_CHAR");
        return;
    }
    const sLOBBY_CHARACTER* c = lobby->GetCharacterByIndex(s);
    // A valid index can still point to an empty record, so the record itself is checked before its
    // flags are read.
    if (!c || c->tSummary.charId == kEmptyCharacter) {
        RWS_ASSERT(false, "Not exist character of index : " << static_cast<int>(s));
        return;
    }
    // A character awaiting deletion cannot enter the game; it has to be recovered first through
    // the same button that deletes.
    if (c->bReservatedDelete) {
        CAlarmManager::GetInstance()->AlarmMessage("DST_LOBBY_RESERVATED_CHAR");
        return;
    }
    if (c->tSummary.bNeedNameChange == 1) {
        CAlarmManager::GetInstance()->AlarmMessage("DST_LOBBY_CAN_NOT_USE_CHAR_UNTIL_RENAME");
        return;
    }
    // When EntrarAuto returns true the click is finished and no window opens. Otherwise the
    // channel window is shown and starts on its default channel.
    if (!m_pChannelSelectGui || m_pChannelSelectGui->EntrarAuto())
        return;
    m_pChannelSelectGui->Show(true);
    m_pChannelSelectGui->Popup(true);
    m_pChannelSelectGui->SelectDefaultChannel();
}

// One button serves both actions. The record's bReservatedDelete chooses between them here, just
// as it chooses the label in RefrescarMovil. Unlike Play, an unusable selection ends the click
// without an alarm.
void CCharSelectGui::OnClickBorrarMovil(gui::CComponent*)
{
    if (!InIdle())
        return;
    CLobby* lobby = SelectedLobby();
    if (!lobby || lobby->GetCharacterCount() == 0)
        return;
    const std::uint8_t s = lobby->GetSelectedCharacterIndex();
    if (!Logic_IsUsableIndex(s, VYR_MAX_LOBBY_CHARACTER, 255))
        return;
    const sLOBBY_CHARACTER* c = lobby->GetCharacterByIndex(s);
    if (!c || c->tSummary.charId == kEmptyCharacter)
        return;
    // The box text uses [br] tags, so the name's own brackets are replaced before the two are
    // joined.
    const std::wstring name = CharSelectMarkupName(CharSelectName(*c));
    const char* key = nullptr;
    std::wstring text;
    // Departure [no-default-deletion-code]: the box does not print a default deletion code built into the
    // client; the player is asked for their own, so no shared secret ships with every copy.
    if (!c->bReservatedDelete) {
        // The key tells the delete box from the recovery box, and therefore has to change together
        // with the text.
        key = "DST_LOBBY_DEL_CHARACTER";
        text = L"Borrar a " + name +
               L"[br][br]Escribe tu clave de borrado de personajes (no es la clave de tu cuenta)."
               L"[br][br]El personaje se borra en 12 horas; hasta entonces puedes recuperarlo con la misma clave.";
    } else {
        key = "DST_LOBBY_RECOVERY_CHAR";
        text = L"Recuperar a " + name + L"[br][br]Escribe tu clave de borrado de personajes para cancelar el borrado.";
    }
    std::list<sMsgBoxCustomBtn> buttons = CharSelectOkCancel();
    CVyrEventGenerator::MsgBoxShow(key, text.c_str(), 1, 1, 0.0f, nullptr, &buttons, 1, 0);
}

// This only asks. The log-out itself happens in HandleEvents, when the box answers with kLogOutBox
// and result 1.
void CCharSelectGui::OnClickedExitButton(gui::CComponent*)
{
    if (!InIdle())
        return;
    std::list<sMsgBoxCustomBtn> buttons = CharSelectOkCancel();
    CVyrEventGenerator::MsgBoxShow(kLogOutBox,
                                   L"\u00BFSeguro que quieres cerrar sesi\u00F3n? Podr\u00E1s entrar con otra cuenta.",
                                   1, 0, 0.0f, nullptr, &buttons, 1, 0);
}

// Runs on entering the selection stage. An existing selection wins, then the stored last name,
// then index 0; in every case with a lobby, message 6 announces the outcome and the dialog is
// shown.
void CCharSelectGui::ChooseInitialSelection()
{
    CLobby* lobby = SelectedLobby();
    if (!lobby) {
        CLobbyManager* lobbies = CLobbyManager::GetInstance();
        RWS_ASSERT(false, "Not exist lobby infomation of server handle : "
                              << static_cast<int>(lobbies ? lobbies->GetSelectedServerHandle() : 255));
        return;
    }
    const std::uint8_t selected = lobby->GetSelectedCharacterIndex();
    if (lobby->GetCharacterCount() == 0) {
        // 255 tells listeners that nothing is selected; the slot list then leaves all its slots
        // clickable.
        CVyrEventGenerator::LobbyEvent(6, 255, 0);
    } else if (selected != 255) {
        // The selection stays as it is and is announced again so that the other panels agree with
        // it.
        CVyrEventGenerator::LobbyEvent(6, selected, 0);
    } else if (lobby->IsLastCharApplied()) {
        // The stored name has already been used for this lobby, so the first index is taken
        // without another search.
        lobby->SetSelectedCharacterIndex(0);
        CVyrEventGenerator::LobbyEvent(6, 0, 0);
    } else {
        CQelStorageManager* storage = GetQelStorageManager();
        const std::string last = storage ? storage->GetStringData(kLastCharKey) : std::string();
        const std::wstring wanted = MultiByteToWideChar(last.c_str());
        // Index 0 remains the choice when storage is missing or no name matches.
        std::uint8_t pick = 0;
        const int count = std::min<int>(lobby->GetCharacterCount(), 7);
        for (int i = 0; i < count; ++i) {
            const sLOBBY_CHARACTER* c = lobby->GetCharacterByIndex(static_cast<std::uint8_t>(i));
            // The stored name has at most 16 characters, so comparing 17 units takes in the
            // terminator: "Ana" does not match "Anabel".
            if (!c || c->tSummary.charId == kEmptyCharacter ||
                vyr_text::comparar<char16_t, wchar_t>(LobbyNameUnits(c->tSummary).data(), wanted.c_str(), 17) != 0)
                continue;
            // Marked only on a real match; falling back to index 0 leaves the flag unset.
            lobby->SetLastCharApplied(true);
            pick = static_cast<std::uint8_t>(i);
            break;
        }
        lobby->SetSelectedCharacterIndex(pick);
        CVyrEventGenerator::LobbyEvent(6, pick, 0);
    }
    HideDesktopPanels();
    RefrescarMovil();
    Show(true);
}

void CCharSelectGui::HandleEvents(RWS::CMsg& msg)
{
    if (!msg.pData)
        return;
    if (msg.Id == g_EventLobbyMessage.GetRegisteredMsgs()) {
        const std::uint8_t type = static_cast<const SVyrEventLobbyMessage*>(msg.pData)->byMessage;
        if (type == 4 || type == 5 || type == 6)
            RefrescarMovil();
    } else if (msg.Id == g_EventMsgBoxResult.GetRegisteredMsgs()) {
        const auto* result = static_cast<const SVyrEventMsgBoxResult*>(msg.pData);
        // The key is tested for null before a string is made from it, and is then compared by
        // content. The idle state is checked again because the stage may have changed while the
        // box was open.
        if (result->pcKey && std::string(result->pcKey) == kLogOutBox && result->iResult == 1 && InIdle()) {
            VyrSesion_Olvidar();
            SalirAlLogin();
        }
    } else if (msg.Id == g_EventCharStageStateEnter.GetRegisteredMsgs()) {
        const int state = static_cast<const SVyrCharStageStateEnter*>(msg.pData)->byState;
        const int idle = state == CHAR_STAGE_STATE_SELECT_IDLE ? 1 : 0;
        // Cards and Delete are not in this list; their handlers check the idle state themselves.
        for (gui::CButton* b : {m_pLeftRotButton, m_pRightRotButton, m_pGameStartButton, m_pExitButton})
            if (b)
                b->ClickEnable(idle);
        if (state == CHAR_STAGE_STATE_SELECT_ENTER)
            ChooseInitialSelection();
    } else if (msg.Id == g_EventCharStageStateExit.GetRegisteredMsgs()) {
        const int state = static_cast<const SVyrCharStageStateEnter*>(msg.pData)->byState;
        if (state != CHAR_STAGE_STATE_SELECT_EXIT)
            return;
        // Going to the login or into the game sends message 8, and any other destination, such as
        // character creation, just hides this dialog. Message 14 follows in both cases.
        const int next = Vyr_CharStageReservatedState();
        if (next == CHAR_STAGE_STATE_RETURN_LOGIN || next == CHAR_STAGE_STATE_SUCCESS_ENTER_GAME ||
            next == CHAR_STAGE_STATE_IMMEDIATELY_RETURN_LOGIN_ENTER)
            CVyrEventGenerator::LobbyEvent(8, 0, 0);
        else
            SwitchDialog(false);
        CVyrEventGenerator::LobbyEvent(14, 0, 0);
    } else if (msg.Id == g_EventResize.GetRegisteredMsgs()) {
        const auto* resize = static_cast<const SQelPLEventResize*>(msg.pData);
        LocateComponent(resize->iWidth, resize->iHeight);
    }
}
