// The login stage.
#include "VyrClient/Client/Main/shell/stage/CLogInStage.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrConnectionEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrConnectionEventId.h"
#include "VyrClient/Client/Main/base/events/VyrLoginEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrLoginEventId.h"
#include "VyrClient/Client/Main/logic/CInputActionMap.h"
#include "VyrClient/Client/Main/logic/VyrOptionMovie.h"
#include "VyrClient/Client/Main/protocol/login/CLoginPacketGenerator.h"
#include "VyrClient/Client/Main/shell/CDiscord.h"
#include "VyrClient/Client/Main/shell/CQelApplication.h"
#include "presentation/effects/CQelPostEffectCamera.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/shell/stage/CLogInStageState.h"
#include "VyrClient/Client/Main/shell/stage/CStageGuiGroupLink.h"
#include "VyrClient/Client/Main/shell/stage/VyrStageAlarm.h"
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "core/QelCoreApi.h"
#include <SDL3/SDL_log.h>
#include "core/QelUtil.h"
#include "network/QelClientNet.h"

#include <string>

namespace cloginstage_detail {

// Runs the login stage by turning connection results, time-outs and state changes into steps of
// the login state machine. Entering a state starts its work: connecting to the login server,
// sending the login request when idle, or trying a character server; the result comes back as a
// message that picks the next state. A pending flag carries the accepted contract over to the idle
// state, where the request is sent. Connection attempts that cannot even start raise the same
// failure events as those that fail later, so each kind of failure has one handler.
constexpr unsigned short kPriority = 0x8000;

// Connection, state and time-out messages are told apart by the first byte of their data, so their
// payloads must begin with it. A message without data gives 0xFF.
std::uint8_t FirstByte(const RWS::CMsg& msg)
{
    return msg.pData ? *static_cast<const std::uint8_t*>(msg.pData) : 0xFF;
}

// Starts an asynchronous connection into `record`; a refused start counts as a failed connection.
bool ConnectRecord(_SConnectRecord& record, const char* host, unsigned short port)
{
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    // A road started again replaces its connection: the old one must not stay open beside it.
    if (global)
        global->CloseConnection(record);
    CQelClientNet* net = global ? global->GetNetwork() : nullptr;
    unsigned long handle = _SConnectRecord::kNoHandle;
    // A missing global object or network ends here as well, so callers handle one kind of failure.
    // Clearing the handle keeps the record from pointing at a connection that was never made.
    if (!net || !net->Connect(host, port, &handle, true, NETCLIENT_ENCODE_NONE, 0, 0)) {
        record.hSocket = _SConnectRecord::kNoHandle;
        return false;
    }
    record.hSocket = handle;
    // True only means that the attempt has started; whether the server was reached is told later
    // by a connect message.
    return true;
}

} // namespace cloginstage_detail

CLogInStage::CLogInStage(const char* name) : CQelStage(name) {}

CLogInStage::~CLogInStage() = default;

