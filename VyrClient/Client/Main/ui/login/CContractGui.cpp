// The terms screen. Its answer changes the login state to 4 when the login
// stage waits for it; the wait ends with that answer, accepted or refused.
#include "VyrClient/Client/Main/ui/login/CContractGui.h"
#include "VyrClient/Client/Main/ui/framework/VyrDialogPlacement.h"

#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/VyrGuiTouch.h"
#include "VyrClient/Client/Main/logic/VyrOptionFile.h"
#include "VyrClient/Client/Main/base/events/VyrLoginEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrLoginEventId.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/shell/stage/CLogInStageState.h"
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CDialog.h"
#include "gui/core/CGUIManager.h"
#include "gui/richtext/CHtmlBox.h"
#include "gui/core/CKey.h"
#include "gui/core/CPos.h"
#include "gui/widgets/CScrollBar.h"
#include "gui/widgets/CStaticBox.h"
#include "presentation/core/QelPLEvent.h"
#include "shared/text/VyrMarcaAurelon.h"

#include <algorithm>
#include <string>

namespace ccontractgui_detail {
constexpr unsigned int kOptionContract = 10001;

// Does nothing when there is no login stage state, so the dialog can also be answered outside the
// login.
void ChangeLogInState(ELogInStageState state)
{
    if (CLogInStageState* machine = CLogInStageState::GetInstance())
        machine->ChangeState(state);
}
} // namespace ccontractgui_detail

CContractGui::CContractGui(const char* name) : CQelPLGui(name) {}

CContractGui::~CContractGui() = default;

