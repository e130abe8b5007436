// The creation screen: the desktop layout, the state-driven buttons and the
// preview's drag and zoom messages.
#include "VyrClient/Client/Main/ui/lobby/CCharCreateGuiGui.h"

#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/lobby/CCharMakePartGui.h"
#include "VyrClient/Client/Main/ui/lobby/CClassExplainGui.h"
#include "VyrClient/Client/Main/ui/lobby/CRaceExplainGui.h"
#include "VyrClient/Client/Main/ui/framework/VyrGuiTouch.h"
#include "VyrClient/Client/Main/ui/lobby/VyrLobbyText.h"
#include "VyrClient/Client/Main/base/text/VyrLogicText.h"
#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrLoginEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrLoginEventId.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/base/global/VyrStageLink.h"
#include "gui/widgets/CButton.h"
#include "gui/core/CComponent.h"
#include "gui/core/CGUIManager.h"
#include "gui/widgets/CInputBox.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CStaticBox.h"
#include "gui/core/CSurfaceManager.h"
#include "presentation/core/QelPLEvent.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

// Runs character creation as a four-step wizard: race, class with gender, looks, then name. The
// wizard keeps no copy of the choice; the part picker holds it. The click handlers change the
// picker or the step and then call RefrescarMovil, which rebuilds what is visible from those two
// and ends in LocateMovil. Stage messages reset the wizard on entry and hide the screen on exit,
// and a resize goes through LocateComponent. Create has to build the wizard before the first
// layout, and Destroy drops the slots before the widgets they listen to.
CCharCreateGuiGui::CCharCreateGuiGui(const char* name) : CLobbyCharacterScreen(name, CHAR_STAGE_STATE_MAKE_IDLE) {}

CCharCreateGuiGui::~CCharCreateGuiGui()
{
    if (m_bLinked)
        Destroy();
}

// Returns 1 when the screen is up. A missing layout, return button, make button or name input
// gives 0, and at that point the explanation panels, the picker and the touch widgets have not
// been made yet.
int CCharCreateGuiGui::Create()
{
    gui::CGUIManager* guiRoot = CreateScreen("gui\\CharCreate.srf", "gui\\CharCreate.frm");
    if (!guiRoot)
        return 0;
    m_pReturnButton = LobbyButton("btnReturn", "DST_LOBBY_RETURN");
    m_pMakeButton = LobbyButton("btnCreateChar", "DST_LOBBY_MAKE");
    m_pNameInput = dynamic_cast<gui::CInputBox*>(GetComponent("NameInput"));
    if (!m_pReturnButton || !m_pMakeButton || !m_pNameInput)
        return 0;
    m_slotReturn = m_pReturnButton->SigClicked().Connect(this, &CCharCreateGuiGui::OnClick_ReturnButton);
    m_slotMake = m_pMakeButton->SigClicked().Connect(this, &CCharCreateGuiGui::OnClick_MakeButton);

    // The panel object is kept even if its Create fails; only the positioning is skipped. A
    // non-null pointer therefore does not prove that the panel has a dialog.
    m_pRaceExplainGui = new CRaceExplainGui("RaceExplain");
    if (m_pRaceExplainGui->Create())
        m_pRaceExplainGui->SetPosition(4, 53);
    m_pClassExplainGui = new CClassExplainGui("ClassExplain");
    if (m_pClassExplainGui->Create())
        m_pClassExplainGui->SetPosition(4, 364);
    // The picker gets no position here because its place depends on the screen width;
    // LocateComponent sets it, and only if the picker has a root.
    m_pCharMakePartGui = new CCharMakePartGui("CharMakePart");
    m_pCharMakePartGui->Create(this);

    gui::CSurfaceManager* surfaces = CQelPLGuiManager::GetInstance()->GetSurfaceManager();
    if (surfaces)
        m_srfNameBack.SetSurface(surfaces->GetSurface("CharCreate.srf", "srfNameBack"));
    m_pNameStatic =
        new gui::CStaticBox(CRectangle(415, 692, 475, 706), m_pRoot, surfaces, gui::CStaticBox::TEXT_STYLE_CENTER, 0);
    char face[] = "Default";
    m_pNameStatic->CreateFontStd(face, 90, 0);
    m_pNameStatic->SetText(DisplayText("DST_STATUS_NAME").c_str());
    m_pNameStatic->Enable(false);
    m_pNameInput->SetAutoCorrect(0);
    m_pNameInput->SetMaxLength(16);
    m_pNameInput->SetCaretSize(2, 12);
    m_pNameInput->Clear();
    // Replaces the caret size set just above and hides the desktop controls. It has to run before
    // LocateComponent, because LocateMovil returns at once while m_pPanelMovil is null and the
    // wizard would stay unplaced.
    CrearMovil();

    // Without the global object the size falls back to 0 by 0. The wizard still lands on screen
    // then, since LocateMovil does not go above y = 8.
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    LocateComponent(global ? global->m_iClientWidth : 0, global ? global->m_iClientHeight : 0);
    m_slotPaint = m_pRoot->SigPaint().Connect(this, &CCharCreateGuiGui::OnPaint);
    FollowScreen(*guiRoot);
    return 1;
}

