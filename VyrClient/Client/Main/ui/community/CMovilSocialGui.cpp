/*
 * Draws a touch window with four tabs (friends, party, guild, blocked) and turns taps into chat
 * and game requests. Refrescar drives the cycle: it rebuilds the rows from the avatar's lists,
 * drops a selection whose row has gone, rebuilds the actions, then paints. The rows, the page, the
 * selected key and the actions are shared by the painters and click handlers, so they must be
 * rebuilt in that order. Destructive actions go through Confirmar and return as a message-box
 * result in HandleEvents. Requests change nothing in the lists here; the window repaints when the
 * friend, party or guild events arrive.
 */
#include "VyrClient/Client/Main/ui/community/CMovilSocialGui.h"

#include <algorithm>
#include <cstring>
#include <list>

#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CFilterManager.h"
#include "VyrClient/Client/Main/ui/framework/VyrDialogPlacement.h"
#include "VyrClient/Client/Main/ui/framework/VyrGuiTouch.h"
#include "VyrClient/Client/Main/logic/VyrConceptMessages.h"
#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrMessageBoxEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrMessageBoxEventId.h"
#include "VyrClient/Client/Main/base/text/VyrLogicText.h"
#include "VyrClient/Client/Main/protocol/chat/CChatPacketGenerator.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Lib/QelSimulation/content/QelSLLogicConcept.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCommunityEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogicNames.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/state/QelGuild.h"
#include "VyrClient/Lib/QelSimulation/state/QelParty.h"
#include "VyrClient/Lib/QelSimulation/state/QelSLBlackList.h"
#include "VyrClient/Lib/QelSimulation/state/QelSLFriendList.h"
#include "core/QelUtil.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CInputBox.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CStaticBox.h"
#include "presentation/core/QelPLEvent.h"

namespace cmovilsocial_detail {
constexpr unsigned int kWhite = 0xFFFFFF, kGray = 0xBEB4B4, kGreen = 0x8CFF82, kOrange = 0x32AAFF,
                       kPaleOrange = 0x82CDFF, kRed = 0x6478FF;
// Goes out with the confirmation box and comes back in its result. HandleEvents compares it to
// tell this window's answer from those of other message boxes.
constexpr const char* kConfirm = "MOVIL_SOCIAL_CONFIRMA";
// Indexed by tab number, as are kEmpty and the table in PintarCampo, so the order of the three
// must stay that of the TAB_ constants.
constexpr const wchar_t* kTabs[] = {L"Amigos", L"Grupo", L"Gremio", L"Bloqueados"};
constexpr const wchar_t* kEmpty[] = {L"A\u00FAn no tienes amigos.", L"No est\u00E1s en un grupo.", L"No tienes gremio.",
                                     L"No hay nadie bloqueado."};
// Stands for no object or character: CharIdDelAvatar answers it without avatar info, and the guild
// invitation compares the target handle with it.
constexpr std::uint32_t kNoObject = 0xFFFFFFFF;
constexpr int kPlayerClass = 2;

// The codes start at 1 because 0 in m_iPendiente means that no confirmation is waiting. An action
// set up in ConstruirAcciones needs a case in Ejecutar, and one that must be confirmed also needs
// a row in kConfirmations.
enum ECode {
    WHISPER = 1,
    MAIL,
    INVITE,
    BLOCK,
    REMOVE,
    UNBLOCK,
    MAKE_LEADER,
    EXPEL_FROM_PARTY,
    LEAVE_PARTY,
    KOLD,
    LOOT,
    ENTRUST_MASTER,
    MAKE_SUBMASTER,
    REMOVE_SUBMASTER,
    EXPEL_FROM_GUILD,
    LEAVE_GUILD,
};

// The confirmation of each destructive action: its display-string key and the text without it.
struct SConfirmation {
    int iCode;
    const char* clave;
    const wchar_t* texto;
};
// OnClickAccion searches this table by code, so the order of the rows is free. A code found here
// asks first and needs a selected row; a code not found here runs at once. A null key goes
// straight to the built-in text, in which %s marks the place of the name.
constexpr SConfirmation kConfirmations[] = {
    {REMOVE, "DST_FRIEND_MSG_FRIEND_DEL", L"\u00BFBorrar a %s de tus amigos?"},
    {UNBLOCK, "DST_FRIEND_MSG_BLACk_DEL", L"\u00BFQuitar a %s de la lista de bloqueados?"},
    {MAKE_LEADER, nullptr, L"\u00BFPasar el liderazgo del grupo a %s?"},
    {EXPEL_FROM_PARTY, nullptr, L"\u00BFExpulsar a %s del grupo?"},
    {ENTRUST_MASTER, "DST_GUILD_ENTRUST_MASTER", L"\u00BFEntregar el mando del gremio a %s?"},
    {MAKE_SUBMASTER, "DST_GUILD_APPOINT_SECOND_MASTER", L"\u00BFNombrar sub-maestro a %s?"},
    {REMOVE_SUBMASTER, "DST_GUILD_DISMISS_SECOND_MASTER_REQ", L"\u00BFQuitar el cargo de sub-maestro a %s?"},
    {EXPEL_FROM_GUILD, "DST_GUILD_KICK_OUT", L"\u00BFExpulsar a %s del gremio?"},
};

// Null when the global object or the avatar does not exist. The Filas methods use the result
// untested, because ConstruirFilas has already checked it before calling them.
CQelSobAvatar* Avatar()
{
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    return global ? global->GetSobAvatar() : nullptr;
}

// The guild identifies its members by character id, while the party uses object handles.
// FilasGremio therefore compares with this value and FilasGrupo with Logic_GetAvatarHandle;
// swapping them would mark the wrong row as the player's own.
std::uint32_t CharIdDelAvatar()
{
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    _SAvatarInfo* info = global ? global->GetAvatarInfo() : nullptr;
    if (!info)
        return kNoObject;
    return info->sCharPf.charId;
}

CGamePacketGenerator* GamePackets()
{
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    return global ? global->GetGamePacketGenerator() : nullptr;
}

CChatPacketGenerator* Chat()
{
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    return global ? global->GetChatPacketGenerator() : nullptr;
}

void Alarm(const char* key)
{
    if (CAlarmManager* alarms = CAlarmManager::GetInstance())
        alarms->AlarmMessage(key);
}

std::wstring Num(long long v)
{
    return std::to_wstring(v);
}

// Level 12 gives "Nv 12", followed by two spaces and the class name when the lookup finds one. An
// empty name leaves no trailing blanks.
std::wstring NivelClase(int level, unsigned char cls)
{
    std::wstring text = L"Nv " + Num(level);
    const std::wstring name = Logic_GetClassName(cls);
    if (!name.empty())
        text += L"  " + name;
    return text;
}

// Empty where the lookup fails: its stand-in text is for the log, not the player.
std::wstring Area(unsigned int mapTblidx)
{
    std::wstring name;
    return Logic_GetAreaNameFromTblIDX(mapTblidx, name) ? name : std::wstring();
}

const wchar_t* KoldScheme(int v)
{
    switch (v) {
    case 0: return L"Quien recoge";
    case 1: return L"Compartido";
    default: return L"?";
    }
}

// The values 0 to 3 are the ones Ejecutar steps through when the loot button is pressed. Another
// value reads "Otro", and the next press takes it back to 0.
const wchar_t* LootScheme(int v)
{
    switch (v) {
    case 0: return L"Quien recoge";
    case 1: return L"Por turnos";
    case 2: return L"Turnos por grado";
    case 3: return L"Al azar (l\u00EDder)";
    default: return L"Otro";
    }
}

// The height of 56 matches the row and tab spacing in Colocar. Buttons whose caption depends on
// state are created with empty text and get it when painted.
gui::CButton* CrearBoton(gui::CComponent* parent, const char* image, const char* pressed, int w, int size,
                         const wchar_t* text)
{
    gui::CButton* button = GuiTouchButton(parent, w, 56, {image, 50, 56, 72, 235}, {pressed, 30, 34, 46, 240},
                                          {pressed, 30, 34, 46, 240}, {image, 60, 66, 84, 235});
    GuiTouchButtonText(button, text, size, 0xDCDCDC);
    return button;
}

// One handler serves a whole array of buttons, so the sender is identified by its pointer. The
// result is the position in the array, or -1 when the component is not in it, which callers must
// test before indexing.
template <class T, std::size_t N>
int IndexOf(const std::array<T*, N>& items, gui::CComponent* c)
{
    const auto it = std::find(items.begin(), items.end(), c);
    return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}
// The messages the window links in Create and unlinks in Destroy.
RWS::CEventId* const kMessages[] = {&g_EventFriendInfoNotify, &g_EventPartyUpdateValue,    &g_EventNotifyGuild,
                                    &g_EventMsgBoxResult,     &g_EventGameServerChangeOut, &g_EventResize};
} // namespace cmovilsocial_detail

