// The "Character" stage's state machine: the lobby screens in order, each
// change behind a black panel that covers the screen over one second and
// uncovers it over the next; the reply handlers move it on.
#pragma once
#include "VyrClient/Client/Main/base/global/VyrStageLink.h"

#include <cstdint>

// Keeps a current state and a reserved state as plain numbers, beside a table of member-function
// pointers with room for one per-frame handler per state. The readiness flags are set from outside
// through the public setters, apart from any state change. The fade time, the panel's alpha and
// its shown flag live in the machine itself, so they exist whether or not a GUI group is
// registered.
class CBackboardGui;
class CCharGuiGroup;

class CCharStageState
{
public:
    static void CreateInstance();
    static void DestroyInstance();
    // Returns the stored pointer and creates nothing, so CreateInstance has to come first.
    static CCharStageState* GetInstance() { return m_pInstance; }

    void RegisterGUI(CCharGuiGroup* group);
    void ChangeState(int state);
    // Only stores the number, with no range check: m_eState is untouched, so IsState keeps
    // answering for the state still running.
    void ReservateState(int state) { m_iReservateState = state; }
    void Update(float elapsed);
    int GetCurrentState() const { return m_eState; }
    int GetReservateState() const { return m_iReservateState; }
    bool IsState(int state) const { return m_eState == state; }
    std::uint8_t GetSelectedChannelIndex() const;

    // Avatar and background are flagged separately and both start false; setting one says nothing
    // about the other.
    void SetAvatarReady(bool ready) { m_bAvatarReady = ready; }
    void SetBackgroundReady(bool ready) { m_bBackgroundReady = ready; }
    bool IsAvatarReady() const { return m_bAvatarReady; }
    bool IsBackgroundReady() const { return m_bBackgroundReady; }

    // The backboard panel as the machine sets it ("LobbyTurnOver").
    bool IsBackboardShown() const { return m_bBackboardShown; }
    int GetBackboardAlpha() const { return m_iBackboardAlpha; }
    float GetElapsedTime() const { return m_fElapsed; }

private:
    CCharStageState();
    ~CCharStageState();
    using UpdateFunc = void (CCharStageState::*)(float);

    void EnterState(int state);
    // The panel as the machine sets it, mirrored on the group's backboard when one is registered.
    void ShowBackboard(int alpha);
    void HideBackboard();
    void SetBackboardAlpha(int alpha);
    CBackboardGui* Backboard() const;
    // One second of fade; true when complete.
    bool EntryFade(float elapsed);
    bool ExitFade(float elapsed, bool touchBackboard = true);
    void NoReplyAlarm(float elapsed, float after);
    void GameServerWait(float elapsed);
    bool SendGameEnter(bool tutorial);

    void FuncUpdateInformation(float elapsed);
    void FuncUpdateServerEnter(float elapsed);
    void FuncUpdateServerIdle(float elapsed);
    // An empty body does no work per frame, so a state with such a handler cannot leave by itself:
    // the change has to come from a call made elsewhere.
    void FuncUpdateServerChange(float) {}
    void FuncUpdateServerExit(float elapsed);
    void FuncUpdateMakeEnter(float elapsed);
    void FuncUpdateMakeIdle(float) {}
    void FuncUpdateMakeExit(float elapsed);
    void FuncUpdateMakeRequest(float elapsed);
    void FuncUpdateSelectInfomation(float elapsed);
    void FuncUpdateSelectInfomationFromServerList(float elapsed);
    void FuncUpdateSelectEnter(float elapsed);
    void FuncUpdateSelectIdle(float) {}
    void FuncUpdateSelectDelChar(float elapsed);
    void FuncUpdateSelectRecoveryChar(float elapsed);
    void FuncUpdateSelectRenameReq(float elapsed);
    void FuncUpdateSelectExit(float elapsed);
    void FuncUpdateReturnLogin(float elapsed);
    void FuncUpdateGameServerWaitCheckReq(float elapsed);
    void FuncUpdateCharacterSelectReq(float elapsed);
    void FuncUpdateSuccessEnterGame(float elapsed);
    void FuncUpdateWaitingGameServerResponse(float elapsed);
    void FuncUpdateFailEnter(float elapsed);
    void FuncUpdateImmediatelyReturnLoginEnter(float elapsed);
    void FuncUpdateImmediatelyReturnLoginIdle(float elapsed);
    void FuncUpdateImmediatelyReturnLoginExit(float elapsed);
    void FuncUpdateReadyEnterTutorial(float elapsed);
    void FuncUpdateWaitforTutorial(float) {}
    void FuncUpdateWaitCancel(float elapsed);
    void FuncUpdateWaitGameServerConnect(float) {}
    void FuncUpdateCancelWaitGameServerConnect(float elapsed);
    void FuncUpdateStateEnd(float) {}

    static CCharStageState* m_pInstance;

    int m_eState = CHAR_STAGE_STATE_NONE;
    int m_iReservateState = CHAR_STAGE_STATE_NONE;
    // Starts null, so code that can run before RegisterGUI has to test it.
    CCharGuiGroup* m_pGuiGroup = nullptr;
    float m_fElapsed = 0.0f;
    float m_fFade = 0.0f; // time since this state's fade began
    bool m_bAvatarReady = false;
    bool m_bBackgroundReady = false;
    bool m_bConnectingBox = false;
    bool m_bEnterRequestSent = false;
    bool m_bBackboardShown = false;
    int m_iBackboardAlpha = 0;
    // Value-initialised, so each slot is a null member pointer until it is filled, and calling
    // through a null one is undefined. Valid indexes run from 0 to CHAR_STAGE_STATE_COUNT - 1.
    UpdateFunc m_aUpdate[CHAR_STAGE_STATE_COUNT] = {};
};
