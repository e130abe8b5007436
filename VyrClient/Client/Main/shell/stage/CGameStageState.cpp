// The game stage's state machine.
#include "VyrClient/Client/Main/shell/stage/CGameStageState.h"

#include "VyrClient/Client/Main/base/events/VyrConnectionEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrConnectionEventId.h"
#include "VyrClient/Client/Main/protocol/character/CLobbyPacketGenerator.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/base/global/VyrStageLink.h"
#include "VyrClient/Client/Main/shell/stage/VyrStageAlarm.h"
#include "VyrClient/Client/Main/ui/framework/CMsgBoxManager.h"
#include "core/RwsDebugStream.h"
#include "network/QelClientNet.h"

// Runs the hand-over to a character server as a state machine with one registered instance.
// ChangeState leaves the current state and enters the next: entering connect arms a timer and
// opens a connection, and a successful connect event moves on to login, which sends the login
// request. Update adds up the waiting time and raises the message boxes. The constructor registers
// two link functions through which other code can drive the machine, and the destructor withdraws
// them.
CGameStageState* CGameStageState::m_pGameState = nullptr;

namespace cgamestagestate_detail {

void LinkChangeState(int state)
{
    if (CGameStageState* machine = CGameStageState::GetInstance())
        machine->ChangeState(static_cast<EGameStageState>(state));
}

int LinkCurrentState()
{
    // With no machine alive the answer is -1, which lies outside the enum's 0 to 4 and so cannot
    // be mistaken for GAME_STAGE_STATE_NONE.
    CGameStageState* machine = CGameStageState::GetInstance();
    return machine ? machine->GetCurrentState() : -1;
}

} // namespace cgamestagestate_detail

CGameStageState::CGameStageState()
{
    RWS_ASSERT(m_pGameState == nullptr, "CGameStageState::CGameStageState");
    m_pGameState = this;
    LinkMsg(g_EventLobbyServerConnect, "SVyrLobbyServerConnect", 0x8000);
    SVyrStageStateLink link;
    link.pfnChangeState = cgamestagestate_detail::LinkChangeState;
    link.pfnGetCurrentState = cgamestagestate_detail::LinkCurrentState;
    Vyr_LinkGameStageState(link);
}

CGameStageState::~CGameStageState()
{
    // The event link and the timer both call back into this object, so both must go before it
    // does.
    UnLinkMsg(g_EventLobbyServerConnect);
    RemoveArmedTimer();
    if (m_pGameState == this) {
        m_pGameState = nullptr;
        Vyr_LinkGameStageState({});
    }
}

void CGameStageState::RemoveArmedTimer()
{
    if (m_hTimer.m_bValid)
        CEventTimer::RemoveTimer(m_hTimer);
    m_hTimer.m_bValid = 0;
}

void CGameStageState::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id != g_EventLobbyServerConnect || !msg.pData)
        return;
    if (static_cast<const SVyrServerConnect*>(msg.pData)->byConnectType == VYR_CONNECT_SUCCESS)
        ChangeState(GAME_STAGE_STATE_CHAR_SERVER_LOGIN);
}

void CGameStageState::ChangeState(EGameStageState state)
{
    // Leaving comes first: run after EnterState, ExitState would remove the timer just armed for
    // connect. The current state is not filtered out, so entering connect again takes another
    // candidate and a fresh timer.
    ExitState(m_eState);
    EnterState(state);
}

void CGameStageState::ExitState(EGameStageState state)
{
    Vyr_StageDeleteNetConnectBox();
    m_fWaitTime = 0.0f;
    m_bConnectingBox = false;
    if (m_hTimer.m_bValid) {
        Vyr_StageDeleteNetConnectBox();
        if (state == GAME_STAGE_STATE_CHAR_SERVER_CONNECT || state == GAME_STAGE_STATE_CHAR_SERVER_LOGIN)
            RemoveArmedTimer();
    }
}

void CGameStageState::EnterState(EGameStageState state)
{
    m_eState = state;
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    if (state == GAME_STAGE_STATE_CHAR_SERVER_CONNECT) {
        RemoveArmedTimer();
        // Armed before a candidate is looked for, so OnTimer still comes to remove the connecting
        // box when there is no candidate or Connect fails.
        m_hTimer = CEventTimer::AddTimer(30000, this, &CGameStageState::OnTimer);
        _SCharServerInfo info;
        if (!global || !global->GetConnectData().PopCharacterServer(&info))
            return;
        unsigned long handle = _SConnectRecord::kNoHandle;
        CQelClientNet* net = global->GetNetwork();
        if (net && net->Connect(info.chAddress, info.wPort, &handle, true, NETCLIENT_ENCODE_NONE, 0, 0))
            global->GetConnectData().sCharCon.hSocket = handle;
    } else if (state == GAME_STAGE_STATE_CHAR_SERVER_LOGIN) {
        if (global && global->GetLobbyPacketGenerator())
            global->GetLobbyPacketGenerator()->SendCharLogInReq(
                global->m_uiAccountId, global->GetConnectData().sCharCon.abyAuthKey, global->m_byLastServerFarm);
    }
}

void CGameStageState::Update(float elapsed)
{
    if (m_eState == GAME_STAGE_STATE_CHAR_SERVER_CONNECT || m_eState == GAME_STAGE_STATE_CHAR_SERVER_LOGIN ||
        m_eState == GAME_STAGE_STATE_END)
        UpdateServerConnect(elapsed);
}

void CGameStageState::UpdateServerConnect(float elapsed)
{
    m_fWaitTime += elapsed;
    // The wait is in seconds: the box comes at 7 and is given 23, together the 30 that is compared
    // below as 30000 milliseconds. Only ExitState resets the time and the flag, so past 30 seconds
    // noReplyOpen alone holds back a repeat.
    if (!m_bConnectingBox && m_fWaitTime >= 7.0f) {
        m_bConnectingBox = true;
        Vyr_StageConnectingBox(23.0f);
    }
    // The no-reply box stands alone: another comes only once the player has closed it.
    CMsgBoxManager* boxes = CMsgBoxManager::GetInstance();
    const bool noReplyOpen = boxes && boxes->GetMsgBox("DST_LOBBY_NO_RELPY_SERVER") != nullptr;
    if (m_bConnectingBox && m_fWaitTime * 1000.0f >= 30000.0f && !noReplyOpen) {
        Vyr_StageDeleteNetConnectBox();
        Vyr_StageAlarm("DST_LOBBY_NO_RELPY_SERVER");
    }
}

void CGameStageState::OnTimer()
{
    RemoveArmedTimer();
    Vyr_StageDeleteNetConnectBox();
}