bool CLogInStage::Create()
{
    using cloginstage_detail::kPriority;
    // Linked before the state exists, so handlers that a message may reach early test m_pState
    // first.
    LinkMsg(g_EventUpdateTick, nullptr, kPriority);
    LinkMsg(g_EventLogInServerConnect, "SVyrLogInServerConnect", kPriority);
    LinkMsg(g_EventLobbyServerConnect, "SVyrLobbyServerConnect", kPriority);
    LinkMsg(g_EventLogInStageStateEnter, "SVyrLogInStageStateEnter", kPriority);
    LinkMsg(g_EventLogInStageStateExit, "SVyrLogInStageStateExit", kPriority);
    LinkMsg(g_EventLogInStageTimeOut, "SVyrLogInStageTimeOut", kPriority);
    LinkMsg(g_EventLoginMessage, "g_EventLoginMessage", kPriority);
    // Set before the step that can fail: when the screens cannot be created, the messages are
    // still linked, and Destroy uses this flag to unlink them.
    m_bLinked = true;
    m_pState = std::make_unique<CLogInStageState>();
    m_pGuiGroup = CStageGuiGroupLink::Make(GetName());
    // Having no group for this stage is not an error; only a group that fails to create itself
    // makes the stage fail.
    if (m_pGuiGroup && !m_pGuiGroup->Create()) {
        // The group destroyed what it made; what it had registered goes now.
        m_pGuiGroup->Destroy();
        m_pGuiGroup.reset();
        return false;
    }
    // The first state is chosen after the messages are linked and the screens are made, so that
    // what it sets off finds both in place.
    m_pState->ChangeState(LOGIN_STATE_SERVER_CONNECT);
    if (bFirstRunLogo) {
        // The stored options take effect once, at the first login screen, the display mode among them.
        // Departure [login-apply-without-texture]: the mask leaves out the texture bit (0x1000), so the
        // texture quality is applied only at start-up, as the option storage's own rule has it.
        constexpr unsigned int kAll = 0x11110111u;
        CQelStorageManager* store = GetQelStorageManager();
        store->ApplyStorageType(eQEL_STORAGE_TYPE_GRAPHIC, kAll);
        store->ApplyStorageType(eQEL_STORAGE_TYPE_SOUND, kAll);
        bFirstRunLogo = false;
    }
    // The map calls back into this object, so the link must not outlive it; Destroy takes it away.
    if (CInputActionMap* map = CInputActionMap::GetInstance())
        map->LinkGameExit(this, &CLogInStage::ActionGameExit);
    SDL_Log("VYR stage LogIn created");
    return true;
}

// Works after a Create that stopped half-way and when called twice, because each part is tested or
// harmless to repeat. Messages are unlinked before the screens and the state go, so none arrives
// while they are being taken down.
void CLogInStage::Destroy()
{
    CQelPostEffectCamera::SetPostEffectFilters(0);
    if (m_bLinked) {
        UnLinkMsg(g_EventUpdateTick);
        UnLinkMsg(g_EventLogInServerConnect);
        UnLinkMsg(g_EventLobbyServerConnect);
        UnLinkMsg(g_EventLogInStageStateEnter);
        UnLinkMsg(g_EventLogInStageStateExit);
        UnLinkMsg(g_EventLogInStageTimeOut);
        UnLinkMsg(g_EventLoginMessage);
        m_bLinked = false;
    }
    if (m_pGuiGroup) {
        m_pGuiGroup->Destroy();
        m_pGuiGroup.reset();
    }
    m_pState.reset();
    if (CInputActionMap* map = CInputActionMap::GetInstance()) {
        map->UnLinkGameExit();
        // Departure [login-exit-keys-back]: the keys come back with the next stage: left inactive by this
        // stage's game-exit key, the map would leave the avatar deaf to its keys in the world.
        if (m_bExitDeactivated)
            map->SetActive(1);
    }
    m_bExitDeactivated = false;
}

// Turns rendering on and the action keys off. Bound to the game-exit action only while this stage
// lives.
int CLogInStage::ActionGameExit()
{
    if (CQelApplication* app = CQelApplication::m_pInstance)
        app->SetRenderEnable(true);
    if (CInputActionMap* map = CInputActionMap::GetInstance()) {
        map->SetActive(0);
        // Remembered only when this stage itself switched the map off, so that Destroy does not
        // wake a map that something else had put to sleep.
        m_bExitDeactivated = true;
    }
    return 1;
}

void CLogInStage::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventUpdateTick) {
        // The tick's data is the elapsed time as a float, which drives the state machine.
        if (m_pState && msg.pData)
            m_pState->Update(*static_cast<const float*>(msg.pData));
    } else if (msg.Id == g_EventLogInServerConnect) {
        LogInServerConnect(msg);
    } else if (msg.Id == g_EventLobbyServerConnect) {
        LobbyServerConnect(msg);
    } else if (msg.Id == g_EventLogInStageStateEnter) {
        LoginStageStateEnter(msg);
    } else if (msg.Id == g_EventLogInStageTimeOut) {
        LogInStageTimeOutEventHandler(msg);
    } else if (msg.Id == g_EventLoginMessage && msg.pData) {
        // The logo movie ended: the road starts.
        if (static_cast<const SVyrEventLoginMessage*>(msg.pData)->byMessage == 2 && m_pState) {
            Logic_SetOptionMovieStop();
            m_pState->ChangeState(LOGIN_STATE_SERVER_CONNECT);
        }
    }
}

