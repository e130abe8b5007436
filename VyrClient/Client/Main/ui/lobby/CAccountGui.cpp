// The farm panel: labels filled on entering the selection and on farm news.
#include "VyrClient/Client/Main/ui/lobby/CAccountGui.h"

#include <string>

#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/base/events/VyrLoginEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrLoginEventId.h"
#include "VyrClient/Client/Main/protocol/character/CLobbyPacketGenerator.h"
#include "VyrClient/Client/Main/base/global/CLobbyManager.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/base/global/VyrStageLink.h"
#include "VyrClient/Client/Main/ui/lobby/VyrLobbyParts.h"
#include "core/RwsDebugStream.h"
#include "gui/widgets/CButton.h"
#include "gui/core/CComponent.h"
#include "gui/core/CGUIManager.h"
#include "gui/widgets/CStaticBox.h"
#include "gui/core/CSurfaceManager.h"

namespace {

constexpr const char* kAccountPage = "CharSelect_Account.srf";

} // namespace

CAccountGui::CAccountGui(const char* name) : CQelPLGui(name) {}

CAccountGui::~CAccountGui()
{
    // Destroy clears the flag, so a panel already destroyed by hand is not torn down a second time
    // here.
    if (m_bLinked)
        Destroy();
}

// Returns 0 if the base window or its main dialog cannot be made, and 1 otherwise. The messages
// are linked last, when the labels their handlers write to exist.
int CAccountGui::Create()
{
    if (!CQelPLGui::Create("", "gui\\CharSelect_Account.srf", "gui\\CharSelect_Account.frm"))
        return 0;
    CreateComponents(CQelPLGuiManager::GetInstance()->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    if (!m_pRoot)
        return 0;
    vyr_lobby::Backboard(m_Backboard, kAccountPage, 233, 172);
    m_srfBar.SetSurface(vyr_lobby::PageSurface(kAccountPage, "srfBar"));

    // Makes a disabled, left-aligned text box on the root. A null key leaves it empty, as for the
    // two value boxes that are filled later.
    auto label = [this](const CRectangle& rect, const char* key) {
        auto* box = new gui::CStaticBox(rect, m_pRoot, CQelPLGuiManager::GetInstance()->GetSurfaceManager(),
                                        gui::CStaticBox::TEXT_STYLE_LEFT, 0);
        char face[] = "Default";
        box->CreateFontStd(face, 90, 0);
        if (key)
            box->SetText(DisplayText(key).c_str());
        box->Enable(false);
        return box;
    };
    m_pTitle = label(CRectangle(52, 6, 172, 26), "DST_LOBBY_SERVER_INFO");
    m_pCaptionName = label(CRectangle(30, 70, 130, 84), "DST_LOBBY_SERVER_NAME");
    m_pCaptionState = label(CRectangle(30, 90, 130, 104), "DST_LOBBY_SERVER_STATE");
    m_pNameValue = label(CRectangle(90, 70, 210, 84), nullptr);
    m_pStateValue = label(CRectangle(90, 90, 210, 104), nullptr);

    m_pServerSelectButton = dynamic_cast<gui::CButton*>(GetComponent("btnServerSelect"));
    // The panel also works without this button: Create goes on, and HandleEvents tests the pointer
    // again.
    if (m_pServerSelectButton) {
        m_pServerSelectButton->SetTextFocusColor(0xFFFFFF);
        m_pServerSelectButton->SetTextDownColor(0xC1C1C1);
        m_pServerSelectButton->SetText(DisplayText("DST_LOBBY_CHOICE_SERVER").c_str());
        m_slotServerSelect =
            m_pServerSelectButton->SigClicked().Connect(this, &CAccountGui::OnClicked_ServerSelectButton);
    }
    m_slotPaint = m_pRoot->SigPaint().Connect(this, &CAccountGui::OnPaint);
    LinkMsg(g_EventCharStageStateEnter, nullptr, 0x8000);
    LinkMsg(g_EventLobbyMessage, nullptr, 0x8000);
    m_bLinked = true;
    Show(false);
    return 1;
}

// May be called more than once, since the messages are unlinked only while m_bLinked is set.
void CAccountGui::Destroy()
{
    if (m_bLinked) {
        UnLinkMsg(g_EventCharStageStateEnter);
        UnLinkMsg(g_EventLobbyMessage);
        m_bLinked = false;
    }
    // The slots are let go before the components, so no signal of a component being destroyed can
    // still reach this panel.
    m_slotServerSelect = m_slotPaint = gui::CSlot();
    DestroyComponents();
    CQelPLGui::Destroy();
    m_pRoot = nullptr;
}

void CAccountGui::SetPosition(int x, int y)
{
    if (m_pRoot)
        m_pRoot->SetPosition(x, y);
    // The backboard and the bar are drawn by hand in OnPaint and are no children of the root, so
    // they must be moved along with it. The bar keeps its size and stays 11 right of and 53 below
    // the corner.
    m_Backboard.SetPosition(x, y);
    m_srfBar.SetRectWH(x + 11, y + 53, m_srfBar.GetWidth(), m_srfBar.GetHeight());
}

void CAccountGui::OnPaint()
{
    // The backboard goes first, as the bar lies on top of it.
    m_Backboard.Render();
    m_srfBar.Render();
}

// Departure [farm-load-whole]: the state follows the farm's whole load, where its low byte alone would show a
// load of 300 as 44, not busy.
void CAccountGui::SetServerState(unsigned char status, std::uint32_t load)
{
    if (!m_pStateValue)
        return;
    const char* key = nullptr;
    // This colour stands for status 0 whatever the load is; the other two known statuses set their
    // own.
    unsigned int colour = 0x59FF5E;
    switch (status) {
    case 2: key = "DST_LOBBY_SERVER_LOCK", colour = 0xD47D17; break;
    case 1: key = "DST_LOBBY_SERVER_CHECK", colour = 0x2D0FD4; break;
    case 0:
        // The first limit above the load wins: 49 is not busy, 50 is normal, 80 is busy, and 100
        // or more is excess.
        key = load < 50    ? "DST_LOBBY_SERVER_NOT_BUSY"
              : load < 80  ? "DST_LOBBY_SERVER_NORMAL"
              : load < 100 ? "DST_LOBBY_SERVER_BUSY"
                           : "DST_LOBBY_SERVER_EXCESS";
        break;
    // An unknown status returns before the label is touched, so the last state shown stays and the
    // null key is not used.
    default: RWS_ASSERT(false, "Not exist server status : " << static_cast<int>(status)); return;
    }
    m_pStateValue->SetTextColor(colour, 1);
    m_pStateValue->SetText(DisplayText(key).c_str());
}

// With no lobby selected the former name stays. The label is not tested, so this must run after
// Create has made it.
void CAccountGui::SetServerInfo()
{
    if (CLobby* lobby = vyr_lobby::SelectedLobby())
        m_pNameValue->SetText(lobby->GetServerFarmName());
}

void CAccountGui::ShowSelectedFarmState()
{
    // Status and load are read from the same lobby together, so the label does not mix the figures
    // of two farms.
    if (CLobby* lobby = vyr_lobby::SelectedLobby())
        SetServerState(static_cast<unsigned char>(lobby->GetServerStatus()), lobby->GetServerLoad());
}

// Works only while the selection is idle. HandleEvents also greys the button out in other states,
// but the state is tested again here, where the change is made.
void CAccountGui::OnClicked_ServerSelectButton(gui::CComponent*)
{
    if (Vyr_CharStageCurrentState() != CHAR_STAGE_STATE_SELECT_IDLE)
        return;
    CLobbyManager* lobbies = CLobbyManager::GetInstance();
    // While server information is still awaited, the click sends a request for the character
    // server list and the stage stays as it is.
    if (lobbies && lobbies->IsWaitServerInfo()) {
        CVyrGlobal* global = CVyrGlobal::GetInstance();
        if (CLobbyPacketGenerator* sender = global ? global->GetLobbyPacketGenerator() : nullptr)
            sender->SendCharServerListReq();
        return;
    }
    // The state to go to is reserved before the exit begins, so it is already known when the exit
    // state ends.
    Vyr_CharStageReservateState(CHAR_STAGE_STATE_SERVER_ENTER);
    Vyr_CharStageChangeState(CHAR_STAGE_STATE_SELECT_EXIT);
}

void CAccountGui::HandleEvents(RWS::CMsg& msg)
{
    if (!msg.pData)
        return;
    if (msg.Id == g_EventCharStageStateEnter.GetRegisteredMsgs()) {
        const int state = static_cast<const SVyrCharStageStateEnter*>(msg.pData)->byState;
        // Follows each state change, so the button becomes clickable only in the idle state and is
        // locked again on leaving it.
        if (m_pServerSelectButton)
            m_pServerSelectButton->ClickEnable(state == CHAR_STAGE_STATE_SELECT_IDLE ? 1 : 0);
        // The name is written once on entering the selection; the state label is left to the lobby
        // messages.
        if (state == CHAR_STAGE_STATE_SELECT_ENTER)
            SetServerInfo();
    } else if (msg.Id == g_EventLobbyMessage.GetRegisteredMsgs()) {
        const auto type = static_cast<const SVyrEventLobbyMessage*>(msg.pData)->byMessage;
        // Message kinds other than 0 and 2 leave the label unchanged.
        if (type == 0 || type == 2)
            ShowSelectedFarmState();
    }
}
