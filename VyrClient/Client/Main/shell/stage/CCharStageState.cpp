// The character stage's state machine.
#include "VyrClient/Client/Main/shell/stage/CCharStageState.h"

#include "VyrClient/Client/Main/ui/framework/CBackboardGui.h"
#include "VyrClient/Client/Main/ui/lobby/CCharCreateGuiGui.h"
#include "VyrClient/Client/Main/ui/lobby/CCharGuiGroup.h"
#include "VyrClient/Client/Main/ui/lobby/CCharSelectGui.h"
#include "VyrClient/Client/Main/ui/lobby/CServerSelectGui.h"
#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/protocol/character/CLobbyPacketGenerator.h"
#include "VyrClient/Client/Main/base/global/CLobbyManager.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/shell/stage/VyrStageAlarm.h"
#include "core/RwsDebugStream.h"

#include <SDL3/SDL_log.h>

#include <algorithm>

// Runs the character stage as a table-driven state machine, from server choice through character
// making and selection to entering the game or returning to login. Update calls the handler stored
// for m_eState, and handlers move on through ChangeState, which sends the exit event, has
// EnterState reset the timers and set the backboard, and then clears a reservation that has been
// reached. The server, make and select exits fade out and then take the reserved state, so a
// caller reserves the destination and changes to the exit. Waiting states count m_fElapsed towards
// an alarm.
CCharStageState* CCharStageState::m_pInstance = nullptr;

namespace ccharstagestate_detail {

// While set, the selection exit leaves the backboard's alpha alone.
bool bTempAlphaTutorial = false;

constexpr float kFadeSeconds = 1.0f;
constexpr float kNoReply = 30.0f;

// Gives null both without a manager and when the selected handle has no lobby; only the second
// case is reported, and only if `report` is set.
CLobby* SelectedLobby(bool report)
{
    CLobbyManager* manager = CLobbyManager::GetInstance();
    if (!manager)
        return nullptr;
    CLobby* lobby = manager->GetLobby(manager->GetSelectedServerHandle());
    if (!lobby && report)
        RWS_ASSERT(false, "Not exist lobby infomation of server handle : " << int(manager->GetSelectedServerHandle()));
    return lobby;
}

bool HoldsCharacters(CLobby* lobby)
{
    return lobby && lobby->GetCharacterCount() > 0;
}

// The Link functions look the machine up on each call, so with none alive they do nothing, or
// answer -1 for a state and 255 for a channel.
void LinkChangeState(int state)
{
    if (CCharStageState* machine = CCharStageState::GetInstance())
        machine->ChangeState(state);
}

void LinkReservateState(int state)
{
    if (CCharStageState* machine = CCharStageState::GetInstance())
        machine->ReservateState(state);
}

int LinkCurrentState()
{
    CCharStageState* machine = CCharStageState::GetInstance();
    return machine ? machine->GetCurrentState() : -1;
}

int LinkReservatedState()
{
    CCharStageState* machine = CCharStageState::GetInstance();
    return machine ? machine->GetReservateState() : -1;
}

int LinkSelectedChannel()
{
    CCharStageState* machine = CCharStageState::GetInstance();
    return machine ? machine->GetSelectedChannelIndex() : 255;
}

} // namespace ccharstagestate_detail

void CCharStageState::CreateInstance()
{
    if (m_pInstance) {
        RWS_ASSERT(false, "CCharStageState::CreateInstance, Already instance created");
    }
    new CCharStageState;
}

void CCharStageState::DestroyInstance()
{
    delete m_pInstance;
    m_pInstance = nullptr;
}

