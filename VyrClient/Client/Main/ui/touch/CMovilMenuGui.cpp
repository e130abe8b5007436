/*
 * Builds a full-screen touch menu and carries out the option that is tapped. kTable drives it: one
 * index links a row's label and action to its button in m_apOption and its connection in
 * m_aslotOption. Create makes every widget and leaves the menu hidden, and Abrir shows it on top.
 * A tap goes to OnClickOpcion, which finds the row, hides the menu and then acts. Colocar works
 * out all positions from the screen size, once in Create and again on each resize event.
 */
#include "VyrClient/Client/Main/ui/touch/CMovilMenuGui.h"

#include <algorithm>

#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/VyrDialogPlacement.h"
#include "VyrClient/Client/Main/ui/framework/VyrGuiTouch.h"
#include "VyrClient/Client/Main/ui/hud/menu/CESCMenuGui.h"
#include "VyrClient/Client/Main/ui/touch/MovilVentanas.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CStaticBox.h"
#include "presentation/core/QelPLEvent.h"

namespace cmovilmenu_detail {
constexpr std::uint32_t kNoSerial = 0xFFFFFFFF;
constexpr int kChannelDialog = 84;

enum EAction { OPEN, INVENTORY, MAIL, CHANNEL, PERSONAJE, SESSION };
struct SOption {
    const char* clave; // a display-string key, or null for the fixed text
    const wchar_t* texto;
    EAction accion;
    int dialog;
};
// The order is also the layout, four to a row. Create colours rows 11 and 12 by number and Colocar
// places row 12 by itself, so moving or adding a row means changing both. The last column is read
// only for OPEN and CHANNEL.
constexpr SOption kTable[CMovilMenuGui::kOptions] = {
    {"DST_MAINMENU_STATUS", nullptr, OPEN, 53},
    {"DST_MAINMENU_INVEN", nullptr, INVENTORY, 0},
    {"DST_MAINMENU_SKILL", nullptr, OPEN, 54},
    {nullptr, L"Mapa", OPEN, 58},
    {"DST_MAINMENU_QUEST", nullptr, OPEN, 74},
    {nullptr, L"Correo", MAIL, 0},
    {"DST_MAINMENU_FRIENDLIST", nullptr, OPEN, 57},
    {"DST_MAINMENU_COMMUNITY", nullptr, OPEN, 56},
    {"DST_MAINMENU_RANKBOARD", nullptr, OPEN, 78},
    {"DST_MAINMENU_OPTION", nullptr, OPEN, 59},
    {"DST_MAINMENU_CHANNEL_CHANGE", nullptr, CHANNEL, kChannelDialog},
    {nullptr, L"Cambiar PJ", PERSONAJE, 0},
    {nullptr, L"Cerrar sesi\u00F3n", SESSION, 0},
};

void SendMail()
{
    CQelSLGlobal* sl = CQelSLGlobal::GetInstance();
    CQelSobAvatar* avatar = sl ? sl->GetSobAvatar() : nullptr;
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    CGamePacketGenerator* packets = global ? global->GetGamePacketGenerator() : nullptr;
    // Without an avatar or a packet generator nothing is sent and the player gets no message.
    if (avatar && packets)
        packets->SendMailStartReq(avatar->GetSerialID());
}
} // namespace cmovilmenu_detail

void Preguntar(const char* key, const wchar_t* text)
{
    PreguntarEsc(key, text);
}

CMovilMenuGui::CMovilMenuGui() : CTouchWindow("MovilMenuGui") {}

CMovilMenuGui::~CMovilMenuGui() = default;

bool CMovilMenuGui::Create()
{
    using namespace cmovilmenu_detail;
    if (!CreateRoot(47000))
        return false;
    // The sizes given here are provisional: Colocar sets the real rectangles of both panels before
    // the menu can be seen.
    m_pBackground = GuiTouchPanel(m_pRoot, {nullptr, 0, 0, 0, 120}, 1, 1);
    m_pPanel = GuiTouchPanel(m_pRoot, {"qirna_panel_alto.png", 12, 14, 24, 230}, 680, 660);
    m_pTitle = GuiTouchLabel(m_pRoot, 400, 50, 250, 0x04);
    m_pTitle->SetTextColor(0x32AAFF, 0); // (255, 170, 50)
    m_pTitle->SetText(L"Men\u00FA");
    m_pClose =
        GuiTouchButton(m_pRoot, 72, 72, {"qirna_boton_redondo.png", 50, 56, 72, 235},
                       {"qirna_boton_redondo_abajo.png", 110, 70, 20, 240},
                       {"qirna_boton_redondo.png", 50, 56, 72, 235}, {"qirna_boton_redondo.png", 60, 66, 84, 235});
    GuiTouchButtonText(m_pClose, L"X", 230, 0xFFFFFF);
    m_slotClose = m_pClose->SigClicked().Connect(this, &CMovilMenuGui::OnClickCerrar);
    CDisplayStringManager* strings = CDisplayStringManager::GetInstance();
    for (int i = 0; i < kOptions; ++i) {
        const SOption& o = cmovilmenu_detail::kTable[i];
        m_apOption[i] =
            GuiTouchButton(m_pRoot, 132, 116, {"qirna_menu_boton.png", 30, 34, 52, 230},
                           {"qirna_menu_boton_abajo.png", 100, 64, 20, 240}, {"qirna_menu_boton.png", 30, 34, 52, 230},
                           {"qirna_menu_boton.png", 40, 44, 62, 230});
        GuiTouchButtonText(m_apOption[i], o.clave && strings ? strings->GetString(o.clave) : o.texto, 160, 0x969696);
        m_aslotOption[i] = m_apOption[i]->SigClicked().Connect(this, &CMovilMenuGui::OnClickOpcion);
    }
    m_apOption[11]->SetTextUpColor(0x78C8FF); // (255, 200, 120)
    m_apOption[12]->SetTextUpColor(0x788CFF); // (255, 140, 120)
    Colocar(Vyr_ClientWidth(), Vyr_ClientHeight());
    // Linked only after the widgets exist, since a resize message runs Colocar, which uses them
    // all. m_bLinked keeps Destroy from unlinking what a failed Create never linked.
    LinkMsg(g_EventResize, nullptr, 0x8000);
    m_bLinked = true;
    Show(false);
    return true;
}