void CCharCreateGuiGui::Destroy()
{
    // The connections go first, so that no click or paint handler of this object is called while
    // its widgets are being deleted.
    for (gui::CSlot* slot : {&m_slotMake, &m_slotReturn, &m_slotPaint})
        *slot = gui::CSlot();
    for (gui::CSlot& slot : m_aslotOption)
        slot = gui::CSlot();
    for (gui::CSlot& slot : m_aslotArrow)
        slot = gui::CSlot();
    m_randomSlot = m_slotBack = m_slotNext = gui::CSlot();
    // Takes the pointer by reference, so the member itself becomes null. Deleting null does
    // nothing, which lets Destroy run after an incomplete Create or a second time without deleting
    // a wizard widget twice.
    auto drop = [](auto*& p) {
        delete p;
        p = nullptr;
    };
    // The wizard widgets were created with m_pRoot as parent, so they are deleted before
    // DestroyScreen takes the screen apart.
    for (int i = 0; i < 3; ++i) {
        drop(m_apOpcionTextoMovil[i]);
        drop(m_apOpcionMovil[i]);
    }
    for (int i = 0; i < 4; ++i) {
        drop(m_apAtributoNombreMovil[i]);
        drop(m_apAtributoValorMovil[i]);
        drop(m_apFlechaIzqMovil[i]);
        drop(m_apFlechaDerMovil[i]);
    }
    drop(m_pMarcoMovil);
    drop(m_pTituloMovil);
    drop(m_pPasoMovil);
    drop(m_pAleatorioMovil);
    drop(m_pAtrasMovil);
    drop(m_pSiguienteMovil);
    drop(m_pNombreMovil);
    drop(m_pCampoMovil);
    drop(m_pPanelMovil);
    DropPart(m_pRaceExplainGui);
    DropPart(m_pClassExplainGui);
    DropPart(m_pCharMakePartGui);
    DestroyScreen();
    // From here on GetInputText returns an empty string and RefrescarMovil returns at once, as the
    // panel pointer is null too.
    m_pNameInput = nullptr;
    m_pNameStatic = nullptr;
    m_pReturnButton = m_pMakeButton = nullptr;
}

// Gives an empty string both without an input box and when the box returns null; building a
// std::wstring from a null pointer would be undefined.
std::wstring CCharCreateGuiGui::GetInputText() const
{
    const wchar_t* text = m_pNameInput ? m_pNameInput->GetText() : nullptr;
    return text ? text : L"";
}