CCharStageState::CCharStageState()
{
    RWS_ASSERT(m_pInstance == nullptr, "CCharStageState::CCharStageState");
    m_pInstance = this;
    using S = CCharStageState;
    // The position in this table is the state number, so the order has to follow the state enum.
    // Too many entries fail to compile, but too few only leave null handlers at the end, which
    // Update skips as it does the first two.
    const UpdateFunc table[CHAR_STAGE_STATE_COUNT] = {nullptr,
                                                      nullptr,
                                                      &S::FuncUpdateInformation,
                                                      &S::FuncUpdateServerEnter,
                                                      &S::FuncUpdateServerIdle,
                                                      &S::FuncUpdateServerChange,
                                                      &S::FuncUpdateServerExit,
                                                      &S::FuncUpdateMakeEnter,
                                                      &S::FuncUpdateMakeIdle,
                                                      &S::FuncUpdateMakeExit,
                                                      &S::FuncUpdateMakeRequest,
                                                      &S::FuncUpdateSelectInfomation,
                                                      &S::FuncUpdateSelectInfomationFromServerList,
                                                      &S::FuncUpdateSelectEnter,
                                                      &S::FuncUpdateSelectIdle,
                                                      &S::FuncUpdateSelectDelChar,
                                                      &S::FuncUpdateSelectRecoveryChar,
                                                      &S::FuncUpdateSelectRenameReq,
                                                      &S::FuncUpdateSelectExit,
                                                      &S::FuncUpdateReturnLogin,
                                                      &S::FuncUpdateGameServerWaitCheckReq,
                                                      &S::FuncUpdateCharacterSelectReq,
                                                      &S::FuncUpdateSuccessEnterGame,
                                                      &S::FuncUpdateWaitingGameServerResponse,
                                                      &S::FuncUpdateFailEnter,
                                                      &S::FuncUpdateImmediatelyReturnLoginEnter,
                                                      &S::FuncUpdateImmediatelyReturnLoginIdle,
                                                      &S::FuncUpdateImmediatelyReturnLoginExit,
                                                      &S::FuncUpdateReadyEnterTutorial,
                                                      &S::FuncUpdateWaitforTutorial,
                                                      &S::FuncUpdateWaitCancel,
                                                      &S::FuncUpdateWaitGameServerConnect,
                                                      &S::FuncUpdateCancelWaitGameServerConnect,
                                                      &S::FuncUpdateStateEnd};
    std::copy(std::begin(table), std::end(table), m_aUpdate);
    // Plain function pointers let code that does not know this class drive the machine; the
    // destructor replaces them with an empty link.
    SVyrStageStateLink link;
    link.pfnChangeState = ccharstagestate_detail::LinkChangeState;
    link.pfnReservateState = ccharstagestate_detail::LinkReservateState;
    link.pfnGetCurrentState = ccharstagestate_detail::LinkCurrentState;
    link.pfnGetReservateState = ccharstagestate_detail::LinkReservatedState;
    link.pfnGetSelectedChannel = ccharstagestate_detail::LinkSelectedChannel;
    Vyr_LinkCharStageState(link);
}

CCharStageState::~CCharStageState()
{
    // Only the published machine may unhook the link; another object going away must not cut off
    // the current one.
    if (m_pInstance == this) {
        m_pInstance = nullptr;
        Vyr_LinkCharStageState({});
    }
}

void CCharStageState::RegisterGUI(CCharGuiGroup* group)
{
    m_pGuiGroup = group;
}

std::uint8_t CCharStageState::GetSelectedChannelIndex() const
{
    // 255 stands for no channel, the same answer LinkSelectedChannel gives when there is no
    // machine.
    CCharSelectGui* select = m_pGuiGroup ? m_pGuiGroup->m_pCharSelect : nullptr;
    return select ? select->GetSelectedChannelIndex() : 255;
}

