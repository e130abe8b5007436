// The layout's buttons stay hidden; the touch panel's own buttons do the same work.
#include "VyrClient/Client/Main/ui/hud/menu/CESCMenuGui.h"
#include "VyrClient/Client/Main/ui/framework/VyrDialogPlacement.h"

#include <list>

#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/VyrGuiTouch.h"
#include "VyrClient/Client/Main/logic/VyrConceptMessages.h"
#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrMsgBoxRecords.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/triggers/QelSLLogicTutorial.h"
#include "gui/core/CGUIManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CDialog.h"
#include "gui/widgets/CStaticBox.h"
#include "presentation/core/QelPLEvent.h"

namespace cescmenu_detail {
constexpr int kMenu = 52;
constexpr std::uint32_t kNoHandle = 0xFFFFFFFF;
constexpr unsigned int kGradeRestricted = 0x10000;

using Handler = void (CESCMenuGui::*)(gui::CComponent*);
// One row describes an action twice: layout and caption serve the button from the form, while
// texto, tamano and the colour serve the touch button. Both share the handler.
struct SEntrada {
    const char* layout;
    const char* caption;
    const wchar_t* texto;
    int tamano;
    unsigned char r, g, b;
    Handler handler;
};
// The row index also selects the entry in the button and slot arrays, and row order is the order
// on the panel from top to bottom. Keep kButtons equal to the number of rows, since missing rows
// would be filled with null names and handlers.
const SEntrada kEntries[CESCMenuGui::kButtons] = {
    {"btnHelp", "DST_MAINMENU_HELP", L"Ayuda", 200, 50, 56, 72, &CESCMenuGui::OnClickedHelp},
    {"btnSystem", "DST_MAINMENU_OPTION", L"Opciones", 200, 50, 56, 72, &CESCMenuGui::OnClickedOption},
    {"btnChannelChange", "DST_MAINMENU_CHANNEL_CHANGE", L"Cambiar de canal", 200, 50, 56, 72,
     &CESCMenuGui::OnClickedChangeChannel},
    {"btnLogin", "DST_MAINMENU_END_SESSION", L"Cambiar personaje", 200, 50, 56, 72, &CESCMenuGui::OnClickedLogOut},
    {"btnExit", "DST_MAINMENU_END_GAME", L"Cerrar sesi\u00F3n", 170, 110, 40, 40, &CESCMenuGui::OnClickedGameExit},
};

CDialogManager* Dialogs()
{
    return CDialogManager::GetInstance();
}

void CloseMenu(int sound)
{
    if (CDialogManager* dialogs = Dialogs())
        dialogs->CloseDialog(kMenu, sound);
}

// Opens the dialog unless open; false when the tutorial refuses.
bool OpenUnlessOpen(int dialog, unsigned int input)
{
    // A missing manager or an already open dialog also counts as success, so the caller goes on to
    // close the menu; a refusal by the tutorial leaves the menu up.
    CDialogManager* dialogs = Dialogs();
    if (!dialogs || dialogs->IsOpenDialog(dialog))
        return true;
    if (!Logic_CanMouseInput_in_Tutorial(input))
        return false;
    dialogs->OpenDialog(dialog, kNoHandle, 1);
    return true;
}
} // namespace cescmenu_detail

// Puts up the question and returns nothing; the answer does not come back to the caller.
void PreguntarEsc(const char* key, const wchar_t* text)
{
    std::list<sMsgBoxCustomBtn> buttons{{1.0f, "DST_MSG_BTN_OK", ""}, {1.0f, "DST_MSG_BTN_CANCEL", ""}};
    CVyrEventGenerator::MsgBoxShow(key, text, 1, 0, 0.0f, nullptr, &buttons, 1, 0);
}

CESCMenuGui::CESCMenuGui(const char* name) : CQelPLGui(name) {}

CESCMenuGui::~CESCMenuGui() = default;