// Success leads to the idle state, where a waiting login is sent. Failure changes the state before
// the alarm is shown.
void CLogInStage::LogInServerConnect(RWS::CMsg& msg)
{
    switch (cloginstage_detail::FirstByte(msg)) {
    case VYR_CONNECT_SUCCESS:
        if (CDiscord* discord = CDiscord::GetInstance())
            discord->LoginAuthServer();
        if (m_pState)
            m_pState->ChangeState(LOGIN_STATE_IDLE);
        break;
    case VYR_CONNECT_FAIL:
        if (m_pState)
            m_pState->ChangeState(LOGIN_STATE_SERVER_CONNECT_FAIL);
        Vyr_StageAlarm("DST_ACCOUNT_SERVER_CONNECT_FAIL");
        break;
    // A lost connection only informs the player; the state stays as it was.
    case VYR_CONNECT_DISCONNECT: Vyr_StageAlarm("DST_SERVER_DISCONNECT"); break;
    default: break;
    }
}

void CLogInStage::LobbyServerConnect(RWS::CMsg& msg)
{
    if (!m_pState)
        return;
    const std::uint8_t type = cloginstage_detail::FirstByte(msg);
    if (type == VYR_CONNECT_SUCCESS) {
        m_pState->ChangeState(LOGIN_STATE_CHAR_SERVER_LOGIN);
    } else if (type == VYR_CONNECT_FAIL) {
        m_bPendingLogin = true;
        // Entering this state again takes the next address from the list, so a failed server leads
        // on to the following one. With two servers listed, the second failure finds the list
        // empty and ends in the alarm of EnterCharServerConnect. This needs the state machine to
        // announce a state even when it is already the current one.
        m_pState->ChangeState(LOGIN_STATE_CHAR_SERVER_CONNECT);
    }
}

void CLogInStage::LoginStageStateEnter(RWS::CMsg& msg)
{
    switch (cloginstage_detail::FirstByte(msg)) {
    case LOGIN_STATE_SERVER_CONNECT: EnterServerConnect(); break;
    case LOGIN_STATE_IDLE: EnterIdle(); break;
    // Nothing is sent here; the flag makes the next idle state send the login request.
    case LOGIN_STATE_CONTRACT: m_bPendingLogin = true; break;
    case LOGIN_STATE_CHAR_SERVER_CONNECT: EnterCharServerConnect(); break;
    default: break;
    }
}

void CLogInStage::EnterServerConnect()
{
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    if (!global)
        return;
    const SConfigData& config = global->GetConfigData();
    _SConnectRecord& record = global->GetConnectData().sAuthCon;
    // A new road has its own character server to reach.
    global->CloseConnection(global->GetConnectData().sCharCon);
    SDL_Log("VYR login: connecting to %s:%d", config.strAddr.c_str(), config.dwPort);
    // The port is cut to 16 bits, so the configured value must lie between 0 and 65535. A refused
    // start is reported as an event and handled by LogInServerConnect like a later failure.
    if (!cloginstage_detail::ConnectRecord(record, config.strAddr.c_str(), static_cast<unsigned short>(config.dwPort)))
        CVyrEventGenerator::LogInServerConnect(VYR_CONNECT_FAIL);
}