// Places the desktop controls and then the wizard for a client area of the given size. Most
// members are used unchecked, so a non-null m_pRoot has to mean that Create got past its own
// checks.
void CCharCreateGuiGui::LocateComponent(int width, int height)
{
    if (!m_pRoot)
        return;
    const int half = width / 2;
    m_pRoot->SetPosition(CRectangle(0, 0, width, height));
    if (m_pCharMakePartGui && m_pCharMakePartGui->GetRoot())
        m_pCharMakePartGui->SetPosition(width - m_pCharMakePartGui->GetWidth() - 4, 46);
    // The rotate buttons mirror each other around the centre: at width 1024 the left one begins at
    // 512 - 206 = 306 and the right one ends at 512 + 206 = 718, whatever its own width.
    m_pLeftRotButton->SetPosition(half - 206, height - 194);
    m_pRightRotButton->SetPosition(half - m_pRightRotButton->GetWidth() + 206, height - 194);
    // x centres the name background; the label, the input and the make button are offsets from it,
    // so they move as one group.
    const int x = half - m_srfNameBack.GetWidth() / 2;
    m_srfNameBack.SetPosition(x, height - 84);
    m_pNameStatic->SetPosition(x + 5, height - 62);
    m_pNameInput->SetPosition(x + 75, height - 60);
    m_pReturnButton->SetPosition(width - 185, height - 75);
    m_pMakeButton->SetPosition(x + 215, height - 67);
    // Has to come last: it moves m_pNameInput again, from the desktop spot above into the wizard's
    // field, and the later call wins.
    LocateMovil(width, height);
}

// Asks for the exit only while the stage is idle, so a click during another state changes nothing.
void CCharCreateGuiGui::OnClick_ReturnButton(gui::CComponent*)
{
    if (InIdle())
        Vyr_CharStageChangeState(CHAR_STAGE_STATE_MAKE_EXIT);
}

// Only puts up the alarm message. LobbyEvent 10 is sent by OnClickSiguienteMovil on the last step,
// not from here.
void CCharCreateGuiGui::OnClick_MakeButton(gui::CComponent*)
{
    if (InIdle())
        CAlarmManager::GetInstance()->AlarmMessage("DST_LOBBY_ADD_CHARACTER");
}

void CCharCreateGuiGui::HandleEvents(RWS::CMsg& msg)
{
    // The branches below cast pData to the type that belongs to the message id, so a message
    // without data has to be dropped first.
    if (!msg.pData)
        return;
    if (msg.Id == g_EventCharStageStateEnter.GetRegisteredMsgs()) {
        const int state = static_cast<const SVyrCharStageStateEnter*>(msg.pData)->byState;
        // Any state other than MAKE_IDLE locks these buttons; the next entry into idle unlocks
        // them.
        for (gui::CButton* b : {m_pLeftRotButton, m_pRightRotButton, m_pReturnButton, m_pMakeButton})
            if (b)
                b->ClickEnable(state == CHAR_STAGE_STATE_MAKE_IDLE);
        if (state == CHAR_STAGE_STATE_MAKE_IDLE)
            RefrescarMovil();
        if (state == CHAR_STAGE_STATE_MAKE_ENTER) {
            if (m_pNameInput)
                m_pNameInput->Clear();
            // The picker is hidden along with the explanation panels but stays in use: the wizard
            // reads its m_aAttribute and sends choices to it.
            for (CQelPLGui* panel :
                 std::initializer_list<CQelPLGui*>{m_pRaceExplainGui, m_pClassExplainGui, m_pCharMakePartGui})
                if (panel)
                    panel->Show(false);
            // The step is reset before the refresh, and the refresh runs before Show, so the
            // screen appears on the race step and not where the last visit ended.
            m_nPasoMovil = 0;
            RefrescarMovil();
            Show(true);
        }
    } else if (msg.Id == g_EventCharStageStateExit.GetRegisteredMsgs()) {
        // Exit messages arrive for other states as well; only the end of MAKE_EXIT may close the
        // screen.
        if (static_cast<const SVyrCharStageStateExit*>(msg.pData)->byState != CHAR_STAGE_STATE_MAKE_EXIT)
            return;
        CVyrEventGenerator::LobbyEvent(14, 0, 0);
        // If the stage is bound for the login, events 7 and 8 follow event 14.
        if (Vyr_CharStageReservatedState() == CHAR_STAGE_STATE_RETURN_LOGIN) {
            CVyrEventGenerator::LobbyEvent(7, 0, 0);
            CVyrEventGenerator::LobbyEvent(8, 0, 0);
        }
        for (CQelPLGui* panel :
             std::initializer_list<CQelPLGui*>{m_pRaceExplainGui, m_pClassExplainGui, m_pCharMakePartGui})
            if (panel)
                panel->Show(false);
        Show(false);
    } else if (msg.Id == g_EventResize.GetRegisteredMsgs()) {
        const auto* resize = static_cast<const SQelPLEventResize*>(msg.pData);
        LocateComponent(resize->iWidth, resize->iHeight);
    }
}