void CCharStageState::ChangeState(int state)
{
    // An out-of-range number leaves the machine as it is, with no events sent; this also catches
    // the -1 that LinkCurrentState returns without a machine.
    if (state < 0 || state >= CHAR_STAGE_STATE_COUNT)
        return;
    // Cleared so that GameServerWait can ask for the connecting box again in the new state, whose
    // timer starts from zero.
    m_bConnectingBox = false;
    // Has to come before EnterState, which overwrites m_eState with the new state.
    CVyrEventGenerator::CharStageStateExit(static_cast<std::uint8_t>(m_eState));
    EnterState(state);
    // A reservation survives the states on the way and ends only when its own state is entered.
    // With SELECT_ENTER reserved, passing through SERVER_EXIT keeps it, and the change to
    // SELECT_ENTER at the end of the fade clears it.
    if (m_iReservateState == state)
        m_iReservateState = CHAR_STAGE_STATE_NONE;
    if (state == CHAR_STAGE_STATE_SELECT_ENTER)
        CVyrEventGenerator::LobbyEvent(22);
}

void CCharStageState::ShowBackboard(int alpha)
{
    // Alpha and visibility are recorded even when no GUI group is registered and there is no panel
    // to apply them to.
    m_iBackboardAlpha = alpha;
    m_bBackboardShown = true;
    if (CBackboardGui* board = Backboard()) {
        board->SetAlpha(static_cast<unsigned char>(alpha));
        board->SetColor(0, 0, 0);
        board->Show(true);
    }
}

void CCharStageState::HideBackboard()
{
    m_bBackboardShown = false;
    if (CBackboardGui* board = Backboard())
        board->Show(false);
}

void CCharStageState::SetBackboardAlpha(int alpha)
{
    m_iBackboardAlpha = alpha;
    if (CBackboardGui* board = Backboard())
        board->SetAlpha(static_cast<unsigned char>(alpha));
}

CBackboardGui* CCharStageState::Backboard() const
{
    return m_pGuiGroup ? m_pGuiGroup->m_pTurnOver : nullptr;
}

void CCharStageState::EnterState(int state)
{
    using namespace ccharstagestate_detail;
    // The idle states wait for the player, not for a server, so a connection box left from an
    // earlier wait is taken down here.
    if (state == CHAR_STAGE_STATE_SERVER_IDLE || state == CHAR_STAGE_STATE_MAKE_IDLE ||
        state == CHAR_STAGE_STATE_SELECT_IDLE)
        Vyr_StageDeleteNetConnectBox();
    // Every entry starts its own wait and fade from zero, and the tutorial request may be sent
    // again. Entering the current state a second time therefore restarts its timeout too.
    m_bEnterRequestSent = false;
    m_fElapsed = 0.0f;
    m_fFade = 0.0f;
    m_eState = state;
    switch (state) {
    case CHAR_STAGE_STATE_SERVER_ENTER: {
        ShowBackboard(255);
        CVyrGlobal* global = CVyrGlobal::GetInstance();
        m_bBackgroundReady = global && global->m_byLastServerFarm != 255;
        CVyrEventGenerator::LobbyEvent(21);
        break;
    }
    case CHAR_STAGE_STATE_MAKE_ENTER:
        ShowBackboard(255);
        m_bAvatarReady = false;
        m_bBackgroundReady = false;
        CVyrEventGenerator::LobbyEvent(21);
        break;
    case CHAR_STAGE_STATE_SELECT_ENTER: {
        CVyrEventGenerator::LobbyEvent(4);
        ShowBackboard(255);
        CLobby* lobby = SelectedLobby(true);
        if (!lobby)
            return;
        // With no characters there is no avatar to wait for, so that flag starts true. Otherwise
        // FuncUpdateSelectEnter holds the opaque panel until both flags are set.
        m_bAvatarReady = !HoldsCharacters(lobby);
        m_bBackgroundReady = false;
        break;
    }
    case CHAR_STAGE_STATE_SELECT_EXIT: {
        CVyrGlobal* global = CVyrGlobal::GetInstance();
        // For the tutorial, FuncUpdateSelectExit may drive the panel's alpha. In the other case,
        // also taken without a global object, the panel is shown at alpha 10 and stays there while
        // the fade merely counts its second.
        if (global && global->m_bEnterTutorial) {
            bTempAlphaTutorial = false;
        } else {
            bTempAlphaTutorial = true;
            ShowBackboard(10);
        }
        break;
    }
    // These states start with an almost clear panel; those that run ExitFade then darken it from
    // their first update.
    case CHAR_STAGE_STATE_SERVER_EXIT:
    case CHAR_STAGE_STATE_MAKE_EXIT:
    case CHAR_STAGE_STATE_IMMEDIATELY_RETURN_LOGIN_ENTER:
    case CHAR_STAGE_STATE_READY_ENTER_TUTORIAL:
    case CHAR_STAGE_STATE_WAIT_GAME_SERVER_CONNECT:
    case CHAR_STAGE_STATE_CANCEL_WAIT_GAME_SERVER_CONNECT: ShowBackboard(10); break;
    case CHAR_STAGE_STATE_RETURN_LOGIN:
    case CHAR_STAGE_STATE_WAITING_GAME_SERVER_RESPONSE:
    case CHAR_STAGE_STATE_WAIT_CANCEL:
    case CHAR_STAGE_STATE_STATE_END: ShowBackboard(255); break;
    // No backboard call here: the panel stays as the previous state left it, so a screen darkened
    // by an exit fade does not flash up between the steps of entering the game.
    case CHAR_STAGE_STATE_GAME_SERVER_WAIT_CHECK_REQ:
    case CHAR_STAGE_STATE_CHARACTER_SELECT_REQ:
    case CHAR_STAGE_STATE_SUCCESS_ENTER_GAME:
    case CHAR_STAGE_STATE_WAIT_FOR_TUTORIAL: break; // kept as it is
    // A state not listed above gets a hidden backboard, so a new state that needs the panel must
    // have its own case.
    default: HideBackboard(); break;
    }
    SDL_Log("VYR character state=%d", state);
    // Sent last, so that a listener asking for the current state already gets the new one.
    CVyrEventGenerator::CharStageStateEnter(static_cast<std::uint8_t>(state));
}