void CLogInStage::EnterIdle()
{
    // Idle is also reached after a plain connect or a request that timed out; without the flag it
    // just waits for the player.
    if (!m_bPendingLogin)
        return;
    // Cleared before the checks below, so a login that stops at one of them is not repeated by
    // itself at the next idle state.
    m_bPendingLogin = false;
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    if (!global)
        return;
    // The typed password lives only until the request is built, sent or not.
    struct Forget {
        CVyrGlobal* global;
        // Being a destructor, this runs on every return below, including those for a refused
        // contract, a missing MAC address or a failed send.
        ~Forget() { global->WipePassword(); }
    } forget{global};
    if (!global->IsAcceptGameContract())
        return;
    const unsigned char* mac = GetSystemMacAddress();
    if (!mac) {
        wchar_t text[] = L"Fail read MAC address";
        CQelSLEventGenerator::SysMsg(text, 2);
        return;
    }
    CLoginPacketGenerator* login = global->GetLoginPacketGenerator();
    // A missing packet generator is treated like a failed send: the player gets the alarm and the
    // state stays idle.
    if (!login || login->SendLonInReq(global->m_wchUserId, global->m_wchPassword, 1, 20, mac) != ESendResult::Sent) {
        // No reply can come to a request that never left: the player may try again from here.
        Vyr_StageAlarm("DST_ACCOUNT_SERVER_CONNECT_FAIL");
        return;
    }
    // Only a request that was really sent moves on to waiting for the reply; the time-out of that
    // state leads back to idle.
    m_pState->ChangeState(LOGIN_STATE_LOGIN_REQ);
}

void CLogInStage::EnterCharServerConnect()
{
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    if (!global)
        return;
    _SConnectData& connect = global->GetConnectData();
    _SCharServerInfo info;
    // Each entry into this state takes one address from the list, which is what ends the retries:
    // once none is left, the player is told and the state becomes a failed connection.
    if (!connect.PopCharacterServer(&info)) {
        Vyr_StageAlarm("DST_CHAR_SERVER_CONNECT_FAIL");
        m_pState->ChangeState(LOGIN_STATE_SERVER_CONNECT_FAIL);
        return;
    }
    SDL_Log("VYR login: character server %s:%u", info.chAddress, unsigned(info.wPort));
    // The failure event goes to LobbyServerConnect, which enters this state again for the next
    // address.
    if (!cloginstage_detail::ConnectRecord(connect.sCharCon, info.chAddress, info.wPort))
        CVyrEventGenerator::LobbyServerConnect(VYR_CONNECT_FAIL);
}

// The first byte names the state whose time ran out, and each one gets its own way back.
void CLogInStage::LogInStageTimeOutEventHandler(RWS::CMsg& msg)
{
    if (!m_pState)
        return;
    switch (cloginstage_detail::FirstByte(msg)) {
    case LOGIN_STATE_SERVER_CONNECT:
        Vyr_StageAlarm("DST_ACCOUNT_SERVER_CONNECT_FAIL");
        // Not stranded without a timer: the player can start a new connection from here.
        m_pState->ChangeState(LOGIN_STATE_SERVER_CONNECT_FAIL);
        break;
    // The connection is kept and the player returns to idle. The pending flag was cleared when the
    // request was built, so it is not sent again on its own.
    case LOGIN_STATE_LOGIN_REQ:
        Vyr_StageAlarm("AUTH_AUTHKEY_FAIL", 1);
        m_pState->ChangeState(LOGIN_STATE_IDLE);
        break;
    // No alarm here: a silent character server is skipped for the next one, and the player hears
    // of it only when the list is empty.
    case LOGIN_STATE_CHAR_SERVER_CONNECT: m_pState->ChangeState(LOGIN_STATE_CHAR_SERVER_CONNECT); break;
    case LOGIN_STATE_CHAR_SERVER_LOGIN:
        Vyr_StageAlarm("CHARACTER_AUTHKEY_FAIL", 1);
        // The road starts over at the login server, whose success leads to idle. A flag still set
        // would send a login there at once, after the password has been wiped.
        m_bPendingLogin = false;
        m_pState->ChangeState(LOGIN_STATE_SERVER_CONNECT);
        break;
    default: break;
    }
}