bool CESCMenuGui::Create()
{
    using namespace cescmenu_detail;
    if (!CQelPLGui::Create("", "gui\\ESCMenu.srf", "gui\\ESCMenu.frm"))
        return false;
    CreateComponents(CQelPLGuiManager::GetInstance()->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    if (!m_pRoot)
        return false;
    m_pRoot->SetPriority(53000);
    for (int i = 0; i < kButtons; ++i) {
        m_apLayout[i] = dynamic_cast<gui::CButton*>(GetComponent(kEntries[i].layout));
        // CrearMovil hides these buttons without checking them, so one that is missing from the
        // form or is no button ends Create here.
        if (!m_apLayout[i])
            return false;
        m_apLayout[i]->SetText(CDisplayStringManager::GetInstance()->GetString(kEntries[i].caption));
        m_aslotLayout[i] = m_apLayout[i]->SigClicked().Connect(this, kEntries[i].handler);
    }
    CrearMovil();
    Show(false);
    // Linked last, because a resize runs ColocarMovil, which needs the title and touch buttons
    // made by CrearMovil.
    LinkMsg(g_EventResize, nullptr, 0x7000);
    m_bLinked = true;
    return true;
}

void CESCMenuGui::Destroy()
{
    if (m_bLinked) {
        UnLinkMsg(g_EventResize);
        m_bLinked = false;
    }
    // Click and paint connections are dropped before the components they belong to are destroyed.
    for (gui::CSlot& slot : m_aslotLayout)
        slot = gui::CSlot();
    for (gui::CSlot& slot : m_aslotTouchButton)
        slot = gui::CSlot();
    m_slotClose = gui::CSlot();
    m_slotPaint = gui::CSlot();
    DestroyComponents();
    CQelPLGui::Destroy();
}

void CESCMenuGui::CrearMovil()
{
    using namespace cescmenu_detail;
    // Emptying the dialog's own surface list removes the form's frame, leaving the background to
    // OnPaintMovil.
    if (auto* dialog = dynamic_cast<gui::CDialog*>(m_pRoot))
        if (std::list<gui::CSurface>* frame = dialog->GetSurface())
            frame->clear();
    m_slotPaint = m_pRoot->SigPaint().Connect(this, &CESCMenuGui::OnPaintMovil);
    for (int i = 0; i < kButtons; ++i) {
        m_apLayout[i]->Show(false);
        const SEntrada& e = kEntries[i];
        m_apTouchButton[i] = MovilW::NuevoBoton(m_pRoot, 416, 72, e.texto, e.tamano, "qirna_sel_boton2.png",
                                                "qirna_sel_boton2_abajo.png", e.r, e.g, e.b);
        m_aslotTouchButton[i] = m_apTouchButton[i]->SigClicked().Connect(this, e.handler);
    }
    m_pTitle = GuiTouchLabel(m_pRoot, 300, 48, 250, 0x04);
    // Red sits in the low byte, so this is the same colour as the line along the panel's top.
    m_pTitle->SetTextColor(0x32AAFF, 0); // RGB(255, 170, 50)
    m_pTitle->SetText(L"Men\u00FA");
    m_pClose = MovilW::NuevoBoton(m_pRoot, 72, 72, L"X", 260, "qirna_boton_redondo.png",
                                  "qirna_boton_redondo_abajo.png", 160, 60, 40);
    m_slotClose = m_pClose->SigClicked().Connect(this, &CESCMenuGui::OnClickedCerrarMovil);
    m_surBackground.SetSurface(GuiTextura(nullptr, 18, 22, 34, 245, kWidth, kHeight));
    m_surLine.SetSurface(GuiTextura(nullptr, 255, 170, 50, 255, kWidth, 3));
}

void CESCMenuGui::ColocarMovil()
{
    const int w = Vyr_ClientWidth(), h = Vyr_ClientHeight();
    // Centres the panel: a 1280 by 720 client gives left 400, top 94, right 880 and bottom 626. A
    // client smaller than the panel gives negative left or top values.
    m_pRoot->SetPosition(
        CRectangle((w - kWidth) / 2, (h - kHeight) / 2, (w - kWidth) / 2 + kWidth, (h - kHeight) / 2 + kHeight));
    m_pTitle->SetPosition(28, 18);
    // The button is 72 wide, so it ends at 468, 12 short of the panel's right edge.
    m_pClose->SetPosition(396, 8);
    // Each step of 84 is a button's 72 plus a gap of 12. The five tops are 88, 172, 256, 340 and
    // 424, so the last button ends at 496 of 532; with a width of 416, a margin of 32 remains on
    // both sides. Another button would need a larger kHeight.
    for (int i = 0; i < kButtons; ++i)
        m_apTouchButton[i]->SetPosition(32, 88 + 84 * i);
}

void CESCMenuGui::OnPaintMovil()
{
    // The surfaces are placed from the screen rectangle at each paint, so they follow the panel
    // wherever it was moved. The line is drawn after the background because it lies on the
    // background's top edge.
    const CRectangle screen = m_pRoot->GetScreenRect();
    m_surBackground.SetPosition(screen.left, screen.top);
    m_surBackground.SetSize(screen.GetWidth(), screen.GetHeight());
    m_surBackground.Render();
    m_surLine.SetPosition(screen.left, screen.top);
    m_surLine.SetSize(screen.GetWidth(), 3);
    m_surLine.Render();
}

int CESCMenuGui::SwitchDialog(bool bOpen)
{
    if (bOpen) {
        // Placed anew at each opening, from the client size at that moment. ColocarMovil comes
        // second, so its rectangle for the panel is the one that stands.
        CenterAlign(static_cast<unsigned int>(Vyr_ClientWidth()), static_cast<unsigned int>(Vyr_ClientHeight()));
        ColocarMovil();
    }
    Show(bOpen);
    return 1;
}

void CESCMenuGui::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id != g_EventResize || !msg.pData)
        return;
    const auto* p = static_cast<const SQelPLEventResize*>(msg.pData);
    CenterAlign(static_cast<unsigned int>(p->iWidth), static_cast<unsigned int>(p->iHeight));
    ColocarMovil();
}