void CCharStageState::Update(float elapsed)
{
    if (m_eState >= 0 && m_eState < CHAR_STAGE_STATE_COUNT && m_aUpdate[m_eState])
        (this->*m_aUpdate[m_eState])(elapsed);
}

bool CCharStageState::EntryFade(float elapsed)
{
    m_fFade = std::min(m_fFade + elapsed, ccharstagestate_detail::kFadeSeconds);
    // v runs from 10 to 255 in one second, and for 0 to 255 `v ^ 255` equals 255 - v, so the panel
    // clears from alpha 245 to 0. Half a second in, v is 132 and the alpha 123. Clamping m_fFade
    // at 1 keeps v within the byte and makes the end exactly 255.
    const int v = static_cast<int>(10.0f + 245.0f * m_fFade);
    SetBackboardAlpha(v ^ 255);
    return v >= 255;
}

bool CCharStageState::ExitFade(float elapsed, bool touchBackboard)
{
    m_fFade = std::min(m_fFade + elapsed, ccharstagestate_detail::kFadeSeconds);
    // The mirror of EntryFade: v falls from 255 to 10 and the alpha rises from 0 to 245. Once
    // finished it returns true on every further call in the same state, as m_fFade stays at its
    // limit.
    const int v = static_cast<int>(255.0f - 245.0f * m_fFade);
    if (touchBackboard)
        SetBackboardAlpha(v ^ 255);
    return v <= 10;
}

void CCharStageState::NoReplyAlarm(float elapsed, float after)
{
    // The time adds up over updates and only entering a state resets it, so `after` is measured
    // from the entry, less any updates that did not call this.
    m_fElapsed += elapsed;
    if (m_fElapsed > after)
        Vyr_StageAlarm("DST_LOBBY_NO_RELPY_SERVER");
}