CMovilSocialGui::CMovilSocialGui() : CTouchPageWindow("MovilSocialGui") {}

CMovilSocialGui::~CMovilSocialGui() = default;

// The ids here and the branches of HandleEvents go together: an id added to the list needs a
// branch there to have an effect.
std::span<RWS::CEventId* const> CMovilSocialGui::Messages()
{
    return cmovilsocial_detail::kMessages;
}

// Builds the widgets once under m_pRoot, without positions, which Colocar sets. Creation order
// decides what covers what: a mark must come after the buttons it tints and before the text it
// must not hide. Each connection is kept in a slot member that Destroy resets.
void CMovilSocialGui::Crear()
{
    using namespace cmovilsocial_detail;
    m_pBackground = GuiTouchPanel(m_pRoot, {"qirna_panel_ancho.png", 14, 18, 30, 235}, m_iAncho, m_iAlto);
    m_pTitle = GuiTouchText(m_pRoot, 260, 44, 280, kOrange, 0x04);
    m_pTitle->SetText(L"Social");
    m_pCount = GuiTouchText(m_pRoot, 420, 36, 180, kPaleOrange, 0x04);
    m_pClose = GuiTouchButton(m_pRoot, 72, 72, {"qirna_boton_redondo.png", 120, 40, 30, 255},
                              {"qirna_boton_redondo_abajo.png", 80, 25, 20, 255},
                              {"qirna_boton_redondo_abajo.png", 80, 25, 20, 255},
                              {"qirna_boton_redondo.png", 150, 55, 40, 255});
    GuiTouchButtonText(m_pClose, L"X", 220, 0xDCDCDC);
    m_slotClose = m_pClose->SigClicked().Connect(this, &CMovilSocialGui::OnClickCerrar);
    for (int i = 0; i < TABS; ++i) {
        // The caption stays empty on purpose. The tab's name is a separate text created after the
        // mark, since a caption on the button itself would lie under the mark.
        m_apTab[i] = CrearBoton(m_pRoot, "qirna_sel_boton2.png", "qirna_sel_boton2_abajo.png", 200, 170, L"");
        m_aslotTab[i] = m_apTab[i]->SigClicked().Connect(this, &CMovilSocialGui::OnClickTab);
    }
    // Under the labels, so that the current tab's name stays readable.
    m_pTabMark = GuiTouchPanel(m_pRoot, {"qirna_pestana_on.png", 80, 50, 10, 230}, 200, 56);
    m_pTabMark->Show(false);
    for (int i = 0; i < TABS; ++i) {
        m_apTabText[i] = GuiTouchText(m_pRoot, 200, 56, 150, kWhite, 72);
        m_apTabText[i]->SetText(kTabs[i]);
    }
    const SGuiTouchLook cardLook{"qirna_sel_tarjeta.png", 20, 24, 40, 200};
    for (int i = 0; i < kCards; ++i) {
        m_apCard[i] = GuiTouchButton(m_pRoot, 420, 80, cardLook, cardLook, cardLook, cardLook);
        m_aslotCard[i] = m_apCard[i]->SigClicked().Connect(this, &CMovilSocialGui::OnClickTarjeta);
    }
    // A single mark serves the whole list: PintarListaYDetalle moves it onto the selected card. It
    // is created between the cards and their texts so that the name and state stay readable over
    // it.
    m_pRowMark = GuiTouchPanel(m_pRoot, {"qirna_sel_tarjeta_on.png", 80, 50, 10, 230}, 420, 80);
    m_pRowMark->Show(false);
    for (int i = 0; i < kCards; ++i) {
        m_apName[i] = GuiTouchText(m_pRoot, 270, 34, 170, kWhite, 0x04);
        m_apLine[i] = GuiTouchText(m_pRoot, 388, 26, 135, kPaleOrange, 0x04);
        m_apState[i] = GuiTouchText(m_pRoot, 120, 24, 120, kGreen, 0x10);
    }
    m_pEmptyText = GuiTouchText(m_pRoot, 420, 60, 170, kPaleOrange, 72);
    m_pPrev = CrearBoton(m_pRoot, "qirna_crear_flecha.png", "qirna_crear_flecha_abajo.png", 64, 240, L"<");
    m_slotPrev = m_pPrev->SigClicked().Connect(this, &CMovilSocialGui::OnClickPrev);
    m_pSig = CrearBoton(m_pRoot, "qirna_crear_flecha.png", "qirna_crear_flecha_abajo.png", 64, 240, L">");
    m_slotSig = m_pSig->SigClicked().Connect(this, &CMovilSocialGui::OnClickSig);
    m_pPageText = GuiTouchText(m_pRoot, 268, 56, 180, kWhite, 72);
    m_pDetailTitle = GuiTouchText(m_pRoot, 420, 36, 200, kOrange, 0x04);
    m_pDetailA = GuiTouchText(m_pRoot, 420, 28, 140, kWhite, 0x04);
    m_pDetailB = GuiTouchText(m_pRoot, 420, 28, 140, kPaleOrange, 0x04);
    for (int i = 0; i < kActions; ++i) {
        m_apAction[i] = CrearBoton(m_pRoot, "qirna_sel_boton2.png", "qirna_sel_boton2_abajo.png", 200, 150, L"");
        m_aslotAction[i] = m_apAction[i]->SigClicked().Connect(this, &CMovilSocialGui::OnClickAccion);
    }
    m_pInfo1 = GuiTouchText(m_pRoot, 420, 26, 140, kPaleOrange, 0x04);
    m_pInfo2 = GuiTouchText(m_pRoot, 420, 26, 140, kPaleOrange, 0x04);
    m_pMessage = GuiTouchText(m_pRoot, 420, 26, 140, kGreen, 0x04);
    m_pMessage->Show(false);
    m_pFieldText = GuiTouchText(m_pRoot, 420, 28, 145, kPaleOrange, 0x04);
    // The panel is only the background of the input box and has to be created before it, or it
    // would cover the typed text.
    m_pFieldPanel = GuiTouchPanel(m_pRoot, {"qirna_login_campo.png", 235, 235, 240, 255}, 420, 64);
    m_pField = MovilW::NuevoInput(m_pRoot, 388, 44, 200, 16, false);
    m_pField->SetCaretSize(2, 32);
    m_slotReturn = m_pField->SigReturnPressed().Connect(this, &CMovilSocialGui::OnReturnCampo);
    m_pFieldA = CrearBoton(m_pRoot, "qirna_sel_boton2.png", "qirna_sel_boton2_abajo.png", 200, 150, L"");
    m_slotFieldA = m_pFieldA->SigClicked().Connect(this, &CMovilSocialGui::OnClickCampoA);
    m_pFieldB = CrearBoton(m_pRoot, "qirna_sel_boton2.png", "qirna_sel_boton2_abajo.png", 200, 150, L"");
    m_slotFieldB = m_pFieldB->SigClicked().Connect(this, &CMovilSocialGui::OnClickCampoB);
}