// Loads the layout, looks up its components and returns 0 if one is missing, before a signal or
// event is connected. CrearMovil then swaps the button members for touch buttons, and the rest of
// the class works on those.
int CContractGui::Create()
{
    if (!CQelPLGui::Create("gui\\Contract.rsr", "gui\\Contract.srf", "gui\\Contract.frm"))
        return 0;
    CreateComponents(CQelPLGuiManager::GetInstance()->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    m_pTerms = dynamic_cast<gui::CHtmlBox*>(GetComponent("hbxContract"));
    m_pTitle = dynamic_cast<gui::CStaticBox*>(GetComponent("stbDialogName"));
    m_pPleaseRead = dynamic_cast<gui::CStaticBox*>(GetComponent("stbPleaseRead"));
    m_pAgreement = dynamic_cast<gui::CButton*>(GetComponent("btnAgreement"));
    m_pOK = dynamic_cast<gui::CButton*>(GetComponent("btnOK"));
    m_pCancel = dynamic_cast<gui::CButton*>(GetComponent("btnCancel"));
    if (!m_pRoot || !m_pTerms || !m_pTitle || !m_pPleaseRead || !m_pAgreement || !m_pOK || !m_pCancel)
        return 0;
    m_pRoot->SetPriority(0x8000);
    m_pTerms->SetLineSpace(8);
    m_pTitle->SetText(DisplayString("DST_CONTRACT_TITLE"));
    m_pPleaseRead->SetText(DisplayString("DST_CONTRACT_PLEASE_READ"));
    m_pAgreement->SetText(DisplayString("DST_CONTRACT_ACCEPT"));
    m_pOK->SetText(DisplayString("DST_LOBBY_OK"));
    m_pCancel->SetText(DisplayString("DST_CONTRACT_NOT_ACCEPT"));
    // These connections belong to the script's buttons; CrearMovil connects the buttons that
    // replace them to the same handlers.
    m_vecSlots.push_back(m_pAgreement->SigClicked().Connect(this, &CContractGui::OnClicked_AgreementButton));
    m_vecSlots.push_back(m_pOK->SigClicked().Connect(this, &CContractGui::OnClicked_OKButton));
    m_vecSlots.push_back(m_pCancel->SigClicked().Connect(this, &CContractGui::OnClicked_CancelButton));
    m_surBackdrop.SetColor(0, 0, 0, 100);
    m_pTitle->Show(true);
    for (gui::CButton* b : {m_pAgreement, m_pOK, m_pCancel})
        b->Show(false);
    // Has to come before LocateMovil, which places whatever the button members point to: called
    // earlier, it would place the script's hidden buttons.
    CrearMovil();
    const int w = Vyr_ClientWidth(), h = Vyr_ClientHeight();
    m_surBackdrop.SetRect(0, 0, w, h);
    LocateMovil(w, h);
    if (gui::CScrollBar* bar = m_pTerms->GetScrollBar()) {
        m_vecSlots.push_back(bar->SigValueChanged().Connect(this, &CContractGui::OnScrollChanged));
        m_vecSlots.push_back(bar->SigSliderMoved().Connect(this, &CContractGui::OnScrollChanged));
    }
    // This signal comes from the GUI manager and not from the dialog, so OnCaptureWheelMove has to
    // test by itself whether the wheel was meant for the terms.
    m_vecSlots.push_back(CQelPLGuiManager::GetInstance()->GetGuiManager()->SigCaptureWheelMove().Connect(
        this, &CContractGui::OnCaptureWheelMove));
    m_vecSlots.push_back(m_pRoot->SigPaint().Connect(this, &CContractGui::OnPaint));
    LinkMsg(g_EventLoginMessage, nullptr, 0x8000);
    LinkMsg(g_EventLogInStageStateEnter, nullptr, 0x8000);
    LinkMsg(g_EventResize, nullptr, 0x8000);
    // Tells Destroy that there are links to undo; it stays false when Create returns early.
    m_bLinked = true;
    Show(false);
    m_bFromLogin = false;
    return 1;
}

// Turns the scripted dialog into the touch layout: larger fonts, a panel drawn by OnPaint,
// dragging in place of the scroll bar, and three buttons made in code. It runs once from Create,
// since each run makes new buttons and connections.
void CContractGui::CrearMovil()
{
    if (auto* dialog = dynamic_cast<gui::CDialog*>(m_pRoot))
        dialog->GetSurface()->clear();
    m_surPanel.SetColor(22, 26, 38, 245);
    char face[] = "Default";
    m_pTitle->CreateFontStd(face, 240, 0);
    m_pTitle->SetTextColor(0x32AAFF, 1);
    m_pTitle->SetText(DisplayString("DST_CONTRACT_TITLE"));
    m_pPleaseRead->CreateFontStd(face, 150, 0);
    m_pPleaseRead->SetTextColor(0xC8B8B4, 1);
    m_pPleaseRead->SetText(L"Arrastra el texto con el dedo para leerlo");
    // The bar is hidden but still holds the scroll position: dragging and the wheel both move the
    // text through its value.
    if (gui::CScrollBar* bar = m_pTerms->GetScrollBar())
        bar->Show(false);
    using Handler = void (CContractGui::*)(gui::CComponent*);
    // The first two fields are references to the members themselves, so an assignment in the loop
    // below changes the dialog's own pointers.
    const struct {
        gui::CButton*& script;
        gui::CButton*& made;
        const char* key;
        const char* image;
        const char* pressed;
        unsigned char r, g, b;
        Handler handler;
    } buttons[] = {
        {m_pAgreement, m_pTouchAgreement, "DST_CONTRACT_ACCEPT", "qirna_crear_sig.png", "qirna_crear_sig_abajo.png",
         255, 140, 20, &CContractGui::OnClicked_AgreementButton},
        {m_pOK, m_pTouchOK, "DST_LOBBY_OK", "qirna_crear_sig.png", "qirna_crear_sig_abajo.png", 255, 140, 20,
         &CContractGui::OnClicked_OKButton},
        {m_pCancel, m_pTouchCancel, "DST_CONTRACT_NOT_ACCEPT", "qirna_sel_boton2.png", "qirna_sel_boton2_abajo.png", 50,
         56, 72, &CContractGui::OnClicked_CancelButton},
    };
    for (const auto& b : buttons) {
        // The script's button has to be hidden before the member is overwritten below, as no other
        // member keeps a pointer to it.
        b.script->Show(false);
        b.made = MovilW::NuevoBoton(m_pRoot, 300, 72, DisplayString(b.key), 190, b.image, b.pressed, b.r, b.g, b.b);
        b.made->Show(false);
        m_vecSlots.push_back(b.made->SigClicked().Connect(this, b.handler));
        // From here m_pAgreement, m_pOK and m_pCancel are second names for the touch buttons,
        // which is why Destroy deletes one set and just clears the other.
        b.script = b.made;
    }
    m_vecSlots.push_back(m_pTerms->SigMouseDown().Connect(this, &CContractGui::OnHtmlDown));
    m_vecSlots.push_back(m_pTerms->SigMouseUp().Connect(this, &CContractGui::OnHtmlUp));
    m_vecSlots.push_back(m_pTerms->SigMouseMove().Connect(this, &CContractGui::OnHtmlMove));
}

// Undoes Create in reverse: events and slots go first, so that no handler is called on a
// half-destroyed dialog. The touch buttons are deleted here, before DestroyComponents takes down
// the components of the layout.
void CContractGui::Destroy()
{
    Popup(false);
    if (m_bLinked) {
        UnLinkMsg(g_EventLoginMessage);
        UnLinkMsg(g_EventLogInStageStateEnter);
        UnLinkMsg(g_EventResize);
        m_bLinked = false;
    }
    m_vecSlots.clear();
    for (gui::CButton** made : {&m_pTouchAgreement, &m_pTouchOK, &m_pTouchCancel}) {
        delete *made;
        *made = nullptr;
    }
    m_pAgreement = m_pOK = m_pCancel = nullptr;
    DestroyComponents();
    CQelPLGui::Destroy();
}

// Children are placed in the root's coordinates, and the root is 48 narrower than the window. The
// terms column is at most 1024 wide and centred: a width of 1280 gives c 1024, d 1232 and e 104, a
// width of 1000 gives 904, 952 and 24. The buttons are 300 wide, so refuse and accept stand 32
// apart around the middle, and OK is centred alone.
void CContractGui::LocateMovil(int w, int h)
{
    m_pRoot->SetPosition(CRectangle(24, 24, w - 24, h - 24));
    m_surPanel.SetRect(24, 24, w - 24, h - 24);
    m_pTitle->SetPosition(CRectangle(24, 8, w - 72, 64));
    const int c = w < 1120 ? w - 96 : 1024;
    const int d = w - 48;
    const int e = (d - c) / 2;
    m_pTerms->SetPosition(CRectangle(e, 72, e + c, h - 186));
    m_pPleaseRead->SetPosition(CRectangle(e, h - 182, d - e, h - 156));
    m_pCancel->SetPosition(d / 2 - 316, h - 136);
    m_pAgreement->SetPosition(d / 2 + 16, h - 136);
    m_pOK->SetPosition((w - 348) / 2, h - 136);
}

// Shows the dialog with accept and refuse, and accept can be clicked at once. The OK button is
// left as it is; the message 4 branch hides it before calling this.
void CContractGui::OpenForAnswer()
{
    m_pAgreement->ClickEnable(1);
    m_pAgreement->Show(true);
    m_pCancel->Show(true);
    m_pPleaseRead->Show(true);
    Show(true);
    Popup(true);
}

// Message 5 fills in the terms, and message 4 opens the dialog: with OK alone when the contract is
// already accepted, otherwise with accept and refuse. Entering the contract state of the login
// opens it for an answer too, and marks that the login waits for it.
void CContractGui::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventLoginMessage && msg.pData) {
        const int type = static_cast<const SVyrEventLoginMessage*>(msg.pData)->byMessage;
        const CVyrGlobal* global = CVyrGlobal::GetInstance();
        if (type == 5) {
            // A missing contract becomes an empty text, because a wstring must not be built from a
            // null pointer.
            std::wstring text = global && global->GetContract() ? global->GetContract() : L"";
            VyrMarcaAurelon(text);
            m_pTerms->SetHtmlFromMemory(text.c_str(), static_cast<int>(text.size()));
        } else if (type == 4) {
            if (global && global->IsAcceptGameContract()) {
                m_pOK->Show(true);
                m_pAgreement->Show(false);
                m_pCancel->Show(false);
                m_pPleaseRead->Show(false);
                Show(true);
                Popup(true);
            } else {
                m_pOK->Show(false);
                OpenForAnswer();
            }
        }
    } else if (msg.Id == g_EventLogInStageStateEnter && msg.pData) {
        if (static_cast<const SVyrLogInStageStateEnter*>(msg.pData)->byState == LOGIN_STATE_CONTRACT) {
            OpenForAnswer();
            // This flag makes the answer change the login state; opened by message 4, the dialog
            // leaves the flag alone.
            m_bFromLogin = true;
        }
    } else if (msg.Id == g_EventResize) {
        const int w = Vyr_ClientWidth(), h = Vyr_ClientHeight();
        m_surBackdrop.SetRect(0, 0, w, h);
        LocateMovil(w, h);
    }
}

