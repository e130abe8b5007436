// The login road's state machine: connect to the login server, wait for the
// player, send the account login, connect to a character server and log in
// there. Each state has its time-out; entries and exits are messages.
#pragma once
#include "VyrClient/Client/Main/base/global/VyrStageLink.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CEventTimer.h"

#include <cstdint>

class CLogInStageState : public RWS::CEventHandler
{
public:
    CLogInStageState();
    ~CLogInStageState() override;

    static CLogInStageState* GetInstance() { return m_pLoginState; }

    void HandleEvents(RWS::CMsg& msg) override;
    void ChangeState(ELogInStageState state);
    ELogInStageState GetCurrentState() const { return m_eState; }
    void Update(float elapsed);
    void OnTimer();

    bool IsLoginServerReleased() const { return m_bLoginServerReleased; }
    bool IsCharServerConnected() const { return m_bCharServerConnected; }
    bool IsCharLoginSent() const { return m_bCharLoginSent; }
    bool IsConnectingBoxShown() const { return m_bConnectingBox; }
    bool HasTimer() const { return m_hTimer.m_bValid != 0; }

    static constexpr int kStateCount = 10;
    // Milliseconds by state - 2; only 2, 6, 7 and 8 arm a timer.
    static constexpr std::uint32_t kTimeOut[7] = {30000, 180000, 180000, 180000, 180000, 30000, 180000};

private:
    using UpdateFunc = void (CLogInStageState::*)(float);
    void UpdateServerConnect(float elapsed);
    void UpdateLoginReq(float elapsed);
    void UpdateConnectingBox(float elapsed, float countdown);
    void ExitState();
    void SendCharLogIn();

    static CLogInStageState* m_pLoginState;

    ELogInStageState m_eState = LOGIN_STATE_NONE;
    CTimerHandle m_hTimer;
    bool m_bLoginServerReleased = false;
    bool m_bCharServerConnected = false;
    bool m_bCharLoginSent = false;
    float m_fWaitTime = 0.0f;
    bool m_bConnectingBox = false;
    UpdateFunc m_aUpdate[kStateCount] = {};
};