// Undoes Crear. The slots are reset while their buttons still exist, then the widgets go, and then
// the pointers are nulled so that nothing keeps an address of a destroyed widget. A widget added
// to Crear needs its pointer, and its slot if it has one, cleared here too.
void CMovilSocialGui::Destroy()
{
    StopFollowing();
    for (gui::CSlot& slot : m_aslotTab)
        slot = gui::CSlot();
    for (gui::CSlot& slot : m_aslotCard)
        slot = gui::CSlot();
    for (gui::CSlot& slot : m_aslotAction)
        slot = gui::CSlot();
    m_slotClose = m_slotPrev = m_slotSig = m_slotFieldA = m_slotFieldB = m_slotReturn = gui::CSlot();
    // Every widget is a child of the page's root and goes with it.
    DestroyComponents();
    m_pBackground = m_pTabMark = m_pRowMark = m_pFieldPanel = nullptr;
    m_pTitle = m_pCount = m_pEmptyText = m_pPageText = m_pDetailTitle = m_pDetailA = m_pDetailB = nullptr;
    m_pInfo1 = m_pInfo2 = m_pMessage = m_pFieldText = nullptr;
    m_pClose = m_pPrev = m_pSig = m_pFieldA = m_pFieldB = nullptr;
    m_pField = nullptr;
    m_apTab.fill(nullptr);
    m_apTabText.fill(nullptr);
    m_apCard.fill(nullptr);
    m_apName.fill(nullptr);
    m_apLine.fill(nullptr);
    m_apState.fill(nullptr);
    m_apAction.fill(nullptr);
    CQelPLGui::Destroy();
}

// Data events repaint only an open window, since Abrir rebuilds everything anyway. A resize is
// laid out even while closed, and an open window is then refreshed because the number of rows per
// page may have changed.
void CMovilSocialGui::HandleEvents(RWS::CMsg& msg)
{
    if (!m_pRoot)
        return;
    if (msg.Id == g_EventFriendInfoNotify || msg.Id == g_EventPartyUpdateValue || msg.Id == g_EventNotifyGuild) {
        if (EstaAbierta())
            Refrescar();
    } else if (msg.Id == g_EventResize) {
        Colocar();
        if (EstaAbierta())
            Refrescar();
    } else if (msg.Id == g_EventGameServerChangeOut) {
        ClearField();
        Show(false);
    } else if (msg.Id == g_EventMsgBoxResult && msg.pData) {
        const auto* result = static_cast<const SVyrEventMsgBoxResult*>(msg.pData);
        // The result event is shared by the message boxes, so one with no key or another window's
        // key is left alone, and the pending action stays as it was.
        if (!result->pcKey || std::strcmp(result->pcKey, cmovilsocial_detail::kConfirm) != 0)
            return;
        // The code is taken and cleared before anything runs, so one answer can run the action at
        // most once, and a refusal also discards it. Only result 1 with a nonzero code goes on to
        // Ejecutar.
        const int codigo = m_iPendiente;
        m_iPendiente = 0;
        if (result->iResult == 1 && codigo != 0)
            Ejecutar(codigo, m_uiPendienteClave, m_wstrPendienteNombre);
    }
}

// Colocar comes before Refrescar because paging depends on the rows per page it computes. The
// window is shown after painting, so its previous contents do not appear first.
void CMovilSocialGui::Abrir()
{
    if (!m_pRoot)
        return;
    Colocar();
    m_pMessage->Show(false);
    ClearField();
    Refrescar();
    Show(true);
    RaiseTop();
}

// A tab number out of range falls back to the friends tab. Asking for the current tab keeps its
// page and selection; a different tab resets both, because a row key has a meaning only within its
// own tab.
void CMovilSocialGui::AbrirTab(int iTab)
{
    if (!m_pRoot)
        return;
    if (iTab < 0 || iTab >= TABS)
        iTab = TAB_FRIENDS;
    if (iTab != m_iTab) {
        m_iTab = iTab;
        m_iPagina = 0;
        m_bSeleccion = false;
    }
    Abrir();
}

// Empties the input box but keeps the tab, page and selection, so reopening returns to the same
// place. Refrescar then drops the selection if that row no longer exists.
void CMovilSocialGui::Cerrar()
{
    if (!m_pRoot)
        return;
    ClearField();
    Show(false);
}

void CMovilSocialGui::ClearField()
{
    if (m_pField)
        m_pField->Clear();
}

// Computes the window size, the rows per page and the position of each widget from the client
// area. It must run before painting: PageCount divides by m_iFilasPorPagina, and the marks rely on
// the same coordinates used here.
void CMovilSocialGui::Colocar()
{
    const int sw = Vyr_ClientWidth(), sh = Vyr_ClientHeight();
    // Leaves a margin of 24 in total until the full width fits: 800 gives 776, and 924 or more
    // gives 900. The height works alike between 400 and 696, so 600 gives 576 and anything under
    // 424 stays at 400.
    m_iAncho = sw < 924 ? sw - 24 : 900;
    m_iAlto = sh < 424 ? 400 : sh < 720 ? sh - 24 : 696;
    const int W = m_iAncho, H = m_iAlto;
    // Centres the window; 1280 by 720 gives x = 190 and y = 12. A screen lower than the minimum
    // height would give a negative y, so it is held at 0 and the top, with the close button, stays
    // visible.
    const int x = std::max(0, (sw - W) / 2), y = std::max(0, (sh - H) / 2);
    m_pRoot->SetPosition(CRectangle(x, y, x + W, y + H));
    // 236 is the height taken by the header above the cards and the pager below, and 88 is a card
    // of 80 plus a gap of 8. A height of 696 gives 460 / 88 = 5 rows; 400 would give 1 and is
    // raised to 2.
    m_iFilasPorPagina = std::max(2, (H - 236) / 88);
    const int R = m_iFilasPorPagina;
    GuiPanelRect(m_pBackground, 0, 0, W, H);
    m_pTitle->SetPosition(28, 18);
    m_pCount->SetPosition(300, 28);
    m_pClose->SetPosition(W - 90, 10);
    for (int i = 0; i < TABS; ++i) {
        m_apTab[i]->SetPosition(20 + 212 * i, 92);
        m_apTabText[i]->SetPosition(20 + 212 * i, 92);
    }
    // Places the full set of cards, even those beyond the rows that fit; PintarListaYDetalle hides
    // the surplus. The mark there repeats the 164 + 88 * i of this loop, so the two must change
    // together.
    for (int i = 0; i < kCards; ++i) {
        m_apCard[i]->SetPosition(20, 164 + 88 * i);
        m_apName[i]->SetPosition(36, 172 + 88 * i);
        m_apLine[i]->SetPosition(36, 210 + 88 * i);
        m_apState[i]->SetPosition(306, 176 + 88 * i);
    }
    m_pEmptyText->SetPosition(20, 184);
    // The pager follows the last visible card. With 5 rows that card ends at 164 + 88 * 4 + 80 =
    // 596 and the pager starts at 608.
    m_pPrev->SetPosition(20, 88 * R + 168);
    m_pSig->SetPosition(376, 88 * R + 168);
    m_pPageText->SetPosition(96, 88 * R + 168);
    m_pDetailTitle->SetPosition(460, 164);
    m_pDetailA->SetPosition(460, 204);
    m_pDetailB->SetPosition(460, 232);
    // Two columns, filled left to right: action 0 is at (460, 268), action 1 at (672, 268) and
    // action 2 at (460, 332).
    for (int i = 0; i < kActions; ++i)
        m_apAction[i]->SetPosition(460 + 212 * (i % 2), 268 + 64 * (i / 2));
    m_pInfo1->SetPosition(460, H - 228);
    m_pInfo2->SetPosition(460, H - 202);
    // Shares the place of m_pInfo1, so the two must not be shown together. Mensaje hides the info
    // lines and PintarListaYDetalle hides the message.
    m_pMessage->SetPosition(460, H - 228);
    m_pFieldText->SetPosition(460, H - 170);
    GuiPanelRect(m_pFieldPanel, 460, H - 140, 420, 64);
    m_pField->SetPosition(476, H - 130);
    m_pFieldA->SetPosition(460, H - 68);
    m_pFieldB->SetPosition(672, H - 68);
}