// Records the accepted contract version under the option key and marks the contract as accepted
// before the system options are saved. The dialog closes even when there is no global object to
// record it in.
void CContractGui::OnClicked_AgreementButton(gui::CComponent*)
{
    if (CVyrGlobal* global = CVyrGlobal::GetInstance()) {
        GetQelStorageManager()->SetData(ccontractgui_detail::kOptionContract, global->GetContractVerstion());
        global->SetGameContract(1);
        Logic_SaveSystemOption();
    }
    // The flag stays set after an agreement: only a cancel clears it.
    if (m_bFromLogin)
        ccontractgui_detail::ChangeLogInState(LOGIN_STATE_IDLE);
    Show(false);
    Popup(false);
}

void CContractGui::OnClicked_CancelButton(gui::CComponent*)
{
    Show(false);
    Popup(false);
    // The flag is read before it is cleared, so a refusal moves the login state once and a later
    // cancel outside the login does not.
    if (m_bFromLogin)
        ccontractgui_detail::ChangeLogInState(LOGIN_STATE_IDLE);
    m_bFromLogin = false;
}

// Closes the terms opened for reading, without a change of login state. OK is hidden again so that
// it does not stand over accept and refuse at the next OpenForAnswer.
void CContractGui::OnClicked_OKButton(gui::CComponent*)
{
    Show(false);
    Popup(false);
    m_pOK->Show(false);
}