// Builds the wizard's widgets once, for all four steps. Which of them show is decided later by
// RefrescarMovil, and where they stand by LocateMovil; only sizes, styles and fixed texts are set
// here.
void CCharCreateGuiGui::CrearMovil()
{
    m_pPanelMovil = GuiTouchPanel(m_pRoot, {"qirna_crear_panel.png", 10, 12, 22, 210}, 520, 560);
    m_pCampoMovil = GuiTouchPanel(m_pRoot, {"qirna_login_campo.png", 255, 255, 255, 240}, 480, 64);
    m_pTituloMovil = GuiTouchLabel(m_pRoot, 472, 44, 230);
    m_pTituloMovil->SetTextColor(0x32AAFF, 1);
    m_pTituloMovil->SetText(DisplayText("DST_LOBBY_CHARACTER_MAKE").c_str());
    m_pPasoMovil = GuiTouchLabel(m_pRoot, 472, 30, 150);
    m_pPasoMovil->SetTextColor(0xFFFFFF, 1);
    // One look serves all four button states, so a card does not show by itself that it is chosen;
    // m_pMarcoMovil marks it. The button text stays empty because the caption is a separate label.
    const SGuiTouchLook card{"qirna_sel_tarjeta.png", 20, 24, 40, 200};
    for (int i = 0; i < 3; ++i) {
        m_apOpcionMovil[i] = GuiTouchButton(m_pRoot, 420, 80, card, card, card, card);
        GuiTouchButtonText(m_apOpcionMovil[i], L"", 200, 0xFFFFFF, 0);
        m_aslotOption[i] = m_apOpcionMovil[i]->SigClicked().Connect(this, &CCharCreateGuiGui::OnClickOpcionMovil);
    }
    // Made after the cards and before their captions, which keeps the frame between the two where
    // siblings stack in creation order.
    m_pMarcoMovil = GuiTouchPanel(m_pRoot, {"qirna_sel_tarjeta_on.png", 80, 50, 10, 230}, 420, 80);
    for (int i = 0; i < 3; ++i) {
        m_apOpcionTextoMovil[i] = GuiTouchLabel(m_pRoot, 380, 36, 200, gui::CStaticBox::TEXT_STYLE_CENTER);
        m_apOpcionTextoMovil[i]->SetTextColor(0xFFFFFF, 1);
    }
    const SGuiTouchLook arrowUp{"qirna_crear_flecha.png", 50, 56, 72, 235};
    const SGuiTouchLook arrowDown{"qirna_crear_flecha_abajo.png", 110, 70, 20, 235};
    const SGuiTouchLook arrowFocus{"qirna_crear_flecha.png", 60, 66, 84, 235};
    for (int i = 0; i < 4; ++i) {
        m_apAtributoNombreMovil[i] = GuiTouchLabel(m_pRoot, 176, 32, 160);
        m_apAtributoNombreMovil[i]->SetTextColor(0xFFFFFF, 1);
        m_apAtributoValorMovil[i] = GuiTouchLabel(m_pRoot, 146, 32, 170, gui::CStaticBox::TEXT_STYLE_CENTER);
        m_apAtributoValorMovil[i]->SetTextColor(0x82CDFF, 1);
        m_apFlechaIzqMovil[i] = GuiTouchButton(m_pRoot, 64, 56, arrowUp, arrowDown, arrowUp, arrowFocus);
        GuiTouchButtonText(m_apFlechaIzqMovil[i], L"<", 240, 0x969696);
        m_apFlechaDerMovil[i] = GuiTouchButton(m_pRoot, 64, 56, arrowUp, arrowDown, arrowUp, arrowFocus);
        GuiTouchButtonText(m_apFlechaDerMovil[i], L">", 240, 0x969696);
    }
    // Slots 0 to 3 belong to the left arrows and 4 to 7 to the right ones, so row 2 uses slots 2
    // and 6. All eight share one handler, which tells them apart by pointer.
    for (int i = 0; i < 4; ++i) {
        m_aslotArrow[i] = m_apFlechaIzqMovil[i]->SigClicked().Connect(this, &CCharCreateGuiGui::OnClickFlechaMovil);
        m_aslotArrow[4 + i] =
            m_apFlechaDerMovil[i]->SigClicked().Connect(this, &CCharCreateGuiGui::OnClickFlechaMovil);
    }
    const SGuiTouchLook up{"qirna_sel_boton2.png", 50, 56, 72, 235};
    const SGuiTouchLook down{"qirna_sel_boton2_abajo.png", 30, 34, 46, 240};
    const SGuiTouchLook focus{"qirna_sel_boton2.png", 60, 66, 84, 235};
    m_pAleatorioMovil = GuiTouchButton(m_pRoot, 200, 56, up, down, down, focus);
    GuiTouchButtonText(m_pAleatorioMovil, DisplayText("DST_LOBBY_RANDOM_CHOICE").c_str(), 170, 0x969696);
    m_pAtrasMovil = GuiTouchButton(m_pRoot, 200, 56, up, down, down, focus);
    GuiTouchButtonText(m_pAtrasMovil, L"Atr\u00E1s", 170, 0x969696);
    m_pSiguienteMovil = GuiTouchButton(
        m_pRoot, 240, 64, {"qirna_crear_sig.png", 255, 140, 20, 255}, {"qirna_crear_sig_abajo.png", 200, 100, 10, 255},
        {"qirna_crear_sig_off.png", 110, 110, 110, 255}, {"qirna_crear_sig.png", 255, 175, 70, 255});
    GuiTouchButtonText(m_pSiguienteMovil, L"", 210, 0xDCDCDC);
    m_randomSlot = m_pAleatorioMovil->SigClicked().Connect(this, &CCharCreateGuiGui::OnClickAleatorioMovil);
    m_slotBack = m_pAtrasMovil->SigClicked().Connect(this, &CCharCreateGuiGui::OnClickAtrasMovil);
    m_slotNext = m_pSiguienteMovil->SigClicked().Connect(this, &CCharCreateGuiGui::OnClickSiguienteMovil);
    m_pNombreMovil = GuiTouchLabel(m_pRoot, 472, 32, 160);
    m_pNombreMovil->SetTextColor(0xFFFFFF, 1);
    m_pNombreMovil->SetText(DisplayText("DST_STATUS_NAME").c_str());
    // The field is lowered first and the panel second, so the panel ends up behind the field and
    // both lie behind the name input.
    m_pCampoMovil->Lower();
    m_pPanelMovil->Lower();
    if (m_pNameInput) {
        // Only the size, 448 by 44, matters here; LocateMovil sets the real position. The taller
        // caret fits the larger font.
        m_pNameInput->SetPosition(CRectangle(0, 0, 448, 44));
        char face[] = "Default";
        m_pNameInput->SetFont(face, 200);
        m_pNameInput->SetTextColor(0x1E1919);
        m_pNameInput->SetCaretSize(2, 32);
    }
    // Hidden and not deleted, because LocateComponent still positions these controls and
    // HandleEvents still switches the buttons.
    for (gui::CComponent* c : std::initializer_list<gui::CComponent*>{m_pLeftRotButton, m_pRightRotButton,
                                                                      m_pReturnButton, m_pMakeButton, m_pNameStatic})
        if (c)
            c->Show(false);
}