// The dots count towards the limit: a name of 20 characters cut to 18 keeps 15 and adds three
// dots. Text that already fits is returned unchanged.
std::wstring CMovilSocialGui::Recortar(const std::wstring& texto, std::size_t n)
{
    if (texto.size() <= n)
        return texto;
    return texto.substr(0, n >= 3 ? n - 3 : 0) + L"...";
}

// Searches by key rather than by index, so the selection survives rows being reordered, added or
// removed. The pointer leads into m_vecFilas and is valid only until the rows are next rebuilt.
// Null means nothing is selected or the row has gone.
const CMovilSocialGui::SFila* CMovilSocialGui::SelectedRow() const
{
    if (!m_bSeleccion)
        return nullptr;
    const auto it = std::find_if(m_vecFilas.begin(), m_vecFilas.end(),
                                 [this](const SFila& f) { return f.uiClave == m_uiSeleccion; });
    return it == m_vecFilas.end() ? nullptr : &*it;
}

// Rounds up: 11 rows at 5 per page give (11 + 4) / 5 = 3. An empty list gives 0 pages, which
// callers must allow for.
int CMovilSocialGui::PageCount() const
{
    const int n = static_cast<int>(m_vecFilas.size());
    return (n + m_iFilasPorPagina - 1) / m_iFilasPorPagina;
}

// The selection is checked after the rows and before the actions, because ConstruirAcciones
// decides by the selected row and must not offer actions for someone who has left the list.
void CMovilSocialGui::Refrescar()
{
    if (!m_pRoot)
        return;
    ConstruirFilas();
    if (m_bSeleccion && !SelectedRow())
        m_bSeleccion = false;
    ConstruirAcciones();
    PaintSelection();
}

// Paints from the rows and actions as they stand without rebuilding either, so both must be
// current. It also hides a message shown by Mensaje, through PintarListaYDetalle.
void CMovilSocialGui::PaintSelection()
{
    GuiPanelRect(m_pTabMark, 20 + 212 * m_iTab, 92, 200, 56);
    m_pTabMark->Show(true);
    PintarCuenta();
    PintarListaYDetalle();
    PintarAcciones();
    PintarCampo();
}

// Without an avatar the list stays empty, which is also what lets the Filas methods use Avatar()
// untested. Any tab value other than the first three fills the blocked list.
void CMovilSocialGui::ConstruirFilas()
{
    m_vecFilas.clear();
    if (!cmovilsocial_detail::Avatar())
        return;
    switch (m_iTab) {
    case TAB_FRIENDS: FilasAmigos(); break;
    case TAB_PARTY: FilasGrupo(); break;
    case TAB_GUILD: FilasGremio(); break;
    default: FilasBloqueados(); break;
    }
    // The sort is stable, so rows with the same iOrden keep the order of the source list and do
    // not jump about between refreshes.
    std::stable_sort(m_vecFilas.begin(), m_vecFilas.end(),
                     [](const SFila& a, const SFila& b) { return a.iOrden < b.iOrden; });
}

// The key is the character id, as the friend requests and SendPartyInvite_CharID expect. Level,
// area and channel are filled in only for friends who are online; the others get iOrden 1 and no
// second line on their card.
void CMovilSocialGui::FilasAmigos()
{
    using namespace cmovilsocial_detail;
    CQelSLFriendList* list = Avatar()->GetFriendList();
    if (!list)
        return;
    for (auto it = list->Begin(); it != list->End(); ++it) {
        const auto& m = static_cast<const sFriendMember&>(**it);
        SFila f;
        f.uiClave = m.charID;
        f.wstrNombre = m.wszMemberName;
        f.bEnLinea = m.bOnline != 0;
        if (f.bEnLinea) {
            const std::wstring nivel = NivelClase(m.byLevel, m.byClass);
            const std::wstring area = Area(m.mapTblidx);
            f.wstrEstado = L"En l\u00EDnea";
            f.uiColorEstado = kGreen;
            f.wstrLinea = area.empty() ? nivel : nivel + L"  " + area;
            f.wstrDetalleA = nivel;
            f.wstrDetalleB = (area.empty() ? L"" : area + L"   ") + L"Canal " + Num(m.byChannel);
        } else {
            f.wstrEstado = L"Desconectado";
            f.uiColorEstado = kGray;
            f.wstrDetalleA = L"Desconectado";
            f.iOrden = 1;
        }
        m_vecFilas.push_back(std::move(f));
    }
}

// Here the key is the member's object handle, not a character id, and the party requests in
// Ejecutar are sent with it. The rows count as online throughout, so their names are not greyed.
void CMovilSocialGui::FilasGrupo()
{
    using namespace cmovilsocial_detail;
    CQelParty* party = Avatar()->GetParty();
    if (!party || !party->IsHaveGroup())
        return;
    const std::uint32_t yo = Logic_GetAvatarHandle();
    for (auto it = party->Begin(); it != party->End(); ++it) {
        const auto& m = static_cast<const sPartyMember&>(**it);
        SFila f;
        f.uiClave = m.uiKey;
        f.wstrNombre = m.wszMemberName;
        f.bEnLinea = true;
        f.bYo = m.uiKey == yo;
        f.bJefe = m.uiKey == party->GetLeaderHandle();
        f.uiColorEstado = kGreen;
        // Leadership is tested first, so an avatar who leads reads "Líder" and not "Tú". bYo is
        // still set on that row, and that is what withholds the actions meant for other members.
        if (f.bJefe) {
            f.wstrEstado = L"L\u00EDder";
            f.uiColorEstado = kOrange;
        } else if (f.bYo) {
            f.wstrEstado = L"T\u00FA";
            f.iOrden = 1;
        } else {
            f.iOrden = 2;
        }
        // Departure [party-own-row-from-avatar]: the avatar's own row takes its level, class, life and energy
        // from the avatar, where the design reads them from the party's record: the server's record of the
        // avatar carries only its handle and name, so its row read level 0 and no life.
        int level = m.byLevel;
        unsigned char cls = m.byClass;
        long long lp = m.wCurLP, maxLp = m.wMaxLP, ep = m.wCurEP, maxEp = m.wMaxEP;
        if (f.bYo) {
            CQelSobAvatar* avatar = Avatar();
            level = Logic_GetLevel(avatar);
            cls = Logic_GetPlayerClass(avatar);
            lp = Logic_GetLp(avatar);
            maxLp = Logic_GetMaxLp(avatar);
            ep = Logic_GetEp(avatar);
            maxEp = Logic_GetMaxEp(avatar);
        }
        const std::wstring nivel = NivelClase(level, cls);
        // A maximum of 0 would divide by zero, so it reads as 0%. The product is formed in long
        // long before dividing, and the division truncates: 999 of 1000 gives 99%, so 100% appears
        // only at full life.
        const int lifePercent = maxLp == 0 ? 0 : static_cast<int>(lp * 100 / maxLp);
        f.wstrLinea = nivel + L"   LP " + Num(lifePercent) + L"%";
        f.wstrDetalleA = nivel;
        f.wstrDetalleB = L"LP " + Num(lp) + L"/" + Num(maxLp) + L"   EP " + Num(ep) + L"/" + Num(maxEp);
        m_vecFilas.push_back(std::move(f));
    }
}