void CContractGui::OnScrollChanged(int)
{
    const gui::CScrollBar* bar = m_pTerms->GetScrollBar();
    if (bar && bar->GetValue() == bar->GetMaxValue())
        m_pAgreement->ClickEnable(1);
}

// Dragging and the wheel may ask for values past either end; the clamp holds them between 0 and
// the bar's maximum.
void CContractGui::SetScroll(int value)
{
    if (gui::CScrollBar* bar = m_pTerms->GetScrollBar())
        bar->SetValue(std::clamp(value, 0, bar->GetMaxValue()), 1);
}

void CContractGui::OnCaptureWheelMove(int, short delta, CPos& position)
{
    gui::CScrollBar* bar = m_pTerms->GetScrollBar();
    if (!IsShow() || !bar || !m_pRoot->GetScreenRect().PtInRect(position))
        return;
    // The point may lie inside the dialog's rectangle and still belong to a sibling over it; then
    // the parent's hit test returns that one and the wheel is left alone.
    gui::CComponent* parent = m_pRoot->GetParent();
    if (parent && parent->GetChildComponentReverseAt(position.x, position.y) != m_pRoot)
        return;
    // A delta of 120 moves the value by -18, so a positive delta goes back towards the start of
    // the text. Dividing by 120.0 keeps the fraction until the cast: a delta of 60 gives -9, while
    // one of 6 gives 0.
    SetScroll(bar->GetValue() + static_cast<int>(-delta * 18 / 120.0));
}

// Keeps the point and the scroll value at the press; OnHtmlMove works out each position from these
// two.
void CContractGui::OnHtmlDown(const CKey& key)
{
    m_bDragging = true;
    m_iDragStartY = static_cast<int>(key.m_fY);
    const gui::CScrollBar* bar = m_pTerms->GetScrollBar();
    m_iDragStartValue = bar ? bar->GetValue() : 0;
}

void CContractGui::OnHtmlUp(const CKey&)
{
    m_bDragging = false;
}

// The text follows the finger: pressed at y 400 with value 50 and moved to y 370, it goes to 80.
// Counting from the press and not from the last move means that a drag past the end returns to the
// same text when the finger comes back.
void CContractGui::OnHtmlMove(int, int, int y)
{
    if (m_bDragging)
        SetScroll(m_iDragStartValue + (m_iDragStartY - y));
}

// The order matters: the translucent black covers the window first, and the panel goes over it.
void CContractGui::OnPaint()
{
    m_surBackdrop.Render();
    m_surPanel.Render();
}