// Lays out the wizard at a fixed left edge, so the width is ignored. The rows and the frame depend
// on the current step and selection, which is why RefrescarMovil calls this again after each
// change.
void CCharCreateGuiGui::LocateMovil(int, int height)
{
    if (!m_pPanelMovil)
        return;
    // Centres the 560 high panel but keeps it at least 8 from the top: height 768 gives 104, while
    // height 560 would give 0 and becomes 8.
    const int top = std::max(8, (height - 560) / 2);
    GuiPanelRect(m_pPanelMovil, 36, top, 520, 560);
    m_pTituloMovil->SetPosition(60, top + 18);
    m_pPasoMovil->SetPosition(60, top + 62);
    // Cards are 80 high with a pitch of 92, leaving gaps of 12. With top at 104 they start at 208,
    // 300 and 392.
    for (int i = 0; i < 3; ++i) {
        m_apOpcionMovil[i]->SetPosition(86, top + 104 + 92 * i);
        m_apOpcionTextoMovil[i]->SetPosition(106, top + 126 + 92 * i);
    }
    if (m_nSeleccionMovil >= 0)
        GuiPanelRect(m_pMarcoMovil, 86, top + 104 + 92 * m_nSeleccionMovil, 420, 80);
    // On the class step the gender row goes below the cards: two of them end at top + 104 + 92 +
    // 80 = top + 276, and the row starts at top + 298. On the looks step the rows take the place
    // of the cards.
    const int base = m_nPasoMovil == 1 ? top + 298 : top + 104;
    for (int i = 0; i < 4; ++i) {
        const int y = base + 76 * i;
        m_apAtributoNombreMovil[i]->SetPosition(64, y + 14);
        m_apFlechaIzqMovil[i]->SetPosition(242, y);
        m_apAtributoValorMovil[i]->SetPosition(310, y + 12);
        m_apFlechaDerMovil[i]->SetPosition(460, y);
    }
    m_pAleatorioMovil->SetPosition(196, top + 416);
    m_pNombreMovil->SetPosition(64, top + 114);
    // The 448 by 44 input sits inside this 480 by 64 field with a margin of 16 at the sides and 10
    // above and below; change the sizes and offsets together.
    GuiPanelRect(m_pCampoMovil, 56, top + 152, 480, 64);
    if (m_pNameInput)
        m_pNameInput->SetPosition(72, top + 162);
    m_pAtrasMovil->SetPosition(60, top + 476);
    m_pSiguienteMovil->SetPosition(292, top + 472);
}

