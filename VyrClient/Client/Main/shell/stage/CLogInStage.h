// The "LogIn" stage: turns connection results, state entries and time-outs of
// the login road into actions. The character server's login reply replaces it.
#pragma once
#include "core/QelStage.h"
#include "core/RwsEventHandler.h"

#include <memory>

class CLogInStageState;
class IStageGuiGroup;

class CLogInStage : public CQelStage, public RWS::CEventHandler
{
public:
    explicit CLogInStage(const char* name);
    ~CLogInStage() override;

    bool Create() override;
    void Destroy() override;
    void HandleEvents(RWS::CMsg& msg) override;

    // The game-exit key: drawing on, the input action map off.
    int ActionGameExit();
    bool IsPendingLogin() const { return m_bPendingLogin; }

    // The first Create of the process applies the stored graphic and sound options.
    static inline bool bFirstRunLogo = true;

private:
    void LogInServerConnect(RWS::CMsg& msg);
    void LobbyServerConnect(RWS::CMsg& msg);
    void LoginStageStateEnter(RWS::CMsg& msg);
    void LogInStageTimeOutEventHandler(RWS::CMsg& msg);
    void EnterServerConnect();
    void EnterIdle();
    void EnterCharServerConnect();

    bool m_bPendingLogin = false;
    std::unique_ptr<CLogInStageState> m_pState;
    std::unique_ptr<IStageGuiGroup> m_pGuiGroup;
    bool m_bLinked = false;
    // The game-exit key turned the input action map off.
    bool m_bExitDeactivated = false;
};