void CESCMenuGui::OnClickedCerrarMovil(gui::CComponent*)
{
    cescmenu_detail::CloseMenu(1);
}

void CESCMenuGui::OnClickedHelp(gui::CComponent*)
{
    // Dialog 60 is asked for under tutorial input 32; if the tutorial refuses, the menu stays
    // open.
    if (cescmenu_detail::OpenUnlessOpen(60, 32))
        cescmenu_detail::CloseMenu(1);
}

void CESCMenuGui::OnClickedOption(gui::CComponent*)
{
    // Works as for help, with dialog 59 and input 44.
    if (cescmenu_detail::OpenUnlessOpen(59, 44))
        cescmenu_detail::CloseMenu(1);
}

void CESCMenuGui::OnClickedChangeChannel(gui::CComponent*)
{
    using namespace cescmenu_detail;
    CQelWorldConcept* concepts = CQelWorldConcept::GetInstance();
    // While this play grade is active the player gets a warning instead of the channel dialog, and
    // the menu remains open.
    if (concepts && concepts->IsActivePlayGrade(kGradeRestricted)) {
        Logic_WarnningWorldConceptActionMessage(kGradeRestricted);
        return;
    }
    // Unlike help and options, this opens the dialog without asking the tutorial.
    if (CDialogManager* dialogs = Dialogs())
        dialogs->OpenDialog(DIALOG_CHANNGEL_CHANGE, kNoHandle, 1);
    CloseMenu(1);
}

void CESCMenuGui::OnClickedLogOut(gui::CComponent*)
{
    // The question is put up before the tutorial is asked; the tutorial's answer decides just
    // whether the menu closes behind it.
    PreguntarEsc("DST_CHAR_SERVER_EXIT", L"\u00BFVolver a la selecci\u00F3n de personaje?");
    if (Logic_CanMouseInput_in_Tutorial(2))
        cescmenu_detail::CloseMenu(0);
}

void CESCMenuGui::OnClickedGameExit(gui::CComponent*)
{
    // Same order as in OnClickedLogOut: the question first, then the menu's closing if the
    // tutorial permits it.
    PreguntarEsc("DST_GAME_EXIT",
                 L"\u00BFCerrar sesi\u00F3n?[br]Volver\u00E1s al inicio y podr\u00E1s entrar con otra cuenta.");
    if (Logic_CanMouseInput_in_Tutorial(2))
        cescmenu_detail::CloseMenu(0);
}
