// The tournament's hub: one process-wide handler that owns the tournament
// dialogs (news board 79, entry dialog 80, bracket board 81, match
// information 82), makes and removes them as the tournament's state opens
// and ends it, turns the match world's entry and exit into the narration
// mode, and makes the match's own dialogs (its direction, the result
// narration and the shared counter) for as long as the avatar is in it.
#pragma once
#include "core/RwsEventHandler.h"

#include <memory>

class CQVTNewsGui;
class CQVTRequestGui;
class CQVTTournamentGui;
class CQVTTournamentMatchInfoGui;
class CQVTMinorDirectionGui;
class CQVTMajorDirectionGui;
class CQVTFinalDirectionGui;
class CQVTFinalMatchInfoGui;
class CQVTAwardResultGui;
class CQVTMinorMatchResultGui;
class CQVTMatchResultGui;
class CQVTMinorMatchInfoGui;
class CQVTMatchObserverVersusGui;
class CQVTMajorMatchInfoGui;
class CQVTMatchIndiObRedGui;
class CQVTMatchIndiObBlueGui;
class CQVTMatchTeamObRedGui;
class CQVTMatchTeamObBlueGui;
class CResultNarrationGui;
class CCounterGui;

class CQVTGui : public RWS::CEventHandler
{
public:
    ~CQVTGui() override;

    static void CreateInstance();
    static void DeleteInstance();
    static CQVTGui* GetInstance() { return s_pInstance; }

    void CreateTolvarNews();
    void CreateTolvarNewsOnce() { CreateTolvarNews(); }
    void DestroyTolvarNews();
    void HandleEvents(RWS::CMsg& msg) override;
    void DirectionMode(int enter);
    // A member's new state: the avatar's wait in a preliminary, or the member's alarm.
    void SetPlayerState(unsigned int serial);
    // A fighter who appears while a stage runs gets the battle gauge the others got at its start.
    void HandleEventSobCreate(RWS::CMsg& msg);
    void HandleEventMinorMatchStateUpdateEntrance(RWS::CMsg& msg);
    void HandleEventMinorMatchStateUpdateObserver(RWS::CMsg& msg);
    void HandleEventMajorMatchStateUpdateEntrance(RWS::CMsg& msg);
    // A knock-out's or a final's spectator: out of the narration for the stages, back into it at the end.
    void HandleEventMajorMatchStateUpdateObserver(RWS::CMsg& msg);
    // The fighters' battle gauges, each with its side's colour.
    void SetBattleGauge();
    void UnsetBattleGauge();
    // The notices of a running tournament's step; a code past 21 shows nothing.
    void ProgressMessageNotify(unsigned char code);

    // The match dialogs of a match type (0 preliminary, 1 major, 2 final).
    void Create(unsigned char matchType);
    void Destroy();
    bool IsCreated() const { return m_bCreated != 0; }
    void SetCounterTime(float seconds);
    void HideCounterTime();
    bool IsCounterShown() const;

    CQVTNewsGui* GetNews() const { return m_pNews; }
    CQVTRequestGui* GetRequest() const { return m_pRequest; }
    CQVTTournamentGui* GetTournament() const { return m_pTournament; }
    CQVTTournamentMatchInfoGui* GetMatchInfo() const { return m_pMatchInfo; }
    CQVTMinorDirectionGui* GetMinorDirection() const { return m_pMinorDirection; }
    CQVTMajorDirectionGui* GetMajorDirection() const { return m_pMajorDirection; }
    CQVTFinalDirectionGui* GetFinalDirection() const { return m_pFinalDirection; }
    CQVTFinalMatchInfoGui* GetFinalMatchInfo() const { return m_pFinalMatchInfo; }
    CQVTAwardResultGui* GetAwardResult() const { return m_pAwardResult; }
    CQVTMinorMatchResultGui* GetMinorResult() const { return m_pMinorResult; }
    CQVTMatchResultGui* GetMatchResult() const { return m_pMatchResult; }
    CQVTMinorMatchInfoGui* GetMinorMatchInfo() const { return m_pMinorMatchInfo; }
    CQVTMatchObserverVersusGui* GetObserverVersus() const { return m_pObserverVersus; }
    CQVTMajorMatchInfoGui* GetMajorMatchInfo() const { return m_pMajorMatchInfo; }
    CQVTMatchIndiObRedGui* GetIndiObRed() const { return m_pIndiObRed; }
    CQVTMatchIndiObBlueGui* GetIndiObBlue() const { return m_pIndiObBlue; }
    CQVTMatchTeamObRedGui* GetTeamObRed() const { return m_pTeamObRed; }
    CQVTMatchTeamObBlueGui* GetTeamObBlue() const { return m_pTeamObBlue; }
    CResultNarrationGui* GetResultNarration() const { return m_pNarration; }
    CCounterGui* GetCounter() const { return m_pCounter; }

private:
    CQVTGui() = default;

    static CQVTGui* s_pInstance;
    CQVTNewsGui* m_pNews = nullptr;
    CQVTRequestGui* m_pRequest = nullptr;
    CQVTTournamentGui* m_pTournament = nullptr;
    CQVTTournamentMatchInfoGui* m_pMatchInfo = nullptr;
    CQVTMinorDirectionGui* m_pMinorDirection = nullptr;
    CQVTMajorDirectionGui* m_pMajorDirection = nullptr;
    CQVTFinalDirectionGui* m_pFinalDirection = nullptr;
    CQVTFinalMatchInfoGui* m_pFinalMatchInfo = nullptr;
    CQVTAwardResultGui* m_pAwardResult = nullptr;
    CQVTMinorMatchResultGui* m_pMinorResult = nullptr;
    CQVTMatchResultGui* m_pMatchResult = nullptr;
    CQVTMinorMatchInfoGui* m_pMinorMatchInfo = nullptr;
    CQVTMatchObserverVersusGui* m_pObserverVersus = nullptr;
    CQVTMajorMatchInfoGui* m_pMajorMatchInfo = nullptr;
    CQVTMatchIndiObRedGui* m_pIndiObRed = nullptr;
    CQVTMatchIndiObBlueGui* m_pIndiObBlue = nullptr;
    CQVTMatchTeamObRedGui* m_pTeamObRed = nullptr;
    CQVTMatchTeamObBlueGui* m_pTeamObBlue = nullptr;
    CResultNarrationGui* m_pNarration = nullptr;
    CCounterGui* m_pCounter = nullptr;
    int m_bCreated = 0;
    bool m_bDirectAdded = false; // the narration added the direct-play concept
};
