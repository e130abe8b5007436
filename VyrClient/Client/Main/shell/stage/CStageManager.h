// The client's stage manager: the stage table of "LogIn", "Character" and "Game".
#pragma once
#include "core/QelStageManager.h"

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
    // A stage asked for that could not be made: the player would face a screen that never comes.
    static bool StageFailed() { return m_pInstance && m_pInstance->m_bStageFailed; }

private:
    bool m_bStageFailed = false;
    static CStageManager* m_pInstance;
};