// Redraws the whole wizard from m_nPasoMovil and the picker's attributes. It also refills the
// tables that the click handlers use to turn a widget into a value, so it must run after every
// change of step or choice.
void CCharCreateGuiGui::RefrescarMovil()
{
    if (!m_pPanelMovil || !m_pCharMakePartGui)
        return;
    CCharMakePartGui& picker = *m_pCharMakePartGui;
    static const wchar_t* const kSteps[4] = {L"Raza", L"Clase y g\u00E9nero", L"Apariencia", L"Nombre"};
    wchar_t line[64];
    // The step counts from 0 and is shown from 1, so step 2 reads "Paso 3 de 4 - Apariencia". The
    // clamp protects only the lookup of the step name.
    std::swprintf(line, 64, L"Paso %d de %d - %ls", m_nPasoMovil + 1, 4, kSteps[std::clamp(m_nPasoMovil, 0, 3)]);
    m_pPasoMovil->SetText(line);

    // Steps without cards leave these values as they are, which hides all cards and the frame
    // below.
    m_nOpcionesMovil = 0;
    m_nSeleccionMovil = -1;
    const auto& a = picker.m_aAttribute;
    if (m_nPasoMovil == 0) {
        for (unsigned char r = 0; r < 3 && m_nOpcionesMovil < 3; ++r) {
            if (!picker.MovilRazaDisponible(r))
                continue;
            // Skipped races make the card number differ from the race value. If race 1 is not
            // available, cards 0 and 1 stand for races 0 and 2, and a click on card 1 must choose
            // 2.
            m_abyOpcionValorMovil[m_nOpcionesMovil] = r;
            m_apOpcionTextoMovil[m_nOpcionesMovil]->SetText(Logic_GetPlayerRaceName(r).c_str());
            if (r == a[CCharMakePartGui::ATTR_RACE].byCurrent)
                m_nSeleccionMovil = m_nOpcionesMovil;
            ++m_nOpcionesMovil;
        }
    } else if (m_nPasoMovil == 1) {
        for (unsigned char j = 0; j < a[CCharMakePartGui::ATTR_CLASS].byCount && m_nOpcionesMovil < 3; ++j) {
            // Stores the index in the picker's class list, the same unit as byCurrent, and not the
            // class itself; ConverIndexToClass is needed only for the name.
            m_abyOpcionValorMovil[m_nOpcionesMovil] = j;
            m_apOpcionTextoMovil[m_nOpcionesMovil]->SetText(Logic_GetClassName(picker.ConverIndexToClass(j)).c_str());
            if (j == a[CCharMakePartGui::ATTR_CLASS].byCurrent)
                m_nSeleccionMovil = m_nOpcionesMovil;
            ++m_nOpcionesMovil;
        }
    }
    for (int i = 0; i < 3; ++i) {
        m_apOpcionMovil[i]->Show(i < m_nOpcionesMovil);
        m_apOpcionTextoMovil[i]->Show(i < m_nOpcionesMovil);
    }
    m_pMarcoMovil->Show(m_nSeleccionMovil >= 0);

    m_nFilasMovil = 0;
    // Gender gets a row only if the picker has it enabled. The looks below always get their rows,
    // and a disabled one shows "-" without arrows.
    if (m_nPasoMovil == 1 && picker.MovilHabilitado(CCharMakePartGui::ATTR_GENDER))
        m_abyFilaAtributoMovil[m_nFilasMovil++] = CCharMakePartGui::ATTR_GENDER;
    // The attributes from ATTR_HAIR to ATTR_SKIN_COLOR must not exceed four, the size of the row
    // table and of the widget arrays.
    if (m_nPasoMovil == 2)
        for (unsigned char attr = CCharMakePartGui::ATTR_HAIR; attr <= CCharMakePartGui::ATTR_SKIN_COLOR; ++attr)
            m_abyFilaAtributoMovil[m_nFilasMovil++] = attr;
    for (int i = 0; i < 4; ++i) {
        const bool used = i < m_nFilasMovil;
        m_apAtributoNombreMovil[i]->Show(used);
        m_apAtributoValorMovil[i]->Show(used);
        if (!used) {
            m_apFlechaIzqMovil[i]->Show(false);
            m_apFlechaDerMovil[i]->Show(false);
            continue;
        }
        const unsigned char attr = m_abyFilaAtributoMovil[i];
        const bool enabled = picker.MovilHabilitado(attr);
        m_apFlechaIzqMovil[i]->Show(enabled);
        m_apFlechaDerMovil[i]->Show(enabled);
        // The keys are picked by plain numbers while the rows are filled by ATTR_ names, so a
        // change to the order of that enum has to be carried over here.
        const char* nameKey = attr == 2   ? "DST_LOBBY_GENDER"
                              : attr == 3 ? "DST_LOBBY_HAIR"
                              : attr == 4 ? "DST_LOBBY_HAIRCOLOR"
                              : attr == 5 ? "DST_LOBBY_FACE"
                                          : "DST_LOBBY_SKIN";
        m_apAtributoNombreMovil[i]->SetText(DisplayText(nameKey).c_str());
        // Gender is shown as a word, with 1 as female and any other value as male. The looks show
        // a position counted from 1: byCurrent 0 with byCount 5 gives "1 / 5".
        wchar_t value[48];
        if (!enabled)
            std::swprintf(value, 48, L"-");
        else if (attr == CCharMakePartGui::ATTR_GENDER)
            std::swprintf(
                value, 48, L"%ls",
                DisplayText(a[attr].byCurrent == 1 ? "DST_AVATAR_SEX_FEMALE" : "DST_AVATAR_SEX_MALE").c_str());
        else
            std::swprintf(value, 48, L"%d / %d", a[attr].byCurrent + 1, static_cast<int>(a[attr].byCount));
        m_apAtributoValorMovil[i]->SetText(value);
    }
    m_pAleatorioMovil->Show(m_nPasoMovil == 2);
    for (gui::CComponent* c : std::initializer_list<gui::CComponent*>{m_pNombreMovil, m_pCampoMovil, m_pNameInput})
        if (c)
            c->Show(m_nPasoMovil == 3);
    // The text from DisplayText lives at least until this statement ends, so the pointer is good
    // for the call but must not be kept.
    m_pSiguienteMovil->SetText(m_nPasoMovil == 3 ? DisplayText("DST_LOBBY_MAKE").c_str() : L"Siguiente");
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    // Comes last because the frame's place needs the new selection and the row base needs the new
    // step.
    LocateMovil(0, global ? global->m_iClientHeight : 0);
}

