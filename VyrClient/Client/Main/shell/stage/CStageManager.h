// The client's stage manager: the stage table of "LogIn", "Character" and "Game".
#pragma once
#include "core/QelStageManager.h"

#include <string>

class CStageManager : public CQelStageManager
{
public:
    CStageManager();
    ~CStageManager() override;

    static CStageManager* GetInstance() { return m_pInstance; }

    CQelStage* CreateStage(const char* name) override;
    void HandleEvents(RWS::CMsg& msg) override;
    bool Create() override;
    void Destroy() override;

    // The active stage's name, or null; what lower layers are linked to.
    static const char* ActiveStageName();
    static bool ActiveStageLoading();
    // True while the game stage plays: past its loading scene and any teleport's.
    static bool ActiveStageInPlay();
    // True while the game stage's loading screen hides the world wholly.
    static bool ActiveStageHidesWorld();
    // A stage asked for that could not be made: the player would face a screen that never comes.
    static bool StageFailed() { return m_pInstance && m_pInstance->m_bStageFailed; }
    // What the player is told of it: the stage and the file to blame; empty before a failure.
    static std::string StageFailureText() { return m_pInstance ? m_pInstance->m_strFailure : std::string(); }
    // A stage, or the interface a stage needs, that could not be made: said with the page to blame, which
    // the next start fetches again, and the run ends.
    static void ReportStageFailure(const std::string& stage);
    // Whether the failure blamed a downloaded file the download no longer vouches for: fetching the data
    // again mends it.
    static bool FailedFileForgotten() { return m_pInstance && m_pInstance->m_bFileForgotten; }
    // The failed stage asked for again, once its file was fetched again.
    static void RetryFailedStage();

private:
    bool m_bStageFailed = false;
    bool m_bFileForgotten = false;
    std::string m_strFailure;
    std::string m_strFailedStage;
    static CStageManager* m_pInstance;
};