void CCharStageState::GameServerWait(float elapsed)
{
    m_fElapsed += elapsed;
    // The box is requested only after 7 seconds, so a quick answer shows none, and
    // m_bConnectingBox keeps later updates from requesting it again. The 53 passed along is what
    // then remains of the 60 seconds below.
    if (m_fElapsed >= 7.0f && !m_bConnectingBox) {
        m_bConnectingBox = true;
        Vyr_StageConnectingBox(53.0f);
    }
    if (m_fElapsed > 60.0f) {
        m_bConnectingBox = false;
        Vyr_StageAlarm("DST_LOBBY_NO_RELPY_SERVER");
    }
}

void CCharStageState::FuncUpdateInformation(float elapsed)
{
    CLobbyManager* manager = CLobbyManager::GetInstance();
    // While the server list is awaited its dialog is kept switched off. Without a manager there is
    // nothing to wait for and the machine goes straight to SERVER_IDLE.
    if (manager && manager->IsWaitServerInfo()) {
        NoReplyAlarm(elapsed, ccharstagestate_detail::kNoReply);
        if (m_pGuiGroup && m_pGuiGroup->m_pServerSelect)
            m_pGuiGroup->m_pServerSelect->SwitchDialog(false);
        return;
    }
    ChangeState(CHAR_STAGE_STATE_SERVER_IDLE);
}

void CCharStageState::FuncUpdateServerEnter(float elapsed)
{
    if (EntryFade(elapsed))
        ChangeState(CHAR_STAGE_STATE_SERVER_IDLE);
}

void CCharStageState::FuncUpdateServerIdle(float)
{
    CLobbyManager* manager = CLobbyManager::GetInstance();
    // Chooses for the player when exactly one server exists and none is selected (255). Setting
    // the handle below makes this test fail on later updates, so the choice is not repeated.
    if (!manager || manager->GetLobbyCount() != 1 || manager->GetSelectedServerHandle() != 255)
        return;
    const std::uint8_t farm = manager->GetFirstServerHandle();
    manager->SetSelectedServerHandle(farm);
    CLobby* lobby = manager->GetLobby(farm);
    // Known characters or channels mean the lobby needs no loading, so the selection screen can
    // follow. A lobby with neither has its characters requested first.
    if (!lobby || lobby->GetCharacterCount() > 0 || lobby->GetChannelCount() > 0) {
        ReservateState(CHAR_STAGE_STATE_SELECT_ENTER);
        ChangeState(CHAR_STAGE_STATE_SERVER_EXIT);
        return;
    }
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    if (global && global->GetLobbyPacketGenerator())
        global->GetLobbyPacketGenerator()->SendCharLoadReq(global->m_uiAccountId, farm);
    // Marks the character list as awaited; the state entered next clears the mark again if 30
    // seconds pass.
    manager->SetWaitCharacterInfo(1);
    ChangeState(CHAR_STAGE_STATE_SELECT_INFOMATION_FROM_SERVER_LIST);
}

void CCharStageState::FuncUpdateServerExit(float elapsed)
{
    if (ExitFade(elapsed))
        ChangeState(m_iReservateState != CHAR_STAGE_STATE_NONE ? m_iReservateState : CHAR_STAGE_STATE_SELECT_ENTER);
}

void CCharStageState::FuncUpdateMakeEnter(float elapsed)
{
    // The order of the test matters: EntryFade advances the fade when called, so it must not run
    // before the background is ready, or the panel would clear over an unfinished scene.
    if (m_bBackgroundReady && EntryFade(elapsed))
        ChangeState(CHAR_STAGE_STATE_MAKE_IDLE);
}

void CCharStageState::FuncUpdateMakeExit(float elapsed)
{
    if (ExitFade(elapsed))
        ChangeState(m_iReservateState != CHAR_STAGE_STATE_NONE ? m_iReservateState : CHAR_STAGE_STATE_SELECT_ENTER);
}