// Looks only at the cards in use and passes the stored value, not the card number, to the picker.
// Cards exist on the first two steps alone, so any step other than 0 means class.
void CCharCreateGuiGui::OnClickOpcionMovil(gui::CComponent* component)
{
    for (int i = 0; i < m_nOpcionesMovil; ++i) {
        if (m_apOpcionMovil[i] != component)
            continue;
        if (m_pCharMakePartGui)
            m_pCharMakePartGui->MovilElegir(m_nPasoMovil == 0 ? CCharMakePartGui::ATTR_RACE
                                                              : CCharMakePartGui::ATTR_CLASS,
                                            m_abyOpcionValorMovil[i]);
        // The frame is redrawn from what the picker holds after the call, not from the card that
        // was clicked.
        RefrescarMovil();
        return;
    }
}

void CCharCreateGuiGui::OnClickFlechaMovil(gui::CComponent* component)
{
    if (!m_pCharMakePartGui)
        return;
    for (int i = 0; i < m_nFilasMovil; ++i) {
        // The pointer comparison gives the direction; 0 means that the click belongs to another
        // row.
        const int delta = component == m_apFlechaDerMovil[i] ? 1 : component == m_apFlechaIzqMovil[i] ? -1 : 0;
        if (delta == 0)
            continue;
        const unsigned char attr = m_abyFilaAtributoMovil[i];
        const auto& at = m_pCharMakePartGui->m_aAttribute[attr];
        // Also keeps the modulo below from dividing by zero.
        if (at.byCount == 0)
            return;
        // Adding byCount first keeps the sum from going negative, so the choice wraps both ways:
        // with 5 entries, 0 going left gives (0 + 5 - 1) % 5 = 4, and 4 going right gives 10 % 5 =
        // 0.
        const auto next = static_cast<std::uint16_t>(at.byCurrent + at.byCount + delta) % at.byCount;
        m_pCharMakePartGui->MovilElegir(attr, static_cast<unsigned char>(next));
        RefrescarMovil();
        return;
    }
}

