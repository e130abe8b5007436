// The login road's state machine.
#include "VyrClient/Client/Main/shell/stage/CLogInStageState.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrLoginEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrLoginEventId.h"
#include "VyrClient/Client/Main/protocol/character/CLobbyPacketGenerator.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/shell/stage/VyrStageAlarm.h"
#include "core/RwsDebugStream.h"
#include "core/RwsMsg.h"

#include <SDL3/SDL_log.h>

// Runs the login road as a table-driven state machine. ChangeState leaves the old state, arms a
// timer where the new one has a time-out and announces the entry; Update runs the state's own
// function, and OnTimer reports a time-out as an event without choosing the next state itself. The
// character-server login goes out from Update once two flags are set, the login server's release
// message and the character server's connection, in whichever order they come. The one instance
// publishes itself through the static pointer and the stage-state link, and withdraws both when it
// is destroyed.
CLogInStageState* CLogInStageState::m_pLoginState = nullptr;

namespace cloginstagestate_detail {

constexpr unsigned short kPriority = 0x8000;
constexpr float kConnectingBoxAfter = 3.0f;

bool HasTimeOut(int state)
{
    return state == LOGIN_STATE_SERVER_CONNECT || state == LOGIN_STATE_LOGIN_REQ ||
           state == LOGIN_STATE_CHAR_SERVER_CONNECT || state == LOGIN_STATE_CHAR_SERVER_LOGIN;
}

// States whose leaving removes the armed timer.
bool RemovesTimer(int state)
{
    return HasTimeOut(state) || state == LOGIN_STATE_CHAR_SERVER_LOGIN_FAIL;
}

void LinkChangeState(int state)
{
    if (CLogInStageState* machine = CLogInStageState::GetInstance())
        machine->ChangeState(static_cast<ELogInStageState>(state));
}

int LinkCurrentState()
{
    CLogInStageState* machine = CLogInStageState::GetInstance();
    return machine ? machine->GetCurrentState() : -1;
}

} // namespace cloginstagestate_detail

CLogInStageState::CLogInStageState()
{
    RWS_ASSERT(m_pLoginState == nullptr, "CLogInStageState::CLogInStageState");
    // States without an entry here keep the null from the table's initialiser, and Update passes
    // over them.
    m_aUpdate[LOGIN_STATE_SERVER_CONNECT] = &CLogInStageState::UpdateServerConnect;
    m_aUpdate[LOGIN_STATE_CHAR_SERVER_CONNECT] = &CLogInStageState::UpdateServerConnect;
    m_aUpdate[LOGIN_STATE_LOGIN_REQ] = &CLogInStageState::UpdateLoginReq;
    m_aUpdate[LOGIN_STATE_CHAR_SERVER_LOGIN] = &CLogInStageState::UpdateLoginReq;
    m_pLoginState = this;
    LinkMsg(g_EventLoginMessage, "g_EventLoginMessage", cloginstagestate_detail::kPriority);
    SVyrStageStateLink link;
    link.pfnChangeState = cloginstagestate_detail::LinkChangeState;
    link.pfnGetCurrentState = cloginstagestate_detail::LinkCurrentState;
    Vyr_LinkLogInStageState(link);
}

CLogInStageState::~CLogInStageState()
{
    if (m_hTimer.m_bValid)
        CEventTimer::RemoveTimer(m_hTimer);
    if (m_pLoginState == this) {
        m_pLoginState = nullptr;
        Vyr_LinkLogInStageState({});
    }
    UnLinkMsg(g_EventLoginMessage);
}

void CLogInStageState::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id != g_EventLoginMessage || !msg.pData)
        return;
    if (static_cast<const SVyrEventLoginMessage*>(msg.pData)->byMessage == 1)
        m_bLoginServerReleased = true;
}

void CLogInStageState::ExitState()
{
    m_fWaitTime = 0.0f;
    m_bConnectingBox = false;
    // The connecting box goes with a running timer; once OnTimer has fired, it has already taken
    // the box down itself.
    if (m_hTimer.m_bValid) {
        Vyr_StageDeleteNetConnectBox();
        if (cloginstagestate_detail::RemovesTimer(m_eState)) {
            CEventTimer::RemoveTimer(m_hTimer);
            m_hTimer.m_bValid = 0;
        }
    }
    CVyrEventGenerator::LogInStageStateExit(static_cast<std::uint8_t>(m_eState));
}

