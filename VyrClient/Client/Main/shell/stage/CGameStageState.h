// The game stage's hand-over back to the character server: connect to a
// candidate, then send the character-server login.
#pragma once
#include "VyrClient/Client/Main/base/global/VyrStageLink.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CEventTimer.h"

// Declares the states and the single-instance machine that connects to a character server and then
// logs in. ChangeState is the public way to switch states, Update needs the elapsed time in
// seconds, and HandleEvents and OnTimer are callbacks.
enum EGameStageState : int {
    GAME_STAGE_STATE_NONE = 0,
    GAME_STAGE_STATE_SPARE = 1,
    GAME_STAGE_STATE_CHAR_SERVER_CONNECT = 2,
    GAME_STAGE_STATE_CHAR_SERVER_LOGIN = 3,
    GAME_STAGE_STATE_END = 4,
};
// LinkChangeState casts a plain int to this enum without a check, so the link's number for this
// state must stay equal to the one here, 2.
static_assert(GAME_STAGE_STATE_CHAR_SERVER_CONNECT == GAME_STAGE_LINK_CHAR_SERVER_CONNECT);

class CGameStageState : public RWS::CEventHandler
{
public:
    CGameStageState();
    ~CGameStageState() override;

    static CGameStageState* GetInstance() { return m_pGameState; }

    void HandleEvents(RWS::CMsg& msg) override;
    void ChangeState(EGameStageState state);
    EGameStageState GetCurrentState() const { return m_eState; }
    void Update(float elapsed);
    void OnTimer();
    bool HasTimer() const { return m_hTimer.m_bValid != 0; }

private:
    void ExitState(EGameStageState state);
    void EnterState(EGameStageState state);
    void UpdateServerConnect(float elapsed);
    void RemoveArmedTimer();

    static CGameStageState* m_pGameState;

    EGameStageState m_eState = GAME_STAGE_STATE_NONE;
    CTimerHandle m_hTimer;
    float m_fWaitTime = 0.0f;
    bool m_bConnectingBox = false;
};