// The key is the character id. bSegundo is kept on the row because ConstruirAcciones uses it to
// choose between appointing and dismissing a sub-master.
void CMovilSocialGui::FilasGremio()
{
    using namespace cmovilsocial_detail;
    CQelGuild* guild = Avatar()->GetGuild();
    if (!guild || !guild->IsHaveGroup())
        return;
    const std::uint32_t yo = CharIdDelAvatar();
    for (auto it = guild->Begin(); it != guild->End(); ++it) {
        const auto& m = static_cast<const sGuildMember&>(**it);
        SFila f;
        f.uiClave = m.charID;
        f.wstrNombre = m.wszMemberName;
        f.bYo = m.charID == yo;
        f.bJefe = guild->IsGuildMaster(m.charID);
        f.bSegundo = guild->IsSecondGuildMaster(m.charID);
        f.bEnLinea = m.bOnline != 0;
        const wchar_t* cargo = f.bJefe ? L"Maestro" : f.bSegundo ? L"Sub-maestro" : nullptr;
        f.wstrEstado = f.bEnLinea ? L"En l\u00EDnea" : L"Desconectado";
        f.uiColorEstado = f.bEnLinea ? kGreen : kGray;
        const std::wstring nivel = NivelClase(m.byLevel, m.byClass);
        f.wstrLinea = cargo ? std::wstring(cargo) + L"  " + nivel : nivel;
        f.wstrDetalleA = cargo ? nivel + L"  -  " + cargo : nivel;
        f.wstrDetalleB = f.bEnLinea ? m.wstrAreaName : L"Desconectado";
        // Rank comes before presence: the master is first and a sub-master second even when
        // offline, then the online members, then the rest.
        f.iOrden = f.bJefe ? 0 : f.bSegundo ? 1 : f.bEnLinea ? 2 : 3;
        m_vecFilas.push_back(std::move(f));
    }
}

// Sets no online flag, so the painter treats this tab apart to keep the names white. The key is
// the character id that the unblock request takes.
void CMovilSocialGui::FilasBloqueados()
{
    CQelSLBlackList* list = cmovilsocial_detail::Avatar()->GetBlackList();
    if (!list)
        return;
    for (auto it = list->Begin(); it != list->End(); ++it) {
        const auto& m = static_cast<const sBlackListMember&>(**it);
        SFila f;
        f.uiClave = m.charID;
        f.wstrNombre = m.wszMemberName;
        f.wstrEstado = L"Bloqueado";
        f.uiColorEstado = cmovilsocial_detail::kRed;
        f.wstrDetalleA = L"No ver\u00E1s sus mensajes.";
        m_vecFilas.push_back(std::move(f));
    }
}

// The friends tab counts who is online, as in "3 en línea de 8"; the party and guild tabs show the
// name cut to 22 characters with the number of rows. Outside a party or guild, or without an
// avatar, the text is set empty so that the previous tab's count does not remain.
void CMovilSocialGui::PintarCuenta()
{
    using namespace cmovilsocial_detail;
    CQelSobAvatar* avatar = Avatar();
    std::wstring text;
    const int n = static_cast<int>(m_vecFilas.size());
    if (avatar) {
        switch (m_iTab) {
        case TAB_FRIENDS: {
            const auto online =
                std::count_if(m_vecFilas.begin(), m_vecFilas.end(), [](const SFila& f) { return f.bEnLinea; });
            text = Num(static_cast<int>(online)) + L" en l\u00EDnea de " + Num(n);
            break;
        }
        case TAB_PARTY:
            if (CQelParty* party = avatar->GetParty(); party && party->IsHaveGroup())
                text = Recortar(party->GetPartyName(), 22) + L"  (" + Num(n) + L")";
            break;
        case TAB_GUILD:
            if (CQelGuild* guild = avatar->GetGuild(); guild && guild->IsHaveGroup())
                text = Recortar(guild->GetGuildName(), 22) + L"  (" + Num(n) + L")";
            break;
        default: text = Num(n) + L" bloqueados"; break;
        }
    }
    m_pCount->SetText(text.c_str());
}

void CMovilSocialGui::PintarListaYDetalle()
{
    using namespace cmovilsocial_detail;
    const int n = static_cast<int>(m_vecFilas.size());
    const int R = m_iFilasPorPagina;
    const int P = PageCount();
    // The list may have shrunk, or more rows may fit since the last paint, so the page is brought
    // back into range. With 3 pages, a stored page 3 becomes 2; with one page or none it becomes
    // 0.
    if (m_iPagina >= std::max(P, 1))
        m_iPagina = P < 2 ? 0 : P - 1;
    if (m_iPagina < 0)
        m_iPagina = 0;
    const SFila* seleccion = SelectedRow();
    bool marked = false;
    for (int i = 0; i < kCards; ++i) {
        // Card i shows row i + page * rows per page. On page 1 with 5 rows, card 2 shows row 7.
        // Cards past the page or past the end of the list are hidden along with their texts.
        const int idx = i + m_iPagina * R;
        const bool visible = i < R && idx < n;
        m_apCard[i]->Show(visible);
        m_apName[i]->Show(visible);
        m_apLine[i]->Show(visible);
        m_apState[i]->Show(visible);
        if (!visible)
            continue;
        const SFila& f = m_vecFilas[static_cast<std::size_t>(idx)];
        m_apName[i]->SetText(Recortar(f.wstrNombre, 18).c_str());
        m_apName[i]->SetTextColor(f.bEnLinea || m_iTab == TAB_BLOCKED ? kWhite : kGray, 1);
        m_apLine[i]->SetText(Recortar(f.wstrLinea, 40).c_str());
        m_apState[i]->SetTextColor(f.uiColorEstado, 0);
        m_apState[i]->SetText(f.wstrEstado.c_str());
        if (seleccion && f.uiClave == seleccion->uiClave) {
            GuiPanelRect(m_pRowMark, 20, 164 + 88 * i, 420, 80);
            marked = true;
        }
    }
    // The selected row may be on another page. The mark is then hidden while the detail and its
    // actions stay, since those follow the selection and not the page.
    m_pRowMark->Show(marked);
    m_pEmptyText->Show(n == 0);
    m_pEmptyText->SetText(kEmpty[m_iTab]);
    const bool paginas = P > 1;
    m_pPrev->Show(paginas);
    m_pSig->Show(paginas);
    m_pPageText->Show(paginas);
    m_pPageText->SetText((Num(m_iPagina + 1) + L" / " + Num(P)).c_str());
    m_pDetailTitle->Show(seleccion != nullptr);
    m_pDetailA->Show(seleccion != nullptr);
    m_pDetailB->Show(seleccion != nullptr);
    if (seleccion) {
        m_pDetailTitle->SetText(Recortar(seleccion->wstrNombre, 18).c_str());
        m_pDetailA->SetText(Recortar(seleccion->wstrDetalleA, 44).c_str());
        m_pDetailB->SetText(Recortar(seleccion->wstrDetalleB, 44).c_str());
    }
    m_pInfo1->SetTextColor(kPaleOrange, 0);
    m_pInfo2->SetTextColor(kPaleOrange, 0);
    std::wstring info1, info2;
    CQelSobAvatar* avatar = Avatar();
    CQelGuild* guild = avatar ? avatar->GetGuild() : nullptr;
    const sGuildNotice* notice = guild && guild->IsHaveGroup() ? guild->GetNotice() : nullptr;
    // A guild notice takes both info lines and wins over the hint. The prefix counts: a notice of
    // 100 characters makes 107, of which 44 go on the first line and the remaining 63 are cut to
    // 41 plus dots.
    if (m_iTab == TAB_GUILD && notice && notice->awchNotice[0] != L'\0') {
        const std::wstring noticeText = std::wstring(L"Aviso: ") + notice->awchNotice;
        info1 = noticeText.substr(0, 44);
        if (noticeText.size() > 44)
            info2 = Recortar(noticeText.substr(44), 44);
    } else if (n > 0 && !seleccion) {
        info1 = L"Toca a alguien para ver sus acciones.";
    }
    m_pInfo1->SetText(info1.c_str());
    m_pInfo2->SetText(info2.c_str());
    m_pInfo1->Show(true);
    m_pInfo2->Show(true);
    m_pMessage->Show(false);
}

