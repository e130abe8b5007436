// The lobby's channel list: rows with gauges from the selected farm, the
// automatic and default picks, and the wait check and select requests.
#include "VyrClient/Client/Main/ui/lobby/CChannelSelectGui.h"

#include <algorithm>
#include <string>

#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/lobby/VyrChannelRecord.h"
#include "VyrClient/Client/Main/ui/lobby/VyrChannelRows.h"
#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrLoginEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrLoginEventId.h"
#include "VyrClient/Client/Main/protocol/character/CLobbyPacketGenerator.h"
#include "VyrClient/Client/Main/base/global/CLobbyManager.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/base/global/VyrStageLink.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "core/RwsDebugStream.h"
#include "gui/widgets/CButton.h"
#include "gui/core/CComponent.h"
#include "gui/widgets/CScrollBar.h"
#include "gui/widgets/CStaticBox.h"
#include "gui/core/CGUIManager.h"
#include "gui/widgets/CProgressBar.h"

namespace {

// Takes the player on the character screen from a channel row to the select request. Picking a row
// sends lobby event 9; OK checks stage, character and channel, then sends event 11 or asks about
// the tutorial. HandleEvents answers message 11 with the wait check request and message 12 with
// the character select request, and a request that was sent moves the stage to its waiting state.
// Messages 1 and 3 keep the rows up to date, by a rebuild or by refreshing one channel. OK and
// cancel act only while the stage is in SELECT_IDLE.
constexpr unsigned short kChannelPriority = 0x8000;
// The name runs from x 32 to 132; state and gauge both run from 139 to 207, so the text sits on
// the 8 pixel high gauge.
constexpr CChannelListGui::SRowLayout kSelectRows{"CharChannelSelect.srf", 100, 139, 68, 139, 68, 8};

} // namespace

CChannelSelectGui::CChannelSelectGui(const char* name) : CChannelListGui(name, kSelectRows) {}

CChannelSelectGui::~CChannelSelectGui()
{
    if (m_bLinked)
        Destroy();
}