void CCharCreateGuiGui::OnClickAleatorioMovil(gui::CComponent*)
{
    if (!InIdle() || !m_pCharMakePartGui)
        return;
    // Reuses the picker's own button handler, with no sender, and then redraws because the values
    // changed outside the wizard.
    m_pCharMakePartGui->OnClick_RendomButton(nullptr);
    RefrescarMovil();
}

// Steps back inside the wizard in any stage state; on the first step it leaves the screen like the
// return button, and only from idle.
void CCharCreateGuiGui::OnClickAtrasMovil(gui::CComponent*)
{
    if (m_nPasoMovil > 0) {
        --m_nPasoMovil;
        RefrescarMovil();
    } else if (InIdle()) {
        Vyr_CharStageChangeState(CHAR_STAGE_STATE_MAKE_EXIT);
    }
}

void CCharCreateGuiGui::OnClickSiguienteMovil(gui::CComponent*)
{
    // The last step returns on both paths, so the step cannot grow past 3. The event carries no
    // name; GetInputText is the way to read it.
    if (m_nPasoMovil == 3) {
        if (InIdle())
            CVyrEventGenerator::LobbyEvent(10, 0, 0);
        return;
    }
    ++m_nPasoMovil;
    RefrescarMovil();
    // Focus comes after the refresh, since that is what makes the name input visible on this step.
    if (m_nPasoMovil == 3 && m_pNameInput)
        m_pNameInput->SetFocus();
}