// A second tap on the same row clears the selection. The rows are unchanged, so only the actions
// are rebuilt, and that must precede painting because the action buttons are drawn from them.
void CMovilSocialGui::Seleccionar(int iIndex)
{
    if (iIndex < 0 || iIndex >= static_cast<int>(m_vecFilas.size()))
        return;
    const std::uint32_t clave = m_vecFilas[static_cast<std::size_t>(iIndex)].uiClave;
    if (m_bSeleccion && m_uiSeleccion == clave) {
        m_bSeleccion = false;
    } else {
        m_bSeleccion = true;
        m_uiSeleccion = clave;
    }
    ConstruirAcciones();
    PaintSelection();
}

// Tapping the current tab keeps its page and selection but still empties the input box and
// refreshes. On a change the selection must go: a party handle could equal a character id in
// another tab and select the wrong person.
void CMovilSocialGui::OnClickTab(gui::CComponent* pComponent)
{
    const int tab = cmovilsocial_detail::IndexOf(m_apTab, pComponent);
    if (tab < 0)
        return;
    if (tab != m_iTab) {
        m_iTab = tab;
        m_iPagina = 0;
        m_bSeleccion = false;
    }
    ClearField();
    Refrescar();
}

void CMovilSocialGui::OnClickTarjeta(gui::CComponent* pComponent)
{
    const int i = cmovilsocial_detail::IndexOf(m_apCard, pComponent);
    if (i >= 0)
        Seleccionar(m_iPagina * m_iFilasPorPagina + i);
}

// Turning a page repaints only the list and the detail; the selection, and therefore the action
// buttons, remain the same.
void CMovilSocialGui::OnClickPrev(gui::CComponent*)
{
    if (m_iPagina <= 0)
        return;
    --m_iPagina;
    PintarListaYDetalle();
}

void CMovilSocialGui::OnClickSig(gui::CComponent*)
{
    if (m_iPagina + 1 >= PageCount())
        return;
    ++m_iPagina;
    PintarListaYDetalle();
}

void CMovilSocialGui::OnClickCerrar(gui::CComponent*)
{
    Cerrar();
}

// Offers what the avatar's role and the selected row allow at this moment. It is only a filter for
// display: Ejecutar checks friendship, leadership and mastership again, since they may change
// before the button is pressed or the question answered.
void CMovilSocialGui::ConstruirAcciones()
{
    using namespace cmovilsocial_detail;
    m_vecAcciones.clear();
    CQelSobAvatar* avatar = Avatar();
    if (!avatar)
        return;
    const SFila* s = SelectedRow();
    const auto add = [this](int code, std::wstring text) { m_vecAcciones.push_back({code, std::move(text)}); };
    switch (m_iTab) {
    case TAB_FRIENDS:
        if (!s)
            break;
        if (s->bEnLinea) {
            add(WHISPER, L"Susurrar");
            add(INVITE, L"Invitar a grupo");
        }
        add(MAIL, L"Correo");
        add(BLOCK, L"Bloquear");
        add(REMOVE, L"Borrar");
        break;
    case TAB_PARTY: {
        CQelParty* party = avatar->GetParty();
        if (!party || !party->IsHaveGroup())
            break;
        const bool leader = Logic_I_am_PartyLeader();
        if (s && !s->bYo) {
            add(WHISPER, L"Susurrar");
            if (leader) {
                add(MAKE_LEADER, L"Hacer l\u00EDder");
                add(EXPEL_FROM_PARTY, L"Expulsar");
            }
        }
        // The two division settings belong to the party, so the leader gets them even with nobody
        // selected. Their captions show the present value, which is why they are rebuilt on each
        // refresh.
        if (leader) {
            add(KOLD, std::wstring(L"Kold: ") + KoldScheme(party->GetMoneyLootingMethod()));
            add(LOOT, std::wstring(L"Botin: ") + LootScheme(party->GetItemLootingMethod()));
        }
        add(LEAVE_PARTY, L"Salir del grupo");
        break;
    }
    case TAB_GUILD: {
        CQelGuild* guild = avatar->GetGuild();
        if (!guild || !guild->IsHaveGroup())
            break;
        if (s && !s->bYo) {
            add(MAIL, L"Correo");
            if (Logic_I_am_GuildLeader()) {
                add(ENTRUST_MASTER, L"Dar mando");
                if (s->bSegundo)
                    add(REMOVE_SUBMASTER, L"Quitar sub");
                else
                    add(MAKE_SUBMASTER, L"Hacer sub");
                add(EXPEL_FROM_GUILD, L"Expulsar");
            }
        }
        add(LEAVE_GUILD, L"Salir del gremio");
        break;
    }
    default:
        if (s)
            add(UNBLOCK, L"Desbloquear");
        break;
    }
    // The fullest case is a party leader with another member selected, with six actions. What
    // exceeds kActions is cut from the end, where the button for leaving is added, so a new action
    // needs room for it.
    if (m_vecAcciones.size() > kActions)
        m_vecAcciones.resize(kActions);
}

void CMovilSocialGui::PintarAcciones()
{
    for (int i = 0; i < kActions; ++i) {
        const bool shown = i < static_cast<int>(m_vecAcciones.size());
        m_apAction[i]->Show(shown);
        if (shown)
            m_apAction[i]->SetText(m_vecAcciones[static_cast<std::size_t>(i)].wstrTexto.c_str());
    }
}