void CCharStageState::FuncUpdateMakeRequest(float elapsed)
{
    NoReplyAlarm(elapsed, ccharstagestate_detail::kNoReply);
}

void CCharStageState::FuncUpdateSelectInfomation(float elapsed)
{
    NoReplyAlarm(elapsed, ccharstagestate_detail::kNoReply);
}

void CCharStageState::FuncUpdateSelectInfomationFromServerList(float elapsed)
{
    m_fElapsed += elapsed;
    if (m_fElapsed <= ccharstagestate_detail::kNoReply)
        return;
    Vyr_StageAlarm("DST_LOBBY_NO_RELPY_SERVER");
    // The mark has to go with the wait, since FuncUpdateSelectEnter would otherwise hold its fade
    // for a reply already given up on. The selected handle is not reset here.
    if (CLobbyManager* manager = CLobbyManager::GetInstance())
        manager->SetWaitCharacterInfo(0);
    ChangeState(CHAR_STAGE_STATE_SERVER_IDLE);
}

void CCharStageState::FuncUpdateSelectEnter(float elapsed)
{
    CLobbyManager* manager = CLobbyManager::GetInstance();
    // The fade does not move during this wait, so it still takes its full second once the
    // characters have arrived.
    if (manager && manager->IsWaitCharacterInfo()) {
        NoReplyAlarm(elapsed, ccharstagestate_detail::kNoReply);
        if (m_pGuiGroup && m_pGuiGroup->m_pCharSelect)
            m_pGuiGroup->m_pCharSelect->SwitchDialog(false);
        return;
    }
    if (m_bBackgroundReady && m_bAvatarReady && EntryFade(elapsed))
        ChangeState(CHAR_STAGE_STATE_SELECT_IDLE);
}

void CCharStageState::FuncUpdateSelectDelChar(float elapsed)
{
    NoReplyAlarm(elapsed, ccharstagestate_detail::kNoReply);
}

void CCharStageState::FuncUpdateSelectRecoveryChar(float elapsed)
{
    NoReplyAlarm(elapsed, ccharstagestate_detail::kNoReply);
}

void CCharStageState::FuncUpdateSelectRenameReq(float elapsed)
{
    NoReplyAlarm(elapsed, ccharstagestate_detail::kNoReply);
}

void CCharStageState::FuncUpdateSelectExit(float elapsed)
{
    // The second argument decides only whether the alpha is written; the fade time runs either
    // way, so the exit lasts one second in both cases.
    if (!ExitFade(elapsed, !ccharstagestate_detail::bTempAlphaTutorial))
        return;
    // Departure [selection-exit-returns-to-selection]: with nothing reserved the exit fade ends on the selection
    // screen, where the design's state 0 has no update and would leave the lobby behind a black panel for good.
    ChangeState(m_iReservateState != CHAR_STAGE_STATE_NONE ? m_iReservateState : CHAR_STAGE_STATE_SELECT_ENTER);
}

void CCharStageState::FuncUpdateReturnLogin(float)
{
    CVyrEventGenerator::StageDelete("Character");
    CVyrEventGenerator::StageCreate("LogIn");
    if (CLobbyManager* manager = CLobbyManager::GetInstance())
        manager->ClearLobby();
    // Leaving at once keeps the stage events above from being sent again on the next update.
    ChangeState(CHAR_STAGE_STATE_STATE_END);
}

void CCharStageState::FuncUpdateGameServerWaitCheckReq(float elapsed)
{
    GameServerWait(elapsed);
}

void CCharStageState::FuncUpdateCharacterSelectReq(float elapsed)
{
    GameServerWait(elapsed);
}