void CMovilMenuGui::Destroy()
{
    if (m_bLinked) {
        UnLinkMsg(g_EventResize);
        m_bLinked = false;
    }
    // Connections are dropped before the widgets they belong to are destroyed.
    m_slotClose = gui::CSlot();
    for (gui::CSlot& slot : m_aslotOption)
        slot = gui::CSlot();
    DestroyComponents();
    m_pBackground = m_pPanel = nullptr;
    m_pTitle = nullptr;
    m_pClose = nullptr;
    m_apOption.fill(nullptr);
    CQelPLGui::Destroy();
}

void CMovilMenuGui::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id != g_EventResize || !msg.pData)
        return;
    const auto* resize = static_cast<const SQelPLEventResize*>(msg.pData);
    Colocar(resize->iWidth, resize->iHeight);
}

void CMovilMenuGui::Abrir()
{
    Show(true);
    RaiseTop();
}

void CMovilMenuGui::Colocar(int w, int h)
{
    m_pRoot->SetPosition(CRectangle(0, 0, w, h));
    GuiPanelRect(m_pBackground, 0, 0, w, h);
    // Centres the panel: 1280 x 720 gives x0 = 300 and y0 = 33. On a screen smaller than the panel
    // these turn negative and the edges are cut off evenly.
    const int x0 = (w - 680) / 2, y0 = (h - 654) / 2;
    GuiPanelRect(m_pPanel, x0, y0, 680, 654);
    m_pTitle->SetPosition(x0 + 32, y0 + 22);
    m_pClose->SetPosition(x0 + 588, y0 + 14);
    static constexpr int kRowTops[] = {96, 230, 364};
    // Steps of 150 leave 18 between buttons 132 wide, and four columns leave 49 at both sides of
    // the 680. Option 6 is column 2, row 1: on 1280 x 720 it stands at 300 + 49 + 300 = 649 and 33
    // + 230 = 263.
    for (int i = 0; i < 12; ++i)
        m_apOption[i]->SetPosition(x0 + 49 + 150 * (i % 4), y0 + kRowTops[i / 4]);
    // The thirteenth option opens a fourth row, 134 below the third like the rows before it.
    m_apOption[12]->SetPosition(x0 + 49, y0 + 498);
}

void CMovilMenuGui::OnClickCerrar(gui::CComponent*)
{
    Show(false);
}

void CMovilMenuGui::OnClickOpcion(gui::CComponent* pComponent)
{
    using namespace cmovilmenu_detail;
    // The buttons share this handler, so the tapped one is found by its pointer, and its index
    // picks the table row. A component that is not an option is ignored.
    const auto it = std::find(m_apOption.begin(), m_apOption.end(), pComponent);
    if (it == m_apOption.end())
        return;
    const SOption& o = kTable[it - m_apOption.begin()];
    // Hidden before acting, so the menu does not cover the window or question that follows. It
    // stays closed even if the player then answers no.
    Show(false);
    CDialogManager* dialogs = CDialogManager::GetInstance();
    switch (o.accion) {
    case OPEN:
        if (dialogs)
            dialogs->OpenDialog(o.dialog, kNoSerial, 1);
        break;
    case INVENTORY: MovilVentanas_Inventario(true); break;
    case MAIL: SendMail(); break;
    case CHANNEL:
        if (dialogs)
            dialogs->SwitchDialog(o.dialog);
        break;
    // This and the next case only ask here; the key passed along names the question.
    case PERSONAJE: Preguntar("DST_CHAR_SERVER_EXIT", L"\u00BFVolver a la selecci\u00F3n de personaje?"); break;
    case SESSION:
        Preguntar("DST_GAME_EXIT",
                  L"\u00BFCerrar sesi\u00F3n?[br]Volver\u00E1s al inicio y podr\u00E1s entrar con otra cuenta.");
        break;
    }
}