// Button i shows action i, as PintarAcciones laid them out, so the index leads straight to the
// code. An action that needs confirming does nothing without a selected row; the others run at
// once, with key 0 and an empty name if nobody is selected.
void CMovilSocialGui::OnClickAccion(gui::CComponent* pComponent)
{
    using namespace cmovilsocial_detail;
    const int i = IndexOf(m_apAction, pComponent);
    if (i < 0 || i >= static_cast<int>(m_vecAcciones.size()))
        return;
    const int code = m_vecAcciones[static_cast<std::size_t>(i)].iTipo;
    const SFila* s = SelectedRow();
    for (const SConfirmation& c : kConfirmations) {
        if (c.iCode != code)
            continue;
        if (s)
            Confirmar(code, *s, c.clave, c.texto);
        return;
    }
    Ejecutar(code, s ? s->uiClave : 0, s ? s->wstrNombre : std::wstring());
}

// Asks the question and remembers the action, and HandleEvents finishes the job when the answer
// comes. There is room for one pending action, so a later question replaces an earlier one.
void CMovilSocialGui::Confirmar(int iCode, const SFila& fila, const char* clave, const wchar_t* texto)
{
    std::wstring message = texto;
    if (clave) {
        // Departure [social-question-built-in-when-missing]: a key the language lacks keeps the built-in
        // question, where the design's lookup answers "String not found" and the box would ask that.
        CDisplayStringManager* strings = CDisplayStringManager::GetInstance();
        const wchar_t* shown = strings ? strings->FindString(clave) : nullptr;
        if (shown && *shown)
            message = shown;
    }
    // The name is put in by replacement and not by formatting, so percent signs in it have no
    // effect. Both placeholder spellings are accepted, and only the first one found is replaced.
    // With Kiro, "¿Expulsar a %s del grupo?" becomes "¿Expulsar a Kiro del grupo?".
    std::size_t at = message.find(L"%ls");
    std::size_t length = 3;
    if (at == std::wstring::npos) {
        at = message.find(L"%s");
        length = 2;
    }
    if (at != std::wstring::npos)
        message.replace(at, length, fila.wstrNombre);
    // Key and name are copied because the row belongs to m_vecFilas, which an event may rebuild
    // while the box is open.
    m_iPendiente = iCode;
    m_uiPendienteClave = fila.uiClave;
    m_wstrPendienteNombre = fila.wstrNombre;
    std::list<sMsgBoxCustomBtn> buttons{{1.0f, "DST_MSG_BTN_OK", ""}, {1.0f, "DST_MSG_BTN_CANCEL", ""}};
    CVyrEventGenerator::MsgBoxShow(cmovilsocial_detail::kConfirm, message.c_str(), 1, 0, 0.0f, nullptr, &buttons, 1,
                                   0);
}

// Carries out an action, directly from its button or after a confirmation. The state is read
// afresh, and a request whose condition no longer holds is dropped without a word. uiClave is a
// handle for the party actions and a character id for the friend, blocked and guild ones.
void CMovilSocialGui::Ejecutar(int iCode, std::uint32_t uiClave, const std::wstring& wstrNombre)
{
    using namespace cmovilsocial_detail;
    CQelSobAvatar* avatar = Avatar();
    if (!avatar)
        return;
    CQelSLFriendList* friends = avatar->GetFriendList();
    // Has meaning only for the actions of the friends tab. For a party action the key is a handle,
    // and this result is not used.
    const bool isFriend = friends && friends->IsMember(uiClave);
    CGamePacketGenerator* game = GamePackets();
    CChatPacketGenerator* chat = Chat();
    CQelParty* party = avatar->GetParty();
    const bool leader = Logic_I_am_PartyLeader();
    const bool master = Logic_I_am_GuildLeader();
    switch (iCode) {
    case WHISPER:
        // Prepares the whisper in the chat input, capped at 127 characters, and hides this window.
        // Nothing is sent here.
        CVyrEventGenerator::SetTextToInputChat((L"/w " + wstrNombre).substr(0, 127).c_str());
        ClearField();
        Show(false);
        break;
    case MAIL: CVyrEventGenerator::OpenSendMail(wstrNombre.c_str()); break;
    case INVITE:
        if (isFriend && game) {
            game->SendPartyInvite_CharID(uiClave);
            Mensaje(L"Invitaci\u00F3n enviada.", true);
        }
        break;
    case BLOCK:
        // A friend is blocked with a move request by id. A name typed on the blocked tab goes out
        // as an add request instead, in OnClickCampoA.
        if (isFriend && chat)
            chat->SendFriend_Move_Req(uiClave, wstrNombre.c_str());
        break;
    case REMOVE:
        if (isFriend && chat)
            chat->SendFriend_Del_Req(uiClave, wstrNombre.c_str());
        break;
    case UNBLOCK:
        if (CQelSLBlackList* black = avatar->GetBlackList(); black && black->IsMember(uiClave) && chat)
            chat->SendFriend_Black_Del_Req(uiClave, wstrNombre.c_str());
        break;
    case MAKE_LEADER:
        if (leader && game)
            game->SendPartyChangeLeader(uiClave);
        break;
    case EXPEL_FROM_PARTY:
        if (leader && game)
            game->SendPartyKickOut(uiClave);
        break;
    case LEAVE_PARTY:
        // Leaving does not send a request from here: it raises an alarm by its key, and only if
        // the party can be left. Leaving the guild works the same way, with a different alarm when
        // there is no guild.
        if (Logic_CanPartyLeave())
            Alarm("DST_PARTY_LEAVE_ASK");
        break;
    case KOLD:
        // Switches between the two schemes: 0 asks for 1, and 1 asks for 0. The party's own value
        // is not touched here, so the caption changes when the actions are rebuilt with the new
        // value.
        if (leader && game && party)
            game->SendPartyKoldaDivision(party->GetMoneyLootingMethod() % 2 == 0 ? 1 : 0);
        break;
    case LOOT:
        if (leader && game && party) {
            const int now = party->GetItemLootingMethod();
            // Steps 0, 1, 2, 3 and back to 0. A value outside 0 to 2, negative ones included, also
            // asks for 0.
            game->SendPartyItemDivision(static_cast<std::uint8_t>(now >= 0 && now < 3 ? now + 1 : 0));
        }
        break;
    case ENTRUST_MASTER:
        if (master && chat)
            chat->SendGuild_Change_Guild_Master_Req(uiClave);
        break;
    case MAKE_SUBMASTER:
        if (master && chat)
            chat->SendGuild_Appoint_Second_Master_Req(uiClave);
        break;
    case REMOVE_SUBMASTER:
        if (master && chat)
            chat->SendGuild_DIsmiss_Second_Master_Req(uiClave);
        break;
    case EXPEL_FROM_GUILD:
        if (master && chat)
            chat->SendGuild_Kick_Out_Req(uiClave);
        break;
    case LEAVE_GUILD:
        if (CQelGuild* guild = avatar->GetGuild(); guild && guild->IsHaveGroup())
            Alarm("DST_GUILD_LEAVE_ASK");
        else
            Alarm("DST_GUILD_NOT_JOIN");
        break;
    default: break;
    }
}

// The message takes the place of the info lines and stays until PintarListaYDetalle next runs,
// which a page turn, a tap on a row or a data event brings about. A caller that also refreshes
// must do so before calling this.
void CMovilSocialGui::Mensaje(const std::wstring& wstrTexto, bool bOk)
{
    m_pInfo1->Show(false);
    m_pInfo2->Show(false);
    m_pMessage->SetTextColor(bOk ? cmovilsocial_detail::kGreen : cmovilsocial_detail::kRed, 0);
    m_pMessage->SetText(wstrTexto.c_str());
    m_pMessage->Show(true);
}