void CLogInStageState::ChangeState(ELogInStageState state)
{
    ExitState();
    // The table starts at state 2, so state 7 reads kTimeOut[5], 30000 ms. HasTimeOut is asked
    // first because a state below 2 would index before the table.
    if (cloginstagestate_detail::HasTimeOut(state))
        m_hTimer = CEventTimer::AddTimer(kTimeOut[state - 2], this, &CLogInStageState::OnTimer);
    // Stored after ExitState, which still needs the old state to decide about the timer and to
    // name it in the exit event.
    m_eState = state;
    if (state == LOGIN_STATE_SERVER_CONNECT) {
        // A new road from the login server: its character-server login goes out again.
        m_bLoginServerReleased = false;
        m_bCharServerConnected = false;
        m_bCharLoginSent = false;
        CVyrEventGenerator::LoginEvent(5, 0.0f, 0);
    } else if (state == LOGIN_STATE_CHAR_SERVER_CONNECT) {
        // Another candidate: the login server stays released, the new connection logs in anew.
        m_bCharServerConnected = false;
        m_bCharLoginSent = false;
    } else if (state == LOGIN_STATE_CHAR_SERVER_LOGIN) {
        m_bCharServerConnected = true;
    }
    SDL_Log("VYR login state=%d", static_cast<int>(state));
    CVyrEventGenerator::LogInStageStateEnter(static_cast<std::uint8_t>(state));
    // A session the server closed comes back here with its reason, which the game's boxes took with them.
    if (CVyrGlobal* global = CVyrGlobal::GetInstance();
        global && state == LOGIN_STATE_IDLE && !global->m_strLeaveReason.empty()) {
        Vyr_StageAlarm(global->m_strLeaveReason.c_str(), 1);
        global->m_strLeaveReason.clear();
    }
}

void CLogInStageState::SendCharLogIn()
{
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    // Without a packet generator the sent flag stays false, so the next Update tries again.
    if (!global || !global->GetLobbyPacketGenerator())
        return;
    global->GetLobbyPacketGenerator()->SendCharLogInReq(
        global->m_uiAccountId, global->GetConnectData().sCharCon.abyAuthKey, global->m_byLastServerFarm);
    m_bCharLoginSent = true;
}

void CLogInStageState::Update(float elapsed)
{
    // Checked in whatever state the machine is, and sent once per connection: entering either
    // connect state clears the connected and sent flags again.
    if (m_bLoginServerReleased && m_bCharServerConnected && !m_bCharLoginSent)
        SendCharLogIn();
    if (m_eState >= 0 && m_eState < kStateCount && m_aUpdate[m_eState])
        (this->*m_aUpdate[m_eState])(elapsed);
}

void CLogInStageState::UpdateConnectingBox(float elapsed, float countdown)
{
    if (!m_hTimer.m_bValid)
        return;
    m_fWaitTime += elapsed;
    if (!m_bConnectingBox && m_fWaitTime >= cloginstagestate_detail::kConnectingBoxAfter) {
        m_bConnectingBox = true;
        Vyr_StageConnectingBox(countdown);
    }
}

void CLogInStageState::UpdateServerConnect(float elapsed)
{
    // The box opens 3 seconds into the 30-second time-out, so it counts the remaining 27 down;
    // UpdateLoginReq does the same with 180 and 177.
    UpdateConnectingBox(elapsed, 27.0f);
}

void CLogInStageState::UpdateLoginReq(float elapsed)
{
    UpdateConnectingBox(elapsed, 177.0f);
}

void CLogInStageState::OnTimer()
{
    CEventTimer::RemoveTimer(m_hTimer);
    // Cleared before the time-out event goes out, so a state change made in answer to it finds no
    // valid timer in ExitState and does not remove it a second time.
    m_hTimer.m_bValid = 0;
    Vyr_StageDeleteNetConnectBox();
    CVyrEventGenerator::LogInStageTimeOut(static_cast<std::uint8_t>(m_eState));
}