int CChannelSelectGui::Create()
{
    if (!CQelPLGui::Create("", "gui\\CharChannelSelect.srf", "gui\\CharChannelSelect.frm"))
        return 0;
    CreateComponents(CQelPLGuiManager::GetInstance()->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    if (!m_pRoot)
        return 0;
    m_pTitle = vyr_channel::Label(m_pRoot, CRectangle(52, 6, 172, 26), gui::CStaticBox::TEXT_STYLE_LEFT);
    m_pTitle->SetText(DisplayText("DST_LOBBY_CHOICE_CHANNEL").c_str());
    m_pServerName = vyr_channel::Label(m_pRoot, CRectangle(33, 77, 213, 91), gui::CStaticBox::TEXT_STYLE_CENTER);
    m_pServerName->SetTextColor(0x00C0FF, 1);
    // Comes before CreateChannels, because UpdateList sets the scroll bar that is found here, and
    // before the cancel sound, which needs m_pCancelButton.
    CreateListControls();
    if (m_pCancelButton)
        m_pCancelButton->SetClickSound("System\\SYSTEM_CANCEL_LT.wav");

    CLobby* lobby = SelectedLobby();
    // With no lobby or no channels yet, the list simply stays empty until message 1 builds it;
    // calling CreateChannels without a lobby would raise its assert.
    if (lobby && lobby->GetChannelCount() > 0)
        CreateChannels();

    Show(false);
    ConnectListSignals();
    LinkMsg(g_EventCharStageStateEnter, nullptr, kChannelPriority);
    LinkMsg(g_EventLobbyMessage, nullptr, kChannelPriority);
    m_bLinked = true;
    return 1;
}

void CChannelSelectGui::Destroy()
{
    // The messages are unlinked before the widgets go, so HandleEvents cannot reach rows that are
    // already freed.
    if (m_bLinked) {
        UnLinkMsg(g_EventCharStageStateEnter);
        UnLinkMsg(g_EventLobbyMessage);
        m_bLinked = false;
    }
    DestroyList();
}

bool CChannelSelectGui::InSelectIdle()
{
    return Vyr_CharStageCurrentState() == CHAR_STAGE_STATE_SELECT_IDLE;
}

// Takes a window row, while the event carries the list index. SelectRow has to run first, because
// the event reads m_bySelectIndex.
void CChannelSelectGui::CalcSelectBarPosition(unsigned char row)
{
    SelectRow(row);
    CVyrEventGenerator::LobbyEvent(9, static_cast<float>(m_bySelectIndex), 0);
}

void CChannelSelectGui::SetPosition(int x, int y)
{
    if (m_pRoot)
        m_pRoot->SetPosition(x, y);
    // Moving the root carries its child widgets along, but the gauge backs hold screen coordinates
    // and have to be placed again.
    UpdateList(ScrollValue());
}

void CChannelSelectGui::SetAlpha(unsigned char) {}

void CChannelSelectGui::SetServerInfo()
{
    CLobby* lobby = SelectedLobby();
    if (!lobby) {
        RWS_ASSERT(false,
                   "Not exist lobby infomation of server handle : " << static_cast<int>(
                       CLobbyManager::GetInstance() ? CLobbyManager::GetInstance()->GetSelectedServerHandle() : kNone));
        return;
    }
    if (m_pServerName)
        m_pServerName->SetText(lobby->GetServerFarmName());
}

// A channel of capacity 0 has no room: it is full, not empty.
int CChannelSelectGui::EntrarAuto()
{
    CLobby* lobby = SelectedLobby();
    if (!lobby)
        return 0;
    // Scrolling to the top makes window rows and list indexes equal, which the call to
    // CalcSelectBarPosition below relies on. For the same reason only the first nine channels are
    // compared, even if the farm has 12.
    UpdateList(0);
    const int count = std::min<int>(lobby->GetChannelCount(), kRows);
    int winner = -1;
    // Starts above the ratio 1.0 of a full channel, so one that is slightly over capacity can
    // still win; a load of twice the capacity or more cannot.
    float best = 2.0f;
    for (int k = 0; k < count; ++k) {
        const sVYR_GAME_SERVER_CHANNEL_INFO& record = *lobby->GetChannel(static_cast<std::uint8_t>(k));
        const std::uint32_t capacity = vyr_channel::Capacity(record);
        // Departure [zero-capacity-channel-full]: a channel that reports no capacity counts as full and is never
        // picked, where its ratio of 0 would make it the first choice of every player.
        if (vyr_channel::Status(record) != 0 || capacity == 0)
            continue;
        const float ratio = static_cast<float>(vyr_channel::Load(record)) / static_cast<float>(capacity);
        // The strict comparison keeps the earlier of two equals: 50, 30 and 30 out of 100 give
        // 0.5, 0.3 and 0.3, and index 1 wins.
        if (ratio < best) {
            best = ratio;
            winner = k;
        }
    }
    if (winner < 0)
        return 0;
    CalcSelectBarPosition(static_cast<unsigned char>(winner));
    OnClickOKButton(nullptr);
    // The 1 says that a channel was picked, not that entry has begun: OnClickOKButton may still
    // refuse because of the stage or the character.
    return 1;
}

void CChannelSelectGui::SelectDefaultChannel()
{
    CLobby* lobby = SelectedLobby();
    // An existing selection is left alone, so this can be called again without overriding the
    // player's choice.
    if (m_bySelectIndex != kNone || !lobby)
        return;
    UpdateList(0);
    const int count = std::min<int>(lobby->GetChannelCount(), kRows);
    for (int k = 0; k < count; ++k) {
        // Takes the first channel with status 0 without comparing loads, and unlike EntrarAuto
        // does not confirm it. If there is none, the selection stays at kNone.
        if (vyr_channel::Status(*lobby->GetChannel(static_cast<std::uint8_t>(k))) == 0) {
            CalcSelectBarPosition(static_cast<unsigned char>(k));
            return;
        }
    }
}

void CChannelSelectGui::HideAndUnpopup()
{
    Show(false);
    if (m_pRoot)
        m_pRoot->Popup(false);
}

void CChannelSelectGui::OnClickOKButton(gui::CComponent*)
{
    if (!InSelectIdle())
        return;
    CLobby* lobby = SelectedLobby();
    if (!lobby) {
        RWS_ASSERT(false, "Not exist lobby infomation of server handle : "
                              << static_cast<int>(CLobbyManager::GetInstance()->GetSelectedServerHandle()));
        return;
    }
    const std::uint8_t character = lobby->GetSelectedCharacterIndex();
    // The dialog is hidden before the checks, so a refused choice leaves just the message on
    // screen. m_bySelectIndex is kept.
    HideAndUnpopup();
    if (!Logic_IsUsableIndex(character, VYR_MAX_LOBBY_CHARACTER, kNone)) {
        CAlarmManager::GetInstance()->AlarmMessage("DST_LOBBY_MUST_CHOICE_CHAR");
        return;
    }
    if (m_bySelectIndex == kNone) {
        CAlarmManager::GetInstance()->AlarmMessage("DST_LOBBY_MUST_CHOICE_CHANNEL");
        return;
    }
    sLOBBY_CHARACTER* record = lobby->GetCharacterByIndex(character);
    // A charId of 0xFFFFFFFF stands for a slot without a character, so a record alone is not
    // enough.
    if (!record || record->tSummary.charId == 0xFFFFFFFF) {
        RWS_ASSERT(false, "Not exist character of index : " << static_cast<int>(character));
        return;
    }
    if (record->bReservatedDelete) {
        CAlarmManager::GetInstance()->AlarmMessage("DST_LOBBY_RESERVATED_CHAR");
        return;
    }
    // A character whose summary carries the tutorial flag enters without the question and without the
    // tutorial; any other is asked whether to begin with it.
    if (record->tSummary.bTutorialFlag == 1) {
        // Event 11 leads on to EnterGameWaitCheck. The other branch sends no event here and stops
        // at the question.
        CVyrEventGenerator::LobbyEvent(11, 0, 0);
        if (CVyrGlobal* global = CVyrGlobal::GetInstance())
            global->m_bEnterTutorial = 0;
    } else {
        CAlarmManager::GetInstance()->AlarmMessage("DST_TUTORIAL_ASK_BEGIN");
    }
    if (m_pRoot)
        m_pRoot->Popup(false);
}

void CChannelSelectGui::OnClickCancleButton(gui::CComponent*)
{
    // Outside SELECT_IDLE the click is ignored, so the dialog is not hidden while the stage is
    // busy with another step. The selection survives a cancel.
    if (!InSelectIdle())
        return;
    HideAndUnpopup();
}

void CChannelSelectGui::EnterGameWaitCheck()
{
    CLobby* lobby = SelectedLobby();
    if (!lobby) {
        RWS_ASSERT(false, "Not exist lobby infomation of server handle : "
                              << static_cast<int>(CLobbyManager::GetInstance()->GetSelectedServerHandle()));
        return;
    }
    // This bound also turns away kNone, so a missing selection never reaches GetChannel.
    if (m_bySelectIndex >= VYR_MAX_SERVER_CHANNEL) {
        RWS_ASSERT(false, "Not exist channel of index : " << static_cast<int>(m_bySelectIndex));
        return;
    }
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    CLobbyPacketGenerator* sender = global ? global->GetLobbyPacketGenerator() : nullptr;
    // The request names the channel by its server id, not by the list index. The stage changes
    // only after a successful send; otherwise it stays where it was and no reply is waited for.
    if (sender && sender->SendCharConnectGameServer_WaitCheckReq(lobby->GetChannel(m_bySelectIndex)->serverChannelId) ==
                      ESendResult::Sent)
        Vyr_CharStageChangeState(CHAR_STAGE_STATE_GAME_SERVER_WAIT_CHECK_REQ);
}

// Runs on message 12, separately from the OK click, so character and channel are checked again
// instead of relying on the earlier checks. Failures raise an assert here and show the player no
// message.
void CChannelSelectGui::SelectCharacterInChannel()
{
    CLobby* lobby = SelectedLobby();
    if (!lobby) {
        RWS_ASSERT(false, "Not exist lobby infomation of server handle : "
                              << static_cast<int>(CLobbyManager::GetInstance()->GetSelectedServerHandle()));
        return;
    }
    const std::uint8_t character = lobby->GetSelectedCharacterIndex();
    if (!Logic_IsUsableIndex(character, VYR_MAX_LOBBY_CHARACTER, kNone)) {
        RWS_ASSERT(false, "Invalid index selected character index : " << static_cast<int>(character));
        return;
    }
    const std::uint32_t charId = lobby->GetCharacterByIndex(character)->tSummary.charId;
    if (charId == 0xFFFFFFFF) {
        RWS_ASSERT(false, "Not exist character of index : " << static_cast<int>(character));
        return;
    }
    if (m_bySelectIndex >= VYR_MAX_SERVER_CHANNEL) {
        RWS_ASSERT(false, "Not exist channel of index : " << static_cast<int>(m_bySelectIndex));
        return;
    }
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    CLobbyPacketGenerator* sender = global ? global->GetLobbyPacketGenerator() : nullptr;
    if (sender &&
        sender->SendCharSelectReq(charId, lobby->GetChannel(m_bySelectIndex)->serverChannelId) == ESendResult::Sent)
        Vyr_CharStageChangeState(CHAR_STAGE_STATE_CHARACTER_SELECT_REQ);
}

void CChannelSelectGui::HandleEvents(RWS::CMsg& msg)
{
    // Both messages handled below read their payload, so one without data is dropped.
    if (!msg.pData)
        return;
    if (msg.Id == g_EventCharStageStateEnter.GetRegisteredMsgs()) {
        const int state = static_cast<const SVyrCharStageStateEnter*>(msg.pData)->byState;
        // The controls follow the same state that InSelectIdle tests, so the buttons are not
        // clickable when their handlers would ignore the click.
        const int idle = state == CHAR_STAGE_STATE_SELECT_IDLE ? 1 : 0;
        for (gui::CButton* b : {m_pOkButton, m_pCancelButton})
            if (b)
                b->ClickEnable(idle);
        if (m_pScrollBar)
            m_pScrollBar->Enable(idle != 0);
        // The farm may have changed since Create, so its name is set again whenever the character
        // selection is entered.
        if (state == CHAR_STAGE_STATE_SELECT_ENTER)
            SetServerInfo();
        return;
    }
    if (msg.Id != g_EventLobbyMessage.GetRegisteredMsgs())
        return;
    const auto* lobbyMsg = static_cast<const SVyrEventLobbyMessage*>(msg.pData);
    switch (lobbyMsg->byMessage) {
    case 1:
        // The old rows go first, because CreateChannels appends to the list.
        DestroyChannels();
        CreateChannels();
        break;
    case 3: {
        CLobby* lobby = SelectedLobby();
        if (!lobby)
            return;
        // uiExData is compared as a server channel id, not as an index: the matching record is
        // found first, then the row with that id. Gauge and state are updated in place, so scroll
        // position and selection stay as they are. An id that matches no record changes nothing.
        for (std::uint8_t i = 0; i < VYR_MAX_SERVER_CHANNEL; ++i) {
            sVYR_GAME_SERVER_CHANNEL_INFO* record = lobby->GetChannel(i);
            if (record->serverChannelId != lobbyMsg->uiExData)
                continue;
            for (sChannelGui* row : m_listChannel) {
                if (row->byChannelId != record->serverChannelId)
                    continue;
                row->pGauge->SetRange(0, static_cast<int>(vyr_channel::Capacity(*record)));
                row->pGauge->SetPos(static_cast<int>(vyr_channel::Load(*record)));
                SetChannelState(row, record);
            }
            return;
        }
        break;
    }
    case 11: EnterGameWaitCheck(); break;
    case 12: SelectCharacterInChannel(); break;
    default: break;
    }
}