// Hands back the typed text without leading and trailing spaces, and is true only for 2 to 16
// characters: "  Kiro " gives "Kiro", length 4. wstrNombre is overwritten even on failure. With
// bWarn each kind of failure tells the player why.
bool CMovilSocialGui::NombreEscrito(std::wstring& wstrNombre, bool bWarn)
{
    const wchar_t* typed = m_pField ? m_pField->GetText() : nullptr;
    wstrNombre = typed ? typed : L"";
    const std::size_t first = wstrNombre.find_first_not_of(L' ');
    wstrNombre = first == std::wstring::npos ? std::wstring() : wstrNombre.substr(first);
    // For an empty string the search gives npos, and npos + 1 wraps to 0, so erase(0) is valid and
    // nothing needs testing first.
    wstrNombre.erase(wstrNombre.find_last_not_of(L' ') + 1);
    const std::size_t n = wstrNombre.size();
    if (n >= 2 && n <= 16)
        return true;
    if (bWarn) {
        if (n == 0)
            Mensaje(L"Escribe un nombre primero.", false);
        else if (n == 1)
            cmovilsocial_detail::Alarm("CHARACTER_TOO_SHORT_NAME");
        else
            cmovilsocial_detail::Alarm("DST_FRIEND_TOO_OVER_NAME");
    }
    return false;
}

// Sets up the input area for the tab: creating a party is offered only outside one, and inviting
// the target only inside a guild. The typed text is left alone, so a refresh caused by an event
// does not wipe a half-written name.
void CMovilSocialGui::PintarCampo()
{
    CQelSobAvatar* avatar = cmovilsocial_detail::Avatar();
    CQelParty* party = avatar ? avatar->GetParty() : nullptr;
    CQelGuild* guild = avatar ? avatar->GetGuild() : nullptr;
    const bool inParty = party && party->IsHaveGroup();
    struct SField {
        const wchar_t* etiqueta;
        bool hasField;
        const wchar_t* a;
        bool showA;
        const wchar_t* b;
        bool showB;
    };
    // One row per tab, in the order of the TAB_ constants, since m_iTab is the index. The guild
    // tab has no input box because its invitation goes to the current target.
    const SField campos[TABS] = {
        {L"Nombre del jugador", true, L"Agregar amigo", true, L"", false},
        {L"Nombre del jugador / del grupo", true, L"Invitar", true, L"Crear grupo", !inParty},
        {L"", false, L"Invitar objetivo", guild && guild->IsHaveGroup(), L"", false},
        {L"Nombre del jugador", true, L"Bloquear", true, L"", false},
    };
    const SField& c = campos[m_iTab];
    m_pFieldText->SetText(c.etiqueta);
    m_pFieldPanel->Show(c.hasField);
    m_pField->Show(c.hasField);
    m_pFieldA->SetText(c.a);
    m_pFieldA->Show(c.showA);
    m_pFieldB->SetText(c.b);
    m_pFieldB->Show(c.showB);
}

void CMovilSocialGui::OnReturnCampo()
{
    OnClickCampoA(m_pFieldA);
}

// The main button of the input area, also reached with the return key. A rejected name stays in
// the box for correction, and the box is emptied once the request has been handed over.
void CMovilSocialGui::OnClickCampoA(gui::CComponent*)
{
    using namespace cmovilsocial_detail;
    CQelSobAvatar* avatar = Avatar();
    if (!avatar)
        return;
    std::wstring name;
    switch (m_iTab) {
    case TAB_FRIENDS: {
        if (!NombreEscrito(name, true))
            return;
        CQelSLBlackList* black = avatar->GetBlackList();
        // A player is not added as a friend while blocked, and the blocked tab makes the opposite
        // check, so the same name is not requested for both lists.
        if (black && black->GetMemberbyName(name.c_str())) {
            Alarm("DST_FRIEND_ERR_EXIST_BLACK");
            return;
        }
        if (CChatPacketGenerator* chat = Chat())
            chat->SendFriend_Add_Req(name.c_str());
        ClearField();
        Mensaje(L"Solicitud enviada.", true);
        break;
    }
    case TAB_PARTY:
        if (!NombreEscrito(name, true))
            return;
        // Tested after the name, so a bad name is reported first. A refusal here leaves the typed
        // name in place.
        if (!Logic_CanPartyInvite()) {
            Logic_WarnningWorldConceptActionMessage(0x10000);
            return;
        }
        if (CGamePacketGenerator* game = GamePackets())
            game->SendPartyInvite_Name(name.c_str());
        ClearField();
        Mensaje(L"Invitaci\u00F3n enviada.", true);
        break;
    case TAB_GUILD: {
        const std::uint32_t target = Logic_GetAvatarTargetHandle();
        // The sentinel is ruled out before the lookup, and the object found must be of the player
        // class, so having something else as target ends in the same message as having none.
        CQelSob* sob = target != kNoObject ? CQelSobManager::Find(target) : nullptr;
        if (sob && sob->GetClassID() == kPlayerClass) {
            if (CGamePacketGenerator* game = GamePackets())
                game->SendGuildInviteReq(target);
            Mensaje(L"Invitaci\u00F3n enviada.", true);
        } else {
            Alarm("DST_TARGET_NONE");
            Mensaje(L"Elige primero a un jugador como objetivo.", false);
        }
        break;
    }
    default: {
        if (!NombreEscrito(name, true))
            return;
        CQelSLFriendList* friends = avatar->GetFriendList();
        if (friends && friends->GetMemberbyName(name.c_str())) {
            Alarm("DST_FRIEND_ERR_EXIST_FRIEND");
            return;
        }
        if (CChatPacketGenerator* chat = Chat())
            chat->SendFriend_Black_Add_Req(name.c_str());
        ClearField();
        Mensaje(L"Solicitud enviada.", true);
        break;
    }
    }
}

// Creates a party with the typed name. The conditions under which PintarCampo shows the button are
// tested again, because the avatar may have joined a party since the last paint.
void CMovilSocialGui::OnClickCampoB(gui::CComponent*)
{
    using namespace cmovilsocial_detail;
    CQelSobAvatar* avatar = Avatar();
    CQelParty* party = avatar ? avatar->GetParty() : nullptr;
    if (m_iTab != TAB_PARTY || !avatar || (party && party->IsHaveGroup()))
        return;
    const wchar_t* typed = m_pField->GetText();
    // Unlike the player names, this text is not trimmed: spaces count towards the length and are
    // sent as part of the party's name.
    const std::wstring text = typed ? typed : L"";
    if (text.empty()) {
        Mensaje(L"Escribe el nombre del grupo.", false);
        return;
    }
    CFilterManager* filter = CFilterManager::GetInstance();
    if (filter && filter->IsAnyInvalidText(text.c_str())) {
        Alarm("DST_LOBBY_CAN_NOT_USE_THE_WORD");
        return;
    }
    // The limit of 2 to 8 applies to what GetByte returns and not to the number of wide
    // characters. A name outside it raises the rule alarm and stays in the box.
    const int bytes = GetByte(text.c_str());
    if (bytes >= 2 && bytes <= 8) {
        if (CGamePacketGenerator* game = GamePackets())
            game->SendPartyCreate(text.c_str());
        ClearField();
    } else {
        Alarm("DST_PARTY_NAME_RULE");
    }
}