bool CCharStageState::SendGameEnter(bool tutorial)
{
    CLobby* lobby = ccharstagestate_detail::SelectedLobby(true);
    if (!lobby)
        return false;
    // The index is checked against the count before the lookup, so an empty lobby or an outdated
    // selection gives null. A record whose charId is 0xFFFFFFFF is refused as well, and no request
    // goes out for it.
    const std::uint8_t index = lobby->GetSelectedCharacterIndex();
    sLOBBY_CHARACTER* character = index < lobby->GetCharacterCount() ? lobby->GetCharacterByIndex(index) : nullptr;
    if (!character || character->tSummary.charId == 0xFFFFFFFFu) {
        RWS_ASSERT(false, "Not exist character of index : " << int(index));
        return false;
    }
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    if (!global || !global->GetGamePacketGenerator())
        return false;
    // Only a result of Sent counts as success. The request carries the key from the game server's
    // connection record, so that record must be filled before this is called.
    return global->GetGamePacketGenerator()->SendGameEnterReq(global->m_uiAccountId, character->tSummary.charId,
                                                              global->GetConnectData().sGameCon.abyAuthKey,
                                                              tutorial) == ESendResult::Sent;
}

void CCharStageState::FuncUpdateSuccessEnterGame(float)
{
    // A failed send leaves the state unchanged, so the next update tries again.
    if (SendGameEnter(false))
        ChangeState(CHAR_STAGE_STATE_WAITING_GAME_SERVER_RESPONSE);
}

void CCharStageState::FuncUpdateWaitingGameServerResponse(float elapsed)
{
    GameServerWait(elapsed);
}

void CCharStageState::FuncUpdateFailEnter(float elapsed)
{
    // This state uses 3 seconds instead of the usual 30.
    NoReplyAlarm(elapsed, 3.0f);
}

void CCharStageState::FuncUpdateImmediatelyReturnLoginEnter(float)
{
    if (CLobbyManager* manager = CLobbyManager::GetInstance())
        manager->ClearLobby();
    ChangeState(CHAR_STAGE_STATE_IMMEDIATELY_RETURN_LOGIN_IDLE);
}

void CCharStageState::FuncUpdateImmediatelyReturnLoginIdle(float elapsed)
{
    m_fElapsed += elapsed;
    if (m_fElapsed > 3.0f)
        ChangeState(CHAR_STAGE_STATE_IMMEDIATELY_RETURN_LOGIN_EXIT);
}

void CCharStageState::FuncUpdateImmediatelyReturnLoginExit(float)
{
    // Back to the screen whose dialog shows; with none shown the machine waits.
    if (!m_pGuiGroup)
        return;
    // A missing dialog counts as not shown. If several are shown the first match wins: creation,
    // then selection, then the server list.
    auto shown = [](auto* dialog) { return dialog && dialog->IsShow(); };
    if (shown(m_pGuiGroup->m_pCharCreate))
        ChangeState(CHAR_STAGE_STATE_MAKE_IDLE);
    else if (shown(m_pGuiGroup->m_pCharSelect))
        ChangeState(CHAR_STAGE_STATE_SELECT_IDLE);
    else if (shown(m_pGuiGroup->m_pServerSelect))
        ChangeState(CHAR_STAGE_STATE_SERVER_IDLE);
}

void CCharStageState::FuncUpdateReadyEnterTutorial(float elapsed)
{
    // ExitFade comes first so that it advances on each update. As it stays true after its end,
    // m_bEnterRequestSent limits the request to one; a failed send leaves the flag unset and is
    // tried again on the next update.
    if (ExitFade(elapsed) && !m_bEnterRequestSent && SendGameEnter(true))
        m_bEnterRequestSent = true;
    // Runs during the fade as well, so its 7 and 60 seconds count from entering the state, not
    // from sending the request.
    GameServerWait(elapsed);
}

void CCharStageState::FuncUpdateWaitCancel(float elapsed)
{
    GameServerWait(elapsed);
}

void CCharStageState::FuncUpdateCancelWaitGameServerConnect(float elapsed)
{
    GameServerWait(elapsed);
}
